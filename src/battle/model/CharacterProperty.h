/*
 * Holds a battle unit's numeric attributes in arrays indexed by kind, with signals that report
 * changes to listeners. Reading a kind comes down to one array access, while writing splits in
 * two: most kinds go through a general setter that works on a running total, and HP, its maximum,
 * power and the shields have setters of their own. Two numberings live side by side, one for the
 * stored kinds and one for the signals, and they do not line up. The physical-only and magic-only
 * shields sit outside the arrays, so code that walks the kinds does not reach them.
 */
#pragma once

#include "battle/model/BattleTypes.h"
#include "framework/signals/SignalSet.h"

#include <array>
#include <bitset>

namespace Vantor {

// The numeric value of a kind is its index into `m_values`, `m_actualValue` and
// `m_hasActualValue`, so the entries must stay contiguous from 0. Inserting one in the middle
// renumbers all that follow, which matters wherever a kind travels as a plain number, as it does
// in `AttrOutSignal`.
enum class CharacterPropertyType : std::uint8_t {
    None,
    // HP under another name: `Hp()` reads this slot and `HpMax()` reads `BloodMax`.
    Blood,
    Power,
    Atk,
    Def,
    MoveSpeed,
    MoveSpeedPer,
    AtkSpeedPer,
    Speed,
    BloodMax,
    AccurateOdds,
    DodgeOdds,
    CritOdds,
    CritDamageOdds,
    PhysicalHurtLessenOdds,
    MagicHurtLessenOdds,
    VampireLev,
    HpReplay,
    PowerReplay,
    HurtPower,
    TreatmentEffect,
    BeTreatmentEffect,
    AtkCorrect,
    DefCorrect,
    // The only shield entry among the kinds. The physical-only and magic-only amounts are read
    // with `PShield()` and `MShield()`, not with `Get`.
    Shield,
    MagicDodgeOdds,
    Ward,
    PassThrough,
    PhysicalPassThrough,
    MagicPassThrough,
    CritResist,
    CritDamage,
    Block,
    Precise,
    Avoid,
    FlameInjury,
    FlameResistance,
    FrostInjury,
    FrostResistance,
    LightningInjury,
    LightningResistance,
    ToxicityInjury,
    ToxicityResistance,
    HolyInjury,
    HolyResistance,
    ShadowInjury,
    ShadowResistance,
    PveHurtAdd,
    PveHurtLess,
    PvpHurtAdd,
    PvpHurtLess,
};

// `PvpHurtLess` is 50, so the arrays get 51 slots, slot 0 belonging to `None`. This relies on
// `PvpHurtLess` staying last: a kind added after it would have index 51, past the end of each
// array.
inline constexpr std::size_t PropertyKindCount = static_cast<std::size_t>(CharacterPropertyType::PvpHurtLess) + 1;

// Numbered independently of `CharacterPropertyType`: `Power` is 3 here but 2 there, so a cast from
// one enum to the other picks the wrong entry. Values start at 1, which leaves 0 standing for no
// signal.
enum class CharacterPropertySignalType : std::uint8_t {
    Blood = 1,
    MaxBlood,
    Power,
    Doge,
    Block,
    AttrOut,
    Shield,
    // Not a signal but the bound for `m_knownSignals`. It is 8, giving indices 0 to 7, so new
    // signals belong before it.
    Over
};

/// The logic ids of the buffs that grant a shield against both kinds of damage, physical only and magic only.
namespace ShieldKind {
// These are buff ids and do not fit the 8 bits of a kind: casting 305 to `CharacterPropertyType`
// would leave 305 - 256 = 49, which is `PvpHurtAdd`.
inline constexpr std::uint32_t Both = 305;
inline constexpr std::uint32_t Physical = 306;
inline constexpr std::uint32_t Magic = 307;
} // namespace ShieldKind

/// One block of attributes of a fighter or bullet, which owns it. Most kinds keep an unclamped running total beside
/// the clamped value, so taking a change back restores the value even if it was clamped in between.
class CharacterProperty : public SignalSet {
public:
    using Kind = CharacterPropertyType;
    /// Old value, new value, value type, owner.
    using ChangeSignal = Signal<Fix64, Fix64, std::uint8_t, CharacterInfo*>;
    /// The excess over the maximum, attribute kind, owner, sender or null.
    using AttrOutSignal = Signal<Fix64, std::uint8_t, CharacterInfo*, CharacterInfo*>;

