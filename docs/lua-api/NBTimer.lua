---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBTimer: SignalSet
---@field IsComplete boolean read-only
---@field IsRunning boolean read-only
---@field name string
---@field onCompleteEvent Signal read-only
---@field onLoopEvent Signal read-only, dispatches (integer)
---@overload fun(arg1: integer, arg2: integer): NBTimer
NBTimer = {}

---@param arg1 integer
---@param arg2 integer
---@return NBTimer
function NBTimer.New(arg1, arg2) end

---@param arg1 integer
function NBTimer:OnTick(arg1) end

function NBTimer:Pause() end

function NBTimer:Reset() end

function NBTimer:Resume() end

function NBTimer:Start() end

function NBTimer:Stop() end

---@return string
function NBTimer:ToString() end
