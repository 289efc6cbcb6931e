---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Oper: SignalSet
---@field ChildOperationCompleteSignal Signal read-only, dispatches (Oper)
---@field ChildOperationErrorSignal Signal read-only, dispatches (Oper)
---@field ChildOperationStartSignal Signal read-only, dispatches (Oper)
---@field ID string
---@field OperationCompleteSignal Signal read-only, dispatches (Oper)
---@field OperationErrorSignal Signal read-only, dispatches (Oper)
---@field OperationStartSignal Signal read-only, dispatches (Oper)
---@field Step integer
---@field continueWhenFail boolean
---@field immediateComplete boolean
---@field queue NBQueue read-only
---@overload fun(): Oper
Oper = {}

Oper.END = 3
Oper.NONE = 0
Oper.RUN = 2
Oper.WAIT = 1

---@param arg1? NBQueue
function Oper:Commit(arg1) end

function Oper:End() end

function Oper:Execute() end

function Oper:Fault() end

function Oper:Halt() end

---@return Oper
function Oper.New() end

function Oper:Result() end

---@param arg1? NBQueue
function Oper:SetOwner(arg1) end

---@return string
function Oper:ToString() end
