/*
 * Checks which entry animations a battle's camera group yields. The tests add CfgCameraEffect rows
 * to the fixture's tables and call FightHelper, which returns the first animation id and hands the
 * second back through its argument. The fixture's battle mode leads to group 0, so a row counts
 * only if it carries that group.
 */
#include "battle/flow/FightManage.h"
#include "battle/view/FightHelper.h"
#include "battle/view/FightWorldSystem.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "tables/records/FormationTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/tables/TestTables.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

/// A battle of mode 4 without formations yet, so its camera group is that of formation row 1.
class CameraEntry : public EngineTest {
protected:
    CameraEntry() {
        // The log reaches the engine's.
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        FightManage::Instance().FightModel().BattleMode = 4;
    }
    ~CameraEntry() override {
        FightWorldSystem::DestroyInstance();
        FightManage::DestroyInstance();
    }

    TestTables tables{SourcePath("sandbox/content")};
};

TEST_F(CameraEntry, TheFirstRowOfTheGroupGivesBothAnimations) {
    tables.Add(CfgCameraEffect{.group = 0, .animationId = 3101, .animationId2 = 4702},
               CfgCameraEffect{.group = 0, .animationId = 3103, .animationId2 = 4705});
    // 77 matches neither row, so the check on 4702 proves that the call wrote the argument.
    std::uint32_t second = 77;
    EXPECT_EQ(FightHelper::ResetCameraEntryPointImmed2(second), 3101u);
    EXPECT_EQ(second, 4702u);
    EXPECT_EQ(FightHelper::ResetCameraEntryPointImmed(), 3101u);
}

TEST_F(CameraEntry, WithoutItsGroupNeitherAnimationPlays) {
    // The only added row is in group 5 while the battle asks for 0: both ids become 0, overwriting
    // the 77, and exactly one error is logged.
    tables.Add(CfgCameraEffect{.group = 5, .animationId = 3101, .animationId2 = 4702});
    std::uint32_t second = 77;
    EXPECT_EQ(FightHelper::ResetCameraEntryPointImmed2(second), 0u);
    EXPECT_EQ(second, 0u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ResetCamera CfgCameraEffect not group:0")));
}

} // namespace
} // namespace Vantor
