---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogPlot1Model
---@field ExcuteType PlotExcuteType
---@field IntervalTime number
---@field PlotList Plot[] read-only
---@field ShowWriterBg boolean
---@field TouchEndEnable boolean
---@field TouchRunNextEnable boolean
---@field WriterNumPerSecond integer
---@overload fun(): DialogPlot1Model
DialogPlot1Model = {}

---@param arg1 Plot
function DialogPlot1Model:AddPlot(arg1) end

---@return DialogPlot1Model
function DialogPlot1Model.New() end
