---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBScene: NBTerrainBase
---@field IsLoading boolean
---@field IsNeedShow boolean static
---@field IsNoFilter boolean static
---@field charList SceneCharacter[] read-only
---@field data NBSceneInfo
---@field disHeroCameraX number static
---@field disHeroCameraZ number static
---@field elements ElementLayer read-only
---@field halfScreenHight number static
---@field halfScreenWidth number static
---@field interactiveLayer InteractiveLayer read-only
---@field mainChar SceneCharacter
---@field render SceneRender read-only
---@field sceneCamera NBSceneCamera?
---@field sceneStatus SceneStatusBase
---@field sign Nimbus.Engine.SceneSignal read-only
---@overload fun(): NBScene
NBScene = {}

---@param arg1 SceneCharacter
function NBScene:AddCharacter(arg1) end

---@param arg1 BaseElement
function NBScene:AddElement(arg1) end

---@param arg1 GearBase
function NBScene:AddGearObj(arg1) end

function NBScene:Breathe() end

function NBScene:ClearRemoves() end

---@param arg1 integer
---@return SceneCharacter
function NBScene:GetCharacterById(arg1) end

---@param arg1 integer
---@param arg2? integer
---@return BaseElement
function NBScene:GetElementById(arg1, arg2) end

---@param arg1 Vector3
---@return boolean
function NBScene:IsInScreen(arg1) end

---@return NBScene
function NBScene.New() end

---@param arg1? Transform
---@param arg2? NBSceneCamera
function NBScene:Regiest(arg1, arg2) end

function NBScene:RemoveAllElement() end

---@param arg1 SceneCharacter
function NBScene:RemoveCharacter(arg1) end

---@param arg1 integer
function NBScene:RemoveCharacterById(arg1) end

---@param arg1 BaseElement
function NBScene:RemoveElement(arg1) end

---@param arg1 integer
---@param arg2? integer
function NBScene:RemoveElementById(arg1, arg2) end

---@param arg1 boolean
function NBScene:SetNeedShow(arg1) end

---@param arg1 boolean
function NBScene:SetNoFilter(arg1) end

---@param arg1 NBSceneInfo
---@param arg2 NBQueue
---@param arg3? fun()
---@param arg4? fun(arg1: string, arg2: number)
---@param arg5? (Routine|function)
function NBScene:loadScene(arg1, arg2, arg3, arg4, arg5) end
