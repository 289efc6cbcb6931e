---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DisplayObject: SignalMono, Component
---@field Active boolean
---@field UIPanelID integer
---@field activeSignal Signal read-only
---@field addToStage Signal read-only, dispatches (DisplayObject?)
---@field coverSignal Signal read-only
---@field deActiveSignal Signal read-only
---@field deep integer
---@field name string
---@field onSignalStart Signal read-only
---@field parent DisplayObject?
---@field removeToStage Signal read-only, dispatches (DisplayObject?)
---@field unCoverSignal Signal read-only
DisplayObject = {}

function DisplayObject:Destory() end

function DisplayObject:OnActive() end

function DisplayObject:OnDeActive() end

---@param arg1 integer
function DisplayObject:OnRenderDeep(arg1) end

function DisplayObject:RenderDeep() end
