---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogPlot2Model
---@field ExcuteType PlotExcuteType
---@field IntervalTime number
---@field PlotList Plot[] read-only
---@field ShowWriterBg boolean
---@field TouchEndEnable boolean
---@field TouchRunNextEnable boolean
---@field WriterNumPerSecond integer
---@overload fun(): DialogPlot2Model
DialogPlot2Model = {}

---@param arg1 Plot
function DialogPlot2Model:AddPlot(arg1) end

---@return DialogPlot2Model
function DialogPlot2Model.New() end
