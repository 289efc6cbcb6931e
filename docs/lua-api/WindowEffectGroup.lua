---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WindowEffectGroup: SignalSet
---@field target DisplayObject?
---@overload fun(arg1?: DisplayObject, arg2: Oper, arg3: Oper, arg4: Oper, arg5: Oper): WindowEffectGroup
WindowEffectGroup = {}

---@param arg1? DisplayObject
---@param arg2 Oper
---@param arg3 Oper
---@param arg4 Oper
---@param arg5 Oper
---@return WindowEffectGroup
function WindowEffectGroup.New(arg1, arg2, arg3, arg4, arg5) end

function WindowEffectGroup:close() end

function WindowEffectGroup:closeHandler() end

function WindowEffectGroup:create() end

function WindowEffectGroup:hide() end

function WindowEffectGroup:show() end
