---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Signal
---@field name string
---@overload fun(): Signal
Signal = {}

---@param arg1? fun(...: any)
function Signal:AddListener(arg1) end

---@param arg1? fun(...: any)
function Signal:AddOnce(arg1) end

function Signal:Clear() end

---@param ... any
function Signal:Dispatch(...) end

---@return Signal
function Signal.New() end

function Signal:RemoveAllListener() end

---@param arg1? fun(...: any)
function Signal:RemoveListener(arg1) end

---@param arg1? fun(...: any)
function Signal:RemoveOnceListener(arg1) end
