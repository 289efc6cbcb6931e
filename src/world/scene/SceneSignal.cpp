#include "world/scene/SceneSignal.h"

#include "config/StatisticsSteps.h"
#include "platform/core/Engine.h"

namespace Nimbus {

namespace {

constexpr std::uint32_t CharacterScene = 3;

/// The set lives as long as the engine, so that no listener outlives what it listens for.
struct SceneSignalHolder final : System {
    std::shared_ptr<SceneSignal> signals = std::make_shared<SceneSignal>();
};

} // namespace

SceneSignal& SceneSignal::Instance() {
    return *Engine::Get<SceneSignalHolder>().signals;
}

void SceneSignal::GoCharScene() {
    ReportStep(ERegisterProcessSts::StartLoadNewScene, 0);
    switchScene().Dispatch(CharacterScene, CharacterScene);
}

} // namespace Nimbus
