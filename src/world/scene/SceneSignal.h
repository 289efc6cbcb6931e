#pragma once

#include "framework/signals/SignalSet.h"

#include <cstdint>

namespace Nimbus {

/// The world's scene signals: switches, the game clock, the weather and the loading view. One set for the run, made
/// on first request and gone with the engine. Main thread only.
class SceneSignal final : public SignalSet {
public:
    using U32 = Signal<std::uint32_t>;

    static SceneSignal& Instance();

    /// Template id, then map id.
    Signal<std::uint32_t, std::uint32_t>& switchScene() {
        return getSignal<std::uint32_t, std::uint32_t>("switchScene");
    }
    /// The template id.
    U32& switchComplete() { return getSignal<std::uint32_t>("switchComplete"); }
    U32& updateGameTime() { return getSignal<std::uint32_t>("updateGameTime"); }
    U32& updateGameAroraTime() { return getSignal<std::uint32_t>("updateGameAroraTime"); }
    U32& updateSceneWeather() { return getSignal<std::uint32_t>("updateSceneWeather"); }
    Signal<bool>& autoMoving() { return getSignal<bool>("autoMoving"); }
    /// Only the scripts raise it.
    Signal<>& hideLoadingUI() { return getSignal("hideLoadingUI"); }
    U32& startSwitch() { return getSignal<std::uint32_t>("startSwitch"); }
    Signal<std::uint32_t, std::string, std::uint8_t>& wellLevelScene() {
        return getSignal<std::uint32_t, std::string, std::uint8_t>("wellLevelScene");
    }
    Signal<std::uint32_t, std::string, std::uint8_t>& levelScene() {
        return getSignal<std::uint32_t, std::string, std::uint8_t>("levelScene");
    }
    Signal<>& updateEnvironment() { return getSignal("updateEnvironment"); }

    /// Reports its statistics step, then switches to the character scene, template 3 and map 3.
    void GoCharScene();
    void ReturnTo() {}
    void GoStoreScene() {}
    void GoChoosePetScene() {}
    void GoWorldBossScene() {}
};

} // namespace Nimbus
