---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIView: NBView
---@field viewComponet DisplayObject? read-only
---@field viewWindow BaseWindow? read-only
---@overload fun(arg1: integer): UIView
---@overload fun(arg1: DisplayObject): UIView
UIView = {}

function UIView:Load() end

---@param arg1 integer
---@return UIView
---@overload fun(arg1: DisplayObject): UIView
function UIView.New(arg1) end
