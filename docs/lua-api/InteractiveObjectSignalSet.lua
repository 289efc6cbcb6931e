---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class InteractiveObjectSignalSet: SignalSet
---@field mouseDown Signal read-only
---@field mouseUp Signal read-only
---@overload fun(): InteractiveObjectSignalSet
InteractiveObjectSignalSet = {}

---@return InteractiveObjectSignalSet
function InteractiveObjectSignalSet.New() end
