---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBNPC: NBBaseCharacter
---@overload fun(arg1: SceneCharacter, arg2?: CfgNpcBase): NBNPC
NBNPC = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 string
---@return NBNPC
function NBNPC.Create(arg1, arg2, arg3) end

---@param arg1 SceneCharacter
---@param arg2? CfgNpcBase
---@return NBNPC
function NBNPC.New(arg1, arg2) end
