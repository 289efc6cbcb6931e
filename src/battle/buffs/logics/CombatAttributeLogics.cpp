/*
 * Drives attack, defence, critical and dodge buffs, whose amount can follow a source, grow with
 * stacks or drift toward a bound. GradualAttrLogic holds the shared life cycle and asks one of
 * four functions for the change to apply. These functions also plan the drift by setting
 * ExpandValue, which the ticks then spend. A tick either drifts or works the amount out again, not
 * both. The stop takes back the recorded ActualChangeValue.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/model/IBuffSystem.h"

namespace Vantor {

using namespace Amounts;

namespace {

using Kind = CharacterPropertyType;

// An empty variant means that whatever added the buff passed no value along.
bool HasOutValue(const BuffInfo& buff) {
    return !std::holds_alternative<std::monostate>(buff.OutValue());
}

/// Sets how far a gradual buff is to move from `amount`. The word names the attribute in the message.
void PlanGradualChange(BuffInfo& buff, Fix64 amount, std::string_view word) {
    if (!buff.IsGradual()) {
        return;
    }
    // An ExpandType below 1 means that the value falls, so its bound must lie below the amount;
    // otherwise the bound must lie above. An amount of 50 with a bound of 20 plans -30, and with a
    // bound of 80 plans 30. A bound on the wrong side or equal to the amount is logged, and no
    // move is planned.
    const bool falls = buff.Data().ExpandType < 1;
    if (falls && buff.ExpandBounds() >= amount) {
        LogSystem::Error("{0}渐变值的上限高等于原值:{1}", word, buff.Data().ID);
    } else if (!falls && buff.ExpandBounds() <= amount) {
        LogSystem::Error("{0}渐变值的上限低等于原值:{1}", word, buff.Data().ID);
    } else {
        buff.SetExpandValue(buff.ExpandBounds() - amount);
    }
}

/// Each time the cap bites, the group's follow-ups are added.
Fix64 CapAtk(CharacterInfo& owner, BuffInfo& buff, Fix64 base, Fix64 amount) {
    // MaxParam is in thousandths of the base. With a base of 200 and a cap of 300, an amount of 90
    // is 450 thousandths and is cut to 60. A zero base is let through before the division.
    if (buff.Data().MaxParam <= 0 || base == Fix64::Zero || amount / base * Fix64::Thousand <= buff.MaxParam()) {
        return amount;
    }
    amount = base * buff.MaxParam() / Fix64::Thousand;
    for (const std::uint32_t id : buff.Parent()->MaxTimesBuffGroups()) {
        owner.BuffSystem()->AddBuffGroup(&owner, &owner, id, Fix64::Zero, buff.OutValue(), 0, 0);
    }
    return amount;
}

// Each of these four gives the change to apply now.

Fix64 SetAtk(CharacterInfo& owner, BuffInfo& buff) {
    const Fix64 base = owner.BaseProperty().Atk();
    Fix64 amount;
    if (UsesAttr(buff)) {
        amount = buff.GetValByAttrType(buff.OutValue());
        // Without an out value the source yields a share of the base, except for the sender's
        // attack, which is already an amount.
        if (!HasOutValue(buff) && buff.Data().HpAttrType != HpAttrType::SenderAtk) {
            amount = base * amount;
        }
        amount = CapAtk(owner, buff, base, amount);
    } else {
        amount = ByType(buff, base, RiskedChange(buff));
        // For a share the bound is a share as well. It must become an amount first, or the
        // planning below would compare two different units.
        if (buff.IsGradual() && ChangeType::IsShare(buff.Data().ChangeType)) {
            buff.SetExpandBounds(ByType(buff, base, buff.ExpandBounds()));
        }
        PlanGradualChange(buff, amount, "攻击");
    }
    amount = amount * Stacks(owner, buff);
    // Buffs that follow or stack come back here on ticks and need just the difference. The others
    // get here only from the start, so the whole amount is the change.
    return FollowsAttr(buff) || IsStacked(buff) ? amount - buff.ActualChangeValue() : amount;
}

Fix64 SetDef(CharacterInfo& owner, BuffInfo& buff) {
    const Fix64 base = owner.BaseProperty().Def();
    const std::uint8_t source = buff.Data().HpAttrType;
    Fix64 amount;
    if (UsesAttr(buff)) {
        amount = buff.GetValByAttrType();
        // Only these two sources yield a share of the base defence; the others are taken as
        // amounts.
        if (!HasOutValue(buff) && (source == HpAttrType::LostHpPercent || source == HpAttrType::HpPercent)) {
            amount = base * amount;
        }
    } else {
        amount = ByType(buff, base, RiskedChange(buff));
        PlanGradualChange(buff, amount, "防御");
    }
    return amount * Stacks(owner, buff) - buff.ActualChangeValue();
}

Fix64 SetCrit(CharacterInfo& owner, BuffInfo& buff) {
    const Fix64 base = owner.BaseProperty().CritOdds();
    Fix64 amount;
    if (UsesAttr(buff)) {
        amount = buff.GetValByAttrType(buff.OutValue());
        if (!HasOutValue(buff)) {
            amount = base * amount;
        }
    } else {
        amount = buff.GetFixChangeValue(base);
        PlanGradualChange(buff, amount, "暴击");
    }
    // Unlike the other three, the critical amount is not multiplied by the stacks.
    return amount - buff.ActualChangeValue();
}

Fix64 SetDodge(CharacterInfo& owner, BuffInfo& buff) {
    const Fix64 amount = ByType(buff, owner.BaseProperty().DodgeOdds());
    PlanGradualChange(buff, amount, "闪避");
    return amount * Stacks(owner, buff) - buff.ActualChangeValue();
}

/// An attribute buff whose amount may also move, after its first second, steadily toward a bound.
class GradualAttrLogic final : public AbstractBuffLogic {
public:
    using Change = Fix64 (*)(CharacterInfo& owner, BuffInfo& buff);

    GradualAttrLogic(Kind kind, Change change) : m_kind(kind), m_change(change) {}

    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override {
        AbstractBuffLogic::StartLogic(charInfo, buffInfo, time);
        Add(charInfo, buffInfo, m_change(charInfo, buffInfo));
    }

    void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 delta) const override {
        // A planned drift ends the tick here. Working the amount out again would measure it
        // against the record and pull the value back to where it started.
        if (!UsesAttr(buffInfo) && buffInfo.ExpandValue() != Fix64::Zero) {
            SetExpandValue(charInfo, buffInfo, delta);
            return;
        }
        // Only attack and critical follow a source on ticks; defence and dodge are worked out
        // again just for stacks.
        const bool mayFollow = m_kind == Kind::Atk || m_kind == Kind::CritOdds;
        if (Lasts(buffInfo) && (IsStacked(buffInfo) || (mayFollow && FollowsAttr(buffInfo)))) {
            Add(charInfo, buffInfo, m_change(charInfo, buffInfo));
        }
    }

    void StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const override {
        AbstractBuffLogic::StopLogic(charInfo, buffInfo);
        charInfo.ActualProperty().Set(m_kind, OT_Relative, -buffInfo.ActualChangeValue());
        Announce(charInfo);
    }

private:
    void SetExpandValue(CharacterInfo& owner, BuffInfo& buff, Fix64 delta) const {
        const Fix64 passed = buff.Parent()->CountTime() - BuffInfo::GradualDelay;
        const Fix64 span = buff.Parent()->TotalTime() - BuffInfo::GradualDelay;
        if (passed > Fix64::Zero && span != Fix64::Zero) {
            // On the tick that crosses the delay, passed is smaller than delta, so only the part
            // after the delay counts. With an ExpandValue of 40 and a span of 4, a delta of 0.5
            // adds 5.
            Add(owner, buff, buff.ExpandValue() * (std::min(delta, passed) / span));
        }
    }

    void Add(CharacterInfo& owner, BuffInfo& buff, Fix64 change) const {
        Apply(owner, buff, m_kind, change);
        Announce(owner);
    }

    // Called after the attribute has changed, at start, tick and stop alike, so that whatever
    // reacts to attack sees the new value.
    void Announce(CharacterInfo& owner) const {
        if (m_kind == Kind::Atk) {
            owner.TriggerCorrect(CorrectEvent::AtkUpper);
        }
    }

    Kind m_kind;
    Change m_change;
};

} // namespace

void BuffLogicManager::AddCombatAttributeLogics() {
    using enum BuffLogicType;
    Add<GradualAttrLogic>(BuffLogic_Attr_Atk, Kind::Atk, &SetAtk);
    Add<GradualAttrLogic>(BuffLogic_Attr_Def, Kind::Def, &SetDef);
    Add<GradualAttrLogic>(BuffLogic_Attr_Crit, Kind::CritOdds, &SetCrit);
    Add<GradualAttrLogic>(BuffLogic_Attr_Dodge, Kind::DodgeOdds, &SetDodge);
}

} // namespace Vantor
