---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneStatusBase
---@overload fun(arg1?: NBScene): SceneStatusBase
SceneStatusBase = {}

---@param arg1? NBScene
---@return SceneStatusBase
function SceneStatusBase.New(arg1) end

function SceneStatusBase:OnDataLoaded() end

function SceneStatusBase:OnLeaveScene() end

function SceneStatusBase:OnLoaded() end

function SceneStatusBase:OnLoadedError() end

function SceneStatusBase:OnStart() end

---@return integer[]
function SceneStatusBase:WaitShowUIData() end

---@return NBResourceBase[]
function SceneStatusBase:WaitingAndLoadRes() end
