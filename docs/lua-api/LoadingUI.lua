---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoadingUI: LoadingBase, Component
---@field Bg NBRawImage?
---@field FirstLoad boolean
---@field InfoText Text?
---@field PercentText Text?
---@field Process Slider?
---@field ProgressBox LayoutRect?
---@field m_processWidth number
LoadingUI = {}

function LoadingUI:RotateBox() end
