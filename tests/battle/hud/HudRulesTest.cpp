/*
 * Calls the battle HUD's arithmetic and wording rules as plain functions, with no scene, window or
 * battle set up. Bar widths, kill texts and HP changes walk tables of worked cases: a row's inputs
 * go in, and what comes back is compared with the rest of the row. Merging works differently,
 * since it changes its second banner in place, and the tests then read that banner's avatar lists.
 * Where a rule logs an error, a log capture is in place before the call and the last check takes
 * the error from it.
 */
#include "battle/hud/FlowTexts.h"
#include "battle/hud/HudMath.h"
#include "battle/hud/KillFeed.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using namespace testing;

// The full bar that the expected widths below are worked out for; changing it means working them
// out again.
constexpr float Width = 157;

// The first five fields are the input; the others are the expected widths, in the unit of the
// bar's width, and the share of the bar at which the trail stops, from 0 to 1.
struct BarCase {
    int hp, maxHp, shield, pShield, mShield;
    float hpWidth, overlap, shieldWidth, pShieldWidth, mShieldWidth, ratio;
};

// Worked by hand: the scale is the maximum HP, or HP and shields together when they exceed it. Each shield bar loses
// what the overlap or a narrower shield before it already covers.
constexpr BarCase BarCases[] = {
    // 1243 > 1000: HP 157 * 733 / 1243, overlap 157 * 0.733 - 92.583, shield 157 * 389 / 1243 - 22.498.
    {733, 1000, 389, 0, 121, 92.5833f, 22.4977f, 26.6358f, 0, 15.2832f, 1},
    // 1060 > 1000: the shield's 4.443 is under the overlap of 8.442, which then takes 3.999 of the next one.
    {950, 1000, 30, 80, 0, 140.7075f, 8.4425f, 0, 7.85f, 0, 1},
    // 510 of 1000: no overlap, and the trail stops at 0.51.
    {413, 1000, 97, 0, 0, 64.841f, 0, 15.229f, 0, 0, 0.51f},
    // The example of 800 of 1000 with a shield of 400, on a bar of 150: 100, 0.8 - 0.667 of it, 50 - 20.
    {800, 1000, 400, 0, 0, 100 * Width / 150, 20 * Width / 150, 30 * Width / 150, 0, 0, 1},
    // A maximum of 0 leaves the bars empty instead of dividing by it.
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

TEST(HpBar, SharesTheScaleBetweenHpAndShields) {
    for (const BarCase& bar : BarCases) {
        SCOPED_TRACE(testing::Message() << bar.hp << " of " << bar.maxHp);
        // The shields go in by position, and the order counts: an earlier shield uses up the
        // overlap first, and only what is left of it shortens the next one.
        const HpBarWidths widths = LayOutHpBar(Width, Fix64(bar.hp), Fix64(bar.maxHp),
                                               {Fix64(bar.shield), Fix64(bar.pShield), Fix64(bar.mShield)});
        EXPECT_NEAR(widths.hp, bar.hpWidth, 1e-3);
        EXPECT_NEAR(widths.overlap, bar.overlap, 1e-3);
        EXPECT_NEAR(widths.shields[0], bar.shieldWidth, 1e-3);
        EXPECT_NEAR(widths.shields[1], bar.pShieldWidth, 1e-3);
        EXPECT_NEAR(widths.shields[2], bar.mShieldWidth, 1e-3);
        EXPECT_NEAR(widths.ratio, bar.ratio, 1e-6);
    }
}

// A zero divisor gives zero rather than a division. The ordinary case is compared with the same
// fixed-point division, so it must match exactly, with no tolerance.
TEST(HpBar, ARatioOfNothingIsZero) {
    EXPECT_EQ(SafeRatio(Fix64(7), Fix64::Zero), Fix64::Zero);
    EXPECT_EQ(SafeRatio(Fix64(3), Fix64(4)), Fix64(3) / Fix64(4));
}

// A victim with two or more kills decides the text before anything else, even before first blood
// or a killer's fourth kill. Otherwise the killer's count picks it, and first blood matters just
// for a count of 1: the row {1, 2, true} gets the text of a second kill.
TEST(KillFeedText, FollowsTheStreaksOfKillerAndVictim) {
    struct Case {
        std::uint32_t victimKills, killCount;
        bool firstBlood;
        std::string text;
    };
    const Case cases[] = {{0, 1, true, "{102110002}"},  {0, 1, false, "{102110007}"}, {2, 1, true, "{102110001}"},
                          {3, 4, false, "{102110001}"}, {1, 3, false, "{102110004}"}, {0, 5, false, "{102110006}"},
                          {1, 2, true, "{102110003}"}};
    for (const Case& kill : cases) {
        EXPECT_EQ(KillFeed::TextFor(kill.victimKills, kill.killCount, kill.firstBlood), kill.text)
            << kill.victimKills << " " << kill.killCount;
    }
}

TEST(KillFeedText, ACountWithoutATextIsLoggedAndShowsNothing) {
    Nimbus::LogCapture logs;
    EXPECT_EQ(KillFeed::TextFor(0, 7, false), "");
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("KillText can not find:7")));
}

