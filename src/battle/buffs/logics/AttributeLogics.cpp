/*
 * Buffs that raise or lower attributes all work against one number here, the ActualChangeValue
 * kept on each buff. A Rule picked in the table at the end decides where the amount comes from and
 * whether a tick works it out again. Start and tick then apply just the difference from that
 * record, and the stop takes the record back. The transform works the same way but has no step for
 * the stop, while the stealing pair adds to the record on each pulse and hands the total back. The
 * logic objects hold no state of a single buff.
 */
#include "battle/buffs/logics/Amounts.h"
#include "battle/model/UserInfo.h"

namespace Vantor {

using namespace Amounts;

namespace {

using Kind = CharacterPropertyType;

/// How an attribute buff finds its amount, and whether it does so again on a tick.
enum class Rule {
    // Worked out once from the base property; a source attribute is ignored even if the row names
    // one.
    Fixed,
    // Also worked out once, but a source attribute named by the buff goes before the base
    // property.
    FixedOrAttr,
    FixedAttrOnly,
    /// On the present value, so that shares compound.
    FixedCompounding,
    /// Times the stack count, which it follows.
    Stacked,
    // Chooses its source as FixedOrAttr does, and does so again on each tick while the buff uses
    // an attribute.
    FollowsAttr,
    // Chooses its source as FixedOrAttr does, but ticks again only if the buff both lasts and
    // follows its attribute.
    AtkSpeed,
    /// The row's `SuperpositionType` picks one of the twelve element attributes.
    Element,
};

/// Changes one attribute while it lasts, and then takes back exactly what it added.
class BuffLogic_Attr final : public AbstractBuffLogic {
public:
    BuffLogic_Attr(Kind kind, Rule rule) : m_kind(kind), m_rule(rule) {}

    void StartLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64 time) const override {
        AbstractBuffLogic::StartLogic(charInfo, buffInfo, time);
        // Must come after the base start and shares its path with the stop, so that the speed
        // resets at its end run in both cases.
        RefixAttr(charInfo, buffInfo, true);
    }

    void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64) const override {
        if (Refreshes(buffInfo)) {
            Update(charInfo, buffInfo);
        }
    }

    void StopLogic(CharacterInfo& charInfo, BuffInfo& buffInfo) const override {
        AbstractBuffLogic::StopLogic(charInfo, buffInfo);
        RefixAttr(charInfo, buffInfo, false);
    }

private:
    // Element 1 is m_kind itself and element 3 is m_kind + 2, so the twelve kinds must stay next
    // to each other in the enum. Outside 1 to 12 the result is None, which the callers must check
    // before they touch a property.
    Kind KindFor(const BuffInfo& buff) const {
        constexpr int Elements = 12;
        const int element = buff.Data().SuperpositionType;
        if (m_rule != Rule::Element) {
            return m_kind;
        }
        return element >= 1 && element <= Elements ? static_cast<Kind>(static_cast<int>(m_kind) + element - 1)
                                                   : Kind::None;
    }

    // The rules that land in the default branch include FixedCompounding, and Element ticks only
    // with a source attribute. A share of the present value is therefore taken once, at the start;
    // on a tick it would be worked out from a value that already holds this buff's own change.
    bool Refreshes(const BuffInfo& buff) const {
        switch (m_rule) {
        case Rule::Stacked:
            return Lasts(buff) && IsStacked(buff);
        case Rule::FollowsAttr:
        case Rule::Element:
            return UsesAttr(buff);
        case Rule::AtkSpeed:
            return Lasts(buff) && FollowsAttr(buff);
        default:
            return false;
        }
    }

    Fix64 Amount(const CharacterInfo& owner, const BuffInfo& buff, Kind kind) const {
        const bool mayUseAttr = m_rule != Rule::Fixed && m_rule != Rule::Stacked;
        if (m_rule == Rule::FixedAttrOnly || (mayUseAttr && UsesAttr(buff))) {
            return buff.GetValByAttrType();
        }
        const bool compounds = m_rule == Rule::FixedCompounding || m_rule == Rule::Element;
        // A share of the base ignores what other buffs have added, while the two compounding rules
        // include it. With a base of 100 and a present value of 150, a tenth is 10 or 15.
        const Fix64 amount = ByType(buff, (compounds ? owner.ActualProperty() : owner.BaseProperty()).Get(kind));
        return m_rule == Rule::Stacked ? amount * Stacks(owner, buff) : amount;
    }

