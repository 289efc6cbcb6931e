---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PartScrollRect: NBScrollRect, Component
PartScrollRect = {}

---@return boolean
function PartScrollRect:OnDownClick() end

---@return boolean
function PartScrollRect:OnLeftClick() end

---@return boolean
function PartScrollRect:OnRightClick() end

---@return boolean
function PartScrollRect:OnUpClick() end

---@param arg1 integer
---@param arg2 boolean
function PartScrollRect:SetPage(arg1, arg2) end
