#include "battle/hud/FightTopCenterBloodSlider.h"
#include "battle/model/CharacterInfo.h"
#include "platform/core/Entity.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "tests/battle/hud/HudFixture.h"
#include "ui/framework/lists/NBGridDataList.h"

namespace Vantor {
namespace {

using namespace testing;
using Kind = CharacterPropertyUpdateType;

constexpr float FullWidth = 520;
constexpr int Bars = 3;

/// A boss fight, in which the scripts hear of the bars and the award boxes.
class BossBar : public HudTest {
protected:
    BossBar() : HudTest(1024) {
        Run(R"(
            FightBossBlood = {calls = {}}
            local function note(...) table.insert(FightBossBlood.calls, table.concat({...}, " ")) end
            function FightBossBlood.GlobalSetAwardHpDelta(delta) note("delta", delta) end
            function FightBossBlood.GlobalAddAwardBoxCount() note("box") end
            function FightBossBlood.GlobalCheckAward(change, hp, maxHp, left) note("check", change, hp, maxHp, left) end)");
        boss = Fighters().back();
        bar = Place(214).GetComponent<FightTopCenterBloodSlider>();
    }

    void Start(std::vector<HPInfo> ranges, int count = Bars) {
        for (const HPInfo& range : ranges) {
            bar->AddHPInfo(range.min, range.max);
        }
        bar->Init(true, boss, count);
        SetVitals(boss, 3000, 3000);
    }
    void Hit(int hp) {
        const auto old = static_cast<std::uint32_t>(Model(boss).ActualProperty().Hp().ToInt());
        SetVitals(boss, hp, 5000);
        Update(boss, Kind::Blood, static_cast<std::uint32_t>(hp), 0, old);
    }
    std::vector<std::string> Calls() {
        return Run<std::vector<std::string>>(
            "local calls = FightBossBlood.calls; FightBossBlood.calls = {}; return calls");
    }
    std::string Count() const { return bar->mBloodCountText->GetText(); }
    float Front() const { return bar->mBloods[bar->CurHpIdx()]->SizeDelta().x; }
    float Trail() const { return bar->mBloodReduceRectTrans->SizeDelta().x; }
    std::string MaxHp() const { return std::to_string(bar->mMaxHp); }

