---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Wait
Wait = {}

---@return Wait
function Wait.FrameEnd() end

---@return Wait
function Wait.NextFixedStep() end

---@return Wait
function Wait.NextFrame() end

---@param arg1 number
---@return Wait
function Wait.RealSeconds(arg1) end

---@param arg1 number
---@return Wait
function Wait.Seconds(arg1) end
