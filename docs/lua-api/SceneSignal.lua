---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneSignal: SignalSet
---@field autoMoving Signal read-only, dispatches (boolean)
---@field hideLoadingUI Signal read-only
---@field levelScene Signal read-only, dispatches (integer, string, integer)
---@field startSwitch Signal read-only, dispatches (integer)
---@field switchComplete Signal read-only, dispatches (integer)
---@field switchScene Signal read-only, dispatches (integer, integer)
---@field updateEnvironment Signal read-only
---@field updateGameAroraTime Signal read-only, dispatches (integer)
---@field updateGameTime Signal read-only, dispatches (integer)
---@field updateSceneWeather Signal read-only, dispatches (integer)
---@field wellLevelScene Signal read-only, dispatches (integer, string, integer)
SceneSignal = {}

function SceneSignal:GoCharScene() end

function SceneSignal:GoChoosePetScene() end

function SceneSignal:GoStoreScene() end

function SceneSignal:GoWorldBossScene() end

function SceneSignal:ReturnTo() end
