---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWelcomeUI: BaseWindow, Component
---@field UserGo Entity?
---@field loginBg1 NBImage?
---@field loginBg2 NBImage?
---@field tipText NBText?
---@field userBtn NBButton?
---@field welcomeUISignal MWWelcomeUISignals read-only
MWWelcomeUI = {}
