---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIVideoPlayer: Component
---@field LoadFromStreamingAssets boolean
---@field UGUI UIMode
---@field URL string
---@field image Image?
---@field movie RenderTexture
---@field player VideoPlayer?
---@field progressValue number
---@field rawImage RawImage?
---@field slider Slider?
NBUIVideoPlayer = {}

---@param arg1? fun()
function NBUIVideoPlayer:AddListener(arg1) end

---@return integer
function NBUIVideoPlayer:GetTime() end

---@param arg1 number
function NBUIVideoPlayer:OnValueChanged(arg1) end

function NBUIVideoPlayer:Pause() end

---@param arg1 boolean
function NBUIVideoPlayer:Play(arg1) end

function NBUIVideoPlayer:PlayOrPause() end

function NBUIVideoPlayer:ProgressPlus() end

function NBUIVideoPlayer:ProgressSub() end

---@param arg1? fun()
function NBUIVideoPlayer:RemoveListener(arg1) end

---@param arg1 integer
function NBUIVideoPlayer:SetTime(arg1) end

---@param arg1 string
---@param arg2 boolean
---@overload fun(self: NBUIVideoPlayer, arg1: VideoClip, arg2: boolean)
function NBUIVideoPlayer:SetVideoClip(arg1, arg2) end

function NBUIVideoPlayer:Stop() end