    static constexpr Fix64 s_attrRate = Fix64::Thousand;
    static constexpr Fix64 FullPower = Fix64::Thousand;

    // Keeps a reference, so the owner has to outlive this object, and the block cannot be moved to
    // another owner later.
    explicit CharacterProperty(CharacterInfo& owner) : m_owner(owner) {}
    // A member-wise copy would refer to the source's owner and carry its signal pointers in
    // `m_knownSignals`. `Clone` transfers the values instead, into a block that already has an
    // owner.
    CharacterProperty(const CharacterProperty&) = delete;

    /// The formation slot.
    std::uint32_t Pos() const { return m_pos; }
    void SetPos(std::uint32_t value) { m_pos = value; }
    /// Locks the four speed kinds and holds HP at 40 % or more.
    bool Invincible() const { return m_invincible; }
    // Only stores the flag. No HP or speed value changes at this call, so HP that is already below
    // the 40 % floor, such as 500 of 2000 where the floor is 800, is not raised here.
    void SetInvincible(bool value) { m_invincible = value; }

    // For a kind with a running total this is the clamped value; `GetActualAttr` gives the total.
    // The index is not checked, so `kind` must be a declared enumerator.
    Fix64 Get(Kind kind) const { return m_values[static_cast<std::size_t>(kind)]; }
    /// For the kinds with a running total: all but HP, its maximum, power and the shields. Throws for any other.
    void Set(Kind kind, Operate_Type opType, Fix64 tVal);
    /// The running total, or `defaultVal` while the kind has none.
    Fix64 GetActualAttr(Kind kind, Fix64 defaultVal) const;

    Fix64 Hp() const { return Get(Kind::Blood); }
    // The divisor in `HpRatio`, whose result is a plain fraction: 300 of 1200 gives 0.25, with no
    // scaling by `s_attrRate`.
    Fix64 HpMax() const { return Get(Kind::BloodMax); }
    /// Throws while the maximum is still 0.
    Fix64 HpRatio() const { return Hp() / HpMax(); }
    Fix64 Power() const { return Get(Kind::Power); }
    Fix64 Shield() const { return Get(Kind::Shield); }
    Fix64 PShield() const { return m_pShield; }
    Fix64 MShield() const { return m_mShield; }

    /// These only store. A change in battle goes through the fighter's own `SetHp` and `SetPower`.
    void SetHp(Operate_Type opType, Fix64 tVal, std::uint8_t valType, CharacterInfo* sender);
    void SetPower(Operate_Type opType, Fix64 tVal, std::uint8_t valType);
    void SetHpMax(Operate_Type opType, Fix64 tVal);
    // `shieldType` is a plain number rather than a `Kind`, as three shield amounts are kept but
    // `Kind` has a single entry for them.
    void SetShield(Operate_Type opType, std::uint32_t shieldType, Fix64 tVal);
    /// Adds to magic dodge, or to the power of `charInfo`; other kinds are ignored.
    void SetActualValue(CharacterInfo& charInfo, Kind valueType, Fix64 value);

