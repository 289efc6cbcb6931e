---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBToggle: Toggle, Component
---@field IsAudioEnable boolean
---@field OnClickFunc fun()
---@field onToggleChangeParam fun(arg1: any, arg2: boolean)
NBToggle = {}

function NBToggle:OnPointerDown() end

function NBToggle:OnPointerUp() end

---@param arg1? fun(arg1: any, arg2: boolean)
---@param arg2? any
function NBToggle:SetParamCallFunc(arg1, arg2) end

---@param arg1 boolean
function NBToggle:selfOnValueChanged(arg1) end
