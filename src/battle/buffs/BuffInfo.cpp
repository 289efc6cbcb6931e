/*
 * Holds the working state of a single buff and turns its table row into amounts and pulse timing.
 * Init copies the row's numbers into fields that can be changed while the buff runs, leaving the
 * shared row untouched. Amounts come from a base, measured on owner, sender or a given target,
 * times a rate; the Param3 list is parsed only when asked for. Pulse timing is derived from the
 * group's total time and the number of pulses.
 */
#include "battle/buffs/BuffInfo.h"

#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffGroupInfo.h"
#include "battle/buffs/BuffHandle.h"
#include "battle/buffs/BuffLogic.h"
#include "battle/buffs/BuffRules.h"
#include "battle/model/ValueChangeCalculator.h"
#include "tables/records/BuffTables.h"

#include <algorithm>

namespace Vantor {

namespace {

/// The bases that can be measured on any fighter; nothing for the other types.
std::optional<Fix64> MeasureFighter(std::uint8_t type, const CharacterProperty& fighter) {
    switch (type) {
    case HpAttrType::HpMax:
        return fighter.HpMax();
    case HpAttrType::Hp:
        return fighter.Hp();
    case HpAttrType::PowerPercent:
        // Scales power out of 1000 to a percentage: 450 becomes 45.
        return fighter.Power() / Fix64::Thousand * Fix64::Hundred;
    case HpAttrType::LostHpPercent:
        // With 500 of 2000 health left, this gives 75.
        return (fighter.HpMax() - fighter.Hp()) / fighter.HpMax() * Fix64::Hundred;
    case HpAttrType::HpPercent:
        return fighter.HpRatio() * Fix64::Hundred;
    // Callers choose their own fallback for nothing: AttributeBase takes 0,
    // GetValByAttrTypeByTarget takes 1.
    default:
        return std::nullopt;
    }
}

// Measures on the owner unless the type names the sender or the applied value. Types not handled
// here go on to MeasureFighter, and one unknown there too counts as 0.
Fix64 AttributeBase(const BuffInfo& buff, const CorrectValue& value) {
    const CharacterProperty& owner = buff.Owner()->ActualProperty();
    const CharacterProperty& sender = buff.Sender()->ActualProperty();
    switch (buff.Data().HpAttrType) {
    case HpAttrType::Atk:
        return owner.Atk();
    case HpAttrType::Def:
        return owner.Def();
    case HpAttrType::SenderHpMax:
        return sender.HpMax();
    case HpAttrType::SenderAtk:
        return sender.Atk();
    case HpAttrType::SenderDef:
        return sender.Def();
    case HpAttrType::LostHp:
        return owner.HpMax() - owner.Hp();
    case HpAttrType::HpBelowParam:
        // Acts as a switch between the full rate and nothing. The comparison is strict, so a ratio
        // equal to Param gives zero.
        return owner.HpRatio() < buff.Param() ? Fix64::Hundred : Fix64::Zero;
    case HpAttrType::SenderHpBonus:
        // A multiplier from the sender's health: at half health it is 1.5.
        return Fix64::One + sender.HpRatio();
    case HpAttrType::SenderDamage:
        return buff.Sender()->CombatStatisticInfo().DamageFix;
    // An accuracy of 300 gives 1.15; from 400 on the result stays at 1.2.
    case HpAttrType::AccuracyBonus:
        // Five percent for each hundred of accuracy, and a fifth at most.
        return Fix64::One +
               std::min(owner.AccurateOdds() / Fix64::Hundred * (Fix64(5) / Fix64::Hundred), Fix64::Two / Fix64::Ten);
    case HpAttrType::AppliedValue:
        return buff.NumberIn(value).value_or(Fix64::Zero);
    default:
        return MeasureFighter(buff.Data().HpAttrType, owner).value_or(Fix64::Zero);
    }
}

} // namespace

// Both objects must already be owned by a shared_ptr, or shared_from_this throws
// std::bad_weak_ptr.
BuffHandle::BuffHandle(BuffInfo& held) : group(held.Parent()->shared_from_this()), buff(held.shared_from_this()) {}

// Resets a record that may have served another buff. Parent and row are set first, because
// IsGradual reads both further down. The camp ID is not touched here; the group sets it
// afterwards, along with the signs.
void BuffInfo::Init(BuffGroupInfo& parent, CharacterInfo& sender, CharacterInfo& owner, const CfgSkillBuff& data,
                    CorrectValue outValue) {
    m_parent = &parent;
    m_sender = &sender;
    m_owner = &owner;
    m_data = &data;
    m_logic = BuffLogicManager::Instance().GetBuffLogic(data.Group);
    m_outValue = outValue;
    m_awaitsStop = false;

    m_times = m_countTime = m_interval = Fix64::Zero;
    m_totalTimes = Fix64(data.Times);
    m_changeValue = Fix64(data.ChangeValue);
    m_hpAttrOddrs = Fix64(data.HpAttrOddrs);
    m_param = Fix64(data.Param);
    m_param2 = Fix64(data.Param2);
    m_overParam = Fix64(data.OverParam);
    // A negative MaxParam in the row is stored as 0.
    m_maxParam = Fix64(std::max(data.MaxParam, 0));
    m_param3Parsed = false;

    // A snapshot: the stored place does not follow the owner. An offset is laid along the local z
    // axis and turned by the owner's yaw, so at yaw 0 an offset of 300 adds 300 to z.
    m_pos = owner.Position();
    m_rotate = owner.MovementStateInfo().Rotate();
    if (data.Offset != 0) {
        m_pos = m_pos + Fix64Vector3::RotateY({Fix64::Zero, Fix64::Zero, Fix64(data.Offset)}, m_rotate.Y);
    }

    // Decided once from the group's total time at this moment; a later change of that time does
    // not update the bound.
    m_expandBounds = IsGradual() ? Fix64(data.ExpandParam) : Fix64::Zero;
    m_expandValue = m_actualChangeValue = Fix64::Zero;
    m_ignoreDef = m_ignorePhysicalHurtLessenOdds = m_ignoreMagicHurtLessenOdds = Fix64::Zero;
    m_changeBuffGroupList.clear();
    m_searchs1.clear();
    m_searchs2.clear();
    m_immuneHitStateSigns.clear();
    m_immuneBuffSigns.clear();
    m_ignoreImmuneBuffSigns.clear();
    m_signs.clear();
}

const std::vector<std::int32_t>& BuffInfo::Param3() {
    if (!m_param3Parsed) {
        m_param3 = BuffRules::ParseList(m_data->Param3, "CfgSkillBuff.Param3", m_data->ID);
        m_param3Parsed = true;
    }
    return m_param3;
}

BuffLogicType BuffInfo::Logic() const {
    // The row's Group number doubles as the logic type and is cast unchecked, so it may match no
    // named type.
    return static_cast<BuffLogicType>(m_data->Group);
}

bool BuffInfo::IsShield() const {
    // Relies on the shield numbers forming one unbroken range from Both to Magic.
    return m_data->Group >= ShieldKind::Both && m_data->Group <= ShieldKind::Magic;
}

bool BuffInfo::IsGradual() const {
    // Strictly longer than the delay: a group of exactly 1000 ms is not gradual.
    return m_data->ExpandType != 0 && m_parent->TotalTime() > GradualDelay;
}

bool BuffInfo::HasSign(std::int32_t sign) const {
    return std::ranges::find(m_signs, sign) != m_signs.end();
}

void BuffInfo::SetCheckedInterval(Fix64 interval, Fix64 totalTime) {
    constexpr Fix64 ShortInterval{20};
    // Reporting does not alter the value: an interval of 15 is logged and kept, while 0 is logged
    // and then becomes 1. A total time of exactly 1 is exempt from the report.
    if (totalTime != Fix64::One && interval < ShortInterval) {
        LogSystem::Error("需策划确认，buff间隔太短，一帧执行三次以上，buffID：{0}间隔：{1}", m_data->ID,
                         interval.ToString());
    }
    m_interval = interval > Fix64::Zero ? interval : Fix64::One;
}

void BuffInfo::SpreadPulses(Fix64 totalTime) {
    // The first pulse needs no interval before it, hence one less: 5 pulses over 4000 ms are 1000
    // ms apart. With one pulse or fewer, the whole time is used, which also avoids dividing by
    // zero.
    SetCheckedInterval(m_totalTimes > Fix64::One ? totalTime / (m_totalTimes - Fix64::One) : totalTime, totalTime);
}

void BuffInfo::AddPulsesTo(BuffGroupInfo& group) {
    for (const std::shared_ptr<BuffInfo>& buff : group.BuffDatas()) {
        // The added count is this buff's Param2, not that of the buff being changed. With 2 more,
        // 3 pulses over 4000 ms become 5, and the interval drops from 2000 to 1000.
        buff->m_totalTimes += m_param2;
        if (buff->m_totalTimes > Fix64::One) {
            buff->SpreadPulses(group.TotalTime());
        }
    }
    // The list below holds only a weak link, so the mark is what keeps the record from being
    // reused while this buff may still look it up.
    group.MarkListed();
    m_changeBuffGroupList.push_back(group.weak_from_this());
}

std::optional<Fix64> BuffInfo::NumberIn(const CorrectValue& value) const {
    if (const Fix64* number = std::get_if<Fix64>(&value)) {
        return *number;
    }
    if (!std::holds_alternative<std::monostate>(value)) {
        LogSystem::Error("Buff {0} needs a number, but was applied with another kind of value", m_data->ID);
    }
    return std::nullopt;
}

Fix64 BuffInfo::GetFixChangeValue(Fix64 baseValue) const {
    // The base is ignored in this case: a sender at half health with a change value of 200 gives
    // 100.
    if (m_data->ChangeType == ChangeType::BySenderHp) {
        return m_sender->ActualProperty().HpRatio() * m_changeValue;
    }
    return ValueChangeCalculator::GetFixChangeValue(m_data->ChangeType, baseValue, m_changeValue);
}

Fix64 BuffInfo::GetValByAttrType(const CorrectValue& value) const {
    // The rate is a share of s_attrRate: half of it on a base of 2000 gives 1000.
    return AttributeBase(*this, value) * (m_hpAttrOddrs / CharacterProperty::s_attrRate);
}

Fix64 BuffInfo::GetValByAttrTypeByTarget(const CharacterInfo& target) const {
    // Only maximum health is taken from the sender. A type that cannot be measured on the target
    // counts as 1, so the result is then the bare rate.
    const Fix64 base = m_data->HpAttrType == HpAttrType::SenderHpMax
                           ? m_sender->ActualProperty().HpMax()
                           : MeasureFighter(m_data->HpAttrType, target.ActualProperty()).value_or(Fix64::One);
    return base * (m_hpAttrOddrs / CharacterProperty::s_attrRate);
}

bool BuffInfo::IsReplaceAttrType() const {
    const std::uint8_t type = m_data->HpAttrType;
    // Depends on the order of the HpAttrType values: the range runs from LostHp through HpPercent
    // and leaves out HpBelowParam, so a value inserted between them would be included too.
    return (type >= HpAttrType::LostHp && type <= HpAttrType::HpPercent) || type == HpAttrType::SenderDamage;
}

} // namespace Vantor
