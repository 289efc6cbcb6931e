---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Plot
---@field plotType PlotType
---@overload fun(): Plot
Plot = {}

---@return boolean
function Plot:IsDone() end

---@return Plot
function Plot.New() end

function Plot:Start() end

function Plot:Stop() end
