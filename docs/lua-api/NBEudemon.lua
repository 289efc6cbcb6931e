---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBEudemon: NBBaseCharacter
---@overload fun(arg1: SceneCharacter): NBEudemon
NBEudemon = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 string
---@return NBEudemon
function NBEudemon.Create(arg1, arg2, arg3) end

---@param arg1 SceneCharacter
---@return NBEudemon
function NBEudemon.New(arg1) end
