#pragma once

#include "engine/look/SettingManager.h"

#include <vector>

namespace Nimbus {

class Entity;

/// Hides decorative objects at low effects quality: the rate is the quality times three, and only a rate above
/// `ShownAbove` shows them.
class GameObjectLODSetting final : public LODSettingBase {
public:
    static constexpr int RatePerLevel = 3;
    static constexpr int ShownAbove = 3;

    static void Describe(Fields& fields);

    void SwitchQualityHandler(int level);

    std::vector<Ref<Entity>> gameObjects;
    bool isActive = true;

protected:
    void OnStarted() override;
    void OnDestroyed() override;
    void SetLOD(int rate) override;

private:
    Shared m_listener;
    Signal<int>::Listener m_onSwitch;
};

} // namespace Nimbus
