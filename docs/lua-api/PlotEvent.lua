---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlotEvent: Plot
---@field completeAction fun()
---@field m_event fun()
---@overload fun(arg1?: fun()): PlotEvent
PlotEvent = {}

---@param arg1? fun()
---@return PlotEvent
function PlotEvent.New(arg1) end

function PlotEvent:OnEvent() end

---@param arg1? fun()
---@return PlotEvent
function PlotEvent.WithCompletion(arg1) end
