---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CommonUISignal: SignalSet
---@field DoubleTouchDrag Signal read-only, dispatches (number)
---@field FlowMsgEnd Signal read-only
---@field Instance CommonUISignal static, read-only
---@field LockUI Signal read-only, dispatches (string)
---@field MouseDrag Signal read-only, dispatches (boolean)
---@field OnWindowActive Signal read-only, dispatches (BaseWindow?)
---@field OnWindowClose Signal read-only, dispatches (BaseWindow?)
---@field OnWindowDisActive Signal read-only, dispatches (BaseWindow?)
---@field OnWindowOpen Signal read-only, dispatches (BaseWindow?)
---@field OnWindowRefresh Signal read-only
---@field SetUIModelCamera Signal read-only, dispatches (Entity?)
---@field UnLockUI Signal read-only
CommonUISignal = {}
