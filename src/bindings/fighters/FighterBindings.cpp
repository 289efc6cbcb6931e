/*
 * Exposes the battle's fixed-point number and vector types, a fighter's figures and skills, and
 * the fighters themselves to Lua. BindFighters is the one entry point; it registers the value
 * types first and then the classes whose accessors return them. A script starts from a
 * CharacterInfo and reaches its properties, skill states and counters through it. Those parts come
 * back either as a pointer that shares the fighter's ownership or as a copy, so what a script
 * holds stays usable after the fighter leaves the battle. The figures are bound with getters
 * alone, which keeps scripts from altering a running fight.
 */
#include "bindings/fighters/FighterBindings.h"

#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "lua/Binder.h"

namespace Nimbus {

using namespace Vantor;

namespace {

// Scripts calculate with the same Fix64 operators and functions as the battle code, so a result
// worked out in Lua rounds exactly as it would in C++. Replacing one of these with plain float
// arithmetic would let the two drift apart.
void BindFix64(Lua::Binder& lua) {
    auto number = lua.Struct<Fix64>("Fix64");
    // New takes a whole number, FromFloat a fractional one, and FromRaw the bare stored value that
    // RawValue reads back. Lua derives the missing comparisons from __lt, __le and __eq, so a > b
    // runs as b < a and none has to be bound for it. Lua also calls __unm with a second, dummy
    // operand, which is why that lambda accepts a ValueSpan and ignores it. Equals serves both as
    // a named method and as __eq, so a:Equals(b) and a == b agree.
    number.Static(
              "New", [](int value) { return Fix64(value); }, 0)
        .Static("FromFloat", [](float value) { return Fix64::FromFloat(value); })
        .Static("FromRaw", &Fix64::FromRaw)
        .Property("RawValue", &Fix64::RawValue)
        .Method("ToInt", &Fix64::ToInt)
        .Method("ToFloat", &Fix64::ToFloat)
        .Method("ToString", &Fix64::ToString)
        .Method("Equals", &Fix64::Equals)
        .Method("CompareTo", &Fix64::CompareTo)
        .Method("GetHashCode", &Fix64::GetHashCode)
        .Method("__add", [](const Fix64& x, Fix64 y) { return x + y; })
        .Method("__sub", [](const Fix64& x, Fix64 y) { return x - y; })
        .Method("__mul", [](const Fix64& x, Fix64 y) { return x * y; })
        .Method("__div", [](const Fix64& x, Fix64 y) { return x / y; })
        .Method("__mod", [](const Fix64& x, Fix64 y) { return x % y; })
        .Method("__unm", [](const Fix64& x, ValueSpan) { return -x; })
        .Method("__eq", &Fix64::Equals)
        .Method("__lt", [](const Fix64& x, Fix64 y) { return x < y; })
        .Method("__le", [](const Fix64& x, Fix64 y) { return x <= y; })
        .Static("FastAdd", &Fix64::FastAdd)
        .Static("FastSub", &Fix64::FastSub)
        .Static("FastMul", &Fix64::FastMul)
        .Static("FastMod", &Fix64::FastMod)
        .Static("FastAbs", &Fix64::FastAbs)
        .Static("Abs", &Fix64::Abs)
        .Static("Sign", &Fix64::Sign)
        .Static("Floor", &Fix64::Floor)
        .Static("Ceiling", &Fix64::Ceiling)
        .Static("Round", &Fix64::Round)
        .Static("Sqrt", &Fix64::Sqrt)
        .Static("Ln", &Fix64::Ln)
        .Static("Pow", &Fix64::Pow)
        .Static("Sin", &Fix64::Sin)
        .Static("Cos", &Fix64::Cos)
        .Static("Tan", &Fix64::Tan)
        .Static("FastSin", &Fix64::FastSin)
        .Static("FastCos", &Fix64::FastCos)
        .Static("Atan", &Fix64::Atan)
        .Static("Atan2", &Fix64::Atan2)
        .Static("Acos", &Fix64::Acos)
        .Static("AngleY", &Fix64::AngleY)
        .Static("AngleX", &Fix64::AngleX)
        .Static("GetDirY", &Fix64::GetDirY);
    // The constants are passed as they stand in Fix64. MaxValue and MAX_VALUE, like MinValue and
    // MIN_VALUE, are separate entries: Lua names are case sensitive, so a script has to spell the
    // one it means.
    number.Constant("Precision", Fix64::Precision)
        .Constant("MaxValue", Fix64::MaxValue)
        .Constant("MinValue", Fix64::MinValue)
        .Constant("One", Fix64::One)
        .Constant("Zero", Fix64::Zero)
        .Constant("Two", Fix64::Two)
        .Constant("Half", Fix64::Half)
        .Constant("Quarter", Fix64::Quarter)
        .Constant("MinusOne", Fix64::MinusOne)
        .Constant("Ten", Fix64::Ten)
        .Constant("Hundred", Fix64::Hundred)
        .Constant("Thousand", Fix64::Thousand)
        .Constant("MaxField", Fix64::MaxField)
        .Constant("MinCheck", Fix64::MinCheck)
        .Constant("EightPointRound", Fix64::EightPointRound)
        .Constant("QuarterRound", Fix64::QuarterRound)
        .Constant("HalfRound", Fix64::HalfRound)
        .Constant("TotalRound", Fix64::TotalRound)
        .Constant("Pi", Fix64::Pi)
        .Constant("PiOver2", Fix64::PiOver2)
        .Constant("PiTimes2", Fix64::PiTimes2)
        .Constant("PiInv", Fix64::PiInv)
        .Constant("PiOver2Inv", Fix64::PiOver2Inv)
        .Constant("Log2Max", Fix64::Log2Max)
        .Constant("Log2Min", Fix64::Log2Min)
        .Constant("Ln2", Fix64::Ln2)
        .Constant("LutInterval", Fix64::LutInterval)
        .Constant("MAX_VALUE", Fix64::MAX_VALUE)
        .Constant("MIN_VALUE", Fix64::MIN_VALUE);
}

// Relies on Fix64 as the component type, which BindFix64 registers beforehand.
void BindVector(Lua::Binder& lua) {
    // New is registered twice, once for three Fix64 components and once through FromFloats. X, Y
    // and Z are bound as fields of a value type, so writing them changes the vector the script
    // holds. Lua tries the left operand's metamethod first, so scaling must be written as vector *
    // factor; with the factor on the left, the call would go to Fix64's own __mul, which expects
    // another Fix64.
    lua.Struct<Fix64Vector3>("Fix64Vector3")
        .Static("New", [](Fix64 x, Fix64 y, Fix64 z) { return Fix64Vector3(x, y, z); })
        .Static("New", &Fix64Vector3::FromFloats)
        .Field("X", &Fix64Vector3::X)
        .Field("Y", &Fix64Vector3::Y)
        .Field("Z", &Fix64Vector3::Z)
        .Method("Normalize", &Fix64Vector3::Normalize)
        .Static("Distance", &Fix64Vector3::Distance)
        .Static("DistanceSquare", &Fix64Vector3::DistanceSquare)
        .Static("RotateY", &Fix64Vector3::RotateY)
        .Method("__add", [](const Fix64Vector3& a, const Fix64Vector3& b) { return a + b; })
        .Method("__sub", [](const Fix64Vector3& a, const Fix64Vector3& b) { return a - b; })
        .Method("__mul", [](const Fix64Vector3& a, Fix64 factor) { return a * factor; })
        .Method("__eq", [](const Fix64Vector3& a, const Fix64Vector3& b) { return a == b; })
        .Constant("Zero", Fix64Vector3::Zero);
}

// Binds two kinds of figures: the fighter's current properties, read through getters, and the
// counters of what it did in the fight, which are read-only fields.
void BindFigures(Lua::Binder& lua) {
    lua.Class<CharacterProperty>("CharacterProperty")
        .Property("Pos", &CharacterProperty::Pos)
        .Property("Hp", &CharacterProperty::Hp)
        .Property("HpMax", &CharacterProperty::HpMax)
        .Property("Power", &CharacterProperty::Power)
        .Property("Atk", &CharacterProperty::Atk)
        .Property("Def", &CharacterProperty::Def)
        .Property("Speed", &CharacterProperty::Speed)
        .Property("Shield", &CharacterProperty::Shield)
        .Property("PShield", &CharacterProperty::PShield)
        .Property("MShield", &CharacterProperty::MShield)
        .Method("Get", [](const CharacterProperty& self, std::size_t kind) {
            // The range check comes before the cast, so a number that names no property never
            // becomes an enum value. PropertyKindCount - 1 is the last kind that is looked up;
            // PropertyKindCount itself and anything above it read as zero instead of reaching past
            // the known kinds.
            return kind < PropertyKindCount ? self.Get(static_cast<CharacterPropertyType>(kind)) : Fix64::Zero;
        });
    // The C++ type is CombatCounters, but scripts know it as CombatStatisticInfo, the same name as
    // the CharacterInfo property that returns it. Renaming the string changes what scripts see,
    // not the C++ side.
    lua.Struct<CombatCounters>("CombatStatisticInfo")
        .ReadOnly("KillCount", &CombatCounters::KillCount)
        .ReadOnly("CritNum", &CombatCounters::CritNum)
        .ReadOnly("DogeCount", &CombatCounters::DogeCount)
        .ReadOnly("AliveTime", &CombatCounters::AliveTime)
        .ReadOnly("Damage", &CombatCounters::Damage)
        .ReadOnly("Hurt", &CombatCounters::Hurt)
        .ReadOnly("CompositeHurt", &CombatCounters::CompositeHurt)
        .ReadOnly("Cure", &CombatCounters::Cure)
        .ReadOnly("ValidCure", &CombatCounters::ValidCure)
        .ReadOnly("ValidShield", &CombatCounters::ValidShield)
        .ReadOnly("ValidBlood", &CombatCounters::ValidBlood)
        .ReadOnly("CompositeCure", &CombatCounters::CompositeCure)
        .ReadOnly("BeCure", &CombatCounters::BeCure)
        .ReadOnly("ControlTime", &CombatCounters::ControlTime)
        .ReadOnly("BeControlTime", &CombatCounters::BeControlTime);
}

/// What a button for an ultimate needs: its id, and when it is ready.
void BindSkills(Lua::Binder& lua) {
    // SkillState is an enum in C++ and is cast to int, so scripts compare it with plain numbers.
    // SetStateSignal hands out the address of the skill's own signal rather than a copy, because a
    // listener added to a copy would not hear the skill.
    lua.Class<SkillInfo>("SkillInfo")
        .Property("SkillId", &SkillInfo::SkillId)
        .Property("SkillPos", &SkillInfo::SkillPos)
        .Property("Times", &SkillInfo::Times)
        .Property("SkillState", [](const SkillInfo& self) { return static_cast<int>(self.SkillState()); })
        .Property("ActiveSkillState", &SkillInfo::ActiveSkillState)
        .Property("SetStateSignal", [](SkillInfo& self) { return &self.SetStateSignal(); });
    lua.Class<SkillStateInfo>("SkillStateInfo")
        .Property("BigSkillInfo", &SkillStateInfo::BigSkillInfo)
        .Method("GetSkill", &SkillStateInfo::GetSkill)
        .Method("GetSkillByPos", &SkillStateInfo::GetSkillByPos);
}

/// A part of a fighter keeps the whole fighter alive.
template <class Part>
std::shared_ptr<Part> PartOf(CharacterInfo& fighter, Part& part) {
    // Uses shared_ptr's aliasing constructor: the result shares the fighter's reference count but
    // points at the part inside it. If a script keeps BaseProperty after the battle has released
    // the fighter, the count is still at least one, and the fighter is destroyed only when the
    // script lets go too. A plain pointer to the part would dangle at that moment.
    return {SharedFrom(&fighter), &part};
}

} // namespace

// The value types come first, then the figures and skills, and the fighter last, since its
// accessors return all of them.
void BindFighters(Lua::Binder& lua) {
    BindFix64(lua);
    BindVector(lua);
    BindFigures(lua);
    BindSkills(lua);
    // BaseProperty, ActualProperty and SkillStateInfo go through PartOf and show the live fighter.
    // Position and CombatStatisticInfo are returned by value, so they are snapshots: a Damage read
    // from a kept copy stays as it was while the fight goes on, and a script must read the
    // property again for the new total. EudType is cast to a plain unsigned number.
    lua.Class<CharacterInfo>("CharacterInfo")
        .Method("GetId", &CharacterInfo::GetId)
        .Method("IsDead", &CharacterInfo::IsDead)
        .Method("IsAreaBoss", &CharacterInfo::IsAreaBoss)
        .Method("IsHaveStateFlag", &CharacterInfo::IsHaveStateFlag)
        .Property("CampId", &CharacterInfo::CampId)
        .Property("TypeId", &CharacterInfo::TypeId)
        .Property("TypeIndex", &CharacterInfo::TypeIndex)
        .Property("Level", &CharacterInfo::Level)
        .Property("JobId", &CharacterInfo::JobId)
        .Property("Sex", &CharacterInfo::Sex)
        .Property("TribeId", &CharacterInfo::TribeId)
        .Property("ArtifactEquipLv", &CharacterInfo::ArtifactEquipLv)
        .Property("InviBloodNum", &CharacterInfo::InviBloodNum)
        .Property("EudType", [](const CharacterInfo& self) { return static_cast<std::uint32_t>(self.EudType()); })
        .Property("Position", [](const CharacterInfo& self) { return self.Position(); })
        .Property("BaseProperty", [](CharacterInfo& self) { return PartOf(self, self.BaseProperty()); })
        .Property("ActualProperty", [](CharacterInfo& self) { return PartOf(self, self.ActualProperty()); })
        .Property("SkillStateInfo", [](CharacterInfo& self) { return PartOf(self, self.SkillStateInfo()); })
        .Property("CombatStatisticInfo",
                  [](const CharacterInfo& self) -> CombatCounters { return self.CombatStatisticInfo(); });
    // Adds SummonID on top of CharacterInfo, which is registered just above and named here as the
    // base.
    lua.Class<UserInfo, CharacterInfo>("UserInfo").Property("SummonID", &UserInfo::SummonID);
}

} // namespace Nimbus
