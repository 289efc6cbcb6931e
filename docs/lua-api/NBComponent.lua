---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBComponent: DisplayObjectContainer, Component
---@field DataChangeSignal Signal read-only
---@field data any
NBComponent = {}

---@param arg1 integer
function NBComponent:OnRenderDeep(arg1) end

---@param arg1 boolean
function NBComponent:SetLayer(arg1) end

function NBComponent:onAwake() end

function NBComponent:onDestroy() end

function NBComponent:onDisable() end

function NBComponent:onEnable() end

function NBComponent:onStart() end

function NBComponent:onUpdate() end
