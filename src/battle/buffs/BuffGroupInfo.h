#pragma once

#include "battle/buffs/BuffInfo.h"

#include <array>
#include <bitset>

namespace Vantor {

class BuffInfoManage;

using BuffList = std::vector<std::shared_ptr<BuffInfo>>;

/// The kinds of buff that other rules look for, and that a group therefore lists apart.
enum class BuffKind : std::uint8_t {
    AntiInjury,
    Shield,
    BloodTreatment,
    SkillDamageBloodSuck,
    TargetDefCorrect,
    AtkCorrect,
    PowerCorrect,
    TargetAtkCorrect,
    FreeDead,
    InterruptOnDB,
    PassiveSkill,
    ChangeBuffTimes,
    ChangeBuffTime,
    DotPowerCorrect,
    DotDamageCorrect,
    ChangeSenderDamage,
    ChangeTargetDamage,
    ShieldCorrect,
    AtkShieldDamageCorrect,
    HurtReturn,
    Amplification,
    Bump,
    Count,
};

/// One buff group applied to one fighter. It is shared, since it stays in use after its removal.
class BuffGroupInfo : public std::enable_shared_from_this<BuffGroupInfo> {
public:
    void Init(CharacterInfo& owner, CharacterInfo& sender, const CfgSkillBuffGroup& data, Fix64 totalTime,
              CorrectValue param, std::uint32_t skillPos, std::uint32_t skillTimes);
    /// Creates the buffs that the owner is not immune to.
    void InitBuffs(BuffInfoManage& pool);
    void SetShieldBuffUp(BuffInfo& buff);
    void RemoveBuff(BuffInfo& buff);
    /// Hands the buffs to the pool; the group must not be used before its next `Init`.
    void RecycleBuffs(BuffInfoManage& pool);
    /// A changer has listed it. That link is weak, so the record must never become another group.
    bool IsListed() const { return m_listed; }
    void MarkListed() { m_listed = true; }

    const CfgSkillBuffGroup& Data() const { return *m_data; }
    CharacterInfo* Owner() const { return m_owner; }
    CharacterInfo* Sender() const { return m_sender; }
    /// The sender's.
    std::int32_t CampId() const { return m_campId; }
    /// Of the skill that applied it.
    std::uint32_t SkillPos() const { return m_skillPos; }
    std::uint32_t SkillTimes() const { return m_skillTimes; }

    /// It has started, which it does once `DelayTime` reaches `Delay`.
    bool Star() const { return m_star; }
    void SetStar(bool value) { m_star = value; }
    Fix64 Delay() const { return m_delay; }
    Fix64 DelayTime() const { return m_delayTime; }
    void SetDelayTime(Fix64 value) { m_delayTime = value; }
    Fix64 CountTime() const { return m_countTime; }
    void SetCountTime(Fix64 value) { m_countTime = value; }
    Fix64 TotalTime() const { return m_totalTime; }
    void SetTotalTime(Fix64 value) { m_totalTime = value; }
    /// The setters keep to the row's limits.
    Fix64 Level() const { return m_level; }
    Fix64 WinNum() const { return m_winNum; }
    Fix64 HighQualityNum() const { return m_highQualityNum; }
    void SetLevel(Fix64 value);
    void SetWinNum(Fix64 value);
    void SetHighQualityNum(Fix64 value);
    /// Parsed on first use.
    const std::vector<std::uint32_t>& MaxTimesBuffGroups();

    /// All its buffs, and those of one kind, in creation order.
    const BuffList& BuffDatas() const { return m_buffDatas; }
    const BuffList& Buffs(BuffKind kind) const { return m_buffsByKind[static_cast<std::size_t>(kind)]; }
    /// Whether the record has ever held a buff of that kind. Its list then stays, emptied or not, also when the
    /// record is recycled, and some rules look for the list rather than for a buff in it.
    bool HasList(BuffKind kind) const { return m_madeKinds.test(static_cast<std::size_t>(kind)); }
    const BuffList& AntiInjuryBuffs() const { return Buffs(BuffKind::AntiInjury); }
    const BuffList& ShieldBuffs() const { return Buffs(BuffKind::Shield); }
    const BuffList& BloodTreatmentBuffs() const { return Buffs(BuffKind::BloodTreatment); }
    const BuffList& SkillDamageBloodSuckBuffs() const { return Buffs(BuffKind::SkillDamageBloodSuck); }
    const BuffList& TargetDefCorrect() const { return Buffs(BuffKind::TargetDefCorrect); }
    const BuffList& AtkCorrectBuffs() const { return Buffs(BuffKind::AtkCorrect); }
    const BuffList& PowerCorrectBuffs() const { return Buffs(BuffKind::PowerCorrect); }
    const BuffList& TargetAtkCorrectBuffs() const { return Buffs(BuffKind::TargetAtkCorrect); }
    const BuffList& FreeDeadBuffs() const { return Buffs(BuffKind::FreeDead); }
    const BuffList& InterruptOnDBBuffs() const { return Buffs(BuffKind::InterruptOnDB); }
    const BuffList& PassiveSkillBuffs() const { return Buffs(BuffKind::PassiveSkill); }
    const BuffList& ChangeBuffTimesBuffs() const { return Buffs(BuffKind::ChangeBuffTimes); }
    const BuffList& ChangeBuffTimeBuffs() const { return Buffs(BuffKind::ChangeBuffTime); }
    const BuffList& DotPowerCorrectBuffs() const { return Buffs(BuffKind::DotPowerCorrect); }
    const BuffList& DotDamageCorrectBuffs() const { return Buffs(BuffKind::DotDamageCorrect); }
    const BuffList& ChangeSenderDamageBuffs() const { return Buffs(BuffKind::ChangeSenderDamage); }
    const BuffList& ChangeTargetDamageBuffs() const { return Buffs(BuffKind::ChangeTargetDamage); }
    const BuffList& ShieldCorrectBuffs() const { return Buffs(BuffKind::ShieldCorrect); }
    const BuffList& AtkShieldDamageCorrectBuffs() const { return Buffs(BuffKind::AtkShieldDamageCorrect); }
    const BuffList& HurtReturnBuffs() const { return Buffs(BuffKind::HurtReturn); }
    const BuffList& AmplificationBuffs() const { return Buffs(BuffKind::Amplification); }
    const BuffList& BumpBuffs() const { return Buffs(BuffKind::Bump); }

private:
    void InitBuff(BuffInfoManage& pool, const CfgSkillBuff& row);
    void ClearBuffs();

    const CfgSkillBuffGroup* m_data = nullptr;
    CorrectValue m_param;
    CharacterInfo* m_owner = nullptr;
    CharacterInfo* m_sender = nullptr;
    std::int32_t m_campId = 0;
    std::uint32_t m_skillPos = 0;
    std::uint32_t m_skillTimes = 0;
    bool m_star = false;
    bool m_listed = false;
    Fix64 m_delay;
    Fix64 m_delayTime;
    Fix64 m_countTime;
    Fix64 m_totalTime;
    Fix64 m_level = Fix64::One;
    Fix64 m_winNum;
    Fix64 m_highQualityNum;
    BuffList m_buffDatas;
    std::array<BuffList, static_cast<std::size_t>(BuffKind::Count)> m_buffsByKind;
    std::bitset<static_cast<std::size_t>(BuffKind::Count)> m_madeKinds;
    std::vector<std::uint32_t> m_maxTimesBuffGroups;
    bool m_maxTimesParsed = false;
};

} // namespace Vantor