    std::uint32_t boss = 0;
    FightTopCenterBloodSlider* bar = nullptr;
};

const std::vector<HPInfo> ThreeBars = {{2000, 3000}, {1000, 2000}, {0, 1000}};

TEST_F(BossBar, FallingThroughARangeLeavesABarFewerAndSwapsTheFrontImage) {
    Start(ThreeBars);
    EXPECT_EQ(Count(), "X3");
    EXPECT_EQ(bar->CurHpIdx(), 1);
    // Both images show, the next bar behind the front one; a boss that is not endless shows no damage.
    EXPECT_TRUE(bar->mBloods[0]->GetEntity().IsActiveSelf());
    EXPECT_TRUE(bar->mBloods[1]->GetEntity().IsActiveSelf());
    EXPECT_FALSE(bar->mTotalDamage->GetEntity().IsActiveSelf());
    Hit(2730);
    EXPECT_EQ(Count(), "X3");
    // 520 * (2730 - 2000) / 1000.
    EXPECT_NEAR(Front(), 379.6f, 1e-3);
    EXPECT_THAT(Calls(), ElementsAre("check -270 2730 " + MaxHp() + " 3"));
    Hit(1500);
    EXPECT_EQ(Count(), "X2");
    EXPECT_EQ(bar->CurHpIdx(), 0);
    EXPECT_TRUE(bar->mBloods[1]->GetEntity().IsActiveSelf());
    EXPECT_EQ(bar->mBloods[1]->GetEntity().SiblingIndex(), 0);
    EXPECT_EQ(bar->mBloodReduceRectTrans->GetEntity().SiblingIndex(), 1);
    EXPECT_THAT(Calls(), ElementsAre("delta 50", "check -1230 1500 " + MaxHp() + " 2"));
    EXPECT_NEAR(Front(), 260, 1e-3);
    // The trail starts full over the new bar and follows for a second.
    Step(15);
    EXPECT_NEAR(Trail(), 520 - 260 * 0.495f, 4);
    Step(20);
    EXPECT_NEAR(Trail(), 260, 1e-3);
}

TEST_F(BossBar, TheLastBarEmptiedShowsX0AndAHealBringsABarBack) {
    Start(ThreeBars);
    Hit(431);
    EXPECT_EQ(Count(), "X1");
    EXPECT_NEAR(Front(), FullWidth * 431 / 1000, 1e-3);
    Calls();
    Hit(0);
    EXPECT_EQ(Count(), "X0");
    EXPECT_THAT(Calls(), ElementsAre("box", "check -431 0 " + MaxHp() + " 1"));
    Hit(1237);
    EXPECT_EQ(Count(), "X2");
    EXPECT_NEAR(Front(), FullWidth * 237 / 1000, 1e-3);
    EXPECT_THAT(Calls(), ElementsAre("delta 50", "check 1237 1237 " + MaxHp() + " 2"));
}

TEST_F(BossBar, OnTheLastBarNoImageShowsBehindIt) {
    Start(ThreeBars);
    Hit(1500);
    ASSERT_EQ(bar->CurHpIdx(), 0);
    EXPECT_TRUE(bar->mBloods[1]->GetEntity().IsActiveSelf());
    Hit(431);
    EXPECT_EQ(Count(), "X1");
    EXPECT_EQ(bar->CurHpIdx(), 1);
    EXPECT_FALSE(bar->mBloods[0]->GetEntity().IsActiveSelf());
    EXPECT_EQ(bar->mBloods[0]->GetEntity().SiblingIndex(), 0);
    EXPECT_NEAR(Front(), FullWidth * 431 / 1000, 1e-3);
}

// A heal within the bar: the trail starts full and comes down to the new width in a second.
TEST_F(BossBar, AfterAHealTheTrailComesDownFromFull) {
    Start(ThreeBars);
    Hit(1500);
    Step(40);
    ASSERT_NEAR(Trail(), 260, 1e-3);
    Hit(1770);
    // 520 * 770 / 1000.
    EXPECT_NEAR(Front(), 400.4f, 1e-3);
    Step(15);
    EXPECT_NEAR(Trail(), 520 - (520 - 400.4f) * 0.495f, 4);
    Step(20);
    EXPECT_NEAR(Trail(), 400.4f, 1e-3);
}

TEST_F(BossBar, TheEndsOfARangeKeepTheBar) {
    Start({{2000, 3000}, {1000, 2000}, {500, 1000}});
    Hit(3100);
    EXPECT_EQ(Count(), "X3");
    Hit(1000);
    EXPECT_EQ(Count(), "X2");
    Hit(2000);
    EXPECT_EQ(Count(), "X2");
    EXPECT_NEAR(Front(), FullWidth, 1e-3);
    // Below the last bar's range: the bar stays, empty.
    Hit(300);
    EXPECT_EQ(Count(), "X1");
    EXPECT_FLOAT_EQ(Front(), 0);
}

TEST_F(BossBar, LeavingTheStageStopsTheTrail) {
    Start(ThreeBars);
    Hit(2400);
    Step(10);
    const float trail = Trail();
    EXPECT_GT(trail, FullWidth * 0.4f + 1);
    bar->OnRemoveStage();
    Step(40);
    EXPECT_FLOAT_EQ(Trail(), trail);
}

TEST_F(BossBar, StaysOnTheLastBarWithARange) {
    Start({{2000, 3000}, {1000, 2000}});
    Hit(400);
    EXPECT_EQ(Count(), "X2");
    EXPECT_EQ(bar->CurrentBar(), 1);
    EXPECT_FLOAT_EQ(Front(), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("while1 Update faild mTotalHpCount:3, mRemainHpCount:1")));
    // Without a range for the front bar nothing moves.
    bar->GetEntity().SetActive(false);
    bar->GetEntity().SetActive(true);
    bar->Init(true, boss, 2);
    Calls();
    Hit(300);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Update faild mTotalHpCount:2, mRemainHpCount:2, "
                                                        "mHPInfoListCount:0")));
    EXPECT_EQ(Count(), "X2");
    EXPECT_THAT(Calls(), IsEmpty());
    // A range of no width shows an empty bar.
    bar->AddHPInfo(5, 5);
    bar->AddHPInfo(5, 5);
    bar->AddHPInfo(5, 5);
    Hit(5);
    EXPECT_FLOAT_EQ(Front(), 0);
}

