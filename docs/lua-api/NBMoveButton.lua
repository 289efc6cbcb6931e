---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveButton: NBButton, Component
---@field longPressFunc fun(arg1: any, arg2: boolean)
NBMoveButton = {}

function NBMoveButton:ActiveMoveState() end

function NBMoveButton:OnPointerDown() end

function NBMoveButton:OnPointerUp() end

function NBMoveButton:Reset() end

---@param arg1? NBMoveButtonGroup
function NBMoveButton:SetBtnGroup(arg1) end

---@param arg1? fun(arg1: any)
---@param arg2? any
function NBMoveButton:SetClickFunc(arg1, arg2) end

---@param arg1? fun(arg1: any, arg2: any)
---@param arg2? any
function NBMoveButton:SetExchangFunc(arg1, arg2) end

---@param arg1? fun(arg1: any, arg2: boolean)
---@param arg2? any
function NBMoveButton:SetLongPressFunc(arg1, arg2) end

---@param arg1 number
---@param arg2 boolean
function NBMoveButton:SetLongPressRepetition(arg1, arg2) end

---@param arg1 number
function NBMoveButton:SetLongPressTime(arg1) end

---@param arg1? fun(arg1: any, arg2: boolean)
---@param arg2? any
function NBMoveButton:SetMoveFunc(arg1, arg2) end

---@param arg1 boolean
function NBMoveButton:SetMoveState(arg1) end

---@param arg1 boolean
function NBMoveButton:SetRaycast(arg1) end
