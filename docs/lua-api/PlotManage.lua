---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlotManage
---@field queue NBQueue static
PlotManage = {}

---@param arg1 Plot
function PlotManage.AddPlot(arg1) end

function PlotManage.ClosePlot() end

---@param arg1 PlotExcuteType
---@param arg2 number
---@param arg3 number
---@param arg4 boolean
---@param arg5 boolean
---@overload fun(arg1: PlotExcuteType, arg2: boolean, arg3: number, arg4: number, arg5: boolean, arg6: boolean, arg7: boolean, arg8: boolean)
function PlotManage.Excute(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2 integer
---@return CfgPlotDiaog[]
function PlotManage.GetDialogueCfgs(arg1, arg2) end

---@param arg1 Plot
---@param arg2 integer
function PlotManage.InsertPlot(arg1, arg2) end

function PlotManage.UnloadHoldOnRes() end
