---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PathHelper
---@field dataPath string static, read-only
---@field persistentDataPath string static, read-only
---@field persistentDataPathResource string static, read-only
---@field persistentDataPathResourceWWW string static, read-only
---@field persistentDataPathWWW string static, read-only
---@field streamingAssetsPath string static, read-only
---@field streamingAssetsPathResource string static, read-only
---@field streamingAssetsPathResourceWWW string static, read-only
---@field streamingAssetsPathWWW string static, read-only
---@field temporaryCachePath string static, read-only
PathHelper = {}
