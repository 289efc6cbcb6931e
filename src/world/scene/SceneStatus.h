#pragma once

#include "engine/scene/NBScene.h"

namespace Nimbus {

struct CfgSceneInfo;
class NBGameScene;

/// Hands the world scene's life-cycle events to the script module that its scene row names ("luaFile"). A script's
/// error is logged, and the switch goes on.
class SceneStatus_Lua final : public SceneStatusBase {
public:
    explicit SceneStatus_Lua(NBGameScene* scene);

    void OnLoaded() override { CallModule("OnLoaded"); }
    void OnStart() override { CallModule("OnStart"); }
    void OnDataLoaded() override { CallModule("OnDataLoaded"); }
    /// What the module's "WaitingAndLoadRes" gives back; the empty list without a module or a list.
    std::vector<std::shared_ptr<NBResourceBase>> WaitingAndLoadRes() override;
    void OnLoadedError() override {}
    void OnLeaveScene() override;
    std::vector<std::uint32_t> WaitShowUIData() override { return {}; }

    /// The row last looked up; null before the first or when there was none.
    const CfgSceneInfo* m_luaConfig = nullptr;

private:
    /// Looks the row up again; the module's name, or empty when there is none.
    std::string Module();
    void CallModule(std::string_view event);

    NBGameScene* Scene() const;
};

} // namespace Nimbus
