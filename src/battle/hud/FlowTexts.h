#pragma once

#include "battle/fixed/Fix64.h"
#include "platform/core/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Vantor {

/// The kinds of floating text, which are also the indices of their templates.
enum class FlowItemType : int {
    HPReduceLeft,
    HPReduceRight,
    CritHPReduceLeft,
    CritHPReduceRight,
    HPAdd,
    Power,
    KillPower,
    MultiKill,
    Buff,
    Shield,
};

/// What one floating text shows: a text as it stands, a signed number, or for `Buff` a sprite name.
struct FlowShow {
    FlowItemType kind = FlowItemType::HPReduceLeft;
    std::variant<std::string, std::int64_t> value;
    Nimbus::Color colour = Nimbus::Colors::White;
};

/// Which change shows which text. Battle modes and fighters are the caller's.
namespace FlowTexts {

/// Seconds that a kind stays; 0 for a kind without a time.
float TipTime(FlowItemType kind);
/// Below 10000 in decimal, above in the compact form.
std::string AmountText(std::uint64_t amount);
/// A damage or a heal; nothing for a change kind above 99, an unchanged HP or a heal of at most 0.5% of `maxHp`.
std::optional<FlowShow> HpChange(std::uint32_t newHp, std::uint32_t oldHp, std::uint32_t changeKind, Fix64 maxHp);
/// Kinds 1 and 2 always show; the others only when `debugShown`, in the colour of the fighter's side.
std::optional<FlowShow> PowerChange(std::uint32_t newPower, std::uint32_t oldPower, std::uint32_t changeKind,
                                    bool debugShown, bool heroSide);
/// Only a gain of at least 1.
std::optional<FlowShow> ShieldChange(std::uint32_t newShield, std::uint32_t oldShield);
/// The sprite name of a buff's image: "kind-0-camp", with the kinds that share an image merged. None for camp 3.
std::optional<std::string> BuffKey(std::uint32_t kind, std::uint32_t camp);
/// The text of a number: "+" before one of 0 or more.
std::string SignedText(std::int64_t number);

} // namespace FlowTexts

} // namespace Vantor
