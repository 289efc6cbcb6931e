---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBSceneCamera: Component
---@field m_CameraBlack Transform?
NBSceneCamera = {}

---@param arg1 boolean
function NBSceneCamera:Apply(arg1) end

function NBSceneCamera:BeginShake() end

function NBSceneCamera:CameraContinueFollowImmediately() end

---@param arg1 number
---@param arg2 number
function NBSceneCamera:CameraDistance(arg1, arg2) end

---@param arg1 number
function NBSceneCamera:CameraDistanceImmediately(arg1) end

---@param arg1 any[]
function NBSceneCamera:CameraEnable(arg1) end

---@param arg1 number
function NBSceneCamera:CameraFixedYaw(arg1) end

---@param arg1? BaseElement
function NBSceneCamera:CameraFollow(arg1) end

---@param arg1 Transform
function NBSceneCamera:CameraFollowGameObject(arg1) end

---@param arg1? BaseElement
function NBSceneCamera:CameraFollowImmediately(arg1) end

---@param arg1 boolean
function NBSceneCamera:CameraFollowRotate(arg1) end

---@param arg1 number
---@param arg2 number
function NBSceneCamera:CameraHeight(arg1, arg2) end

---@param arg1 number
function NBSceneCamera:CameraHeightImmediately(arg1) end

---@param arg1 Vector3
function NBSceneCamera:CameraLookat(arg1) end

---@param arg1 Vector3
function NBSceneCamera:CameraLookatImmediately(arg1) end

---@param arg1? SceneCharacter
---@param arg2 Vector3
function NBSceneCamera:CameraLookatPos(arg1, arg2) end

---@param arg1 number
---@param arg2 number
function NBSceneCamera:CameraYaw(arg1, arg2) end

---@param arg1 number
function NBSceneCamera:CameraYawImmediately(arg1) end

function NBSceneCamera:EndShake() end

---@return number
function NBSceneCamera:GetCameraFOVOrSize() end

---@return boolean
function NBSceneCamera:GetCameraMold() end

---@return Vector3
function NBSceneCamera:GetCameraPos() end

---@return Vector3
function NBSceneCamera:GetCameraRotation() end

---@return Vector3
function NBSceneCamera:GetDragCenter() end

---@param arg1 number
---@return Vector3
function NBSceneCamera:GetDragCenterByHeight(arg1) end

---@param arg1 Vector3
---@return Vector3
function NBSceneCamera:GetDragPosByCenter(arg1) end

---@return boolean
function NBSceneCamera:GetFollowEnable() end

---@param arg1 Vector3
---@return number
function NBSceneCamera:GetMoveToTargetTime(arg1) end

---@return boolean
function NBSceneCamera:GetSceneDragEnabled() end

---@return BaseElement
function NBSceneCamera:GetTargetObj() end

---@param arg1 Vector4
function NBSceneCamera:InitDragSceneBorders(arg1) end

---@param arg1 number
---@param arg2 number
---@return boolean
function NBSceneCamera:IsSameFloat(arg1, arg2) end

function NBSceneCamera:KillTween() end

---@param arg1 integer
---@param arg2? fun()
function NBSceneCamera:PlayByCamID(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 Transform
---@param arg7 Ease
---@return Routine|function
function NBSceneCamera:PlayTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 Ease
---@return Routine|function
function NBSceneCamera:PlayToWorld(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 AnimationClip
---@return Routine|function
---@overload fun(self: NBSceneCamera, arg1: AnimationClip, arg2: Transform, arg3: integer, arg4: integer, arg5: number, arg6: Transform, arg7: boolean, arg8: number, arg9: Ease, arg10: number, arg11: boolean): Routine|function
---@overload fun(self: NBSceneCamera, arg1: AnimationClip, arg2: Vector3, arg3: Vector3, arg4: integer, arg5: integer, arg6: number, arg7: Transform, arg8: boolean, arg9: number, arg10: Ease, arg11: number, arg12: boolean): Routine|function
function NBSceneCamera:PlayWithClip(arg1) end

---@param arg1 number
---@param arg2 number
function NBSceneCamera:PlayWithSceneDrag(arg1, arg2) end

function NBSceneCamera:ResetFollowSpeed() end

---@param arg1 number
function NBSceneCamera:SetAllCameraFOV(arg1) end

---@param arg1 boolean
function NBSceneCamera:SetAllCameraMold(arg1) end

---@param arg1 number
function NBSceneCamera:SetAllCameraNear(arg1) end

---@param arg1 number
function NBSceneCamera:SetAllCameraSize(arg1) end

---@param arg1 boolean
function NBSceneCamera:SetBlur(arg1) end

---@param arg1 Vector3
---@param arg2 Vector3
function NBSceneCamera:SetCamera(arg1, arg2) end

---@param arg1 boolean
function NBSceneCamera:SetCameraBlack(arg1) end

---@param arg1 boolean
function NBSceneCamera:SetFightCameraLayer(arg1) end

---@param arg1 boolean
function NBSceneCamera:SetFollowEnable(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 integer
function NBSceneCamera:SetFollowSpeed(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 boolean
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 number
---@param arg5 number
---@param arg6 number
function NBSceneCamera:SetLockCoordinate(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 boolean
function NBSceneCamera:SetSceneDragEnabled(arg1) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 Transform
---@param arg4 number
---@return Routine|function
function NBSceneCamera:SetTo(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 Transform
---@param arg4 number
---@overload fun(self: NBSceneCamera, arg1: Vector3, arg2: Transform)
function NBSceneCamera:SetToImmed(arg1, arg2, arg3, arg4) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 Transform
---@param arg4 number
---@param arg5? fun()
function NBSceneCamera:SetToTween(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 boolean
function NBSceneCamera:SetUpPosition(arg1) end

function NBSceneCamera:StopSceneDrag() end
