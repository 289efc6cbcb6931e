#pragma once

#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightFacade.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/scene/WorldPorts.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"
#include "ui/framework/windows/UIManager.h"

namespace Vantor {

/// The sample town with a UI root and the sample's fight panels, the fight module started, and a shown battle of six
/// sample heroes a side set up in the fight world: its visible fighters are made, not shown. Property updates are
/// dispatched by hand; `Step` moves the clock of routines and tweens. Scripts run in a machine of their own.
class HudTest : public Nimbus::SceneFixture<Nimbus::LuaTest>, public Nimbus::GameWorld {
protected:
    explicit HudTest(std::uint32_t mode = 4);
    ~HudTest() override;

    Nimbus::NBScene* Scene() override { return scene.get(); }

    /// The fighters' ids in their order of creation: the attackers, then the defenders.
    std::vector<std::uint32_t> Fighters() const { return world.GetAllFightCharacterList(); }
    NBFightCharacter& Fighter(std::uint32_t id) const { return *world.GetFightCharacter(id); }
    CharacterInfo& Model(std::uint32_t id) const { return *Fighter(id).Info(); }
    /// Sets the model fighter's HP, maximum and the three shields.
    void SetVitals(std::uint32_t id, int hp, int maxHp, int shield = 0, int pShield = 0, int mShield = 0) const;
    /// Dispatches a property update on the shown battle's signal.
    void Update(std::uint32_t id, CharacterPropertyUpdateType type, std::uint32_t val, std::uint32_t valType = 0,
                std::uint32_t extra = 0) const;
    /// Opens one of the two overlays, which registers its mediator.
    static void Open(const std::shared_ptr<Nimbus::UIView>& view);
    /// A panel of the sample, made and placed in the base layer.
    static Nimbus::Entity& Place(std::uint32_t panelId);

    Nimbus::LogCapture log;
    Nimbus::TestTables tables{Nimbus::SourcePath("sandbox/content")};
    FightManage& shown = FightManage::Instance();
    FightWorldSystem& world = FightWorldSystem::Instance();
    std::shared_ptr<FightFacade> facade;
    Wiring wiring{*this};
};

} // namespace Vantor
