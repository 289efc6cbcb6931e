/*
 * Checks that the fighter icon and the detail window show a fighter's HP, shields, power and buffs
 * as the battle reports them. The fixture places an icon for one fighter. A test then changes the
 * model with SetVitals or SetPower, sends Update so that the panels hear of it, and steps frames
 * where a bar moves over time. What the icon tells the scripts is recorded in the Lua table
 * IconCalls and read back through Calls.
 */
#include "battle/hud/FightEudHpPower.h"
#include "battle/hud/FightEudIcon.h"
#include "battle/hud/FightEudInfoView.h"
#include "battle/hud/FightTopCenterBloodSlider.h"
#include "platform/core/Entity.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "tests/battle/hud/HudFixture.h"
#include "ui/content/images/NBImageMaterial.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Vantor {
namespace {

using namespace testing;
using Kind = CharacterPropertyUpdateType;

constexpr std::uint8_t Slot = 3;

class FighterPanels : public HudTest {
protected:
    FighterPanels() {
        Run(R"(
            IconCalls = {dead = {}, ultimates = {}}
            function FightEudIcon.OnDead(index) table.insert(IconCalls.dead, index) end
            function FightEudIcon.OnBigSkillStateChange(index, set, valType)
                table.insert(IconCalls.ultimates, string.format("%d %s %d", index, tostring(set), valType))
            end)");
        id = Fighters()[1];
        // Set before SetCharacter, because the bars are laid out there without any Update. HP 733
        // and shields of 389, 0 and 121 add up to 1243, more than the maximum of 1000.
        SetVitals(id, 733, 1000, 389, 0, 121);
        icon = Place(IconPanel).GetComponent<FightEudIcon>();
        icon->SetCharacter(id, Slot);
        bars = icon->m_hpPower.Get();
    }

    static float Width(const Nimbus::Ref<Nimbus::LayoutRect>& bar) { return bar->SizeDelta().x; }
    float Trail() const { return bars->HpReduceProgress->FillAmount(); }
    // Returns one list of IconCalls, chosen by its key, with its entries as strings. The list is
    // not emptied, so a later call returns the earlier entries again.
    std::vector<std::string> Calls(const char* list) {
        return Run<std::vector<std::string>>(
            "local out = {}; for _, v in ipairs(IconCalls[...]) do out[#out + 1] = tostring(v) end; return out", list);
    }

