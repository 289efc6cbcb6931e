/*
 * Turns the effects quality into a rate, once at the start and again on each quality switch, and
 * shows or hides the listed objects by it. Quality 1 gives rate 3, which hides them; quality 2
 * gives 6, which shows them.
 */
#include "engine/look/GameObjectLODSetting.h"

#include "config/GameConfig.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"

namespace Nimbus {

void GameObjectLODSetting::Describe(Fields& fields) {
    LODSettingBase::Describe(fields);
    fields.Add("gameObjects", &GameObjectLODSetting::gameObjects);
    fields.Add("isActive", &GameObjectLODSetting::isActive);
}

void GameObjectLODSetting::OnStarted() {
    SetCurrentRate(GameConfig::instance().SpecialEffectsQuality() * RatePerLevel);
    m_onSwitch = {&m_listener, [this](int level) { SwitchQualityHandler(level); }};
    SettingManager::instance().SwitchQuality().AddListener(m_onSwitch);
}

void GameObjectLODSetting::OnDestroyed() {
    SettingManager::instance().SwitchQuality().RemoveListener(m_onSwitch);
}

void GameObjectLODSetting::SwitchQualityHandler(int level) {
    SetCurrentRate(level * RatePerLevel);
}

void GameObjectLODSetting::SetLOD(int rate) {
    LODSettingBase::SetLOD(rate);
    const bool shown = rate > ShownAbove;
    // `isActive` stands for the objects' present state: if content sets it differently from them,
    // an equal result leaves them untouched.
    if (shown == isActive) {
        return;
    }
    for (const Ref<Entity>& object : gameObjects) {
        if (object) {
            object->SetActive(shown);
        }
    }
    isActive = shown;
}

} // namespace Nimbus
