---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RemoteDebugServerMgr
---@field Instance RemoteDebugServerMgr static, read-only
---@field mGameObjList Entity[] read-only
RemoteDebugServerMgr = {}

---@param arg1? Entity
function RemoteDebugServerMgr:AddDontDestroyOnLoadObject(arg1) end

---@param arg1? Entity
function RemoteDebugServerMgr:Init(arg1) end

function RemoteDebugServerMgr:RemoveDontDestroyOnLoadObject() end
