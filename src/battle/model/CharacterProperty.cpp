/*
 * Keeps a character's attributes within bounds and signals changes and overflow to listeners.
 * `Set` changes an unbounded running total and stores its bounded copy, so adding and later
 * removing the same amount cancels out even past a bound. HP, maximum HP, power and shields have
 * their own setters, which limit the new value, store it and then signal the difference. HP and
 * power changes also feed the owner's combat statistics, and a boss with endless bars has its bar
 * count raised there too. Signals are found by name once and then remembered by type.
 */
#include "battle/model/CharacterProperty.h"

#include "battle/model/CharacterInfo.h"

#include <stdexcept>

namespace Vantor {

namespace {

using Kind = CharacterPropertyType;
using SignalType = CharacterPropertySignalType;

/// The value type of an HP change during which an endless-bar boss lost a bar.
constexpr std::uint8_t BarLostValueType = 100;

struct Bounds {
    Fix64 min = Fix64::Zero;
    Fix64 max = Fix64::MaxValue;
};

// The value range that rules may read. A single value in braces sets just the minimum, so the
// maximum stays at `MaxValue`.
constexpr Bounds BoundsOf(Kind kind) {
    switch (kind) {
    case Kind::MoveSpeedPer:
    case Kind::AtkSpeedPer:
        return {Fix64(-700)};
    case Kind::AccurateOdds:
    case Kind::DodgeOdds:
    case Kind::MagicDodgeOdds:
        return {-Fix64::MaxValue};
    case Kind::CritDamageOdds:
        return {Fix64(-1500)};
    case Kind::PhysicalHurtLessenOdds:
    case Kind::MagicHurtLessenOdds:
    case Kind::TreatmentEffect:
    case Kind::BeTreatmentEffect:
        return {Fix64(-1000)};
    case Kind::HurtPower:
        return {Fix64(-2000)};
    case Kind::AtkCorrect:
    case Kind::DefCorrect:
        return {Fix64(-700), Fix64::Thousand};
    case Kind::PassThrough:
    case Kind::PhysicalPassThrough:
    case Kind::MagicPassThrough:
    case Kind::Avoid:
        return {Fix64::Zero, Fix64::Thousand};
    default:
        return {};
    }
}

// Relies on the order of the enum: a kind inserted between `Atk` and `PvpHurtLess` gets a running
// total.
constexpr bool KeepsTotal(Kind kind) {
    return kind >= Kind::Atk && kind <= Kind::PvpHurtLess && kind != Kind::BloodMax && kind != Kind::Shield;
}

constexpr bool IsSpeed(Kind kind) {
    return kind >= Kind::MoveSpeed && kind <= Kind::Speed;
}

Fix64 Apply(Fix64 value, Operate_Type opType, Fix64 tVal) {
    if (opType == OT_Relative) {
        return value + tVal;
    }
    return opType == OT_Absolute ? tVal : value;
}

// The cast is unchecked, so a given type must be asked for with the same argument types each time.
template <class... Args>
Signal<Args...>& Remembered(SignalSet& set, BaseSignal*& known, SignalType type) {
    if (!known) {
        known = &set.getSignal<Args...>(CharacterProperty::GetCharacterPropertyDes(type));
    }
    return static_cast<Signal<Args...>&>(*known);
}

} // namespace

void CharacterProperty::Set(Kind kind, Operate_Type opType, Fix64 tVal) {
    if (!KeepsTotal(kind)) {
        throw std::invalid_argument("attribute " + std::to_string(static_cast<int>(kind)) + " has no running total");
    }
    // With `AtkCorrect` at 900, adding 300 makes the total 1200 and the stored value 1000. Taking
    // 300 off gives 900 again, not 700.
    SetTotal(kind, Apply(GetActualAttr(kind, Get(kind)), opType, tVal));
}

void CharacterProperty::SetTotal(Kind kind, Fix64 total) {
    // Drops the change altogether: neither the total nor the stored value moves.
    if (m_invincible && IsSpeed(kind)) {
        return;
    }
    const auto index = static_cast<std::size_t>(kind);
    m_actualValue[index] = total;
    m_hasActualValue[index] = true;
    const Bounds bounds = BoundsOf(kind);
    // Only a total above the bound tells anybody.
    Stored(kind) =
        total <= bounds.max ? std::max(total, bounds.min) : UpdateAttr(total, bounds.min, bounds.max, kind, nullptr);
}

// Without a recorded total the caller's default is returned. `Set` passes the stored value, so the
// first change starts from there.
Fix64 CharacterProperty::GetActualAttr(Kind kind, Fix64 defaultVal) const {
    const auto index = static_cast<std::size_t>(kind);
    return KeepsTotal(kind) && m_hasActualValue[index] ? m_actualValue[index] : defaultVal;
}

void CharacterProperty::SetHp(Operate_Type opType, Fix64 tVal, std::uint8_t valType, CharacterInfo* sender) {
    const Fix64 old = Hp();
    // Rounding down makes damage of 10.5 cost 11 and healing of 10.5 give 10.
    const Fix64 hp = Apply(old, opType, Fix64::Floor(tVal));
    // Exactly zero does not cost a bar. The maximum must be positive because `RefillBars` adds it
    // in a loop and divides by it.
    if (hp < Fix64::Zero && m_owner.EudType() == EudType::InviBoss && HpMax() > Fix64::Zero) {
        valType = BarLostValueType;
        Stored(Kind::Blood) = RefillBars(hp);
    } else {
        Stored(Kind::Blood) = UpdateAttr(hp, Fix64::Zero, HpMax(), Kind::Blood, sender);
    }
    // Absolute sets raise no change signal and stay out of the statistics. Relative ones are
    // counted even if HP ends up the same.
    if (opType != OT_Absolute) {
        DiapchProperty(SignalType::Blood, old, Hp(), valType);
        m_owner.CombatStatisticInfo().OnHpChange();
    }
    if (m_invincible) {
        // With a maximum of 1000, HP is lifted to at least 400, after absolute sets too.
        Stored(Kind::Blood) = std::max(Hp(), HpMax() * Fix64(4) / Fix64::Ten);
    }
}

Fix64 CharacterProperty::RefillBars(Fix64 hp) {
    const Fix64 bar = HpMax();
    // Goes bar by bar while a correction listens, so that each lost bar raises its own event. The
    // check is repeated because a correction may stop listening. The count rises first, so
    // corrections read the new number.
    while (hp < Fix64::Zero && m_owner.HaveTriggerCorrect(CorrectEvent::BloodBarLost)) {
        hp += bar;
        m_owner.SetInviBloodNum(m_owner.InviBloodNum() + 1);
        m_owner.TriggerCorrect(CorrectEvent::BloodBarLost);
    }
    if (hp >= Fix64::Zero) {
        return hp;
    }
    // No correction is listening, so the remaining bars, which may be billions, go at once.
    const std::int64_t missing = -(hp.RawValue() + 1);
    // In raw units, a bar of 100 and HP of -250 give `missing` 249, so three bars go and 50 is
    // left. The one added before negating makes -100 cost one bar and leave 0, and keeps the
    // lowest 64-bit value from overflowing.
    m_owner.SetInviBloodNum(m_owner.InviBloodNum() + static_cast<std::uint32_t>(missing / bar.RawValue() + 1));
    return Fix64::FromRaw(bar.RawValue() - 1 - missing % bar.RawValue());
}

void CharacterProperty::SetHpMax(Operate_Type opType, Fix64 tVal) {
    const Fix64 old = HpMax();
    // The floor of one also keeps the maximum usable as a divisor. Current HP is not adjusted
    // here.
    Stored(Kind::BloodMax) = std::max(Apply(old, opType, Fix64::Floor(tVal)), Fix64::One);
    if (opType != OT_Absolute) {
        DiapchProperty(SignalType::MaxBlood, old, HpMax(), 0);
    }
}

void CharacterProperty::SetPower(Operate_Type opType, Fix64 tVal, std::uint8_t valType) {
    const Fix64 old = Power();
    const Fix64 amount = Fix64::Ceiling(tVal);
    Stored(Kind::Power) = UpdateAttr(Apply(old, opType, amount), Fix64::Zero, FullPower, Kind::Power, nullptr);
    if (opType != OT_Absolute) {
        DiapchProperty(SignalType::Power, old, Power(), valType);
        // Reports the rounded amount asked for, even if the bounds cut it short.
        m_owner.CombatStatisticInfo().OnPowerChange(amount);
    }
}

void CharacterProperty::SetShield(Operate_Type opType, std::uint32_t shieldType, Fix64 tVal) {
    const std::array shields{&Stored(Kind::Shield), &m_pShield, &m_mShield};
    // A type below `Both` wraps round to a huge unsigned index and is rejected by the same test as
    // one that is too high.
    const std::uint32_t index = shieldType - ShieldKind::Both;
    if (index >= shields.size()) {
        return;
    }
    Fix64& shield = *shields[index];
    const Fix64 old = shield;
    shield = std::max(Apply(old, opType, tVal), Fix64::Zero);
    DiapchProperty(SignalType::Shield, old, shield, static_cast<std::uint8_t>(index));
}

void CharacterProperty::SetActualValue(CharacterInfo& charInfo, Kind valueType, Fix64 value) {
    if (valueType == Kind::MagicDodgeOdds) {
        SetMagicDodgeOdds(OT_Relative, value);
    } else if (valueType == Kind::Power) {
        // Goes through the character, so its power handler decides what happens.
        charInfo.SetPower(OT_Relative, value, 1);
    }
}

Fix64 CharacterProperty::UpdateAttr(Fix64 value, Fix64 minVal, Fix64 maxVal, Kind kind, CharacterInfo* sender) {
    if (value <= maxVal) {
        return std::max(value, minVal);
    }
    // Healing 100 at 950 of 1000 sends 50. Callers store the result afterwards, so listeners still
    // read the old value here.
    GetAttOutPropertySignal().Dispatch(value - maxVal, static_cast<std::uint8_t>(kind), &m_owner, sender);
    return maxVal;
}

std::string_view CharacterProperty::GetCharacterPropertyDes(SignalType type) {
    // These are the lookup keys, in the order of `SignalType`; changing a spelling cuts off
    // listeners that ask by name.
    static constexpr std::string_view Names[] = {"",     "Blood", "MaxBlood", "Power",
                                                 "Doge", "Block", "AttrOut",  "Shield"};
    return type < SignalType::Over ? Names[static_cast<std::size_t>(type)] : "";
}

CharacterProperty::ChangeSignal& CharacterProperty::GetPropertySignal(SignalType type) {
    // The overflow signal has other argument types, so the cast in `Remembered` would be wrong for
    // it.
    if (type == SignalType::AttrOut || type >= SignalType::Over) {
        throw std::invalid_argument("not a property-change signal");
    }
    return Remembered<Fix64, Fix64, std::uint8_t, CharacterInfo*>(*this, m_knownSignals[static_cast<std::size_t>(type)],
                                                                  type);
}

CharacterProperty::ChangeSignal& CharacterProperty::GetPropertySignal(std::string_view property) {
    return getSignal<Fix64, Fix64, std::uint8_t, CharacterInfo*>(property);
}

CharacterProperty::AttrOutSignal& CharacterProperty::GetAttOutPropertySignal() {
    BaseSignal*& known = m_knownSignals[static_cast<std::size_t>(SignalType::AttrOut)];
    return Remembered<Fix64, std::uint8_t, CharacterInfo*, CharacterInfo*>(*this, known, SignalType::AttrOut);
}

void CharacterProperty::DiapchProperty(SignalType type, Fix64 oldValue, Fix64 newValue, std::uint8_t valType) {
    if (oldValue != newValue) {
        GetPropertySignal(type).Dispatch(oldValue, newValue, valType, &m_owner);
    }
}

void CharacterProperty::RemoveAllListeners() {
    if (!HasSignals()) {
        return;
    }
    // Starts at 1 because entry 0 has no name. The signals themselves stay, so remembered pointers
    // remain usable.
    for (std::size_t type = 1; type < m_knownSignals.size(); ++type) {
        // One asked for by name alone is not remembered.
        BaseSignal* signal = m_knownSignals[type];
        signal = signal ? signal : FindSignal(GetCharacterPropertyDes(static_cast<SignalType>(type)));
        if (signal) {
            signal->RemoveAllListener();
        }
    }
}

void CharacterProperty::Reset() {
    // Stored attributes, HP and power stay; the next relative `Set` starts from the bounded value.
    m_hasActualValue.reset();
    Stored(Kind::Shield) = m_pShield = m_mShield = Fix64::Zero;
    m_invincible = false;
}

CharacterProperty& CharacterProperty::Clone(CharacterProperty& property) const {
    property.m_pos = m_pos;
    for (std::size_t index = 0; index < PropertyKindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        if (KeepsTotal(kind)) {
            // The copy's total starts at the bounded value, so excess beyond a bound is not
            // carried over.
            property.SetTotal(kind, Get(kind));
        } else if (kind == Kind::BloodMax) {
            // Must precede the HP, which is clamped to the target's maximum.
            property.SetHpMax(OT_Absolute, HpMax());
            property.SetHp(OT_Absolute, Hp(), 0, nullptr);
            property.SetPower(OT_Absolute, Power(), 0);
        }
    }
    // Copied last, since the flag would make `SetTotal` skip the speeds and `SetHp` lift the HP.
    property.m_invincible = m_invincible;
    return property;
}

} // namespace Vantor
