---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBSkinInfo
---@field mats table<string, integer>
---@field modelID integer
---@overload fun(): NBSkinInfo
NBSkinInfo = {}

---@param arg1 integer
---@param arg2 integer
---@return NBSkinInfo
function NBSkinInfo.Create(arg1, arg2) end

---@return NBSkinInfo
function NBSkinInfo.New() end