    static constexpr std::uint32_t IconPanel = 213;
    std::uint32_t id = 0;
    FightEudIcon* icon = nullptr;
    FightEudHpPower* bars = nullptr;
};

TEST_F(FighterPanels, TheBarsShareTheirWidthBetweenHpAndShields) {
    ASSERT_FLOAT_EQ(bars->HpWidth(), 150);
    EXPECT_TRUE(bars->Process->IsActiveSelf());
    // 1243 > 1000 on 150: HP 150 * 733 / 1243, overlap 150 * 0.733 less that, the shields less what is covered.
    EXPECT_NEAR(Width(bars->HpRect), 88.4553f, 1e-3);
    EXPECT_NEAR(Width(bars->OverlapRect), 21.4947f, 1e-3);
    // The first shield's share is 150 * 389 / 1243 = 46.943, and the whole overlap of 21.4947
    // comes off it. The third keeps its full 150 * 121 / 1243, so HP, overlap and shields together
    // fill the 150.
    EXPECT_NEAR(Width(bars->ShieldRects[0]), 25.4482f, 1e-3);
    EXPECT_NEAR(Width(bars->ShieldRects[1]), 0, 1e-6);
    EXPECT_NEAR(Width(bars->ShieldRects[2]), 14.6018f, 1e-3);
    EXPECT_FLOAT_EQ(Trail(), 1);
}

TEST_F(FighterPanels, AFallTrailsForASecondAndARiseShowsAtOnce) {
    SetVitals(id, 413, 1000, 97);
    Update(id, Kind::Blood, 413, 0, 733);
    // HP and shield make 413 + 97 = 510, below the maximum, so the scale is 1000 again: 150 *
    // 0.413, and no overlap.
    EXPECT_NEAR(Width(bars->HpRect), 61.95f, 1e-3);
    EXPECT_NEAR(Width(bars->OverlapRect), 0, 1e-6);
    Step(15);
    // The trail goes from 1 to 510 / 1000. After 15 frames it has done about 0.495 of the way: 1 -
    // 0.49 * 0.495 = 0.757.
    EXPECT_NEAR(Trail(), 0.757f, 0.02f);
    Step(20);
    EXPECT_NEAR(Trail(), 0.51f, 1e-4);
    SetVitals(id, 600, 1000);
    Update(id, Kind::MaxBlood, 1000, 0, 1000);
    // Up from 0.51 to 0.6 with no frame stepped in between.
    EXPECT_NEAR(Trail(), 0.6f, 1e-4);
    EXPECT_NEAR(Width(bars->HpRect), 90, 1e-3);
    // A maximum of 0 empties the bars.
    SetVitals(id, 0, 0);
    Update(id, Kind::Shield, 0, 0, 0);
    EXPECT_FLOAT_EQ(Width(bars->HpRect), 0);
}

TEST_F(FighterPanels, TheIconTellsTheScriptsOfDeathsAndUltimates) {
    Update(id, Kind::SkillState, 1, 0);
    Update(id, Kind::SkillState, 0, 1);
    Update(Fighters()[2], Kind::SkillState, 1, 0);
    // The third update belongs to another fighter, so the icon passes on just its own two, under
    // the slot it was given.
    EXPECT_THAT(Calls("ultimates"), ElementsAre("3 true 0", "3 false 1"));
    EXPECT_THAT(Calls("dead"), IsEmpty());
    SetVitals(id, 0, 1000);
    Update(id, Kind::Blood, 0, 0, 413);
    EXPECT_THAT(Calls("dead"), ElementsAre("3"));
    // A script's error is logged, and the icon goes on with the next update.
    Run("IconCalls.dead = nil");
    Update(id, Kind::Blood, 0, 0, 1);
    // The fixture's destructor expects a log without errors, so the one provoked here has to be
    // taken out.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("insert")));
    Model(id).ActualProperty().SetPower(OT_Absolute, Fix64(437), 0);
    Update(id, Kind::Power, 437, 0, 0);
    Step(30);
    EXPECT_NEAR(bars->PowerProgress->FillAmount(), 0.437f, 1e-5) << "437 of 1000";
}

// The power spent on an ultimate shows when its state is taken off, not when it is set.
TEST_F(FighterPanels, TheIconsPowerBarFollowsTheUltimatesEnd) {
    const auto power = [&](int value) { Model(id).ActualProperty().SetPower(OT_Absolute, Fix64(value), 0); };
    power(1000);
    Update(id, Kind::Power, 1000, 0, 0);
    Step(30);
    ASSERT_NEAR(bars->PowerProgress->FillAmount(), 1, 1e-5);
    power(263);
    // The model already holds 263, but the bar must not show it yet. The 30 frames that follow are
    // as many as the bar had to fill up above, so a move begun here would be seen.
    Update(id, Kind::SkillState, 1, 1);
    Step(30);
    EXPECT_NEAR(bars->PowerProgress->FillAmount(), 1, 1e-5);
    Update(id, Kind::SkillState, 0, 0);
    Step(30);
    EXPECT_NEAR(bars->PowerProgress->FillAmount(), 0.263f, 1e-5) << "263 of 1000";
}

TEST_F(FighterPanels, ScriptsReachThePanelsAndTheBossBar) {
    SetGlobal("icon", icon);
    SetGlobal("bar", Place(214).GetComponent<FightTopCenterBloodSlider>());
    // The chunk gets a fighter's id and the number 1. As last argument, "..." hands both to
    // SetCharacter, which makes the index 1; in the middle of Init's arguments Lua cuts it to its
    // first value, the id.
    Run(R"(
        assert(icon.Index == 3 and icon.m_hpPower.HpWidth == 150 and icon.m_hpPower.Process.IsActiveSelf)
        icon:SetCharacter(...)
        assert(icon.Index == 1)
        bar:AddHPInfo(0, 1000)
        bar.mMaxHp = 4321
        bar:Init(true, ..., 1)
        assert(bar.RemainHpCount == 1)
        assert(bar.mBloodCountText.text == "X1")
        -- Set up from the boss's own maximum.
        assert(bar.mMaxHp == 3600)
        assert(FightFacade and FightCenterMediator and FightFlowTextMediator and BloodBuffData)
    )",
        Fighters()[4], 1);
}

