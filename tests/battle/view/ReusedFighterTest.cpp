#include "battle/model/UserInfo.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tests/battle/view/ShownBattle.h"

namespace Vantor {
namespace {

using namespace Nimbus;

using ReusedFighter = ShownBattle;

// The defenders of the same set-up are made again, as the next round of an imitate battle does, over a scene
// character that something else has moved, turned and resized meanwhile.
TEST_F(ReusedFighter, AnIdThatComesAgainIsPlacedTurnedAndSizedForItsNewFighter) {
    SetUp(4);
    ASSERT_TRUE(Open());
    const std::uint32_t id = CampIds(FightCamp::Def)[0];
    NBFightCharacter* kept = world.GetFightCharacter(id);
    const CharacterPtr sc = kept->sc();
    sc->SetScale(Vector3(0.37f));
    sc->SetPosition(Vector3(3.25f, 0, -7.5f));
    sc->SetDirection(Vector3(0, 41, 0));

    shown.Users().RemoveUserByCamp(FightCamp::Def);
    bool haveBoss = false;
    shown.CharacterManage().CreateFightObject(shown.FightModel().CurBattleTimes, 0, false, haveBoss);

    const CharacterInfo* fighter = shown.Users().GetUser(id);
    ASSERT_TRUE(fighter);
    ASSERT_EQ(kept->Info(), fighter);
    ASSERT_EQ(kept->sc(), sc);
    const CfgHeroBase* hero = DBConfigManager::Instance().cfgHeroBaseMgr().GetConfig(kept->IdType());
    ASSERT_TRUE(hero);
    EXPECT_EQ(sc->Scale(), Vector3(hero->scale));
    EXPECT_NEAR(sc->Position().x, fighter->Position().X.ToFloat(), 1e-4f);
    EXPECT_NEAR(sc->Position().z, fighter->Position().Z.ToFloat(), 1e-4f);
    EXPECT_NEAR(sc->Direction().y, fighter->MovementStateInfo().Rotate().Y.ToFloat(), 1e-3f);
}

} // namespace
} // namespace Vantor
