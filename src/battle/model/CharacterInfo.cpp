/*
 * Holds the state that fighters and bullets have in common and the rules for changing it. Changes
 * of life and power are passed on to delegates, while state flags, immunities and skill bans are
 * counted here, so that an effect lasts until its last source is gone. CompareTo gives the order
 * by type and id that the sorted containers and target queries rely on. Reset readies an object
 * for reuse and Unlink cuts it loose at the end; both go through DropServices, which releases
 * services and skills in a fixed order.
 */
#include "battle/model/CharacterInfo.h"

#include "base/Numbers.h"
#include "battle/buffs/BuffStateInfo.h"
#include "battle/buffs/CorrectStateInfo.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/FightModes.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/ISkillController.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/ModelTables.h"

#include <algorithm>

namespace Vantor {

namespace {

/// Model offsets enter the battle as whole thousandths.
Fix64Vector3 ToThousandths(const ConfigVector3& offset) {
    // For example, 1.2347 becomes 1234 and then 1.234; the division is done in fixed point, so no
    // float remainder gets into the battle.
    const auto convert = [](float value) { return Fix64(Truncate(value * 1000.0f)) / Fix64::Thousand; };
    return {convert(offset.x), convert(offset.y), convert(offset.z)};
}

// A key listed twice counts twice, so the removal must be given the same list as the addition.
template <class Key>
void AddCounts(BattleSortedDictionary<Key, std::uint32_t>& counts, std::span<const std::int32_t> keys) {
    for (const std::int32_t key : keys) {
        ++counts.GetOrAdd(static_cast<Key>(key));
    }
}

template <class Key>
void RemoveCounts(BattleSortedDictionary<Key, std::uint32_t>& counts, std::span<const std::int32_t> keys) {
    for (const std::int32_t key : keys) {
        std::uint32_t* count = counts.TryGetValue(static_cast<Key>(key));
        // The entry goes with its last source, so a key that is present has a count of at least 1.
        // Keys that were not added are passed over.
        if (count && --*count == 0) {
            counts.Remove(static_cast<Key>(key));
        }
    }
}

/// Unlike the others, these counts keep their key at 0.
void LowerCount(CharacterInfo::Counts& counts, std::uint32_t key) {
    if (std::uint32_t* count = counts.TryGetValue(key)) {
        --*count;
    }
}

bool HasCount(const CharacterInfo::Counts& counts, std::uint32_t key) {
    const std::uint32_t* count = counts.TryGetValue(key);
    // Keys stay behind at 0, so finding one is not enough and the value must be tested too.
    return count && *count != 0;
}

std::optional<std::vector<std::uint8_t>> ParseSigns(std::string_view alternative) {
    std::vector<std::uint8_t> signs;
    for (const std::string_view piece : Split(alternative, '&')) {
        const auto sign = ParseNumber<std::uint8_t>(piece);
        if (!sign) {
            // One unreadable piece voids the whole alternative. Dropping just that piece would
            // leave fewer signs to match, and the ban would hit more skills than it names.
            return std::nullopt;
        }
        signs.push_back(*sign);
    }
    return signs;
}

// An exact row wins; otherwise the last row below the difference applies, which needs the list in
// ascending order. With rows 5 → 1100 and 10 → 1200, a difference of 7 gives 1100, 12 gives 1200,
// and 3 gives the neutral 1000.
std::uint32_t LevelCorrection(std::uint32_t difference) {
    const auto& table = DBConfigManager::Instance().cfgLevelCorrectMgr();
    if (const CfgLevelCorrect* row = table.GetConfig(difference)) {
        return row->correct;
    }
    std::uint32_t correct = 1000;
    for (const CfgLevelCorrect* row : table.GetList()) {
        if (row->level_difference >= difference) {
            break;
        }
        correct = row->correct;
    }
    return correct;
}

} // namespace

// Equality is by type and id, not by address. `a` must not be null.
bool SameBattleObject::operator()(const CharacterInfo* a, const CharacterInfo* b) const {
    return a->CompareTo(b) == 0;
}

CharacterInfo::CharacterInfo(std::uint32_t id, SpatialObjType objType)
    : SpaceObject(id, objType),
      m_baseProperty(*this),
      m_actualProperty(*this),
      m_combatStatisticInfo(*this),
      m_correctStateInfo(std::make_unique<Vantor::CorrectStateInfo>()) {}

// Defined here because the types behind the owning pointers are complete in this file.
CharacterInfo::~CharacterInfo() = default;

UserInfo* CharacterInfo::AsUser() {
    return ObjType() == SpatialObjType::kUser ? static_cast<UserInfo*>(this) : nullptr;
}

BulletInfo* CharacterInfo::AsBullet() {
    // The cast rests on the type tag alone, which BulletInfo's constructor sets to kBullet.
    return ObjType() == SpatialObjType::kBullet ? static_cast<BulletInfo*>(this) : nullptr;
}

void CharacterInfo::SetTypeId(std::uint32_t typeId) {
    m_typeId = typeId;
    auto& tables = DBConfigManager::Instance();
    const CfgHeroBase* hero = tables.cfgHeroBaseMgr().GetConfig(typeId);
    // The offsets come by way of the hero row's `lookface`. If either row is missing, the type id
    // is still set and the offsets keep their former values.
    if (const CfgModelFace* face =
            hero ? tables.cfgModelFaceMgr().GetConfig(static_cast<int>(hero->lookface)) : nullptr) {
        m_chestOffset = ToThousandths(face->chestOffset);
        m_headOffset = ToThousandths(face->headCenterOffset);
    }
}

void CharacterInfo::SetSkillController(std::unique_ptr<ISkillController> controller) {
    m_skillController = std::move(controller);
}

std::uint32_t CharacterInfo::FightMode() const {
    // Without a scene context, as after Reset or Unlink, the mode reads as 0.
    return m_sceneContextInfo ? m_sceneContextInfo->FightMode() : 0;
}

// Replaces and destroys an existing buff state, so references to the old one end here. The buff
// system is passed on as it is now and has to be set beforehand.
BuffStateInfo& CharacterInfo::MakeBuffState() {
    m_buffStateInfo = std::make_unique<Vantor::BuffStateInfo>(m_buffSystem);
    return *m_buffStateInfo;
}

void CharacterInfo::SetHp(CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit, bool showFlowText,
                          bool skillDamage, bool bearChangeDamageBuff) {
    // Nothing is changed here; the delegate does the work. DropServices clears it, so it must be
    // assigned again before a reused object can take damage.
    m_hpChangeDel(*this, sender, opType, tVal, bCrit, showFlowText, skillDamage, bearChangeDamageBuff);
}

void CharacterInfo::SetPower(Operate_Type opType, Fix64 tVal, std::uint8_t valType) {
    m_powerChangeDel(*this, opType, tVal, valType);
}

// Counts belong to the mask as a whole, so a removal must use the mask that was added. After two
// additions of mask 4, the first removal leaves the bit set and returns false; the second clears
// it and returns true. Other operations change nothing and return true.
bool CharacterInfo::SetStateFlag(Operate_Type opType, std::int32_t mask) {
    if (opType == OT_AddBit) {
        m_stateFlag |= mask;
        ++m_stateTimes.GetOrAdd(mask);
    } else if (opType == OT_RemoveBit) {
        std::int32_t& count = m_stateTimes.GetOrAdd(mask);
        // A removal without an addition stays at 0 and still clears the bits.
        count = std::max(count - 1, 0);
        if (count > 0) {
            return false;
        }
        m_stateFlag &= ~mask;
    }
    return true;
}

void CharacterInfo::AddImmuneBadBuff(std::span<const std::int32_t> camps) {
    AddCounts(m_immuneBadBuff, camps);
}

void CharacterInfo::RemoveImmuneBadBuff(std::span<const std::int32_t> camps) {
    RemoveCounts(m_immuneBadBuff, camps);
}

void CharacterInfo::AddImmuneSignBuff(std::span<const std::int32_t> signs) {
    AddCounts(m_immuneSignBuff, signs);
}

void CharacterInfo::RemoveImmuneSignBuff(std::span<const std::int32_t> signs) {
    RemoveCounts(m_immuneSignBuff, signs);
}

void CharacterInfo::AddIgnoreImmuneSignBuff(std::span<const std::int32_t> signs) {
    AddCounts(m_ignoreImmuneSignBuff, signs);
}

void CharacterInfo::RemoveIgnoreImmuneSignBuff(std::span<const std::int32_t> signs) {
    RemoveCounts(m_ignoreImmuneSignBuff, signs);
}

void CharacterInfo::AddImmuneSignHitstate(std::span<const std::int32_t> signs) {
    AddCounts(m_immuneSignHitState, signs);
}

void CharacterInfo::RemoveImmuneSignHitstate(std::span<const std::int32_t> signs) {
    RemoveCounts(m_immuneSignHitState, signs);
}

void CharacterInfo::RemoveImmuneBuffSort(std::uint32_t sort) {
    LowerCount(m_immuneBuffSorts, sort);
}

bool CharacterInfo::HaveImmuneBuffSort(std::uint32_t sort) const {
    return HasCount(m_immuneBuffSorts, sort);
}

void CharacterInfo::RemoveImmuneBuffGroup(std::uint32_t group) {
    LowerCount(m_immuneBuffGroups, group);
}

bool CharacterInfo::HaveImmuneBuffGroup(std::uint32_t group) const {
    return HasCount(m_immuneBuffGroups, group);
}

// The text itself is the key. In "1&2|5", '|' separates alternatives and '&' joins signs that must
// occur together, so it bans skills carrying both 1 and 2, or 5.
void CharacterInfo::AddBanSkills(std::string_view banSkillStr) {
    // Entries outlive their count, so a ban that returns is not parsed again.
    if (BanSkill* known = m_banSkills.TryGetValue(banSkillStr)) {
        ++known->Count;
        return;
    }
    BanSkill ban{.Count = 1};
    for (const std::string_view alternative : Split(banSkillStr, '|')) {
        if (auto signs = ParseSigns(alternative)) {
            ban.Skills.push_back(std::move(*signs));
        } else {
            // A bad alternative is logged and left out, while the others of the same text still
            // apply.
            LogSystem::Error("Skill ban \"{0}\": \"{1}\" is no list of signs", banSkillStr, alternative);
        }
    }
    m_banSkills.Add(std::string(banSkillStr), std::move(ban));
}

void CharacterInfo::RemoveBanSkills(std::string_view key) {
    if (BanSkill* ban = m_banSkills.TryGetValue(key)) {
        // Held at 0 so that a surplus removal does not swallow a later addition.
        ban->Count = std::max(ban->Count - 1, 0);
    }
}

bool CharacterInfo::IsBanSkill(const SkillInfo& skillInfo) const {
    const auto carries = [&](std::uint8_t sign) { return std::ranges::count(skillInfo.Signs(), sign) > 0; };
    const auto matches = [&](const std::vector<std::uint8_t>& signs) { return std::ranges::all_of(signs, carries); };
    return std::ranges::any_of(m_banSkills.GetTempList(), [&](const BanSkill& ban) {
        // Lapsed bans are still in the dictionary, hence the test of Count.
        return ban.Count > 0 && std::ranges::any_of(ban.Skills, matches);
    });
}

// True if this fighter's tribe restrains `tribeId`. For tribe 3 the table gives 6, so a fighter of
// tribe 6 gets true; 1 and 2 restrain each other. Tribe 0 wraps to a huge index and fails the size
// test, as does 7.
bool CharacterInfo::IsRestraintTribe(std::uint32_t tribeId) const {
    static constexpr std::uint32_t RestrainedBy[] = {2, 1, 6, 5, 3, 4};
    return tribeId - 1 < std::size(RestrainedBy) && RestrainedBy[tribeId - 1] == m_tribeId;
}

Fix64 CharacterInfo::GetLvDamageCorrect(const CharacterInfo& target) const {
    // Returning early for a lower level also keeps the unsigned difference from wrapping. Equal
    // levels do go to the table, with a difference of 0.
    if (m_level < target.m_level || FightModes::IsLevelFree(FightMode())) {
        return Fix64::One;
    }
    // The table holds thousandths, so 1100 becomes a factor of 1.1.
    return Fix64(LevelCorrection(m_level - target.m_level)) / Fix64::Thousand;
}

// Negative when this object comes first: type decides, then id. Null yields 0, the same as an
// equal object.
std::int32_t CharacterInfo::CompareTo(const CharacterInfo* other) const {
    if (!other) {
        return 0;
    }
    if (ObjType() != other->ObjType()) {
        return static_cast<std::int32_t>(ObjType()) - static_cast<std::int32_t>(other->ObjType());
    }
    // The subtraction wraps, so ids more than half the range apart compare in reverse: 1 against
    // 4294967295 gives 2 and sorts after it.
    return static_cast<std::int32_t>(GetId() - other->GetId());
}

void CharacterInfo::Reset() {
    SpaceObject::Reset();
    ResetImitate();
    DropServices();
    // DropServices has removed the property listeners by now, so setting the values back does not
    // notify them.
    m_baseProperty.Reset();
    m_actualProperty.Reset();
    m_combatStatisticInfo.Reset();
    m_bigSkillTimes = 0;
    m_bloodSuckNum = Fix64::Zero;
    m_scale = Fix64::One;
    m_chestOffset = m_headOffset = Fix64Vector3::Zero;
    m_inviBloodNum = 1;
}

// Clears death, flags, immunities, buffs and bans but leaves properties, services, scale and
// offsets alone; Reset adds those.
void CharacterInfo::ResetImitate() {
    m_dead = false;
    m_stateFlag = 0;
    m_stateTimes.Clear();
    m_immuneBuffSorts.Clear();
    m_immuneBuffGroups.Clear();
    m_immuneBadBuff.Clear();
    m_immuneSignBuff.Clear();
    m_ignoreImmuneSignBuff.Clear();
    m_immuneSignHitState.Clear();
    if (m_buffStateInfo) {
        m_buffStateInfo->Reset();
    }
    m_banSkills.Clear();
    m_ignoreDef = m_ignorePhysicalHurtLessenOdds = m_ignoreMagicHurtLessenOdds = Fix64::Zero;
    m_critNum = 0;
}

void CharacterInfo::Unlink() {
    // Not reset but dropped: the buff engine, whose pools a reset fills, may be gone already.
    m_buffStateInfo.reset();
    DropServices();
    m_showActionManager = nullptr;
    m_impactInfo = {};
    // This and the lines below cut pointers and callbacks that lead to other objects, while plain
    // values stay as they are.
    m_combatStatisticInfo.Murderer = nullptr;
    m_combatStatisticInfo.RemoveAllListeners();
    MovementStateInfo().SetSortLinkTarget(nullptr);
    MovementStateInfo().WalkFun = nullptr;
}

void CharacterInfo::DropServices() {
    // Fetched first, because the context is cleared below and the skills go back to its pool in
    // the last step. Without a context the pool is null.
    SkillInfoManage* const skillPool = m_sceneContextInfo ? &m_sceneContextInfo->SkillPool() : nullptr;
    m_baseProperty.RemoveAllListeners();
    m_actualProperty.RemoveAllListeners();
    m_sceneContextInfo = nullptr;
    m_hpChangeDel = nullptr;
    m_powerChangeDel = nullptr;
    m_syncTimeUtils = nullptr;
    m_randomHelper = nullptr;
    m_buffSystem = nullptr;
    m_passiveSkill = nullptr;
    m_skillController.reset();
    // Corrections hold their skills, which the pool takes only once they are free.
    m_correctStateInfo->Reset();
    m_skillStateInfo.Reset(skillPool);
}

} // namespace Vantor
