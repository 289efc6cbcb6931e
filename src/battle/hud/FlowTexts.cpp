/*
 * Turns a change of HP, power or shield into the kind, value and colour of a floating text, or
 * into nothing when the change is not to be shown. The functions keep no state and compare a new
 * value with the old one, so the caller passes both. HP and shield amounts leave as finished text
 * from AmountText, while a power change stays a number with its sign.
 */
#include "battle/hud/FlowTexts.h"

#include "battle/hud/HudMath.h"
#include "framework/util/ValueHelpers.h"

#include <map>

namespace Vantor::FlowTexts {

namespace {

using enum FlowItemType;

constexpr std::uint64_t CompactFrom = 10000;
constexpr std::uint32_t NoText = 99;
constexpr std::uint32_t Critical = 1;
constexpr std::uint32_t NoSideCamp = 3;
constexpr Nimbus::Color HeroSideDebug{0.5f, 0.5f, 1, 1};
constexpr Nimbus::Color OtherSideDebug{0, 0.5f, 0.5f, 1};

const std::map<FlowItemType, float> FlowTipTime = {
    {HPReduceLeft, 1.2f}, {HPReduceRight, 1.2f}, {CritHPReduceLeft, 1.5f}, {CritHPReduceRight, 1.5f},
    {HPAdd, 1.2f},        {Power, 1.2f},         {KillPower, 1.4f},        {MultiKill, 1.2f},
    {Buff, 1.7f},         {Shield, 1.2f}};

/// Kinds that show the image of another.
const std::map<std::uint32_t, std::uint32_t> SharedImages = {{117, 116}, {202, 201}, {210, 208}};

/// A heal shows only above this share of the maximum HP.
Fix64 SmallestHeal() {
    return Fix64(5) / Fix64(1000);
}

} // namespace

float TipTime(FlowItemType kind) {
    const auto found = FlowTipTime.find(kind);
    return found == FlowTipTime.end() ? 0 : found->second;
}

std::string AmountText(std::uint64_t amount) {
    // 9999 is still written out; 10000 is the first amount that goes to ToRule.
    return amount < CompactFrom ? std::to_string(amount)
                                : Nimbus::NumberHelper::ToRule(static_cast<std::int64_t>(amount), 0);
}

std::optional<FlowShow> HpChange(std::uint32_t newHp, std::uint32_t oldHp, std::uint32_t changeKind, Fix64 maxHp) {
    if (changeKind > NoText || newHp == oldHp) {
        return std::nullopt;
    }
    // The operands are unsigned, so the smaller is taken from the larger; new minus old would wrap
    // on damage.
    const std::uint64_t amount = newHp > oldHp ? newHp - oldHp : oldHp - newHp;
    const std::string text = AmountText(amount);
    if (newHp > oldHp) {
        // With a maximum of 10000 a heal of 50 stays hidden and one of 51 shows. A maximum of 0
        // gives the ratio 0, which hides the heal.
        if (SafeRatio(Fix64(amount), maxHp) <= SmallestHeal()) {
            return std::nullopt;
        }
        return FlowShow{HPAdd, "+" + text};
    }
    // The tens digit picks the side and the units digit the critical form: 1 is critical left, 11
    // critical right, 20 plain right.
    const bool right = changeKind / 10 >= 1;
    if (changeKind % 10 == Critical) {
        return FlowShow{right ? CritHPReduceRight : CritHPReduceLeft, "-" + text};
    }
    return FlowShow{right ? HPReduceRight : HPReduceLeft, text};
}

std::optional<FlowShow> PowerChange(std::uint32_t newPower, std::uint32_t oldPower, std::uint32_t changeKind,
                                    bool debugShown, bool heroSide) {
    if (newPower == oldPower) {
        return std::nullopt;
    }
    // Widened before the subtraction, so that a fall from 300 to 100 gives -200 instead of
    // wrapping.
    const std::int64_t difference = std::int64_t{newPower} - std::int64_t{oldPower};
    if (changeKind == 1 || changeKind == 2) {
        return FlowShow{Power, difference};
    }
    if (!debugShown) {
        return std::nullopt;
    }
    return FlowShow{Power, difference, heroSide ? HeroSideDebug : OtherSideDebug};
}

std::optional<FlowShow> ShieldChange(std::uint32_t newShield, std::uint32_t oldShield) {
    if (newShield <= oldShield) {
        return std::nullopt;
    }
    return FlowShow{Shield, AmountText(newShield - oldShield)};
}

std::optional<std::string> BuffKey(std::uint32_t kind, std::uint32_t camp) {
    if (camp == NoSideCamp) {
        return std::nullopt;
    }
    const auto shared = SharedImages.find(kind);
    // Kind 117 for camp 1 gives "116-0-1".
    return std::to_string(shared == SharedImages.end() ? kind : shared->second) + "-0-" + std::to_string(camp);
}

std::string SignedText(std::int64_t number) {
    return number >= 0 ? "+" + std::to_string(number) : std::to_string(number);
}

} // namespace Vantor::FlowTexts
