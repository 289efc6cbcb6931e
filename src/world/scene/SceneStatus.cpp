/*
 * Forwards a scene's life-cycle events to functions of the Lua module named by the scene's table
 * row. A forwarded event first goes through Module, which looks the row up by the scene's current
 * type id and leaves it in m_luaConfig, and then becomes a guarded script call with the scene as
 * its argument. Without a usable module name no script is called.
 */
#include "world/scene/SceneStatus.h"

#include "lua/LuaScriptManager.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SceneTables.h"
#include "world/scene/NBGameScene.h"

namespace Nimbus {

namespace {

using ResourceList = std::vector<std::shared_ptr<NBResourceBase>>;

constexpr char NoModule[] = "0";

// Module "Town" and event "OnStart" give "Town.OnStart".
std::string FunctionOf(const std::string& module, std::string_view event) {
    return module + "." + std::string(event);
}

} // namespace

SceneStatus_Lua::SceneStatus_Lua(NBGameScene* scene) : SceneStatusBase(scene) {}

NBGameScene* SceneStatus_Lua::Scene() const {
    return static_cast<NBGameScene*>(m_scene.Get());
}

// No scene, no row, an empty luaFile and the text "0" all give the empty name, which callers take
// as "no script".
std::string SceneStatus_Lua::Module() {
    NBGameScene* scene = Scene();
    m_luaConfig = scene ? DBConfigManager::Instance().cfgSceneInfoMgr().GetConfig(scene->data.typeID) : nullptr;
    if (!m_luaConfig || m_luaConfig->luaFile.empty() || m_luaConfig->luaFile == NoModule) {
        return {};
    }
    return m_luaConfig->luaFile;
}

void SceneStatus_Lua::CallModule(std::string_view event) {
    const std::string module = Module();
    if (!module.empty()) {
        LuaScriptManager::instance().GuardedCall(FunctionOf(module, event), Scene());
    }
}

ResourceList SceneStatus_Lua::WaitingAndLoadRes() {
    const std::string module = Module();
    ResourceList resources;
    if (module.empty()) {
        return resources;
    }
    // A result that is not a list of resources is logged by the guard, and the list stays empty.
    const auto given = LuaScriptManager::instance().GuardedInvoke<std::optional<ResourceList>>(
        FunctionOf(module, "WaitingAndLoadRes"), Scene(), resources);
    return given.value_or(resources);
}

// Tests the row kept from the last lookup, so leaving calls nothing until an earlier event has
// found one.
void SceneStatus_Lua::OnLeaveScene() {
    const NBGameScene* scene = Scene();
    if (!m_luaConfig || !scene || scene->data.typeID == 0) {
        return;
    }
    CallModule("OnLeaveScene");
}

} // namespace Nimbus
