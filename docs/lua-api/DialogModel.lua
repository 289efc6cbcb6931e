---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogModel
---@field ExcuteType PlotExcuteType
---@field IntervalTime number
---@field PlotList Plot[] read-only
---@field ShowWriterBg boolean
---@field TouchEndEnable boolean
---@field TouchRunNextEnable boolean
---@field WriterNumPerSecond number
---@field instance DialogModel? static, read-only
DialogModel = {}

---@param arg1 Plot
function DialogModel:AddPlot(arg1) end

---@param arg1 Plot
---@param arg2 integer
function DialogModel:InsertPlot(arg1, arg2) end
