---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBWindowManager
---@field instance NBWindowManager static, read-only
---@field topFullScreenWindown BaseWindow? read-only
NBWindowManager = {}

---@param arg1? BaseWindow
---@param arg2? boolean
---@overload fun(self: NBWindowManager, arg1: UIView, arg2?: boolean)
---@overload fun(self: NBWindowManager, arg1: integer, arg2: boolean)
function NBWindowManager:Close(arg1, arg2) end

---@param arg1 boolean
function NBWindowManager:CloseAll(arg1) end

---@param arg1? BaseWindow
---@return UICell
function NBWindowManager:GetUICell(arg1) end

---@param arg1? BaseWindow
---@param arg2? DisplayObjectContainer
---@return boolean
---@overload fun(self: NBWindowManager, arg1: UIView, arg2?: DisplayObjectContainer): boolean
function NBWindowManager:IsContains(arg1, arg2) end

---@param arg1? BaseWindow
---@return boolean
---@overload fun(self: NBWindowManager, arg1: UIView): boolean
function NBWindowManager:IsWindowOpened(arg1) end

---@param arg1? BaseWindow
---@param arg2? any
---@param arg3? integer
---@param arg4? DisplayObjectContainer
---@param arg5? integer
---@overload fun(self: NBWindowManager, arg1: UIView, arg2?: any, arg3?: integer, arg4?: DisplayObjectContainer, arg5?: integer)
function NBWindowManager:Open(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
function NBWindowManager:OpenWithUIFlag(arg1) end

---@param arg1? DisplayObjectContainer
function NBWindowManager:RefreshWindows(arg1) end

---@param arg1? BaseWindow
---@param arg2 integer
function NBWindowManager:SetUIFlag(arg1, arg2) end