    // The getters from here to `PvpHurtLess` are shorthands for `Get` and share its rule: they
    // return the clamped value, never the running total.
    Fix64 Atk() const { return Get(Kind::Atk); }
    Fix64 Def() const { return Get(Kind::Def); }
    Fix64 MoveSpeed() const { return Get(Kind::MoveSpeed); }
    Fix64 MoveSpeedPer() const { return Get(Kind::MoveSpeedPer); }
    Fix64 AtkSpeedPer() const { return Get(Kind::AtkSpeedPer); }
    Fix64 Speed() const { return Get(Kind::Speed); }
    Fix64 AccurateOdds() const { return Get(Kind::AccurateOdds); }
    Fix64 DodgeOdds() const { return Get(Kind::DodgeOdds); }
    Fix64 CritOdds() const { return Get(Kind::CritOdds); }
    Fix64 CritDamageOdds() const { return Get(Kind::CritDamageOdds); }
    Fix64 PhysicalHurtLessenOdds() const { return Get(Kind::PhysicalHurtLessenOdds); }
    Fix64 MagicHurtLessenOdds() const { return Get(Kind::MagicHurtLessenOdds); }
    Fix64 VampireLev() const { return Get(Kind::VampireLev); }
    Fix64 HpReplay() const { return Get(Kind::HpReplay); }
    Fix64 PowerReplay() const { return Get(Kind::PowerReplay); }
    Fix64 HurtPower() const { return Get(Kind::HurtPower); }
    Fix64 TreatmentEffect() const { return Get(Kind::TreatmentEffect); }
    Fix64 BeTreatmentEffect() const { return Get(Kind::BeTreatmentEffect); }
    Fix64 AtkCorrect() const { return Get(Kind::AtkCorrect); }
    Fix64 DefCorrect() const { return Get(Kind::DefCorrect); }
    Fix64 MagicDodgeOdds() const { return Get(Kind::MagicDodgeOdds); }
    Fix64 Ward() const { return Get(Kind::Ward); }
    Fix64 PassThrough() const { return Get(Kind::PassThrough); }
    Fix64 PhysicalPassThrough() const { return Get(Kind::PhysicalPassThrough); }
    Fix64 MagicPassThrough() const { return Get(Kind::MagicPassThrough); }
    Fix64 CritResist() const { return Get(Kind::CritResist); }
    Fix64 CritDamage() const { return Get(Kind::CritDamage); }
    Fix64 Block() const { return Get(Kind::Block); }
    Fix64 Precise() const { return Get(Kind::Precise); }
    Fix64 Avoid() const { return Get(Kind::Avoid); }
    Fix64 FlameInjury() const { return Get(Kind::FlameInjury); }
    Fix64 FlameResistance() const { return Get(Kind::FlameResistance); }
    Fix64 FrostInjury() const { return Get(Kind::FrostInjury); }
    Fix64 FrostResistance() const { return Get(Kind::FrostResistance); }
    Fix64 LightningInjury() const { return Get(Kind::LightningInjury); }
    Fix64 LightningResistance() const { return Get(Kind::LightningResistance); }
    Fix64 ToxicityInjury() const { return Get(Kind::ToxicityInjury); }
    Fix64 ToxicityResistance() const { return Get(Kind::ToxicityResistance); }
    Fix64 HolyInjury() const { return Get(Kind::HolyInjury); }
    Fix64 HolyResistance() const { return Get(Kind::HolyResistance); }
    Fix64 ShadowInjury() const { return Get(Kind::ShadowInjury); }
    Fix64 ShadowResistance() const { return Get(Kind::ShadowResistance); }
    Fix64 PveHurtAdd() const { return Get(Kind::PveHurtAdd); }
    Fix64 PveHurtLess() const { return Get(Kind::PveHurtLess); }
    Fix64 PvpHurtAdd() const { return Get(Kind::PvpHurtAdd); }
    Fix64 PvpHurtLess() const { return Get(Kind::PvpHurtLess); }

