---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoadingBase: BaseWindow, Component
---@field OldValue number
---@field ProgressBoxPos Vector3
LoadingBase = {}

function LoadingBase:Hide() end

---@param arg1? CfgSceneInfo
---@param arg2 string
---@param arg3 number
---@param arg4? DisplayObjectContainer
function LoadingBase:Show(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 number
function LoadingBase:UpdateLoading(arg1, arg2) end
