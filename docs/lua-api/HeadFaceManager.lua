---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class HeadFaceManager
HeadFaceManager = {}

---@param arg1 SceneCharacter
---@param arg2? NBComponent
---@param arg3? any
---@param arg4 ESkeleton
function HeadFaceManager.AddHead(arg1, arg2, arg3, arg4) end

---@param arg1 SceneCharacter
function HeadFaceManager.RemoveHead(arg1) end
