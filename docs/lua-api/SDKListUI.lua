---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SDKListUI: NBComponent, Component
---@field _SDKListUISignals SDKListUISignals read-only
---@field bPanelShow boolean
---@field ctrlButton NBButton?
---@field curSelectText NBText?
---@field inPos Entity?
---@field m_MWButton NBButton?
---@field moveTweener Tween
---@field outPos Entity?
---@field root Entity?
---@field sdkList string[]
---@field serverGrid Entity?
---@field serverItem Entity?
SDKListUI = {}

function SDKListUI:CreateSDKListView() end

function SDKListUI:CtrlBtnClick() end

function SDKListUI:OnMWButtonClick() end

---@param arg1 boolean
function SDKListUI:SetPanelShow(arg1) end

---@param arg1 Entity
---@param arg2 string
function SDKListUI:SetSDKListItem(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
function SDKListUI:ToggleChangeParam(arg1, arg2) end
