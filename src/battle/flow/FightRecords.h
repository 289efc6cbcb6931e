/*
 * Plain records that carry a battle's set-up from the network messages to the code that builds
 * fighters. A side groups its fighters by wave, a wave set holds the formation of each wave, and a
 * summon entry wraps a fighter record with its limits. Two tables tie record fields to character
 * attributes, so that code can copy them in a loop instead of naming each one. The lookups go
 * through FindIn, which gives null for a missing key and never inserts.
 */
#pragma once

#include "battle/model/CharacterProperty.h"

#include <map>

namespace battle::protobuff {

// These are the names that protobuf generates for nested messages, CFighterInfo::stWaveOrder being
// an alias of the last part's full name. Declaring them here spares users of this header the
// generated one; code that reads their fields must include it.
class CBattleEnd_stBattleEnd;
class CFighterInfo_stSummonFighterGroupList;
class CFighterInfo_stWaveOrder;
class CFighterInfo_struEudFtGroupInfo;
class CMapCut_stInitRole;

} // namespace battle::protobuff

namespace Vantor {

using BattleEndMessage = battle::protobuff::CBattleEnd_stBattleEnd;
using MapCutMessage = battle::protobuff::CMapCut_stInitRole;
using SideMessage = battle::protobuff::CFighterInfo_struEudFtGroupInfo;
using SummonsMessage = battle::protobuff::CFighterInfo_stSummonFighterGroupList;

/// The value of a key in a map, or null.
auto* FindIn(auto& map, const auto& key) {
    // Searches once and, unlike `operator[]`, adds nothing. The pointer is const when the map is,
    // and with a `std::map` it stays valid while other keys come and go.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

struct FightObjectEudSkillData {
    std::uint32_t Id = 0;
    std::uint32_t Pos = 0;
};

/// One fighter, as the server describes it.
struct FightObjectEudData {
    std::uint32_t Id = 0;
    std::uint32_t Camp = 0;
    // Camp and OwnId are not in the fighter's own message. SetFightObjectData copies them from the
    // side, and in a summon's record the set-up leaves both at 0.
    std::uint32_t OwnId = 0;
    /// The key of its hero row.
    std::uint32_t IdType = 0;
    // AddObjectData files the record under this value, so it must be set before the record is
    // added.
    std::uint32_t WaveIndex = 0;
    std::uint32_t EudType = 0;
    /// The formation slot, from 1; a summon has 0.
    std::uint32_t Pos = 0;
    std::string Name;
    std::uint32_t Level = 0;
    std::uint32_t Power = 0;
    // HP and MaxHp arrive as separate values, so a fighter need not start at full life.
    std::uint32_t HP = 0;
    std::uint32_t MaxHp = 0;
    // Atk, Def and Speed, like HP and MaxHp, are in neither attribute table, so a loop over the
    // tables does not carry them.
    std::uint32_t Atk = 0;
    std::uint32_t Def = 0;
    std::uint32_t CritOdds = 0;
    std::uint32_t AccurateOdds = 0;
    std::uint32_t DodgeOdds = 0;
    std::uint32_t Speed = 0;
    std::uint32_t Reply = 0;
    std::uint32_t MagicHurtLessenOdds = 0;
    std::uint32_t PhysicalHurtLessenOdds = 0;
    std::uint32_t VampireLev = 0;
    // The signed values from here to PvpHurtLess are the ones listed in ExtendedAttributes; the
    // field's type decides which table can hold it.
    std::int32_t Ward = 0;
    std::int32_t PassThrough = 0;
    std::int32_t PhysicalPassThrough = 0;
    std::int32_t MagicPassThrough = 0;
    std::int32_t CritResist = 0;
    std::int32_t CritDamage = 0;
    std::int32_t Block = 0;
    std::int32_t Precise = 0;
    std::int32_t Avoid = 0;
    std::int32_t TreatmentEffect = 0;
    std::int32_t BeTreatmentEffect = 0;
    std::int32_t FlameInjury = 0;
    std::int32_t FlameResistance = 0;
    std::int32_t FrostInjury = 0;
    std::int32_t FrostResistance = 0;
    std::int32_t LightningInjury = 0;
    std::int32_t LightningResistance = 0;
    std::int32_t ToxicityInjury = 0;
    std::int32_t ToxicityResistance = 0;
    std::int32_t HolyInjury = 0;
    std::int32_t HolyResistance = 0;
    std::int32_t ShadowInjury = 0;
    std::int32_t ShadowResistance = 0;
    std::int32_t PveHurtAdd = 0;
    std::int32_t PveHurtLess = 0;
    std::int32_t PvpHurtAdd = 0;
    std::int32_t PvpHurtLess = 0;
    std::int32_t BigSkillTimes = 0;
    // Keeps the message's order and any duplicates. Filled through AddMagic, it holds no entry
    // with Id 0.
    std::vector<FightObjectEudSkillData> Magics;
    std::int32_t ArtifactEquipLv = 0;

    /// Skill 0 is ignored.
    void AddMagic(std::uint32_t id, std::uint32_t pos);
    const std::vector<FightObjectEudSkillData>& GetMagics() const { return Magics; }
};

/// A field of the record that becomes an attribute of the fighter as it is.
template <class Number>
struct RecordedAttribute {
    // Spelled like the record field, which can differ from the attribute: Reply feeds HpReplay.
    const char* name;
    // A pointer to member, read as `data.*field`, so one row serves every fighter.
    Number FightObjectEudData::* field;
    CharacterPropertyType kind;
};

/// Both are in the order in which a fighter receives them.
inline constexpr RecordedAttribute<std::uint32_t> BasicAttributes[] = {
    {"AccurateOdds", &FightObjectEudData::AccurateOdds, CharacterPropertyType::AccurateOdds},
    {"DodgeOdds", &FightObjectEudData::DodgeOdds, CharacterPropertyType::DodgeOdds},
    {"CritOdds", &FightObjectEudData::CritOdds, CharacterPropertyType::CritOdds},
    {"PhysicalHurtLessenOdds", &FightObjectEudData::PhysicalHurtLessenOdds,
     CharacterPropertyType::PhysicalHurtLessenOdds},
    {"MagicHurtLessenOdds", &FightObjectEudData::MagicHurtLessenOdds, CharacterPropertyType::MagicHurtLessenOdds},
    {"VampireLev", &FightObjectEudData::VampireLev, CharacterPropertyType::VampireLev},
    {"Reply", &FightObjectEudData::Reply, CharacterPropertyType::HpReplay},
};
// A new row also needs its line in ReadExtendedAttributes, or the attribute stays at 0 for every
// fighter. Its place in the table counts, since it sets when the fighter receives the value.
inline constexpr RecordedAttribute<std::int32_t> ExtendedAttributes[] = {
    {"Ward", &FightObjectEudData::Ward, CharacterPropertyType::Ward},
    {"PassThrough", &FightObjectEudData::PassThrough, CharacterPropertyType::PassThrough},
    {"PhysicalPassThrough", &FightObjectEudData::PhysicalPassThrough, CharacterPropertyType::PhysicalPassThrough},
    {"MagicPassThrough", &FightObjectEudData::MagicPassThrough, CharacterPropertyType::MagicPassThrough},
    {"CritResist", &FightObjectEudData::CritResist, CharacterPropertyType::CritResist},
    {"CritDamage", &FightObjectEudData::CritDamage, CharacterPropertyType::CritDamage},
    {"Block", &FightObjectEudData::Block, CharacterPropertyType::Block},
    {"Precise", &FightObjectEudData::Precise, CharacterPropertyType::Precise},
    {"Avoid", &FightObjectEudData::Avoid, CharacterPropertyType::Avoid},
    {"TreatmentEffect", &FightObjectEudData::TreatmentEffect, CharacterPropertyType::TreatmentEffect},
    {"BeTreatmentEffect", &FightObjectEudData::BeTreatmentEffect, CharacterPropertyType::BeTreatmentEffect},
    {"FlameInjury", &FightObjectEudData::FlameInjury, CharacterPropertyType::FlameInjury},
    {"FlameResistance", &FightObjectEudData::FlameResistance, CharacterPropertyType::FlameResistance},
    {"FrostInjury", &FightObjectEudData::FrostInjury, CharacterPropertyType::FrostInjury},
    {"FrostResistance", &FightObjectEudData::FrostResistance, CharacterPropertyType::FrostResistance},
    {"LightningInjury", &FightObjectEudData::LightningInjury, CharacterPropertyType::LightningInjury},
    {"LightningResistance", &FightObjectEudData::LightningResistance, CharacterPropertyType::LightningResistance},
    {"ToxicityInjury", &FightObjectEudData::ToxicityInjury, CharacterPropertyType::ToxicityInjury},
    {"ToxicityResistance", &FightObjectEudData::ToxicityResistance, CharacterPropertyType::ToxicityResistance},
    {"HolyInjury", &FightObjectEudData::HolyInjury, CharacterPropertyType::HolyInjury},
    {"HolyResistance", &FightObjectEudData::HolyResistance, CharacterPropertyType::HolyResistance},
    {"ShadowInjury", &FightObjectEudData::ShadowInjury, CharacterPropertyType::ShadowInjury},
    {"ShadowResistance", &FightObjectEudData::ShadowResistance, CharacterPropertyType::ShadowResistance},
    {"PveHurtAdd", &FightObjectEudData::PveHurtAdd, CharacterPropertyType::PveHurtAdd},
    {"PveHurtLess", &FightObjectEudData::PveHurtLess, CharacterPropertyType::PveHurtLess},
    {"PvpHurtAdd", &FightObjectEudData::PvpHurtAdd, CharacterPropertyType::PvpHurtAdd},
    {"PvpHurtLess", &FightObjectEudData::PvpHurtLess, CharacterPropertyType::PvpHurtLess},
};

using FighterRecords = std::vector<FightObjectEudData>;

/// One side of one battle.
class FightObjectData {
public:
    // The number the message states, not a count of the waves that have fighters in this object.
    std::uint32_t WaveCount = 0;
    std::uint32_t Camp = 0;
    /// The side's group id; on the player's side, the player's id.
    std::uint32_t OwnId = 0;

    // Stores a copy, so later changes to `data` are not seen. Records of waves 1, 2 and 1 give
    // wave 1 two fighters and wave 2 one.
    void AddObjectData(const FightObjectEudData& data) { m_objectDatas[data.WaveIndex].push_back(data); }
    /// In arrival order; null for a wave without fighters.
    const FighterRecords* GetObjectDatas(std::uint32_t waveIndex) const { return FindIn(m_objectDatas, waveIndex); }
    // Drops the fighters only; WaveCount, Camp and OwnId stay.
    void Clear() { m_objectDatas.clear(); }

private:
    // A wave appears with its first fighter, which is why a lookup never finds an empty list.
    std::map<std::uint32_t, FighterRecords> m_objectDatas;
};

/// What one fighter summons when a skill asks for the group.
struct FightSummonObjectEudData {
    /// The summoner.
    std::uint32_t IDRole = 0;
    // The model's key for the entry. Several entries may share it, and they are then told apart by
    // their slot.
    std::uint32_t IDGroup = 0;
    // A fraction: the message counts in thousandths, so 250 is stored as 0.25.
    Fix64 HurtAdd;
    /// At the limit, a new summon replaces the one closest to its end.
    std::uint32_t LimitNum = 0;
    // Not part of the message; the set-up leaves it at 0.
    std::uint32_t CurNum = 0;
    /// With 1 it dies with its summoner.
    std::uint32_t SurviveType = 0;
    /// Milliseconds; 0 is for ever.
    std::uint32_t SurviveTime = 0;
    // The set-up takes IDRole from the Id in here, so after it the two are equal.
    FightObjectEudData ObjectData;
};

/// One recorded start of an ultimate.
struct BigSkillActiveInfo {
    /// The fighter.
    std::uint32_t ID = 0;
    std::uint32_t SkillId = 0;
    // Counted per battle by the model's grouping: the record does not say which battle it belongs
    // to, the model's key does.
    std::uint32_t Frame = 0;
};

// Filled from a status entry of the map message: ID is the status type and WinNum its first
// parameter.
struct FightBuffCard {
    std::uint32_t ID = 0;
    /// Scales the card's effects.
    std::uint32_t WinNum = 0;
};

// What one wave order says, without the wave index, which is the key in FightWaveData.
struct FightFormationData {
    /// A formation group.
    std::uint32_t Formation = 0;
    std::vector<std::uint32_t> HaloList;
};

/// The formations of one side, by wave.
class FightWaveData {
public:
    /// A wave keeps its first formation.
    void AddFormation(const battle::protobuff::CFighterInfo_stWaveOrder& order);
    // The pointer leads into this object, so it ends with it. Null means that no order came for
    // the wave.
    const FightFormationData* GetFormation(std::uint32_t waveIndex) const { return FindIn(m_formation, waveIndex); }

private:
    // By wave index. Entries are added but never replaced.
    std::map<std::uint32_t, FightFormationData> m_formation;
};

} // namespace Vantor
