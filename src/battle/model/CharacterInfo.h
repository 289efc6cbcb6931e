#pragma once

#include "battle/buffs/CorrectStateInfo.h"
#include "battle/model/CharacterProperty.h"
#include "battle/model/CombatStatisticInfo.h"
#include "battle/model/CorrectEvent.h"
#include "battle/model/IBuffSystem.h"
#include "battle/model/ImpactInfo.h"
#include "battle/model/SpaceObject.h"
#include "battle/skills/SkillStateInfo.h"

namespace Vantor {

using OnHpChangeDelegation = Delegate<void(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal,
                                           bool bCrit, bool showFlowText, bool skillDamage, bool bearChangeDamageBuff)>;
using OnPowerChangeDelegation =
    Delegate<void(CharacterInfo& owner, Operate_Type opType, Fix64 tVal, std::uint8_t valType)>;

/// The state that fighters and bullets share. The battle's context owns them all until its reset, dead and removed
/// ones too, so inside a battle a plain pointer is always good. Whatever may outlive the reset keeps `SharedFrom`.
class CharacterInfo : public SpaceObject {
public:
    /// How many active bans use one text, and its alternatives: each the signs that a skill must all carry.
    struct BanSkill {
        std::int32_t Count = 0;
        std::vector<std::vector<std::uint8_t>> Skills;
    };

    using Counts = BattleSortedDictionary<std::uint32_t, std::uint32_t>;

    ~CharacterInfo() override;

    /// Null for the other kind.
    UserInfo* AsUser();
    BulletInfo* AsBullet();

    std::int32_t CampId() const { return m_campId; }
    void SetCampId(std::int32_t value) { m_campId = value; }
    Vantor::EudType EudType() const { return m_eudType; }
    void SetEudType(Vantor::EudType value) { m_eudType = value; }
    bool IsBigBoss() const { return m_eudType == Vantor::EudType::BigBoss; }
    bool IsAreaBoss() const { return IsBigBoss() || m_eudType == Vantor::EudType::InviBoss; }
    std::uint32_t TypeId() const { return m_typeId; }
    /// Also loads the chest and head offsets of that hero's model.
    void SetTypeId(std::uint32_t typeId);
    std::uint32_t Level() const { return m_level; }
    void SetLevel(std::uint32_t value) { m_level = value; }
    std::uint32_t TypeIndex() const { return m_typeIndex; }
    void SetTypeIndex(std::uint32_t value) { m_typeIndex = value; }
    std::uint32_t JobId() const { return m_jobId; }
    void SetJobId(std::uint32_t value) { m_jobId = value; }
    std::uint32_t Sex() const { return m_sex; }
    void SetSex(std::uint32_t value) { m_sex = value; }
    std::uint32_t TribeId() const { return m_tribeId; }
    void SetTribeId(std::uint32_t value) { m_tribeId = value; }
    std::int32_t ArtifactEquipLv() const { return m_artifactEquipLv; }
    void SetArtifactEquipLv(std::int32_t value) { m_artifactEquipLv = value; }
    Fix64 Scale() const { return m_scale; }
    void SetScale(Fix64 value) { m_scale = value; }
    const Fix64Vector3& ChestOffset() const { return m_chestOffset; }
    const Fix64Vector3& HeadOffset() const { return m_headOffset; }

