#pragma once

#include "battle/buffs/BuffColumns.h"
#include "battle/buffs/BuffLogic.h"
#include "battle/buffs/BuffRules.h"
#include "battle/model/ValueChangeCalculator.h"
#include "tables/records/BuffTables.h"

/// How the logics work out and apply their amounts.
namespace Vantor::Amounts {

inline bool UsesAttr(const BuffInfo& buff) {
    return buff.Data().HpAttrType != HpAttrType::None;
}

/// The attribute that the amount is taken from changes while the buff runs.
inline bool FollowsAttr(const BuffInfo& buff) {
    return UsesAttr(buff) && buff.IsReplaceAttrType();
}

inline bool IsStacked(const BuffInfo& buff) {
    return buff.Data().SuperpositionType != 0;
}

/// A group of 1 ms acts only when it starts.
inline bool Lasts(const BuffInfo& buff) {
    return buff.Parent()->TotalTime() != Fix64::One;
}

inline Fix64 ByType(const BuffInfo& buff, Fix64 base, Fix64 change) {
    return ValueChangeCalculator::GetFixChangeValue(buff.Data().ChangeType, base, change);
}

inline Fix64 ByType(const BuffInfo& buff, Fix64 base) {
    return ByType(buff, base, buff.ChangeValue());
}

inline Fix64 Stacks(const CharacterInfo& owner, const BuffInfo& buff) {
    return ValueChangeCalculator::GetSuperpositionValue(owner, buff.Data().SuperpositionType,
                                                        buff.Data().SuperpositionParam);
}

/// The row's change, times the wins or the high-quality cards that its `RiskType` names.
inline Fix64 RiskedChange(const BuffInfo& buff) {
    const int risk = buff.Data().RiskType;
    const Fix64 count = risk == 1 ? buff.Parent()->WinNum() : risk == 2 ? buff.Parent()->HighQualityNum() : Fix64::Zero;
    return count > Fix64::Zero ? buff.ChangeValue() * count : buff.ChangeValue();
}

/// Changes the attribute, and records that for the stop.
inline void Apply(CharacterInfo& owner, BuffInfo& buff, CharacterPropertyType kind, Fix64 change) {
    buff.SetActualChangeValue(buff.ActualChangeValue() + change);
    owner.ActualProperty().Set(kind, OT_Relative, change);
}

inline void CountPulse(BuffInfo& buff) {
    buff.SetTimes(buff.Times() + Fix64::One);
}

/// Softens a positive loss that is a share of an area boss's HP.
inline Fix64 LimitHpShare(const BuffInfo& buff, const CharacterInfo& target, Fix64 loss) {
    const std::uint8_t source = buff.Data().HpAttrType;
    if (source != HpAttrType::Hp && source != HpAttrType::HpMax) {
        return loss;
    }
    return -ValueChangeCalculator::LimitBossPercentDamage(*buff.Sender(), target, buff.HpAttrOddrs(), -loss);
}

} // namespace Vantor::Amounts
