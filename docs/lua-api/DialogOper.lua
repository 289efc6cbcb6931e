---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogOper: Oper
---@field DialogType integer write-only
---@field bClearRes boolean
---@field bHideOtherUI boolean
---@field bWriteBg boolean
---@field charPersceond number
---@field exeType integer
---@field intervateTime number
---@field touchEnd boolean
---@field touchNext boolean
---@overload fun(arg1: integer): DialogOper
DialogOper = {}

---@param arg1? CfgPlotDiaog
function DialogOper:AddDialogue(arg1) end

---@param arg1 integer
---@return DialogOper
function DialogOper.New(arg1) end
