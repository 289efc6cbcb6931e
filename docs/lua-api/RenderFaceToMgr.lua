---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderFaceToMgr
---@field Instance RenderFaceToMgr static, read-only
RenderFaceToMgr = {}

---@param arg1 CharacterInfo
---@param arg2 boolean
function RenderFaceToMgr:AddAction(arg1, arg2) end

function RenderFaceToMgr:Reset() end

function RenderFaceToMgr:Tick() end
