#include "battle/hud/FightCenterView.h"
#include "battle/model/CharacterInfo.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/widgets/text/Text.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tests/battle/hud/HudFixture.h"
#include "ui/content/containers/NBUIEffectContainer.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/framework/windows/NBWindowManager.h"

#include <optional>

namespace Vantor {
namespace {

using namespace testing;
using Nimbus::UIManager;
using Kind = CharacterPropertyUpdateType;

class KillFeed : public HudTest {
protected:
    explicit KillFeed(std::uint32_t mode = 4) : HudTest(mode) {
        Open(UIManager::instance().fightCenterView);
        shown.FightSignal().fightStart().Dispatch(0);
        for (const std::uint32_t id : Fighters()) {
            (Model(id).CampId() == FightCamp::Atk ? attackers : defenders).push_back(id);
        }
    }

    static FightCenterView& View() {
        return *dynamic_cast<FightCenterView*>(UIManager::instance().fightCenterView->LoadedWindow());
    }
    void Kill(std::uint32_t killer, std::uint32_t victim, std::uint32_t count) {
        Update(killer, Kind::Kill, victim, count);
    }
    std::uint32_t Icon(std::uint32_t id) const {
        return Nimbus::DBConfigManager::Instance().cfgHeroBaseMgr().GetConfig(Fighter(id).IdType())->icon;
    }
    static bool BannerShown() { return View().Banner().gameObject->IsActiveSelf(); }
    static std::vector<bool> SlotsShown(const std::vector<FightCenterView::Avatar>& slots) {
        std::vector<bool> shown;
        for (const FightCenterView::Avatar& slot : slots) {
            shown.push_back(slot.gameObject->IsActiveSelf());
        }
        return shown;
    }
    static std::string ShownText() {
        const FightCenterView::FlowItem& banner = View().Banner();
        const bool penta = banner.pentaText->GetEntity().IsActiveSelf();
        EXPECT_NE(penta, banner.normalText->GetEntity().IsActiveSelf());
        return (penta ? banner.pentaText : banner.normalText)->GetText();
    }

