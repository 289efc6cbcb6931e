---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BaseWindow: NBComponent, Component
---@field CloseButton Button?
---@field Optimize boolean
---@field ShowMask boolean
---@field UIFlag integer
---@field WindowMask Entity?
---@field adaptMask Entity?
---@field id integer read-only
---@field isAdaptMask boolean
---@field isDestory boolean
---@field isFullScreen boolean
---@field mCanvas Canvas?
---@field windowBg LayoutRect?
BaseWindow = {}

function BaseWindow:HideOnCreate() end

function BaseWindow:OnHide() end

function BaseWindow:OnShow() end

function BaseWindow:RenderDeep() end

---@param arg1 Material
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
function BaseWindow:SetAdaptMask(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 LayoutRect
---@param arg2 AnchorPresets
---@param arg3 integer
---@param arg4 integer
function BaseWindow.SetAnchor(arg1, arg2, arg3, arg4) end
