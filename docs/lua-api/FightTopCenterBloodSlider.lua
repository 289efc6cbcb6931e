---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightTopCenterBloodSlider: Component
---@field RemainHpCount integer read-only
---@field mBloodCountText Text?
---@field mBloodReduceRectTrans LayoutRect?
---@field mBloods LayoutRect[]
---@field mBuffDataList NBGridDataList
---@field mBuffGrid NBGrid?
---@field mMaxHp integer|string
---@field mTotalDamage Text?
FightTopCenterBloodSlider = {}

---@param arg1 integer|string
---@param arg2 integer|string
function FightTopCenterBloodSlider:AddHPInfo(arg1, arg2) end

---@param arg1 CharacterPropertyUpdateInfo
function FightTopCenterBloodSlider:CharacterUpdateProperty(arg1) end

---@param arg1 boolean
---@param arg2 integer
---@param arg3 integer
function FightTopCenterBloodSlider:Init(arg1, arg2, arg3) end

function FightTopCenterBloodSlider:OnRemoveStage() end
