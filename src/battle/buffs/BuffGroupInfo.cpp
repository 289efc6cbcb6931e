/*
 * Builds and maintains one applied buff group and the buffs inside it. Init binds the record to
 * owner, sender and table row; InitBuffs then creates a buff for each listed row that the owner is
 * not immune to. Each buff sits in the full list and, if its logic type is in the table below,
 * also in a list for its kind, and both must be kept in step. Records are reused, so Init has to
 * reset what the last group left behind, and InitBuffs must not run before it.
 */
#include "battle/buffs/BuffGroupInfo.h"

#include "battle/buffs/BuffPools.h"
#include "battle/buffs/BuffRules.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/model/SceneContextInfo.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/BuffTables.h"

#include <algorithm>

namespace Vantor {

namespace {

using enum BuffLogicType;

// Maps a logic type to the list that also holds its buffs. Several types may share a list, as the
// three shields do, but a type should appear once, since the search stops at its first entry. A
// type without an entry is found only through BuffDatas.
constexpr std::pair<BuffLogicType, BuffKind> ListedKinds[] = {
    {BuffLogic_AntiInjury, BuffKind::AntiInjury},
    {BuffLogic_P_M_Shield, BuffKind::Shield},
    {BuffLogic_PShield, BuffKind::Shield},
    {BuffLogic_MShield, BuffKind::Shield},
    {BuffLogic_BloodTreatment, BuffKind::BloodTreatment},
    {BuffLogic_SkillDamageBloodSuck, BuffKind::SkillDamageBloodSuck},
    {BuffLogic_TargetDefCorrect, BuffKind::TargetDefCorrect},
    {BuffLogic_AtkCorrect, BuffKind::AtkCorrect},
    {BuffLogic_PowerCorrect, BuffKind::PowerCorrect},
    {BuffLogic_TargetAtkCorrect, BuffKind::TargetAtkCorrect},
    {BuffLogic_FreeDead, BuffKind::FreeDead},
    {BuffLogic_InterruptOnDamageBuff, BuffKind::InterruptOnDB},
    {BuffLogic_PassiveSkill, BuffKind::PassiveSkill},
    {BuffLogic_ChangeAfterBuffTimes, BuffKind::ChangeBuffTimes},
    {BuffLogic_ChangeAfterBuffTime, BuffKind::ChangeBuffTime},
    {BuffLogic_DotPowerCorrect, BuffKind::DotPowerCorrect},
    {BuffLogic_DotDamageCorrect, BuffKind::DotDamageCorrect},
    {BuffLogic_ChangeSenderDamage, BuffKind::ChangeSenderDamage},
    {BuffLogic_ChangeTargetDamage, BuffKind::ChangeTargetDamage},
    {BuffLogic_ShieldCorrect, BuffKind::ShieldCorrect},
    {BuffLogic_AtkShieldDamageCorrect, BuffKind::AtkShieldDamageCorrect},
    {BuffLogic_HurtReturnPower, BuffKind::HurtReturn},
    {BuffLogic_Amplification, BuffKind::Amplification},
    {BuffLogic_Bump, BuffKind::Bump},
};

/// The index of the list that also holds the buff, if there is one.
std::optional<std::size_t> KindIndex(const BuffInfo& buff) {
    const auto* found = std::ranges::find(ListedKinds, buff.Logic(), &std::pair<BuffLogicType, BuffKind>::first);
    return found == std::end(ListedKinds) ? std::nullopt : std::optional(static_cast<std::size_t>(found->second));
}

/// A lone 0 stands for none.
std::vector<std::int32_t> ReadSigns(const CfgSkillBuff& row) {
    if (ParseNumber<std::int32_t>(row.Sign) == 0) {
        return {};
    }
    return BuffRules::ParseList(row.Sign, "CfgSkillBuff.Sign", row.ID);
}

// Any one of the four grounds is enough, and a single blocked sign rejects the whole buff. With
// signs 3 and 7, an owner immune to both and a sender that ignores immunity to 3, sign 7 still
// blocks it.
bool IsImmune(const CharacterInfo& owner, const CharacterInfo& sender, const CfgSkillBuff& row,
              std::span<const std::int32_t> signs) {
    const auto isBlocked = [&](std::int32_t sign) {
        return !sender.HaveIgnoreImmuneSignBuff(sign) && owner.HaveImmuneSignBuff(sign);
    };
    return (owner.IsHaveStateFlag(CST_Immune) && owner.HaveImmuneBadBuff(row.Camp)) ||
           std::ranges::any_of(signs, isBlocked) || owner.HaveImmuneBuffGroup(row.Group) ||
           (BuffStateInfo::IsControlBuff(row.Group) && !BuffRules::CanBeControlled(owner));
}

// A limit of 0 or less means no limit. Only the top is capped, so negative values pass unchanged.
Fix64 WithinWinLimit(Fix64 value, const CfgSkillBuffGroup& row) {
    return row.WinLimit > 0 ? std::min(value, Fix64(row.WinLimit)) : value;
}

} // namespace

// Leaves m_madeKinds and m_listed as they are, because both describe the record over its whole
// life and not just the current group.
void BuffGroupInfo::Init(CharacterInfo& owner, CharacterInfo& sender, const CfgSkillBuffGroup& data, Fix64 totalTime,
                         CorrectValue param, std::uint32_t skillPos, std::uint32_t skillTimes) {
    m_data = &data;
    m_owner = &owner;
    m_sender = &sender;
    m_campId = sender.CampId();
    m_skillPos = skillPos;
    m_skillTimes = skillTimes;
    m_star = false;
    m_delay = Fix64(data.Delay);
    m_delayTime = m_countTime = m_winNum = Fix64::Zero;
    // A total time of zero asks for the row's own duration; anything else overrides it.
    m_totalTime = totalTime == Fix64::Zero ? Fix64(data.Time) : totalTime;
    m_level = Fix64::One;
    // The record may now have another row, so the cached list has to be parsed again on next use.
    m_maxTimesParsed = false;
    ClearBuffs();

    // Holding the group itself would chain every group to the one whose removal brought it.
    BuffGroupInfo* const* group = std::get_if<BuffGroupInfo*>(&param);
    m_param = group ? CorrectValue(&(*group)->Data()) : param;

    const SceneContextInfo* context = owner.BelongContextInfo();
    // Needs m_data, set above, because the setter reads the row's WinLimit. An owner without a
    // scene context gets zero.
    SetHighQualityNum(context ? context->HighQualityBuffCard() : Fix64::Zero);
}

// Reads row IDs separated by '|'. Pieces that are 0 or not a number are skipped silently, while an
// ID without a row is logged; the remaining buffs are created either way.
void BuffGroupInfo::InitBuffs(BuffInfoManage& pool) {
    for (const std::string_view piece : Split(m_data->BuffGroup, '|')) {
        const std::uint32_t id = ParseNumber<std::uint32_t>(piece).value_or(0);
        if (id == 0) {
            continue;
        }
        if (const CfgSkillBuff* row = DBConfigManager::Instance().cfgSkillBuffMgr().GetConfig(id)) {
            InitBuff(pool, *row);
        } else {
            LogSystem::Error("buff 数据错误{0}", id);
        }
    }
}

void BuffGroupInfo::InitBuff(BuffInfoManage& pool, const CfgSkillBuff& row) {
    const std::vector<std::int32_t> signs = ReadSigns(row);
    // Checked before anything else happens, so a rejected buff neither raises the sign event nor
    // takes a record from the pool.
    if (IsImmune(*m_owner, *m_sender, row, signs)) {
        return;
    }
    // The span points into the local vector, so listeners must not keep it beyond this call.
    m_owner->TriggerCorrect(CorrectEvent::GetSignBuff, {std::span(signs)});

    std::shared_ptr<BuffInfo> buff = pool.NewBuffInfo(*this, *m_sender, *m_owner, row, m_param);
    // Has to follow the buff's Init, which empties its signs.
    buff->SetSigns(signs);
    buff->SetCampId(m_campId);
    // Both lists share the same object, so a change made through one is seen through the other.
    if (const std::optional<std::size_t> kind = KindIndex(*buff)) {
        m_buffsByKind[*kind].push_back(buff);
        m_madeKinds.set(*kind);
    }
    if (buff->IsShield()) {
        SetShieldBuffUp(*buff);
    }
    m_buffDatas.push_back(std::move(buff));
}

// Boosts compound: two that are each worth half of s_attrRate raise 200 to 300, then 450. The
// result replaces the Param and OverParam that the buff took from its row, as the amount left and
// the full amount.
void BuffGroupInfo::SetShieldBuffUp(BuffInfo& buff) {
    Fix64 amount = buff.GetValByAttrType(m_param);
    m_owner->BuffStateInfo().ForEachBuff(BuffKind::ShieldCorrect, [&](const BuffInfo& boost) {
        amount *= Fix64::One + boost.Param() / CharacterProperty::s_attrRate;
    });
    buff.SetParam(amount);
    buff.SetOverParam(amount);
}

// Matches by address, not by row, so a twin buff stays. The group may hold the last reference, so
// a caller that still needs the buff afterwards must keep a BuffHandle.
void BuffGroupInfo::RemoveBuff(BuffInfo& buff) {
    const auto isIt = [&](const std::shared_ptr<BuffInfo>& entry) { return entry.get() == &buff; };
    if (const std::optional<std::size_t> kind = KindIndex(buff)) {
        std::erase_if(m_buffsByKind[*kind], isIt);
    }
    std::erase_if(m_buffDatas, isIt);
}

void BuffGroupInfo::RecycleBuffs(BuffInfoManage& pool) {
    // The list is moved out and the kind lists are cleared first, so the group shares none of the
    // pointers it hands to the pool.
    BuffList buffs = std::move(m_buffDatas);
    ClearBuffs();
    for (std::shared_ptr<BuffInfo>& buff : buffs) {
        pool.RecycleBuffInfo(std::move(buff));
    }
}

void BuffGroupInfo::ClearBuffs() {
    m_buffDatas.clear();
    for (BuffList& buffs : m_buffsByKind) {
        buffs.clear();
    }
}

void BuffGroupInfo::SetLevel(Fix64 value) {
    // Unlike WinLimit, a SupperPointTimes of 0 is a real cap here and not a sign for no limit.
    m_level = std::min(value, Fix64(m_data->SupperPointTimes));
}

void BuffGroupInfo::SetWinNum(Fix64 value) {
    m_winNum = WithinWinLimit(value, *m_data);
}

void BuffGroupInfo::SetHighQualityNum(Fix64 value) {
    // Shares the row's WinLimit with WinNum, but each number is capped by itself, not their sum.
    m_highQualityNum = WithinWinLimit(value, *m_data);
}

const std::vector<std::uint32_t>& BuffGroupInfo::MaxTimesBuffGroups() {
    // A flag marks the parse as done, since an empty list is a valid result and would otherwise be
    // parsed again on each call.
    if (!m_maxTimesParsed) {
        m_maxTimesBuffGroups = BuffRules::ParseList<std::uint32_t>(m_data->MaxTimesBuffGroup,
                                                                   "CfgSkillBuffGroup.MaxTimesBuffGroup", m_data->ID);
        m_maxTimesParsed = true;
    }
    return m_maxTimesBuffGroups;
}

} // namespace Vantor