    std::vector<std::uint32_t> attackers;
    std::vector<std::uint32_t> defenders;
};

TEST_F(KillFeed, KillsOfOneKillerWithinHalfASecondMakeOneBannerWithEveryVictim) {
    Kill(attackers[0], defenders[0], 1);
    Step(9);
    EXPECT_FALSE(BannerShown());
    Kill(attackers[0], defenders[1], 2);
    Kill(attackers[0], defenders[2], 3);
    Step(12);
    EXPECT_FALSE(BannerShown());
    Step(4);
    ASSERT_TRUE(BannerShown());
    EXPECT_THAT(View().Shown().defAvatars, ElementsAre(Icon(defenders[0]), Icon(defenders[1]), Icon(defenders[2])));
    EXPECT_THAT(View().Shown().atkAvatars, ElementsAre(Icon(attackers[0])));
    EXPECT_THAT(SlotsShown(View().Banner().defAvatars), ElementsAre(true, true, true, false, false));
    EXPECT_THAT(SlotsShown(View().Banner().atkAvatars), ElementsAre(true, false, false, false, false));
    // The later kill's text: the third kill, after first blood.
    EXPECT_EQ(ShownText(), "{102110004}");
    EXPECT_FALSE(View().Banner().atkAvatars[0].effect->GetEntity().IsActiveSelf());
    EXPECT_TRUE(View().Banner().defAvatars[0].effect->GetEntity().IsActiveSelf());
    EXPECT_THAT(View().Waits(), IsEmpty());
}

TEST_F(KillFeed, BannersWaitTheirTurnAndQueuedKillsOfOneKillerMerge) {
    Kill(defenders[0], attackers[0], 1);
    Step(16);
    ASSERT_TRUE(BannerShown());
    // The other side killed: the player's side shows the victim, and the effects play there.
    EXPECT_THAT(View().Shown().atkAvatars, ElementsAre(Icon(attackers[0])));
    EXPECT_TRUE(View().Banner().atkAvatars[0].effect->GetEntity().IsActiveSelf());
    Kill(attackers[1], defenders[1], 1);
    Step(16);
    Kill(attackers[1], defenders[2], 2);
    Step(16);
    ASSERT_EQ(View().Queue().size(), 1u);
    EXPECT_THAT(View().Queue().front().defAvatars, ElementsAre(Icon(defenders[1]), Icon(defenders[2])));
    // The first banner folds 1.5 s after it showed, in 0.2 s; the queued one is shown as it is taken.
    Step(21);
    EXPECT_EQ(View().Shown().killerId, attackers[1]);
    EXPECT_TRUE(BannerShown());
    EXPECT_THAT(View().Queue(), IsEmpty());
    EXPECT_EQ(ShownText(), "{102110003}");
    Step(55);
    EXPECT_FALSE(BannerShown());
}

TEST_F(KillFeed, FirstBloodLaterSinglesAndFiveKillsShowTheirOwnBanners) {
    Kill(attackers[0], defenders[0], 1);
    Step(16);
    EXPECT_EQ(ShownText(), "{102110002}");
    EXPECT_FALSE(View().IsFirstBlood());
    Step(60);
    Kill(attackers[1], defenders[1], 1);
    Step(16);
    EXPECT_EQ(ShownText(), "{102110007}");
    Step(60);
    Kill(attackers[2], defenders[2], 5);
    Step(16);
    EXPECT_EQ(ShownText(), "{102110006}");
    EXPECT_EQ(View().Banner().bgIA->curAssetValue, 1);
    EXPECT_EQ(View().Banner().effect->resID, 110088u);
    EXPECT_EQ(View().Banner().effect->GetTransform().LocalPosition(), Nimbus::Vector3(3, -3, 0));
    // Killing a fighter on a streak of two.
    Step(90);
    Model(defenders[3]).CombatStatisticInfo().KillCount = 2;
    Kill(attackers[3], defenders[3], 1);
    Step(16);
    EXPECT_EQ(ShownText(), "{102110001}");
    EXPECT_EQ(View().Banner().bgIA->curAssetValue, 0);
    EXPECT_EQ(View().Banner().effect->resID, 110087u);
    EXPECT_EQ(View().Banner().effect->GetTransform().LocalPosition(), Nimbus::Vector3(-2, -5, 0));
}

// Each banner is held 1.5 s and folds in 0.2 s, about 52 frames; the next killer's waits its turn, and the one after
// that too.
TEST_F(KillFeed, BannersOfThreeKillersFollowOneAnother) {
    Kill(attackers[0], defenders[0], 1);
    Step(16);
    ASSERT_TRUE(BannerShown());
    Kill(attackers[1], defenders[1], 1);
    Kill(attackers[2], defenders[2], 1);
    Step(16);
    ASSERT_EQ(View().Queue().size(), 2u);
    EXPECT_EQ(View().Queue().front().killerId, attackers[1]);
    EXPECT_EQ(View().Queue().back().killerId, attackers[2]);
    Step(40);
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(View().Shown().killerId, attackers[1]);
    EXPECT_THAT(View().Shown().defAvatars, ElementsAre(Icon(defenders[1])));
    ASSERT_EQ(View().Queue().size(), 1u);
    Step(52);
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(View().Shown().killerId, attackers[2]);
    EXPECT_THAT(View().Shown().defAvatars, ElementsAre(Icon(defenders[2])));
    EXPECT_THAT(View().Queue(), IsEmpty());
    Step(55);
    EXPECT_FALSE(BannerShown());
    // The feed has not stalled: a later kill shows on its own.
    Kill(attackers[3], defenders[3], 1);
    Step(16);
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(View().Shown().killerId, attackers[3]);
}

// Slots past the victims stay as they were: hidden, with their effects off.
TEST_F(KillFeed, OnlyTheUsedSlotsShowTheirEffects) {
    for (const auto* side : {&View().Banner().atkAvatars, &View().Banner().defAvatars}) {
        for (const FightCenterView::Avatar& slot : *side) {
            slot.effect->GetEntity().SetActive(false);
        }
    }
    Kill(attackers[0], defenders[0], 1);
    Step(16);
    ASSERT_TRUE(BannerShown());
    std::vector<bool> effects;
    for (const FightCenterView::Avatar& slot : View().Banner().defAvatars) {
        effects.push_back(slot.effect->GetEntity().IsActiveSelf());
    }
    EXPECT_THAT(effects, ElementsAre(true, false, false, false, false));
}

TEST_F(KillFeed, FirstBloodOfFiveKillsKeepsTheNormalBanner) {
    Kill(attackers[0], defenders[0], 5);
    Step(16);
    ASSERT_TRUE(BannerShown());
    EXPECT_EQ(ShownText(), "{102110006}");
    EXPECT_EQ(View().Shown().bgIdx, 0);
    EXPECT_EQ(View().Banner().bgIA->curAssetValue, 0);
    EXPECT_TRUE(View().Banner().normalText->GetEntity().IsActiveSelf());
    EXPECT_EQ(View().Banner().effect->resID, 110087u);
    EXPECT_FALSE(View().IsFirstBlood());
}

// Held 1.5 s; from the third kill on it then swells to 1.5 in 0.3 s, and folds from there in 0.2 s. The tweens ease
// out by the square, so half-way through one has come three quarters of the way.
TEST_F(KillFeed, FromTheThirdKillTheBannerSwellsBeforeItFolds) {
    constexpr float Tick = 0.01f;
    Nimbus::Transform& banner = View().Banner().gameObject->GetTransform();
    banner.SetLocalScale({0.8f, 0.3f, 0.6f});
    float shownFor = 0;
    const auto show = [&](std::size_t killer, std::uint32_t kills) {
        Kill(attackers[killer], defenders[killer], kills);
        ASSERT_TRUE(StepUntil(&BannerShown, Tick));
        // The tweens count the frame that showed the banner.
        shownFor = Tick;
    };
    const auto expectAt = [&](float seconds, std::optional<Nimbus::Vector3> scale) {
        for (; shownFor < seconds - Tick / 2; shownFor += Tick) {
            Step(1, Tick);
        }
        ASSERT_EQ(BannerShown(), scale.has_value()) << "at " << seconds << " s";
        if (scale) {
            EXPECT_LT(glm::distance(banner.LocalScale(), *scale), 0.005f) << "at " << seconds << " s";
        }
    };
    show(0, 2);
    expectAt(1.45f, Nimbus::Vector3(1));
    expectAt(1.6f, Nimbus::Vector3(0.8f, 0.25f, 0.6f));
    expectAt(1.75f, std::nullopt);
    // Each banner remembers the width and depth it had when it was shown.
    banner.SetLocalScale({0.7f, 0.3f, 0.45f});
    show(1, 3);
    expectAt(1.45f, Nimbus::Vector3(1));
    expectAt(1.65f, Nimbus::Vector3(1.375f));
    expectAt(1.9f, Nimbus::Vector3(0.7f, 0.375f, 0.45f));
    expectAt(2.05f, std::nullopt);
}

TEST_F(KillFeed, ABannerShowsAtItsOwnSizeAndFoldsKeepingItsWidth) {
    Nimbus::Transform& banner = View().Banner().gameObject->GetTransform();
    banner.SetLocalScale({0.8f, 0.3f, 0.6f});
    Kill(attackers[0], defenders[0], 1);
    Step(16);
    EXPECT_EQ(banner.LocalScale(), Nimbus::Vector3(1));
    // The fold starts 1.5 s after the banner showed and takes 0.2 s.
    Step(48);
    EXPECT_FLOAT_EQ(banner.LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(banner.LocalScale().z, 0.6f);
    EXPECT_LT(banner.LocalScale().y, 0.8f);
}

TEST_F(KillFeed, AFightsStartEndsTheBannerAndItsTweens) {
    Kill(attackers[0], defenders[0], 4);
    Step(16);
    ASSERT_TRUE(BannerShown());
    Kill(attackers[1], defenders[1], 1);
    Step(20);
    shown.FightSignal().fightStart().Dispatch(0);
    EXPECT_FALSE(BannerShown());
    EXPECT_THAT(View().Queue(), IsEmpty());
    EXPECT_TRUE(View().IsFirstBlood());
    // The new banner shows its full 1.5 s, whatever the old one's tweens would have done.
    Kill(attackers[2], defenders[2], 1);
    Step(16);
    EXPECT_EQ(View().Banner().gameObject->GetTransform().LocalScale(), Nimbus::Vector3(1));
    Step(40);
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(View().Banner().gameObject->GetTransform().LocalScale(), Nimbus::Vector3(1));
}

TEST_F(KillFeed, AKillOfAFighterWithoutAHeroRowIsLoggedAndNotShown) {
    Fighter(defenders[0]).SetIdType(99);
    Kill(attackers[0], defenders[0], 1);
    Step(20);
    EXPECT_FALSE(BannerShown());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cfgHeroBaseMgr can find id:99")));
}

TEST_F(KillFeed, ClosingTheWindowDropsWhatWaits) {
    Kill(attackers[0], defenders[0], 1);
    Step(16);
    Kill(attackers[1], defenders[1], 1);
    Step(16);
    Kill(attackers[2], defenders[2], 1);
    ASSERT_EQ(View().Queue().size(), 1u);
    ASSERT_EQ(View().Waits().size(), 1u);
    Nimbus::NBWindowManager::instance().Close(*UIManager::instance().fightCenterView, false);
    EXPECT_THAT(View().Queue(), IsEmpty());
    EXPECT_THAT(View().Waits(), IsEmpty());
}

// The battle is left while a banner shows and another waits: none of them comes back when the window opens again.
TEST_F(KillFeed, ClosingTheWindowTakesItsBannerDown) {
    Kill(attackers[0], defenders[0], 3);
    Step(16);
    Kill(attackers[1], defenders[1], 1);
    Step(16);
    ASSERT_TRUE(BannerShown());
    ASSERT_EQ(View().Queue().size(), 1u);
    Nimbus::NBWindowManager::instance().Close(*UIManager::instance().fightCenterView, false);
    EXPECT_THAT(View().Queue(), IsEmpty());
    Open(UIManager::instance().fightCenterView);
    // Leaving the stage drops only what waits: the banner, half a second into its two (held 1.5 s, swelling 0.3 s
    // for a third kill, folding 0.2 s), goes in its own time, and the kill that waited never shows.
    EXPECT_TRUE(BannerShown());
    Step(48);
    for (int second = 0; second < 3; ++second) {
        EXPECT_FALSE(BannerShown()) << "after " << second << " s more";
        Step(30);
    }
}

TEST_F(KillFeed, TheSlotsEffectsDrawAboveTheBannersEffect) {
    View().OnRenderDeep(7);
    EXPECT_EQ(View().Banner().effect->mDeep, 7);
    for (const auto* side : {&View().Banner().atkAvatars, &View().Banner().defAvatars}) {
        ASSERT_EQ(side->size(), FightCenterView::FlowItem::Slots);
        for (const FightCenterView::Avatar& slot : *side) {
            EXPECT_EQ(slot.effect->mDeep, 8);
        }
    }
}

class ImitateKillFeed : public KillFeed {
protected:
    ImitateKillFeed() : KillFeed(512) {}
};

TEST_F(ImitateKillFeed, ShowsNoBanner) {
    ASSERT_FALSE(attackers.empty() || defenders.empty());
    Kill(attackers[0], defenders[0], 1);
    Step(20);
    EXPECT_FALSE(BannerShown());
    EXPECT_THAT(View().Waits(), IsEmpty());
}

} // namespace
} // namespace Vantor
