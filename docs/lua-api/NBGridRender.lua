---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBGridRender: Widget, Component
---@field m_bSelect boolean
---@field m_longPressTime number
---@field m_owner NBGrid?
---@field m_renderData any
---@field toggle Toggle? read-only
NBGridRender = {}

---@param arg1? fun(arg1: NBGridRender)
function NBGridRender:AddPointerClickListener(arg1) end

---@param arg1? fun(arg1: NBGridRender)
function NBGridRender:AddPointerLongPressListener(arg1) end

---@param arg1 boolean
function NBGridRender:RemoveAllHandler(arg1) end

---@param arg1? fun(arg1: NBGridRender)
function NBGridRender:RemovePointerClickListener(arg1) end

---@param arg1? fun(arg1: NBGridRender)
function NBGridRender:RemovePointerLongPressListener(arg1) end

---@param arg1? any
function NBGridRender:SetData(arg1) end
