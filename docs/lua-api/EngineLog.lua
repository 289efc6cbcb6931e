---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EngineLog
EngineLog = {}

---@param ... any
function EngineLog.Error(...) end

---@param ... any
function EngineLog.Info(...) end

---@param ... any
function EngineLog.Warning(...) end
