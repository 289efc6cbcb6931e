---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBView: SignalSet
---@field IsLoadDone boolean read-only
---@field UIPanelID integer read-only
---@field addToStage Signal read-only, dispatches (DisplayObject?)
---@field removeToStage Signal read-only, dispatches (DisplayObject?)
---@field viewComponet DisplayObject? read-only
---@overload fun(arg1: integer): NBView
---@overload fun(arg1: DisplayObject): NBView
NBView = {}

function NBView:Load() end

---@param arg1 integer
---@return NBView
---@overload fun(arg1: DisplayObject): NBView
function NBView.New(arg1) end
