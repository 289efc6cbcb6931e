#pragma once

#include <cstdint>

namespace Vantor {

/// The `ChangeType` of a buff: an amount, or so many per mille of a base.
namespace ChangeType {
enum : std::uint8_t { Plain, Add, Subtract, AddShare, SubtractShare, BySenderHp };

constexpr bool IsShare(std::uint8_t type) {
    return type == AddShare || type == SubtractShare;
}
} // namespace ChangeType

/// The `HpAttrType` of a buff: what its amount is taken from. The attribute is the owner's unless it says otherwise.
namespace HpAttrType {
enum : std::uint8_t {
    None,
    HpMax,
    Atk,
    Def,
    SenderHpMax,
    SenderAtk,
    SenderDef,
    LostHp = 8,
    Hp,
    PowerPercent,
    LostHpPercent,
    HpPercent,
    HpBelowParam,
    SenderHpBonus,
    SharedPower,
    SenderDamage,
    AccuracyBonus,
    AppliedValue = 99,
};
} // namespace HpAttrType

/// The `Coexist` of a group: how it gets on with the groups already there.
namespace Coexist {
enum : std::uint8_t {
    Always,
    ReplaceType,
    UniqueSort,
    ReplaceSort,
    UniqueSortPerSender,
    UniqueTypePerSender,
    LevelUp,
    Refresh,
};
} // namespace Coexist

/// The `OverType` of a buff: what ends it early.
namespace OverType {
enum : std::uint8_t { None, SenderDies, DamageTaken };
} // namespace OverType

} // namespace Vantor
