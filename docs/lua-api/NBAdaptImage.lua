---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAdaptImage: Component
---@field isAuto boolean
---@field isImage boolean
---@field isPartical boolean
---@field m_scale Vector3
NBAdaptImage = {}

---@return number
function NBAdaptImage.GetScaleOffset() end

function NBAdaptImage:OnAdaptImage() end

function NBAdaptImage:OnAdaptPartical() end

function NBAdaptImage:OnEnable() end
