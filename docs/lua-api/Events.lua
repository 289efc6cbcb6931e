---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Events
---@field Selected Entity? static
Events = {}

---@param arg1? integer
---@return boolean
function Events.IsOverWidget(arg1) end
