---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneCharacter: BaseElement
---@field AnimAction fun(arg1: EAnimName)
---@field IsMainChar boolean read-only
---@field MoveActionMgr NBMoveActionMgr read-only
---@field TAvatar NBAvatar read-only
---@field WalkAction NBMoveWalkAction read-only
---@overload fun(arg1: integer, arg2?: NBScene, arg3?: NBResourceManager, arg4?: string, arg5?: integer): SceneCharacter
SceneCharacter = {}

---@param arg1? fun(arg1: NBAvatar)
---@param arg2 NBAvatarPartData[]
function SceneCharacter:AddAvatarParts(arg1, arg2) end

function SceneCharacter:AddEffect() end

---@param arg1 ESkeleton
---@param arg2? Entity
---@param arg3? Vector3
---@param arg4? Vector3
function SceneCharacter:AttachGo(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@return NBAvatarPart
function SceneCharacter:GetAvatarPartByType(arg1) end

---@param arg1 ESkeleton
---@param arg2? integer
---@return Transform?
function SceneCharacter:GetSkeleton(arg1, arg2) end

---@param arg1 Vector3
---@return boolean
function SceneCharacter:HaveRoad(arg1) end

---@return boolean
function SceneCharacter:IsDone() end

---@param arg1 Vector3
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@param arg6? MoveCallBack
---@param arg7? EAnimName
function SceneCharacter:MoveTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@param arg2? NBScene
---@param arg3? NBResourceManager
---@param arg4? string
---@param arg5? integer
---@return SceneCharacter
function SceneCharacter.New(arg1, arg2, arg3, arg4, arg5) end

function SceneCharacter:PauseMoveAction() end

---@param arg1 AnimationClip
function SceneCharacter:PlayAction(arg1) end

---@param arg1 EAnimName
---@param arg2? number
---@param arg3? boolean
---@param arg4? number
---@param arg5? boolean
function SceneCharacter:PlayAnimation(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 EAnimName
---@param arg2? number
function SceneCharacter:PushAnimation(arg1, arg2) end

function SceneCharacter:ReStarAnimation() end

---@param arg1 integer
function SceneCharacter:RemoveAvatarPartByType(arg1) end

function SceneCharacter:ResumMoveAction() end

---@param arg1? boolean
function SceneCharacter:ReviseMove(arg1) end

---@param arg1 NBMoveBaseAction
function SceneCharacter:RunMoveAction(arg1) end

---@param arg1 NBMoveBaseAction[]
---@param arg2 boolean
function SceneCharacter:RunMoveActionList(arg1, arg2) end

---@param arg1 number
function SceneCharacter:SetAnimationSpeed(arg1) end

---@param arg1 boolean
function SceneCharacter:SetPetrified(arg1) end

function SceneCharacter:StopAnimation() end
