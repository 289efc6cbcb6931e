#pragma once

#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/fixed/Fix64Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbus {

class CfgDymaicTabItem1KeyMgr;
struct CfgSkillBase;
struct CfgSkillBuff;
struct CfgSkillBuffGroup;
struct CfgSkillCorrect;
struct CfgSkillCreGroup;
struct CfgSkillCreTrigger;
struct CfgSkillEffect;
struct CfgSkillHitStatus;

} // namespace Nimbus

namespace Vantor {

using namespace Nimbus;

class BattleRandomHelper;
class BuffGroupInfo;
class BuffInfo;
class BuffStateInfo;
class BulletInfo;
class CharacterInfo;
class CorrectStateInfo;
class IBuffSystem;
class IShowActionManager;
class ISkillController;
class SceneContextInfo;
class SkillInfo;
class SyncTimeUtils;
class UserInfo;

/// Camp ids are plain numbers, since the server may send any.
namespace FightCamp {
inline constexpr std::int32_t Atk = 1;
inline constexpr std::int32_t Def = 2;
/// In the order of every pass over the fighters.
inline constexpr std::int32_t Both[] = {Atk, Def};
} // namespace FightCamp

enum Operate_Type : std::int32_t { OT_Absolute, OT_Relative, OT_AddBit, OT_RemoveBit };

enum class EudType : std::uint32_t { Hero, Monster, Boss, BigBoss, InviBoss, MultiWaveBoss };

enum CharacterState_Type : std::int32_t {
    CST_Low_Enchantment = 1 << 0,
    CST_High_Enchantment = 1 << 1,
    CST_Vertigo = 1 << 2,
    CST_Shackles = 1 << 3,
    CST_Frozen = 1 << 4,
    CST_Sleep = 1 << 5,
    CST_Banishment = 1 << 6,
    CST_Silent = 1 << 7,
    CST_Taunt = 1 << 8,
    CST_Forget = 1 << 9,
    CST_Invincible = 1 << 10,
    CST_Immune = 1 << 11,
    CST_BanAtkPower = 1 << 12,
    CST_BanHitPower = 1 << 13,
    CST_ImmuneMaigc = 1 << 14,
    CST_ForceSkillEffect = 1 << 15,
    CST_LockTarget = 1 << 16,
    CST_Hide = 1 << 17,
    CST_ImmuneControl = 1 << 18,
    CST_IgnoreBigSkillHpPer = 1 << 19,
    CST_BanMove = 1 << 20,
    CST_BanOutSkillPower = 1 << 21,
    CST_BanTreat = 1 << 22,
    CST_BanBloodSuck = 1 << 23,
};

/// Damage kinds, as the tables number them.
namespace DamageKind {
inline constexpr std::uint8_t Physical = 1;
inline constexpr std::uint8_t Magic = 2;
/// Magic that is dodged like a physical hit.
inline constexpr std::uint8_t AimedMagic = 3;
} // namespace DamageKind

/// One entry of a target query's result.
struct CharacterInfoAndDis {
    Vantor::CharacterInfo* CharacterInfo = nullptr;
    Fix64 Dis;
};

using TargetList = std::vector<CharacterInfoAndDis>;
using CharacterList = std::vector<CharacterInfo*>;
using UserList = std::vector<UserInfo*>;

/// Battle objects are one key when they have the same kind and id, as the two camp fighters do.
struct SameBattleObject {
    bool operator()(const CharacterInfo* a, const CharacterInfo* b) const;
};

template <class Mapped>
using CharacterMap = BattleSortedDictionary<CharacterInfo*, Mapped, SameBattleObject>;

/// A skill's two dictionaries. Its script runs and bullets share them, so a buff's change reaches those too.
using SkillTexts = BattleSortedDictionary<std::string, std::string>;
using SkillFixes = BattleSortedDictionary<std::string, Fix64>;

} // namespace Vantor
