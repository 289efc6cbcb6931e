---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class HardWareManager
---@field Lock boolean write-only
---@field LockKeyBoard boolean
---@field LockMouse boolean
---@field MouseMoveX number read-only
---@field MouseMoveY number read-only
---@field MouseScroll number read-only
---@field instance HardWareManager static, read-only
HardWareManager = {}

---@param arg1 Key
---@return boolean
function HardWareManager:GetKey(arg1) end
