---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBQueue: Oper
---@field AutoPlay boolean
---@field ChildrendCount integer read-only
---@field DefaultQueue NBQueue static, read-only
---@overload fun(arg1?: string, arg2?: Oper[]): NBQueue
NBQueue = {}

---@param arg1 Oper
function NBQueue:CommitChild(arg1) end

---@param arg1 Oper
function NBQueue:HaltChild(arg1) end

---@param arg1? string
---@param arg2? Oper[]
---@return NBQueue
function NBQueue.New(arg1, arg2) end