TEST_F(FighterPanels, TheDetailWindowShowsTheStrongestBuffState) {
    auto& view = *Place(215).GetComponent<FightEudInfoView>();
    const auto shownIcon = [&]() -> std::string {
        if (!view.BuffStateIcon->GetEntity().IsActiveSelf()) {
            return "hidden";
        }
        // The sprite may arrive some frames after the icon is activated, so its name is read only
        // once it is there.
        EXPECT_TRUE(StepUntil([&] { return view.BuffStateIcon->GetSprite() != nullptr; }));
        return view.BuffStateIcon->GetSprite()->Name();
    };
    view.SetBuffState(102, 1, true);
    EXPECT_EQ(shownIcon(), "2");
    view.SetBuffState(103, 1, true);
    view.SetBuffState(102, 1, true);
    view.SetBuffState(302, 1, true);
    // Kind 102 was set twice but has one entry, beside 103 and 302. Setting it again, or setting
    // 302, does not take the icon away from 103.
    EXPECT_EQ(view.BuffStates().size(), 3u);
    EXPECT_EQ(shownIcon(), "3");
    view.SetBuffState(103, 1, false);
    EXPECT_EQ(shownIcon(), "2");
    // Taken off as often as it was set. Kind 302 is still set at the end, but it has no icon to
    // show, so the icon hides.
    view.SetBuffState(102, 1, false);
    view.SetBuffState(102, 1, false);
    EXPECT_EQ(shownIcon(), "hidden");
}

// Set up, the detail window lays out its fighter's bars at once, as the icon does: 733 HP and 510 of shields on 1243;
// it keeps them hidden.
TEST_F(FighterPanels, TheDetailWindowLaysOutItsBarsWhenItStarts) {
    auto& view = *Place(215).GetComponent<FightEudInfoView>();
    view.SetData(Nimbus::Value(world.GetSharedFightCharacter(id)));
    // One frame for the window to start; no Update is sent, so the widths below come from the
    // start alone.
    Step();
    FightEudHpPower& panel = *view.m_hpPower;
    const float width = panel.HpWidth();
    EXPECT_FALSE(panel.Process->IsActiveSelf());
    EXPECT_NEAR(Width(panel.HpRect), width * 733 / 1243, 1e-3);
    // The shield less the overlap, which is what of the HP lies beyond its share of the scale.
    EXPECT_NEAR(Width(panel.ShieldRects[0]), width * 389 / 1243 - (width * 0.733f - width * 733 / 1243), 1e-3);
    EXPECT_FLOAT_EQ(panel.HpReduceProgress->FillAmount(), 1);
}

// Activated by the scripts, the detail window is on stage and follows the battle's updates of its own fighter: a buff
// of kind 102 or 103 added (extra 1) or removed, and HP. Deactivated, it is off stage and hears nothing.
TEST_F(FighterPanels, TheDetailWindowFollowsItsFightersUpdatesWhileOnStage) {
    auto& view = *Place(215).GetComponent<FightEudInfoView>();
    view.SetData(Nimbus::Value(world.GetSharedFightCharacter(id)));
    Step();
    // The scripts activate it, and it joins the base layer.
    SetGlobal("view", &view);
    Run("view:OnActive()");
    ASSERT_EQ(view.parent.Get(), Nimbus::NBUIGlobals::app->baselayer.Get());
    const auto shownIcon = [&]() -> std::string {
        if (!view.BuffStateIcon->GetEntity().IsActiveSelf()) {
            return "hidden";
        }
        EXPECT_TRUE(StepUntil([&] { return view.BuffStateIcon->GetSprite() != nullptr; }));
        return view.BuffStateIcon->GetSprite()->Name();
    };
    EXPECT_EQ(shownIcon(), "hidden");
    // Another fighter's buff must leave the icon hidden.
    Update(Fighters()[2], Kind::Buff, 102, 1, 1);
    EXPECT_EQ(shownIcon(), "hidden");
    Update(id, Kind::Buff, 102, 1, 1);
    EXPECT_EQ(shownIcon(), "2");
    Update(id, Kind::Buff, 103, 1, 1);
    EXPECT_EQ(shownIcon(), "3");
    Update(id, Kind::Buff, 103, 1, 0);
    EXPECT_EQ(shownIcon(), "2");

    FightEudHpPower& panel = *view.m_hpPower;
    SetVitals(id, 411, 1000);
    Update(id, Kind::Blood, 411, 0, 733);
    EXPECT_NEAR(Width(panel.HpRect), panel.HpWidth() * 0.411f, 1e-3);

    Run("view:OnDeActive()");
    // This removal would hide the icon if it were heard, since 102 is the last buff left; the icon
    // staying at "2" shows that the window no longer listens.
    Update(id, Kind::Buff, 102, 1, 0);
    EXPECT_EQ(shownIcon(), "2");
}

} // namespace
} // namespace Vantor