// Builds a banner by hand, with 1011 as the killer's avatar. The victim count is read before the
// list is moved away, so these two steps can't be swapped. The victims land on the side opposite
// the killer: the defenders' list when an attacker killed.
DisplayData Kill(std::uint32_t killer, bool killerIsAtk, std::vector<std::uint32_t> victims, std::string text) {
    DisplayData data{killer, static_cast<std::uint32_t>(victims.size()), killerIsAtk, std::move(text)};
    data.Victims() = std::move(victims);
    (killerIsAtk ? data.atkAvatars : data.defAvatars) = {1011};
    return data;
}

// The older banner's victims go in front, so 1012 precedes 1013 and 1014, while the killer's
// avatar isn't doubled. Text and background stay those of the newer banner; the background is set
// by hand to show that it survives.
TEST(KillFeedMerge, GathersEveryVictimOfBothIntoTheNewerBanner) {
    DisplayData older = Kill(1101, true, {1012}, "first");
    DisplayData newer = Kill(1101, true, {1013, 1014}, "later");
    newer.bgIdx = KillFeed::BgPenta;
    KillFeed::MergeDisplayData(older, newer);
    EXPECT_THAT(newer.defAvatars, ElementsAre(1012, 1013, 1014));
    EXPECT_THAT(newer.atkAvatars, ElementsAre(1011));
    EXPECT_EQ(newer.text, "later");
    EXPECT_EQ(newer.bgIdx, KillFeed::BgPenta);

    // The other side's killer has its victims on the player's side.
    DisplayData first = Kill(2101, false, {1015}, "");
    DisplayData second = Kill(2101, false, {1012}, "");
    KillFeed::MergeDisplayData(first, second);
    EXPECT_THAT(second.atkAvatars, ElementsAre(1015, 1012));
}

TEST(KillFeedMerge, LeavesOtherKillersAndEmptyBannersAlone) {
    Nimbus::LogCapture logs;
    DisplayData older = Kill(1101, true, {1012}, "");
    DisplayData other = Kill(1102, true, {1013}, "");
    KillFeed::MergeDisplayData(older, other);
    EXPECT_THAT(other.defAvatars, ElementsAre(1013));
    // The killer is the same as in the older banner, so it is the empty victim list that stops
    // this merge. Just this case logs an error; a different killer is passed over silently.
    DisplayData empty = Kill(1101, true, {}, "");
    KillFeed::MergeDisplayData(older, empty);
    EXPECT_THAT(empty.defAvatars, IsEmpty());
    EXPECT_THAT(older.defAvatars, ElementsAre(1012));
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("newData DisplayData defAvatars Count == 0")));
}

