---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Input
---@field PointerDelta Vector2 static, read-only
---@field PointerPosition Vector2 static, read-only
---@field ScrollDelta Vector2 static, read-only
---@field Touches Touch[] static, read-only
---@field TypedText string static, read-only
Input = {}

---@param arg1 string
---@return number
function Input.AxisValue(arg1) end

---@param arg1 integer
---@return boolean
function Input.ButtonWentDown(arg1) end

---@param arg1 integer
---@return boolean
function Input.ButtonWentUp(arg1) end

---@param arg1 integer
---@return boolean
function Input.IsButtonHeld(arg1) end

---@param arg1 Key
---@return boolean
function Input.IsHeld(arg1) end

---@param arg1 Key
---@return boolean
function Input.WentDown(arg1) end

---@param arg1 Key
---@return boolean
function Input.WentUp(arg1) end
