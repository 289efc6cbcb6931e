---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlotDialog: Plot
---@field AudioId integer read-only
---@field BcakgroundId integer read-only
---@field CharPerSecond number read-only
---@field Content string read-only
---@field Expression integer read-only
---@field IntervalTime number read-only
---@field IsStarted boolean read-only
---@field IsUseDefaultCamera boolean read-only
---@field Name string read-only
---@field OptionId integer read-only
---@field TalkObject integer read-only
---@field Type integer read-only
---@field bTimeScaleChange boolean static
---@field baseTimeScale number static
---@overload fun(arg1: string, arg2: string, arg3?: integer): PlotDialog
PlotDialog = {}

---@param arg1? CfgPlotDiaog
---@return PlotDialog
function PlotDialog.FromRow(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3? integer
---@return PlotDialog
function PlotDialog.New(arg1, arg2, arg3) end