    /// The battle's services. Any may be null: a bullet has only the generator and the show actions.
    SceneContextInfo* BelongContextInfo() const { return m_sceneContextInfo; }
    void SetBelongContextInfo(SceneContextInfo* value) { m_sceneContextInfo = value; }
    Vantor::SyncTimeUtils* SyncTimeUtils() const { return m_syncTimeUtils; }
    void SetSyncTimeUtils(Vantor::SyncTimeUtils* value) { m_syncTimeUtils = value; }
    BattleRandomHelper* RandomHelper() const { return m_randomHelper; }
    void SetRandomHelper(BattleRandomHelper* value) { m_randomHelper = value; }
    IBuffSystem* BuffSystem() const { return m_buffSystem; }
    void SetBuffSystem(IBuffSystem* value) { m_buffSystem = value; }
    IShowActionManager* ShowActionManager() const { return m_showActionManager; }
    void SetShowActionManager(IShowActionManager* value) { m_showActionManager = value; }
    ISkillController* SkillController() const { return m_skillController.get(); }
    void SetSkillController(std::unique_ptr<ISkillController> controller);
    void SetHpChangeDel(OnHpChangeDelegation handler) { m_hpChangeDel = std::move(handler); }
    void SetPowerChangeDel(OnPowerChangeDelegation handler) { m_powerChangeDel = std::move(handler); }
    /// 0 outside a battle.
    std::uint32_t FightMode() const;
    /// Raises an event for this fighter's corrections, if it has a buff engine. Inline, as dozens go every frame, most
    /// of them to fighters that have no correction for them.
    void TriggerCorrect(CorrectEvent event, CorrectData data = {}) {
        if (MayBeHeard(event)) {
            m_buffSystem->TriggerCorrect(*this, event, data);
        }
    }
    bool HaveTriggerCorrect(CorrectEvent event) {
        return MayBeHeard(event) && m_buffSystem->HaveTriggerCorrect(*this, event);
    }
    /// False when raising the event would do nothing: without a buff engine, or with none of the corrections
    /// listening for it.
    bool MayBeHeard(CorrectEvent event) const {
        return m_buffSystem && (!m_buffSystem->IgnoresUnheard() || m_correctStateInfo->MayListenTo(event));
    }

    /// Without buffs, and as they are now. The rules read the second.
    CharacterProperty& BaseProperty() { return m_baseProperty; }
    const CharacterProperty& BaseProperty() const { return m_baseProperty; }
    CharacterProperty& ActualProperty() { return m_actualProperty; }
    const CharacterProperty& ActualProperty() const { return m_actualProperty; }
    Vantor::CombatStatisticInfo& CombatStatisticInfo() { return m_combatStatisticInfo; }
    const Vantor::CombatStatisticInfo& CombatStatisticInfo() const { return m_combatStatisticInfo; }
    Vantor::SkillStateInfo& SkillStateInfo() { return m_skillStateInfo; }
    const Vantor::SkillStateInfo& SkillStateInfo() const { return m_skillStateInfo; }
    Vantor::ImpactInfo& ImpactInfo() { return m_impactInfo; }
    const Vantor::ImpactInfo& ImpactInfo() const { return m_impactInfo; }
    Vantor::CorrectStateInfo& CorrectStateInfo() { return *m_correctStateInfo; }
    /// Made on first use, and bound to the buff engine of that moment.
    Vantor::BuffStateInfo& BuffStateInfo() { return m_buffStateInfo ? *m_buffStateInfo : MakeBuffState(); }
    /// One of its own skills, waiting to be cast.
    SkillInfo* PassiveSkill() const { return m_passiveSkill; }
    void SetPassiveSkill(SkillInfo* value) { m_passiveSkill = value; }

    bool IsDead() const final { return m_actualProperty.Hp() <= Fix64::Zero; }
    /// Only says that the death has been carried out.
    bool Dead() const { return m_dead; }
    void SetDead(bool value) { m_dead = value; }
    /// Every change in battle goes through these to the handlers; without one nothing happens. `SetHp` may kill,
    /// clear buffs and interrupt skills, on this fighter and on others.
    void SetHp(CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit, bool showFlowText, bool skillDamage,
               bool bearChangeDamageBuff);
    void SetPower(Operate_Type opType, Fix64 tVal, std::uint8_t valType);