TEST(FlowText, HpChangesPickTheirKindAndText) {
    using enum FlowItemType;
    struct Case {
        std::uint32_t newHp, oldHp, changeKind;
        int maxHp;
        std::optional<FlowItemType> kind;
        std::string text;
    };
    // With a maximum of 1000 a gain of 5 stays hidden and 6 shows, and a maximum of 0 hides the
    // gain too. Losses have no such threshold here. A long number is rounded up to thousands:
    // 24690 - 12345 = 12345 becomes 13K, while 9999 is still written out.
    const Case cases[] = {
        {880, 1000, 1, 1000, CritHPReduceLeft, "-120"},   {880, 1000, 10, 1000, HPReduceRight, "120"},
        {880, 1000, 21, 1000, CritHPReduceRight, "-120"}, {880, 1000, 0, 1000, HPReduceLeft, "120"},
        {880, 1000, 100, 1000, std::nullopt, ""},         {880, 880, 0, 1000, std::nullopt, ""},
        {1004, 1000, 0, 1000, std::nullopt, ""},          {1006, 1000, 0, 1000, HPAdd, "+6"},
        {1005, 1000, 0, 1000, std::nullopt, ""},          {12345, 24690, 0, 30000, HPReduceLeft, "13K"},
        {19999, 29998, 0, 30000, HPReduceLeft, "9999"},   {1006, 1000, 0, 0, std::nullopt, ""},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(testing::Message() << change.oldHp << " to " << change.newHp << " kind " << change.changeKind);
        const auto shown = FlowTexts::HpChange(change.newHp, change.oldHp, change.changeKind, Fix64(change.maxHp));
        // This has to stop the test on a mismatch, because the check of the kind below reads the
        // expected optional without asking whether it holds one.
        ASSERT_EQ(shown.has_value(), change.kind.has_value());
        if (shown) {
            EXPECT_EQ(shown->kind, *change.kind);
            EXPECT_EQ(std::get<std::string>(shown->value), change.text);
            EXPECT_EQ(shown->colour, Nimbus::Colors::White);
        }
    }
}

// Kinds 1 and 2 show in white without debug, and kind 3 doesn't. Debug also lets kinds 3 and 0
// through, in colours other than white, but an unchanged power shows nothing even then. The value
// is a signed number here, not a finished string: 475 - 500 gives -25.
TEST(FlowText, PowerShowsItsChangeOnlyForItsKindsOrInDebug) {
    const auto gain = FlowTexts::PowerChange(537, 500, 1, false, true);
    ASSERT_TRUE(gain);
    EXPECT_EQ(std::get<std::int64_t>(gain->value), 37);
    EXPECT_EQ(gain->colour, Nimbus::Colors::White);
    EXPECT_EQ(std::get<std::int64_t>(FlowTexts::PowerChange(475, 500, 2, false, false)->value), -25);
    EXPECT_FALSE(FlowTexts::PowerChange(600, 500, 3, false, true));
    EXPECT_FALSE(FlowTexts::PowerChange(500, 500, 1, true, true));
    EXPECT_EQ(FlowTexts::PowerChange(600, 500, 3, true, true)->colour, (Nimbus::Color{0.5f, 0.5f, 1, 1}));
    EXPECT_EQ(FlowTexts::PowerChange(400, 500, 0, true, false)->colour, (Nimbus::Color{0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(FlowTexts::SignedText(-25), "-25");
    EXPECT_EQ(FlowTexts::SignedText(0), "+0");
    EXPECT_EQ(FlowTexts::SignedText(37), "+37");
}

// A shield shows its gain without a sign, from 1 upwards, and nothing when it stays or shrinks;
// 12400 - 100 = 12300 rounds up to 13K. In the buff keys several numbers share one key, such as
// 117 with 116's, and the second argument is the key's last part; 3 gives no key for 302.
TEST(FlowText, ShieldsShowTheirGainAndBuffsTheirImage) {
    EXPECT_EQ(std::get<std::string>(FlowTexts::ShieldChange(301, 300)->value), "1");
    EXPECT_EQ(std::get<std::string>(FlowTexts::ShieldChange(12400, 100)->value), "13K");
    EXPECT_FALSE(FlowTexts::ShieldChange(300, 300));
    EXPECT_FALSE(FlowTexts::ShieldChange(200, 300));
    EXPECT_EQ(FlowTexts::BuffKey(117, 1), "116-0-1");
    EXPECT_EQ(FlowTexts::BuffKey(202, 2), "201-0-2");
    EXPECT_EQ(FlowTexts::BuffKey(210, 1), "208-0-1");
    EXPECT_EQ(FlowTexts::BuffKey(302, 2), "302-0-2");
    EXPECT_FALSE(FlowTexts::BuffKey(302, 3));
    EXPECT_FLOAT_EQ(FlowTexts::TipTime(FlowItemType::CritHPReduceRight), 1.5f);
    EXPECT_FLOAT_EQ(FlowTexts::TipTime(FlowItemType::Buff), 1.7f);
    EXPECT_FLOAT_EQ(FlowTexts::TipTime(FlowItemType::KillPower), 1.4f);
    EXPECT_FLOAT_EQ(FlowTexts::TipTime(static_cast<FlowItemType>(42)), 0);
}

} // namespace
} // namespace Vantor
