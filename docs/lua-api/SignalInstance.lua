---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SignalInstance
---@field SignalSets table<string, SignalSet?> read-only
---@field commanUI CommonUISignal read-only
---@field engine EngineSignal read-only
---@field login LoginSignal read-only
---@field plot DialogSignal read-only
---@field scene SceneSignal read-only
SignalInstance = {}

---@param arg1 string
---@param arg2 string
---@return Signal
function SignalInstance:GetSignal(arg1, arg2) end
