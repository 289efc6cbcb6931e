#pragma once

#include "battle/flow/FightSignal.h"
#include "battle/hud/FightFacade.h"
#include "battle/view/FightWorldSystem.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "ui/framework/windows/UIManager.h"

#include <memory>

namespace Vantor {

class CharacterInfo;

/// A UI root with the sample's fight panels, the fight module started, and the sample's shown battle (series 2, six
/// against six) set up in the fight world, with its visible fighters made but not yet shown.
class HudTest : public Nimbus::EngineTest {
protected:
    HudTest();
    ~HudTest() override;

    /// The fighters' ids in their order of creation: the attackers, then the defenders.
    std::vector<std::uint32_t> Fighters() const;
    static CharacterInfo& Model(std::uint32_t id);
    /// Sets the model fighter's HP, maximum and the three shields.
    static void SetVitals(std::uint32_t id, int hp, int maxHp, int shield = 0, int pShield = 0, int mShield = 0);
    /// Dispatches a property update on the shown battle's signal.
    static void Update(std::uint32_t id, CharacterPropertyUpdateType type, std::uint32_t val, std::uint32_t valType = 0,
                       std::uint32_t extra = 0);
    /// Opens one of the two overlays, which registers its mediator.
    static void Open(const std::shared_ptr<Nimbus::UIView>& view);
    /// A panel of the sample, placed in the base layer.
    static Nimbus::Entity& Place(std::uint32_t panelId);

    Nimbus::LogCapture logs;
    std::shared_ptr<FightFacade> facade;
};

} // namespace Vantor