    // Each of these setters forwards to `Set` and adds no logic, so limits and totals are handled
    // in one place. `Blood`, `BloodMax`, `Power` and `Shield` are left out because `Set` throws
    // for them.
    void SetAtk(Operate_Type op, Fix64 tVal) { Set(Kind::Atk, op, tVal); }
    void SetDef(Operate_Type op, Fix64 tVal) { Set(Kind::Def, op, tVal); }
    void SetMoveSpeed(Operate_Type op, Fix64 tVal) { Set(Kind::MoveSpeed, op, tVal); }
    void SetMoveSpeedPer(Operate_Type op, Fix64 tVal) { Set(Kind::MoveSpeedPer, op, tVal); }
    void SetAtkSpeedPer(Operate_Type op, Fix64 tVal) { Set(Kind::AtkSpeedPer, op, tVal); }
    void SetSpeed(Operate_Type op, Fix64 tVal) { Set(Kind::Speed, op, tVal); }
    void SetAccurateOdds(Operate_Type op, Fix64 tVal) { Set(Kind::AccurateOdds, op, tVal); }
    void SetDodgeOdds(Operate_Type op, Fix64 tVal) { Set(Kind::DodgeOdds, op, tVal); }
    void SetCritOdds(Operate_Type op, Fix64 tVal) { Set(Kind::CritOdds, op, tVal); }
    void SetCritDamageOdds(Operate_Type op, Fix64 tVal) { Set(Kind::CritDamageOdds, op, tVal); }
    void SetPhysicalHurtLessenOdds(Operate_Type op, Fix64 tVal) { Set(Kind::PhysicalHurtLessenOdds, op, tVal); }
    void SetMagicHurtLessenOdds(Operate_Type op, Fix64 tVal) { Set(Kind::MagicHurtLessenOdds, op, tVal); }
    void SetVampireLev(Operate_Type op, Fix64 tVal) { Set(Kind::VampireLev, op, tVal); }
    void SetHpReplay(Operate_Type op, Fix64 tVal) { Set(Kind::HpReplay, op, tVal); }
    void SetPowerReplay(Operate_Type op, Fix64 tVal) { Set(Kind::PowerReplay, op, tVal); }
    void SetHurtPower(Operate_Type op, Fix64 tVal) { Set(Kind::HurtPower, op, tVal); }
    void SetTreatmentEffect(Operate_Type op, Fix64 tVal) { Set(Kind::TreatmentEffect, op, tVal); }
    void SetBeTreatmentEffect(Operate_Type op, Fix64 tVal) { Set(Kind::BeTreatmentEffect, op, tVal); }
    void SetAtkCorrect(Operate_Type op, Fix64 tVal) { Set(Kind::AtkCorrect, op, tVal); }
    void SetDefCorrect(Operate_Type op, Fix64 tVal) { Set(Kind::DefCorrect, op, tVal); }
    void SetMagicDodgeOdds(Operate_Type op, Fix64 tVal) { Set(Kind::MagicDodgeOdds, op, tVal); }
    void SetWard(Operate_Type op, Fix64 tVal) { Set(Kind::Ward, op, tVal); }
    void SetPassThrough(Operate_Type op, Fix64 tVal) { Set(Kind::PassThrough, op, tVal); }
    void SetPhysicalPassThrough(Operate_Type op, Fix64 tVal) { Set(Kind::PhysicalPassThrough, op, tVal); }
    void SetMagicPassThrough(Operate_Type op, Fix64 tVal) { Set(Kind::MagicPassThrough, op, tVal); }
    void SetCritResist(Operate_Type op, Fix64 tVal) { Set(Kind::CritResist, op, tVal); }
    void SetCritDamage(Operate_Type op, Fix64 tVal) { Set(Kind::CritDamage, op, tVal); }
    void SetBlock(Operate_Type op, Fix64 tVal) { Set(Kind::Block, op, tVal); }
    void SetPrecise(Operate_Type op, Fix64 tVal) { Set(Kind::Precise, op, tVal); }
    void SetAvoid(Operate_Type op, Fix64 tVal) { Set(Kind::Avoid, op, tVal); }
    void SetFlameInjury(Operate_Type op, Fix64 tVal) { Set(Kind::FlameInjury, op, tVal); }
    void SetFlameResistance(Operate_Type op, Fix64 tVal) { Set(Kind::FlameResistance, op, tVal); }
    void SetFrostInjury(Operate_Type op, Fix64 tVal) { Set(Kind::FrostInjury, op, tVal); }
    void SetFrostResistance(Operate_Type op, Fix64 tVal) { Set(Kind::FrostResistance, op, tVal); }
    void SetLightningInjury(Operate_Type op, Fix64 tVal) { Set(Kind::LightningInjury, op, tVal); }
    void SetLightningResistance(Operate_Type op, Fix64 tVal) { Set(Kind::LightningResistance, op, tVal); }
    void SetToxicityInjury(Operate_Type op, Fix64 tVal) { Set(Kind::ToxicityInjury, op, tVal); }
    void SetToxicityResistance(Operate_Type op, Fix64 tVal) { Set(Kind::ToxicityResistance, op, tVal); }
    void SetHolyInjury(Operate_Type op, Fix64 tVal) { Set(Kind::HolyInjury, op, tVal); }
    void SetHolyResistance(Operate_Type op, Fix64 tVal) { Set(Kind::HolyResistance, op, tVal); }
    void SetShadowInjury(Operate_Type op, Fix64 tVal) { Set(Kind::ShadowInjury, op, tVal); }
    void SetShadowResistance(Operate_Type op, Fix64 tVal) { Set(Kind::ShadowResistance, op, tVal); }
    void SetPveHurtAdd(Operate_Type op, Fix64 tVal) { Set(Kind::PveHurtAdd, op, tVal); }
    void SetPveHurtLess(Operate_Type op, Fix64 tVal) { Set(Kind::PveHurtLess, op, tVal); }
    void SetPvpHurtAdd(Operate_Type op, Fix64 tVal) { Set(Kind::PvpHurtAdd, op, tVal); }
    void SetPvpHurtLess(Operate_Type op, Fix64 tVal) { Set(Kind::PvpHurtLess, op, tVal); }

