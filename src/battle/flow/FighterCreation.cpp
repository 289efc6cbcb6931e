/*
 * Creates the fighters of one wave and, when a side's flag asks for it, a camp fighter that has
 * the average attributes of that side. CreateFightObjects takes the attackers and then the
 * defenders; the chosen records go through CreateSingleObject, which checks a record, fills a new
 * fighter and announces it. Init must have run first, as the display data it loads is handed to
 * each new fighter. The camp fighter comes after the others of its side, since it is computed from
 * them.
 */
#include "battle/flow/FightManage.h"

#include "battle/buffs/BuffSystem.h"
#include "battle/flow/NumberList.h"
#include "battle/model/MoveHelper.h"
#include "battle/skills/SkillController.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/BuffTables.h"

namespace Vantor {

namespace {

using Kind = CharacterPropertyType;

/// The same for every fighter.
constexpr Fix64 BaseMoveSpeed = Fix64(5) / Fix64::Thousand;
constexpr Fix64 BaseCritDamage{2000};

constexpr Fix64 SummonDistance{2};
constexpr std::uint8_t InFront = 2;
constexpr std::size_t ImitateSideSize = 3;

template <class T>
T TakeRandom(std::vector<T>& items, BattleRandomHelper& random) {
    // Draws without putting back: index 1 of {1, 2, 4} returns 2 and leaves {1, 4}. The list must
    // not be empty, and the item is moved out before the erase, which invalidates the iterator.
    const auto chosen = items.begin() + random.NextIndex(items.size());
    T item = std::move(*chosen);
    items.erase(chosen);
    return item;
}

void SetBaseAttributes(CharacterProperty& base, const FightObjectEudData& data) {
    base.SetAtk(OT_Absolute, Fix64(data.Atk));
    base.SetDef(OT_Absolute, Fix64(data.Def));
    base.SetSpeed(OT_Absolute, Fix64(data.Speed));
    base.SetPower(OT_Absolute, Fix64(data.Power), 0);
    base.SetHpMax(OT_Absolute, Fix64(data.MaxHp));
    base.SetHp(OT_Absolute, Fix64(data.HP), 0, nullptr);
    // The tables pair an attribute with its field in the record, so a new row is copied here and
    // averaged for the camp without further code.
    for (const auto& attribute : BasicAttributes) {
        base.Set(attribute.kind, OT_Absolute, Fix64(data.*attribute.field));
    }
    base.SetMoveSpeed(OT_Absolute, BaseMoveSpeed);
    base.SetCritDamageOdds(OT_Absolute, BaseCritDamage);
    for (const auto& attribute : ExtendedAttributes) {
        base.Set(attribute.kind, OT_Absolute, Fix64(data.*attribute.field));
    }
}

// Divides by the number of fighters, so the camp must not be empty; CreateNpcObject returns early
// in that case. It reads base attributes, so attacks of 100, 200 and 300 average 200 whatever has
// changed in the actual ones.
void SetAverageAttributes(CharacterProperty& base, const UserList& camp) {
    const auto average = [&](Kind kind) {
        Fix64 sum;
        for (const UserInfo* fighter : camp) {
            sum += fighter->BaseProperty().Get(kind);
        }
        return sum / Fix64(camp.size());
    };
    base.SetAtk(OT_Absolute, average(Kind::Atk));
    base.SetDef(OT_Absolute, average(Kind::Def));
    base.SetPower(OT_Absolute, average(Kind::Power), 0);
    base.SetHpMax(OT_Absolute, average(Kind::BloodMax));
    base.SetHp(OT_Absolute, average(Kind::Blood), 0, nullptr);
    for (const auto& attribute : BasicAttributes) {
        base.Set(attribute.kind, OT_Absolute, average(attribute.kind));
    }
    base.SetCritDamageOdds(OT_Absolute, average(Kind::CritDamageOdds));
    for (const auto& attribute : ExtendedAttributes) {
        base.Set(attribute.kind, OT_Absolute, average(attribute.kind));
    }
}

void SetHeroTraits(UserInfo& user, const CfgHeroBase& hero) {
    user.SetTypeIndex(hero.hero_index);
    user.SetJobId(hero.job);
    user.SetSex(hero.sex);
    user.SetTribeId(hero.tribe);
    user.SetScale(Fix64::FromFloat(hero.scale));
}

} // namespace

void FightCharacterManage::Init() {
    m_skillDisplayInfo = DBConfigManager::Instance().BattleDisPlayData();
}

void FightCharacterManage::Reset() {
    m_atkNpc = nullptr;
    m_defNpc = nullptr;
    m_correctShares.clear();
}

void FightCharacterManage::CreateFightObjects(std::uint32_t curBattleTimes, std::uint32_t waveIndex) {
    const FightManage::Busy busy(m_fightManage);
    // Cleared for each wave, since a flag left from an earlier one would make CreateFightObject
    // build a camp fighter again.
    m_haveAtkNpc = false;
    m_haveDefNpc = false;
    bool haveBoss = false;
    CreateFightObject(curBattleTimes, waveIndex, true, haveBoss);
    CreateFightObject(curBattleTimes, waveIndex, false, haveBoss);
    // Known only after both sides, as a boss on either one sets the flag.
    m_fightManage.ContextInfo().SetMarkPos(haveBoss);
    ShareCorrections();
}

void FightCharacterManage::CreateFightObject(std::uint32_t curBattleTimes, std::uint32_t waveIndex, bool atk,
                                             bool& haveBoss) {
    const FightManage::Busy busy(m_fightManage);
    const FightModel& model = m_fightManage.FightModel();
    const std::uint32_t mode = model.BattleMode;
    const std::int32_t camp = atk ? FightCamp::Atk : FightCamp::Def;
    // At frame 0 of this mode the defenders take the attackers' positions too. Place flips Z for
    // the attackers only, so the two sides then mirror each other.
    const bool isFirstImitateRound = mode == FightModes::Imitate && m_fightManage.SyncTimeUtils().Frame() == 0;

    // Copies, since a listener may change the model.
    const auto positions = m_fightManage.FormationManage().BattlePosOf(isFirstImitateRound ? FightCamp::Atk : camp);
    const FightFormationData* formation = model.GetFormation(curBattleTimes, camp, waveIndex);
    const auto halos = formation ? formation->HaloList : std::vector<std::uint32_t>();
    // A missing side or wave ends as an empty list: no record is turned into a fighter, but the
    // step for the camp fighters still runs.
    const FightObjectData* side = model.GetBattleData(curBattleTimes, camp);
    const FighterRecords* wave = side ? side->GetObjectDatas(waveIndex) : nullptr;
    FighterRecords records = wave ? *wave : FighterRecords();

    if (FightModes::IsImitate(mode) && !atk) {
        // Must hold at least ImitateSideSize slots, since one is taken for each defender and
        // TakeRandom needs a list that is not empty.
        auto slots = mode == FightModes::WideImitate ? std::vector{1u, 2u, 4u} : std::vector{1u, 2u, 3u, 4u};
        for (std::size_t i = 0; i < ImitateSideSize && !records.empty(); ++i) {
            // Record and slot come from the same random helper, so swapping these two draws would
            // change who is chosen and where for the same random sequence.
            const FightObjectEudData record = TakeRandom(records, m_fightManage.RandomHelper());
            const std::uint32_t slot = TakeRandom(slots, m_fightManage.RandomHelper());
            CreateSingleObject(nullptr, record, atk, 0, positions, slot, halos, haveBoss);
        }
    } else {
        // Only ever shortens: without the size test, resize would pad a smaller side with default
        // records.
        if (FightModes::IsImitate(mode) && records.size() > ImitateSideSize) {
            records.resize(ImitateSideSize);
        }
        for (const FightObjectEudData& record : records) {
            CreateSingleObject(nullptr, record, atk, 0, positions, 0, halos, haveBoss);
        }
    }

    // After each side, so the attackers' camp fighter is made, and shares its corrections, twice.
    if (m_haveAtkNpc) {
        m_atkNpc = CreateNpcObject(true);
    }
    if (m_haveDefNpc) {
        m_defNpc = CreateNpcObject(false);
    }
}

// Returns null for a record it refuses. Both checks come before CreateUser, so a refused record
// leaves no fighter behind.
UserInfo* FightCharacterManage::CreateSingleObject(CharacterInfo* target, const FightObjectEudData& eudData, bool atk,
                                                   std::uint32_t summonId, std::span<const Fix64Vector3> battlePosList,
                                                   std::uint32_t imitatePos, std::span<const std::uint32_t> haloList,
                                                   bool& haveBoss) {
    const CfgHeroBase* hero = DBConfigManager::Instance().cfgHeroBaseMgr().GetConfig(eudData.IdType);
    if (!hero) {
        LogSystem::Error("CfgEudemonBase can not find id:{0}", eudData.IdType);
        return nullptr;
    }
    const bool isImitate = FightModes::IsImitate(m_fightManage.BattleMode());
    const std::uint32_t slot = isImitate && !atk ? imitatePos : eudData.Pos;
    // Slots count from 1. Slot 0 is for a summoned fighter, which Place puts near the target, so
    // it needs one. With 5 positions, slot 5 fits and 6 is refused.
    if (slot > battlePosList.size() || (slot == 0 && !target)) {
        LogSystem::Error("fighter {0} has slot {1}, which the formation lacks", eudData.Id, slot);
        return nullptr;
    }
    const auto kind = static_cast<EudType>(eudData.EudType);
    haveBoss |= kind == EudType::BigBoss;

    UserInfo& user = m_fightManage.ContextInfo().CreateUser(eudData.Id, kind, static_cast<std::int32_t>(eudData.Camp),
                                                            eudData.IdType, eudData.Level, summonId);
    user.SetHeroTags(ReadNumberList<std::uint32_t>(hero->hero_tag, "CfgHeroBase.hero_tag", hero->id));
    user.SetArtifactEquipLv(eudData.ArtifactEquipLv);
    PrepareSkills(user);
    for (const FightObjectEudSkillData& skill : eudData.GetMagics()) {
        GiveSkill(user, skill.Id, skill.Pos, 0);
    }
    // Has to precede AddHalos, which uses the fighter's buff system.
    AttachServices(user);

    user.BaseProperty().SetPos(slot);
    user.BaseProperty().SetInvincible(false);
    SetBaseAttributes(user.BaseProperty(), eudData);
    // Copies the finished base attributes, slot included. What is set later must go to both, as
    // with the invincible attackers below.
    user.BaseProperty().Clone(user.ActualProperty());
    if (isImitate && atk) {
        user.BaseProperty().SetInvincible(true);
        user.ActualProperty().SetInvincible(true);
    }
    user.ReSetSpeed();
    Place(user, target, atk, battlePosList);
    SetHeroTraits(user, *hero);
    if (m_fightManage.BattleMode() == FightModes::AutoPlay) {
        user.SetBigSkillTimes(eudData.BigSkillTimes);
    }

    RegistSingleObjectListener(user);
    GiveCardSkills(user, atk);
    // Sent when the fighter has its place, traits and skills, but before the halos, so listeners
    // know it before its first halo buff.
    m_fightManage.FightSignal().createFightCharacter().Dispatch(&user, eudData, *hero);
    AddHalos(user, haloList);
    return &user;
}

UserInfo* FightCharacterManage::CreateNpcObject(bool Isatk) {
    const std::int32_t camp = Isatk ? FightCamp::Atk : FightCamp::Def;
    const UserList& fighters = m_fightManage.Users().CampUsers(camp);
    if (fighters.empty()) {
        return nullptr;
    }
    UserInfo& npc = m_fightManage.ContextInfo().CreateCampUser(camp);
    SetAverageAttributes(npc.BaseProperty(), fighters);
    npc.BaseProperty().Clone(npc.ActualProperty());
    npc.ReSetSpeed();
    PrepareSkills(npc);
    GiveNpcCardSkills(npc, Isatk);
    AttachServices(npc);
    return &npc;
}

void FightCharacterManage::PrepareSkills(UserInfo& user) {
    user.AiStateInfo().SetAiLogic(CommonMeleeAiLogic);
    user.SetSkillController(std::make_unique<SkillController>(user, m_fightManage));
    user.SkillStateInfo().SetDymaicData(m_skillDisplayInfo);
}

void FightCharacterManage::AttachServices(UserInfo& user) {
    user.SetSyncTimeUtils(&m_fightManage.SyncTimeUtils());
    user.SetRandomHelper(&m_fightManage.RandomHelper());
    user.SetBuffSystem(&m_fightManage.BuffSystem());
    user.SetShowActionManager(&m_fightManage.ShowActionManager());
}

void FightCharacterManage::Place(UserInfo& user, const CharacterInfo* summoner, bool atk,
                                 std::span<const Fix64Vector3> battlePosList) {
    const std::uint32_t slot = user.BaseProperty().Pos();
    Fix64Vector3 position;
    Fix64Vector3 facing;
    if (slot == 0) {
        // The summoner is not null here, as CreateSingleObject refuses slot 0 without one.
        const Fix64 distance = summoner->IsBigBoss() ? ArenaBounds::BossInterval : SummonDistance;
        position = MoveHelper::GetVacancyPosition(user, *summoner, distance, distance, InFront, false, true);
        facing = summoner->Position() - position;
    } else if (atk) {
        position = battlePosList[slot - 1];
        // The formation's Z is used as it is for the defenders and mirrored for the attackers: a Z
        // of -6 puts an attacker at 6, looking towards negative Z.
        position.Z = -position.Z;
        facing.Z = Fix64::MinusOne;
    } else if (FightModes::IsImitate(m_fightManage.BattleMode())) {
        position = battlePosList[slot - 1];
        facing = Fix64Vector3::Zero - position;
    } else {
        position = battlePosList[slot - 1];
        facing.Z = Fix64::One;
    }
    user.MovementStateInfo().SetPosition(position);
    // Only the direction of facing matters, as it becomes an angle around the Y axis, so it needs
    // no unit length.
    user.MovementStateInfo().SetRotate(Fix64Vector3::Yaw(Fix64::AngleY(facing)));
}

void FightCharacterManage::AddHalos(UserInfo& user, std::span<const std::uint32_t> haloList) {
    for (const std::uint32_t id : haloList) {
        const CfgHaloType* halo = DBConfigManager::Instance().cfgHaloTypeMgr().GetConfig(id);
        // Unknown halos and those without a buff group are skipped. An id listed twice is passed
        // to the buff system twice.
        if (halo && halo->buff_group != 0) {
            user.BuffSystem()->AddBuffDirect(&user, &user, halo->buff_group, Fix64::Zero, {}, 0, 0, 0);
        }
    }
}

} // namespace Vantor
