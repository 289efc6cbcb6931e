---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIGlobals
---@field RequestAtlas fun(arg1: string, arg2: fun(arg1: SpriteAtlas?)) static
---@field app NBApplication? static, read-only
---@field audioMgr IAudioManager? static, read-only
NBUIGlobals = {}

---@param arg1? IAudioManager
function NBUIGlobals.RegiestAudioManager(arg1) end