    void Update(CharacterInfo& owner, BuffInfo& buff) const {
        const Kind kind = KindFor(buff);
        const Fix64 amount = Amount(owner, buff, kind);
        if (kind == Kind::None) {
            // No attribute to change, so the amount is just noted on the buff; the stop skips it
            // by the same test.
            buff.SetActualChangeValue(amount);
        } else {
            // With 30 recorded and 45 wanted, 15 is applied, so repeated ticks do not pile up.
            Apply(owner, buff, kind, amount - buff.ActualChangeValue());
        }
    }

    void RefixAttr(CharacterInfo& owner, BuffInfo& buff, bool isAdd) const {
        if (isAdd) {
            Update(owner, buff);
        } else if (KindFor(buff) != Kind::None) {
            // Takes back the recorded amount and does not work it out anew, as the base or the
            // stack count may have changed since the start.
            owner.ActualProperty().Set(KindFor(buff), OT_Relative, -buff.ActualChangeValue());
        }
        // Not on a tick: a refreshed attack speed waits for the next start or stop.
        UserInfo* fighter = owner.AsUser();
        if (fighter && m_kind == Kind::Speed) {
            fighter->ReSetSpeed();
        } else if (fighter && m_kind == Kind::AtkSpeedPer) {
            fighter->ReSetAtkSpeed();
        } else if (fighter && m_kind == Kind::MoveSpeedPer) {
            fighter->ReSetMoveSpeed();
        }
    }

    Kind m_kind;
    Rule m_rule;
};

/// Keeps one attribute raised by an amount derived from another. The last amount stays when it ends.
class BuffLogic_PropertyTransform final : public SteppedBuffLogic {
public:
    // The same step serves the start and each tick, so the target keeps up with its source.
    BuffLogic_PropertyTransform() : SteppedBuffLogic(&SetTransform) {}

    void TickLogic(CharacterInfo& charInfo, BuffInfo& buffInfo, Fix64) const override {
        SetTransform(charInfo, buffInfo);
    }

private:
    static void SetTransform(CharacterInfo& owner, BuffInfo& buff) {
        const CfgSkillBuff& row = buff.Data();
        const auto kind = [](int number) {
            // cmp_less compares by value whatever the signs of the two types. Zero, negative and
            // too large numbers become None.
            return std::cmp_less(number, PropertyKindCount) && number > 0 ? Kind(number) : Kind::None;
        };
        // A negative Param means that the source is the number carried in the buff's out value. If
        // there is none, the step ends and the last amount stands.
        const std::optional<Fix64> source = row.Param < 0
                                                ? buff.NumberIn(buff.OutValue())
                                                : owner.ActualProperty().GetActualAttr(kind(row.Param), Fix64::Zero);
        if (!source) {
            return;
        }
        // HpAttrOddrs is the upper limit here. If the source yields 120, the limit is 100 and 60
        // is recorded, the target becomes 100 and the change 40.
        const Fix64 target = std::min(ByType(buff, *source), buff.HpAttrOddrs());
        const Fix64 change = target - buff.ActualChangeValue();
        buff.SetActualChangeValue(target);
        owner.ActualProperty().SetActualValue(owner, kind(row.Param2), change);
    }
};

/// Gives the sender what the owner loses.
template <Kind Stolen>
void MoveToSender(CharacterInfo& owner, BuffInfo& buff, Fix64 amount) {
    // A negative amount reverses the direction, which is how GiveBack uses this. The sender is
    // used without a null check, so it must still exist when the buff stops.
    owner.ActualProperty().Set(Stolen, OT_Relative, -amount);
    buff.Sender()->ActualProperty().Set(Stolen, OT_Relative, amount);
    if (Stolen == Kind::Atk) {
        owner.TriggerCorrect(CorrectEvent::AtkUpper);
        buff.Sender()->TriggerCorrect(CorrectEvent::AtkUpper);
    }
}