TEST_F(BossBar, BossBuffsCountTheirStacks) {
    Start(ThreeBars);
    const auto stacks = [&]() {
        std::vector<int> counts;
        for (int i = 0; i < bar->mBuffDataList->Count(); ++i) {
            counts.push_back(bar->mBuffDataList->Get(i).AsObject<BloodBuffData>()->count);
        }
        return counts;
    };
    Update(boss, Kind::Buff, 4711, 9, 1);
    Update(boss, Kind::Buff, 4711, 9, 1);
    Update(boss, Kind::Buff, 4712, 9, 1);
    Update(boss, Kind::Buff, 4713, 2, 1);
    Update(boss, Kind::Buff, 4711, 9, 0);
    EXPECT_THAT(stacks(), ElementsAre(1, 1));
    Update(boss, Kind::Buff, 4711, 9, 0);
    Update(boss, Kind::Buff, 4714, 9, 0);
    EXPECT_THAT(stacks(), ElementsAre(1));
    EXPECT_EQ(bar->mBuffDataList->Get(0).AsObject<BloodBuffData>()->skillId, 4712u);
}

TEST_F(BossBar, AnEndlessBossFillsItsBarWithTheDamageDealt) {
    Model(boss).SetEudType(EudType::InviBoss);
    Start({{0, 26000}}, 1);
    EXPECT_EQ(Count(), "∞");
    EXPECT_TRUE(bar->mTotalDamage->GetEntity().IsActiveSelf());
    EXPECT_FALSE(bar->mBloods[1]->GetEntity().IsActiveSelf());
    Model(boss).CombatStatisticInfo().Hurt = 12999;
    // As many used-up bars as ranges less one: no range is added.
    Model(boss).SetInviBloodNum(0);
    SetVitals(boss, 20000, 26000);
    Update(boss, Kind::Blood, 20000, 0, 26000);
    EXPECT_EQ(bar->HpInfos().size(), 1u);
    Model(boss).SetInviBloodNum(1);
    SetVitals(boss, 19500, 26000);
    Update(boss, Kind::Blood, 19500, 0, 20000);
    EXPECT_EQ(bar->mTotalDamage->GetText(), "12K");
    EXPECT_EQ(bar->HpInfos().size(), 2u);
    EXPECT_EQ(bar->RemainHpCount(), 2);
}

// The scripts may give the bar a single image: with an even count of bars the endless boss's bar fills on it alone.
TEST_F(BossBar, AnEndlessBossWithOneBarImageFillsIt) {
    Model(boss).SetEudType(EudType::InviBoss);
    Model(boss).SetInviBloodNum(0);
    bar->mBloods = {bar->mBloods[0]};
    Start({{0, 26000}}, 2);
    EXPECT_EQ(Count(), "∞");
    EXPECT_TRUE(bar->mBloods[0]->GetEntity().IsActiveSelf());
    SetVitals(boss, 19500, 26000);
    Update(boss, Kind::Blood, 19500, 0, 26000);
    EXPECT_NEAR(Trail(), 130, 1e-3);
    Step(35);
    EXPECT_NEAR(Front(), 130, 1e-3);
}

// HP 19500 of 26000 leaves 390 of the 520 unfilled: the bar fills 130, the trailing bar at once and the front in a
// second. At full HP and at none there is nothing to fill.
TEST_F(BossBar, AnEndlessBossesBarFillsWithWhatIsTakenFromIt) {
    Model(boss).SetEudType(EudType::InviBoss);
    Model(boss).SetInviBloodNum(0);
    Start({{0, 26000}}, 1);
    SetVitals(boss, 19500, 26000);
    Update(boss, Kind::Blood, 19500, 0, 26000);
    EXPECT_NEAR(Trail(), 130, 1e-3);
    Step(15);
    EXPECT_NEAR(Front(), 130 * 0.495f, 2);
    Step(20);
    EXPECT_NEAR(Front(), 130, 1e-3);
    SetVitals(boss, 26000, 26000);
    Update(boss, Kind::Blood, 26000, 0, 19500);
    EXPECT_FLOAT_EQ(Trail(), 0);
    EXPECT_FLOAT_EQ(Front(), 0);
    SetVitals(boss, 0, 26000);
    Update(boss, Kind::Blood, 0, 0, 26000);
    EXPECT_FLOAT_EQ(Trail(), 0);
    EXPECT_FLOAT_EQ(Front(), 0);

    // A bar used up: a second range, two bars left and the other image in front, which fills in its turn.
    Model(boss).SetInviBloodNum(1);
    SetVitals(boss, 13000, 26000);
    Update(boss, Kind::Blood, 13000, 0, 0);
    ASSERT_EQ(bar->CurHpIdx(), 0);
    EXPECT_NEAR(Trail(), 260, 1e-3);
    SetVitals(boss, 6500, 26000);
    Update(boss, Kind::Blood, 6500, 0, 13000);
    EXPECT_NEAR(Trail(), 390, 1e-3);
    Step(35);
    EXPECT_NEAR(Front(), 390, 1e-3);
}

} // namespace
} // namespace Vantor
