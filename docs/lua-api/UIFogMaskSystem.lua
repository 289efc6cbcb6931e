---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIFogMaskSystem
---@field Instance UIFogMaskSystem? static, read-only
---@field fogRange integer
---@field maskTexture Texture read-only
---@field offSet Vector3
---@field pixelSize integer
---@field scale number
UIFogMaskSystem = {}

---@param arg1? UIFogMaskItem
function UIFogMaskSystem:AddItem(arg1) end

function UIFogMaskSystem:Clear() end

---@param arg1 Vector3
function UIFogMaskSystem:ClearMaskByPoint(arg1) end

---@param arg1 Vector3
---@param arg2 integer
function UIFogMaskSystem:ClearTextureMask(arg1, arg2) end

---@param arg1? UIFogMaskItem
---@return Vector4
function UIFogMaskSystem:GetClipRect(arg1) end

function UIFogMaskSystem:InitInfo() end

---@param arg1? UIFogMaskItem
function UIFogMaskSystem:InitItemMask(arg1) end

---@param arg1? UIFogMaskItem
function UIFogMaskSystem:RefreshItemMask(arg1) end

function UIFogMaskSystem:RefreshMask() end

---@param arg1? UIFogMaskItem
function UIFogMaskSystem:RemoveItem(arg1) end