template <Kind Stolen>
void Steal(CharacterInfo& owner, BuffInfo& buff) {
    CountPulse(buff);
    // The share comes from the base, so earlier pulses do not shrink later ones. At a tenth of
    // 200, three pulses take 20 each and leave 60 recorded for GiveBack.
    const Fix64 amount = ByType(buff, owner.BaseProperty().Get(Stolen));
    buff.SetActualChangeValue(buff.ActualChangeValue() + amount);
    MoveToSender<Stolen>(owner, buff, amount);
}

template <Kind Stolen>
void GiveBack(CharacterInfo& owner, BuffInfo& buff) {
    MoveToSender<Stolen>(owner, buff, -buff.ActualChangeValue());
}

} // namespace

void BuffLogicManager::AddAttributeLogics() {
    using enum BuffLogicType;
    constexpr std::tuple<BuffLogicType, Kind, Rule> Rows[] = {
        {BuffLogic_Attr_CritDamageOdds, Kind::CritDamageOdds, Rule::Fixed},
        {BuffLogic_Attr_Accurate, Kind::AccurateOdds, Rule::Fixed},
        {BuffLogic_Attr_Speed, Kind::Speed, Rule::Fixed},
        {BuffLogic_Attr_HpReplay, Kind::HpReplay, Rule::FixedOrAttr},
        {BuffLogic_Attr_MagicHurtLessen, Kind::MagicHurtLessenOdds, Rule::Stacked},
        {BuffLogic_Attr_PhysicalHurtLessen, Kind::PhysicalHurtLessenOdds, Rule::Stacked},
        {BuffLogic_Attr_VampireLev, Kind::VampireLev, Rule::Fixed},
        {BuffLogic_Attr_TreatmentEffect, Kind::TreatmentEffect, Rule::FollowsAttr},
        {BuffLogic_Attr_AtkCorrect, Kind::AtkCorrect, Rule::FixedAttrOnly},
        {BuffLogic_Attr_DefCorrect, Kind::DefCorrect, Rule::FixedCompounding},
        {BuffLogic_Attr_AtkSpeed, Kind::AtkSpeedPer, Rule::AtkSpeed},
        {BuffLogic_Attr_MoveSpeed, Kind::MoveSpeedPer, Rule::Fixed},
        {BuffLogic_Attr_PowerReplay, Kind::PowerReplay, Rule::Fixed},
        {BuffLogic_Attr_HurtPower, Kind::HurtPower, Rule::Fixed},
        {BuffLogic_Attr_BeTreatmentEffect, Kind::BeTreatmentEffect, Rule::FollowsAttr},
        {BuffLogic_Attr_Ward, Kind::Ward, Rule::FollowsAttr},
        {BuffLogic_Attr_PassThrough, Kind::PassThrough, Rule::FollowsAttr},
        {BuffLogic_Attr_PhysicalPassThrough, Kind::PhysicalPassThrough, Rule::FollowsAttr},
        {BuffLogic_Attr_MagicPassThrough, Kind::MagicPassThrough, Rule::FollowsAttr},
        {BuffLogic_Attr_CritResist, Kind::CritResist, Rule::FollowsAttr},
        {BuffLogic_Attr_CritDamage, Kind::CritDamage, Rule::FollowsAttr},
        {BuffLogic_Attr_Block, Kind::Block, Rule::FollowsAttr},
        {BuffLogic_Attr_Precise, Kind::Precise, Rule::FollowsAttr},
        {BuffLogic_Attr_Avoid, Kind::Avoid, Rule::FollowsAttr},
        {BuffLogic_Attr_Element, Kind::FlameInjury, Rule::Element},
    };
    for (const auto& [id, kind, rule] : Rows) {
        Add<BuffLogic_Attr>(id, kind, rule);
    }
    // Both names are qualified because the using enum above brings in an enumerator spelled like
    // the class, which would hide it.
    Add<Vantor::BuffLogic_PropertyTransform>(BuffLogicType::BuffLogic_PropertyTransform);
    Add<PeriodicBuffLogic>(BuffLogic_StealAtk, &Steal<Kind::Atk>, &GiveBack<Kind::Atk>);
    Add<PeriodicBuffLogic>(BuffLogic_StealDef, &Steal<Kind::Def>, &GiveBack<Kind::Def>);
}

} // namespace Vantor
