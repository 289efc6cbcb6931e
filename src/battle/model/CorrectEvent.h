#pragma once

#include "battle/model/BattleTypes.h"

#include <span>
#include <variant>

namespace Vantor {

/// The battle events that passive corrections listen to, as the trigger table numbers them.
enum class CorrectEvent : std::uint8_t {
    PreSkillDamage = 1,
    Dodge = 2,
    UseSkill = 3,
    BuffStackFull = 4,
    FriendHPUpper = 5,
    EnemyHPUpper = 6,
    GetDamageUpper = 7,
    Appear = 8,
    HPLower = 9,
    HPUpper = 10,
    PowerUpper = 11,
    LethalDamage = 12,
    CalSkillDamage = 13,
    Win = 14,
    Kill = 15,
    GetDamageOnPreLive = 16,
    FriendUseSkill = 17,
    EnemyUseSkill = 18,
    NoEnemyInReach = 19,
    AttrOut = 20,
    BuffGroupRemoved = 21,
    GetBadBuff = 22,
    SkillInterrupted = 23,
    SkillFinished = 24,
    CritDamage = 25,
    SkillCostHp = 26,
    NoEnemy = 27,
    FriendHPLower = 28,
    EnemyHPLower = 29,
    GetDamageLower = 30,
    MeetBigSkill = 31,
    FriendPowerUpper = 32,
    AtkUpper = 33,
    NoDamage = 34,
    ShieldOver = 35,
    ShieldStart = 36,
    UseSkillAndHpLower = 37,
    TribeRestraint = 38,
    PowerLower = 39,
    TotalHurt = 40,
    CalSkillDamage2 = 41,
    CalSkillDamage3 = 42,
    ClearSignBuff = 43,
    RangeEnemyCount = 44,
    RangeFriendCount = 45,
    GetSignBuff = 46,
    SummonDead = 47,
    SummonCreate = 48,
    CalSkillDamage4 = 49,
    BloodBarLost = 50,
    CritDecided = 51,
    HitCount = 52,
    ClearBuffGroupLevel = 53,
};

/// The value of an event or one item of its data. Slots and ids are unsigned, counts signed, camps and attribute
/// kinds bytes. A group, buff or list of signs is only good while the event lasts, so a group that is applied with
/// another as its value keeps just that one's row.
using CorrectValue = std::variant<std::monostate, Fix64, std::int32_t, std::uint32_t, std::uint8_t, CharacterInfo*,
                                  BuffGroupInfo*, BuffInfo*, std::span<const std::int32_t>, const CfgSkillBuffGroup*>;

/// The data of an event. As an argument it may be written in place: `{&target, skillPos}`.
struct CorrectData : std::span<const CorrectValue> {
    using span::span;
    CorrectData(std::initializer_list<CorrectValue> items) : span(items.begin(), items.size()) {}
};

} // namespace Vantor
