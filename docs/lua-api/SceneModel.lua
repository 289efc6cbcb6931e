---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneModel
---@field CutMapInfo CMapInfo? read-only
---@field ratio number
SceneModel = {}

function SceneModel:BindingGear() end

function SceneModel:SetMainPlayerPos() end

function SceneModel:ShowAllEudemon() end

function SceneModel:ShowAllPlayer() end

---@param arg1 integer
function SceneModel:ShowNpc(arg1) end

function SceneModel:ShowTrainer() end

function SceneModel:ShowTransPoint() end

function SceneModel:UnloadAssetsAll() end

function SceneModel:UnloadAssetsAllAnimation() end

function SceneModel:UnloadAssetsAllEffect() end

function SceneModel:UnloadAssetsAllModel() end
