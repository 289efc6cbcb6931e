---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderFaceToInfo
---@field Character NBFightCharacter read-only
---@field TargetRotation Vector3
RenderFaceToInfo = {}