    /// HP bars used so far.
    std::uint32_t InviBloodNum() const { return m_inviBloodNum; }
    void SetInviBloodNum(std::uint32_t value) { m_inviBloodNum = value; }
    /// Forced crits left.
    std::int32_t CritNum() const { return m_critNum; }
    void SetCritNum(std::int32_t value) { m_critNum = value; }
    std::int32_t BigSkillTimes() const { return m_bigSkillTimes; }
    void SetBigSkillTimes(std::int32_t value) { m_bigSkillTimes = value; }
    Fix64 BloodSuckNum() const { return m_bloodSuckNum; }
    void SetBloodSuckNum(Fix64 value) { m_bloodSuckNum = value; }
    Fix64 IgnoreDef() const { return m_ignoreDef; }
    void SetIgnoreDef(Fix64 value) { m_ignoreDef = value; }
    Fix64 IgnorePhysicalHurtLessenOdds() const { return m_ignorePhysicalHurtLessenOdds; }
    void SetIgnorePhysicalHurtLessenOdds(Fix64 value) { m_ignorePhysicalHurtLessenOdds = value; }
    Fix64 IgnoreMagicHurtLessenOdds() const { return m_ignoreMagicHurtLessenOdds; }
    void SetIgnoreMagicHurtLessenOdds(Fix64 value) { m_ignoreMagicHurtLessenOdds = value; }

    std::int32_t StateFlag() const { return m_stateFlag; }
    /// Whether any of these `CharacterState_Type` bits is set.
    bool IsHaveStateFlag(std::int32_t type) const { return (m_stateFlag & type) != 0; }
    bool IsHiddenFrom(const CharacterInfo& other) const {
        return IsHaveStateFlag(CST_Hide) && m_campId != other.m_campId;
    }
    bool IsControlState() const { return IsHaveStateFlag(CST_Invincible - 1); }
    /// Adds and removals are counted by mask. False when a removal leaves the flag set.
    bool SetStateFlag(Operate_Type opType, std::int32_t mask);
    void ResetStateFlag() { m_stateFlag = 0; }

    /// Immunities are counted too: each add needs its removal.
    void AddImmuneBadBuff(std::span<const std::int32_t> camps);
    void RemoveImmuneBadBuff(std::span<const std::int32_t> camps);
    bool HaveImmuneBadBuff(std::uint8_t camp) const { return m_immuneBadBuff.ContainsKey(camp); }
    void AddImmuneSignBuff(std::span<const std::int32_t> signs);
    void RemoveImmuneSignBuff(std::span<const std::int32_t> signs);
    bool HaveImmuneSignBuff(std::int32_t sign) const { return m_immuneSignBuff.ContainsKey(sign); }
    void AddIgnoreImmuneSignBuff(std::span<const std::int32_t> signs);
    void RemoveIgnoreImmuneSignBuff(std::span<const std::int32_t> signs);
    bool HaveIgnoreImmuneSignBuff(std::int32_t sign) const { return m_ignoreImmuneSignBuff.ContainsKey(sign); }
    void AddImmuneSignHitstate(std::span<const std::int32_t> signs);
    void RemoveImmuneSignHitstate(std::span<const std::int32_t> signs);
    bool HaveImmuneSignHitstate(std::int32_t sign) const { return m_immuneSignHitState.ContainsKey(sign); }
    void AddImmuneBuffSort(std::uint32_t sort) { ++m_immuneBuffSorts.GetOrAdd(sort); }
    void RemoveImmuneBuffSort(std::uint32_t sort);
    bool HaveImmuneBuffSort(std::uint32_t sort) const;
    void AddImmuneBuffGroup(std::uint32_t group) { ++m_immuneBuffGroups.GetOrAdd(group); }
    void RemoveImmuneBuffGroup(std::uint32_t group);
    bool HaveImmuneBuffGroup(std::uint32_t group) const;
    const Counts& ImmuneBuffSorts() const { return m_immuneBuffSorts; }
    const Counts& ImmuneBuffGroups() const { return m_immuneBuffGroups; }

    /// "3&5|7" bans the skills that carry both signs 3 and 5, and those that carry 7.
    void AddBanSkills(std::string_view banSkillStr);
    void RemoveBanSkills(std::string_view key);
    bool IsBanSkill(const SkillInfo& skillInfo) const;

