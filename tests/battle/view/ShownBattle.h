#pragma once

#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "engine/scene/WorldPorts.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"

namespace Vantor {

/// The shown battle in the sample town: the real battle manager and model on the sample tables, and the fight world
/// with scene characters of the sample art, offscreen. The fixed step is stepped by hand with `FixedStep`; `Step`
/// runs frames for the routines.
class ShownBattle : public Nimbus::SceneFixture<Nimbus::EngineTest>, public Nimbus::GameWorld {
protected:
    /// The camera group of every sample formation.
    static constexpr std::uint32_t CameraGroup = 0;

    ShownBattle();
    ~ShownBattle() override;

    Nimbus::NBScene* Scene() override { return scene.get(); }

    /// Beside the fixture's own set-up, which these do not replace.
    using SceneFixture::SetUp;
    /// Sets the battle up as the server's messages would, with six sample heroes a side, or `heroes` on both sides, or
    /// `attackers` and `defenders`.
    void SetUp(std::uint32_t mode, std::vector<std::uint32_t> heroes = {1, 2, 3, 4, 5, 6});
    void SetUp(std::uint32_t mode, std::vector<std::uint32_t> attackers, std::vector<std::uint32_t> defenders);
    /// Starts the opening and runs frames until logic frames run. False when they never do.
    [[nodiscard]] bool Open();
    /// One fixed step of the application.
    void FixedStep(int steps = 1);
    std::uint32_t LogicFrame() { return shown.SyncTimeUtils().Frame(); }
    /// The visible fighters in their order, with their model fighters.
    std::vector<NBFightCharacter*> Visible() const;
    /// The fighter ids of a camp in the model.
    std::vector<std::uint32_t> CampIds(std::int32_t camp);
    /// No show action is waiting.
    bool QueueIsEmpty();
    /// The speed of the clip that the body plays, or nothing when it plays none.
    static std::optional<float> PlayingSpeed(const Nimbus::SceneCharacter& sc);

    Nimbus::LogCapture log;
    Nimbus::TestTables tables{Nimbus::SourcePath("sandbox/content")};
    FightManage& shown = FightManage::Instance();
    FightWorldSystem& world = FightWorldSystem::Instance();
    Wiring wiring{*this};
};

} // namespace Vantor
