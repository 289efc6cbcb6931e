#pragma once

#include "battle/model/BattleTypes.h"
#include "framework/signals/SignalSet.h"

namespace Vantor {

enum class CombatStatisticType : std::uint8_t { Kill, Damage, Cure, Hurt, Blood, Over };

/// The statistics of one cast.
struct SkillStatisticData {
    std::uint32_t SkillId = 0;
    /// The cast's number, from 1.
    std::uint32_t Times = 0;
    std::uint32_t DamageType = 0;
    /// When it started, in milliseconds.
    std::uint32_t Time = 0;
    std::uint32_t Damage = 0;
    std::uint32_t Shield = 0;
    std::uint32_t Cure = 0;
    std::uint32_t Blood = 0;
    std::uint32_t AddPower = 0;
    std::uint32_t ReducePower = 0;
    /// Ids, in first-hit order.
    std::vector<std::uint32_t> HitTargets;

    void AddDamage(const CharacterInfo& target, std::uint32_t damage);
};

/// What the result conditions of a tower battle need. Each battle's context has its own.
class MysticStaticData {
public:
    using ById = BattleSortedDictionary<std::uint32_t, std::uint32_t>;

    std::uint32_t BigSkillUsedTimes() const { return m_bigSkillUsedTimes; }
    /// Elapsed whole seconds, written by the battle every frame.
    std::uint32_t CurTimes() const { return m_curTimes; }
    void SetCurTimes(std::uint32_t value) { m_curTimes = value; }
    /// Kills by attacker.
    const ById& GetAtkKilledTotalDect() const { return m_AtkKilledTotalDect; }
    /// The second of its death by victim.
    const ById& GetKilledDefUsedTimes() const { return m_KilledDefUsedTimes; }

    /// Counts an attacker's ultimate in a tower battle.
    void CheckBigSkillTimes(const CharacterInfo& charater, std::uint32_t skillid);
    void AddAtkKilledTotal(std::uint32_t heroId, std::uint32_t amount) {
        m_AtkKilledTotalDect.GetOrAdd(heroId) = amount;
    }
    void AddKilledDefUsedTime(std::uint32_t targetId, std::uint32_t timeSed) {
        m_KilledDefUsedTimes.GetOrAdd(targetId) = timeSed;
    }
    void Reset() { *this = {}; }

private:
    std::uint32_t m_bigSkillUsedTimes = 0;
    std::uint32_t m_curTimes = 0;
    ById m_AtkKilledTotalDect;
    ById m_KilledDefUsedTimes;
};

/// A fighter's figures, as the server receives them. The counters wrap; times are milliseconds.
struct CombatCounters {
    std::uint32_t CritNum = 0;
    std::uint32_t DogeCount = 0;
    std::uint32_t AliveTime = 0;
    std::uint8_t KillCount = 0;
    CharacterInfo* Murderer = nullptr;

    Fix64 DamageFix;
    std::uint32_t Damage = 0;
    std::uint32_t DotDamage = 0;
    Fix64 HurtFix;
    std::uint32_t Hurt = 0;
    /// With what shields absorbed.
    std::uint32_t CompositeHurt = 0;

    /// With overheal.
    std::uint32_t Cure = 0;
    std::uint32_t ValidCure = 0;
    std::uint32_t ValidShield = 0;
    std::uint32_t ValidBlood = 0;
    /// The sum of the three above.
    std::uint32_t CompositeCure = 0;
    std::uint32_t BeCure = 0;
    std::uint32_t ControlTime = 0;
    std::uint32_t BeControlTime = 0;

    // The rest is kept in the auto-play mode only.
    std::uint32_t AddPower = 0;
    std::uint32_t ReducePower = 0;
    std::uint32_t Shield = 0;
    /// When HP first fell below a half and a quarter; 0 while it has not.
    std::uint32_t HpBelow50 = 0;
    std::uint32_t HpBelow25 = 0;
    /// 1 for the first of its camp to die.
    std::uint32_t DeadIndex = 0;
    /// Kills in the first 15 and 30 seconds.
    std::uint32_t KillCount15 = 0;
    std::uint32_t KillCount30 = 0;
    std::vector<SkillStatisticData> SkillStatisticDatas;
};

/// Keeps the counters of the fighter that owns it.
class CombatStatisticInfo : public SignalSet, public CombatCounters {
public:
    /// Only "Kill" is ever raised, with the victim's id and the kill count.
    using StatisticSignal = Signal<std::uint32_t, std::uint32_t>;

    explicit CombatStatisticInfo(CharacterInfo& owner) : m_owner(owner) {}
    CombatStatisticInfo(const CombatStatisticInfo&) = delete;

    void OnHpChange();
    void OnPowerChange(Fix64 changeValue);
    void AddKill(CharacterInfo& target);
    /// Also counts it as the target's hurt.
    void AddDamage(CharacterInfo& target, Fix64 value);
    void AddHurt(Fix64 value);
    void AddCure(CharacterInfo& target, std::uint32_t val, std::uint32_t validVal);
    /// A shield that the owner granted has absorbed damage on the target.
    void AddShield(CharacterInfo& target, std::uint32_t val);
    void AddBloodSuck(Fix64 val);
    void AddBeCure(std::uint32_t value) { BeCure += value; }
    void AddBeControlTime(std::uint32_t time) { BeControlTime += time; }
    void AddControlTime(std::uint32_t time) { ControlTime += time; }
    void AddDotDamage(std::uint32_t value) { DotDamage += value; }

    void StartSkill(const SkillInfo* skillInfo);
    /// Damage and lifesteal go to the cast of that number.
    void AddSkillDamage(const CharacterInfo& target, std::uint32_t skillPos, std::uint32_t skillTimes, Fix64 damage,
                        bool isDot);
    void AddSkillBlood(std::uint32_t skillPos, std::uint32_t skillTimes, Fix64 bloodVal);
    /// Healing, power and shields go to the skill's oldest cast.
    void AddSkillCure(CharacterInfo& target, std::uint32_t val, std::uint32_t validVal, std::uint32_t skillPos);
    void AddSkillPower(std::uint32_t skillPos, Fix64 senderPowerChange, Fix64 targetPowerChange);
    void AddSkillShield(std::uint32_t skillPos, Fix64 shieldVal);

    static std::string_view GetCombatStatisticDes(CombatStatisticType type);
    StatisticSignal& GetPropertySignal(std::string_view property);
    void DispatchProperty(std::string_view property, std::uint32_t value, std::uint32_t extraVal);
    void RemoveAllListeners();
    void Reset();

private:
    bool IsDetailed() const;
    std::uint32_t Now() const;
    SkillStatisticData* FindCast(std::uint32_t skillPos, std::uint32_t skillTimes);

    CharacterInfo& m_owner;
};

} // namespace Vantor