    /// The counts behind the flags, immunities and bans, for comparing one battle's state with another's.
    const auto& StateTimes() const { return m_stateTimes; }
    const auto& ImmuneBadBuffs() const { return m_immuneBadBuff; }
    const auto& ImmuneSignBuffs() const { return m_immuneSignBuff; }
    const auto& IgnoreImmuneSignBuffs() const { return m_ignoreImmuneSignBuff; }
    const auto& ImmuneSignHitStates() const { return m_immuneSignHitState; }
    const auto& BanSkills() const { return m_banSkills; }

    /// Whether the given tribe restrains this one.
    bool IsRestraintTribe(std::uint32_t tribeId) const;
    Fix64 GetLvDamageCorrect(const CharacterInfo& target) const;
    /// Fighters before bullets, then by the wrapped difference of the ids. That is no strict order, so it must not
    /// reach `std::sort` or `std::map`.
    std::int32_t CompareTo(const CharacterInfo* other) const;

    void Reset() override;
    /// Between the rounds of an imitate battle: clears what buffs left, and keeps attributes, skills and links.
    void ResetImitate();
    /// At the battle's reset: drops every link into it, so that an outside holder reads only the last values.
    virtual void Unlink();

protected:
    CharacterInfo(std::uint32_t id, SpatialObjType objType);

private:
    Vantor::BuffStateInfo& MakeBuffState();
    void DropServices();

    std::int32_t m_campId = 0;
    Vantor::EudType m_eudType = Vantor::EudType::Hero;
    std::uint32_t m_typeId = 0;
    std::uint32_t m_level = 0;
    std::uint32_t m_typeIndex = 0;
    std::uint32_t m_jobId = 0;
    std::uint32_t m_sex = 0;
    std::uint32_t m_tribeId = 0;
    std::int32_t m_artifactEquipLv = -1;
    Fix64 m_scale = Fix64::One;
    Fix64Vector3 m_chestOffset;
    Fix64Vector3 m_headOffset;
    SceneContextInfo* m_sceneContextInfo = nullptr;
    Vantor::SyncTimeUtils* m_syncTimeUtils = nullptr;
    BattleRandomHelper* m_randomHelper = nullptr;
    IBuffSystem* m_buffSystem = nullptr;
    IShowActionManager* m_showActionManager = nullptr;
    CharacterProperty m_baseProperty;
    CharacterProperty m_actualProperty;
    Vantor::CombatStatisticInfo m_combatStatisticInfo;
    Vantor::SkillStateInfo m_skillStateInfo;
    Vantor::ImpactInfo m_impactInfo;
    SkillInfo* m_passiveSkill = nullptr;
    bool m_dead = false;
    std::uint32_t m_inviBloodNum = 1;
    std::int32_t m_critNum = 0;
    std::int32_t m_bigSkillTimes = 0;
    Fix64 m_bloodSuckNum;
    Fix64 m_ignoreDef;
    Fix64 m_ignorePhysicalHurtLessenOdds;
    Fix64 m_ignoreMagicHurtLessenOdds;
    std::int32_t m_stateFlag = 0;
    Counts m_immuneBuffSorts;
    Counts m_immuneBuffGroups;
    std::unique_ptr<Vantor::BuffStateInfo> m_buffStateInfo;
    std::unique_ptr<Vantor::CorrectStateInfo> m_correctStateInfo;
    std::unique_ptr<ISkillController> m_skillController;
    OnHpChangeDelegation m_hpChangeDel;
    OnPowerChangeDelegation m_powerChangeDel;
    BattleSortedDictionary<std::int32_t, std::int32_t> m_stateTimes;
    BattleSortedDictionary<std::uint8_t, std::uint32_t> m_immuneBadBuff;
    BattleSortedDictionary<std::int32_t, std::uint32_t> m_immuneSignBuff;
    BattleSortedDictionary<std::int32_t, std::uint32_t> m_ignoreImmuneSignBuff;
    BattleSortedDictionary<std::int32_t, std::uint32_t> m_immuneSignHitState;
    BattleSortedDictionary<std::string, BanSkill> m_banSkills;
};

} // namespace Vantor
