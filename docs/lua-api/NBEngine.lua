---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBEngine
---@field animationResMgr NBResourceManager static, read-only
---@field audioMgr IAudioManager? static, read-only
---@field audioResMgr NBResourceManager static, read-only
---@field lanResMgr NBResourceManager static, read-only
---@field objRoot Transform? static, read-only
---@field resMgr NBResourceManager static, read-only
---@field sceneMgr NBResourceManager static
---@field tempRoot Transform? static
NBEngine = {}

---@param arg1 NBResourceManager
---@param arg2 NBResourceManager
---@param arg3 NBResourceManager
---@param arg4 NBResourceManager
---@param arg5 NBResourceManager
function NBEngine.InitRes(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? Transform
function NBEngine.Regiest(arg1) end

---@param arg1? IAudioManager
function NBEngine.RegiestAudioManager(arg1) end