    static std::string_view GetCharacterPropertyDes(CharacterPropertySignalType type);
    /// Any signal but `AttrOut`, which has arguments of its own.
    ChangeSignal& GetPropertySignal(CharacterPropertySignalType type);
    // The return type is fixed, so the name has to be that of a signal with the `ChangeSignal`
    // arguments; the name of `AttrOut` does not qualify.
    ChangeSignal& GetPropertySignal(std::string_view property);
    // Separate from `GetPropertySignal` because the argument lists differ: one amount and two
    // fighters here, against two amounts and one fighter in `ChangeSignal`.
    AttrOutSignal& GetAttOutPropertySignal();
    /// Raises the signal if the two values differ.
    void DiapchProperty(CharacterPropertySignalType type, Fix64 oldValue, Fix64 newValue, std::uint8_t valType);
    void RemoveAllListeners();

    /// Drops the running totals, the shields and `Invincible`. The other values stay.
    void Reset();
    /// Copies everything but the shields into `property`.
    CharacterProperty& Clone(CharacterProperty& property) const;

private:
    // Gives raw write access. Assigning through the reference changes neither the running total
    // nor its flag, and raises no signal.
    Fix64& Stored(Kind kind) { return m_values[static_cast<std::size_t>(kind)]; }
    // The limits come in as arguments; the object keeps no table of them, so the caller must know
    // the range of the kind it passes.
    Fix64 UpdateAttr(Fix64 value, Fix64 minVal, Fix64 maxVal, Kind kind, CharacterInfo* sender);
    /// `Set` once the new total is known.
    void SetTotal(Kind kind, Fix64 total);
    Fix64 RefillBars(Fix64 hp);

    // Passed to listeners as the owner argument, which lets one listener serve several fighters.
    CharacterInfo& m_owner;
    // What `Get` returns, indexed by kind.
    std::array<Fix64, PropertyKindCount> m_values;
    // The unclamped totals. Suppose a kind were limited to 1000: adding 300 to 900 makes the total
    // 1200 and the value 1000, and taking the 300 back returns both to 900. Subtracting from the
    // clamped value would end at 700.
    std::array<Fix64, PropertyKindCount> m_actualValue;
    // Tells a total that happens to be 0 from a kind that has no total yet. The number in
    // `m_actualValue` alone cannot, and `GetActualAttr` falls back to its default in the second
    // case only.
    std::bitset<PropertyKindCount> m_hasActualValue;
    std::uint32_t m_pos = 0;
    bool m_invincible = false;
    // These two have no index in `m_values`, so whatever clears or copies the block has to deal
    // with them by name.
    Fix64 m_pShield;
    Fix64 m_mShield;
    /// By signal type, so that a dispatch looks up no name.
    std::array<BaseSignal*, static_cast<std::size_t>(CharacterPropertySignalType::Over)> m_knownSignals{};
};

} // namespace Vantor
