#pragma once

#include "battle/flow/FightRecords.h"
#include "battle/model/CorrectEvent.h"

#include <span>

namespace Nimbus {
struct CfgBuffCard;
}

namespace Vantor {

class FightManage;

/// Which fighters of its side a buff card's skill goes to.
enum class BuffCardTargetType : std::uint8_t {
    AtkAll = 0,
    Npc = 1,
    AtkPre = 2,
    AtkAfter = 3,
    AtkHeroType = 5,
    AtkHeroTribe = 6,
    AtkHeroJob = 7,
};

/// Slots up to this one are the front row.
inline constexpr std::uint32_t LastFrontSlot = 2;

/// Makes the fighters of one battle, whose manager owns it, and carries out every change of their HP and power.
class FightCharacterManage : public Trackable {
public:
    explicit FightCharacterManage(FightManage& fightManage) : m_fightManage(fightManage) {}

    /// Fetches the skill display table anew.
    void Init();
    void Reset();
    /// The invisible fighters that carry the buff cards of a whole camp; either may be null.
    UserInfo* AtkNpc() const { return m_atkNpc; }
    UserInfo* DefNpc() const { return m_defNpc; }

    /// Both sides, who then share their corrections.
    void CreateFightObjects(std::uint32_t curBattleTimes, std::uint32_t waveIndex);
    /// One side, and then each camp fighter that a card has asked for so far.
    void CreateFightObject(std::uint32_t curBattleTimes, std::uint32_t waveIndex, bool atk, bool& haveBoss);
    /// `target` is the summoner of a summon. Null, and logged, for a record without a hero row or a place to stand.
    UserInfo* CreateSingleObject(CharacterInfo* target, const FightObjectEudData& eudData, bool atk,
                                 std::uint32_t summonId, std::span<const Fix64Vector3> battlePosList,
                                 std::uint32_t imitatePos, std::span<const std::uint32_t> haloList, bool& haveBoss);
    /// It has the average attributes of its camp. Null for an empty camp.
    UserInfo* CreateNpcObject(bool Isatk);

    /// Gives the card's linked skill, if the side holds the linked card too.
    bool LinkBuffCard(const CfgBuffCard& buffCard, UserInfo& user, bool atk, std::uint32_t& skillCount);
    void SetCorrectInfo(UserInfo& user, const std::shared_ptr<SkillInfo>& skill, std::uint32_t winNum);
    static bool DudgeHeroTagPair(const CfgBuffCard& buffCard, std::span<const std::uint32_t> heroTags);

    void RegistSingleObjectListener(CharacterInfo& userInfo);
    /// Every `SetHp` and `SetPower` of a fighter arrives here. Damage is negative.
    void OnHpChange(CharacterInfo& owner, CharacterInfo* sender, Operate_Type opType, Fix64 tVal, bool bCrit,
                    bool showFlowText, bool skillDamage, bool bearChangeDamageBuff);
    static void OnPowerChange(CharacterInfo& owner, Operate_Type opType, Fix64 tVal, std::uint8_t valType);
    /// What is left of the damage after corrections, buffs and rescues.
    static Fix64 OnDamage(CharacterInfo& owner, CharacterInfo* sender, Fix64 tVal, bool skillDamage,
                          bool bearChangeDamageBuff);
    static Fix64 OnSenderDamageChange(CharacterInfo& sender, Fix64 tVal);
    static Fix64 OnTargetDamageChange(CharacterInfo& target, Fix64 tVal);
    void ClearBullets(CharacterInfo& owner);
    void ClearNoDamageTrigger(CharacterInfo& owner, const CharacterInfo* sender);
    /// A summon strikes itself for all its HP.
    static void Expire(UserInfo& summon);

    /// These pass a stored change on to the corrections.
    void OnHpChange(Fix64 oldVal, Fix64 val, std::uint8_t valType, CharacterInfo* owner);
    static void OnPowerChange(Fix64 oldVal, Fix64 val, std::uint8_t valType, CharacterInfo* owner);
    static void OnAttrOut(Fix64 val, std::uint8_t propertyType, CharacterInfo* owner, CharacterInfo* sender);

private:
    /// A correction that other fighters are to receive.
    struct CorrectShareInfo {
        const CfgSkillCreGroup* CorrectData = nullptr;
        std::span<const CfgSkillCreTrigger* const> SkillCreTriggers;
        std::span<const CfgSkillCorrect* const> SkillCorrects;
        std::uint32_t WinNum = 0;
        std::shared_ptr<SkillInfo> Parent;

        void GiveTo(UserInfo& fighter) const;
    };

    struct OwnedShares {
        UserInfo* owner = nullptr;
        std::vector<CorrectShareInfo> shares;
    };

    void PrepareSkills(UserInfo& user);
    void AttachServices(UserInfo& user);
    void Place(UserInfo& user, const CharacterInfo* summoner, bool atk, std::span<const Fix64Vector3> battlePosList);
    void AddHalos(UserInfo& user, std::span<const std::uint32_t> haloList);

    const std::vector<FightBuffCard>& Cards(bool atk) const;
    bool GiveSkill(UserInfo& user, std::uint32_t skillId, std::uint32_t slot, std::uint32_t winNum);
    void GiveCardSkills(UserInfo& user, bool atk);
    void GiveNpcCardSkills(UserInfo& npc, bool atk);
    void GiveCardSkill(const CfgBuffCard& card, std::uint32_t winNum, UserInfo& user, bool atk,
                       std::uint32_t& skillCount);
    void AddCorrection(UserInfo& user, const CfgSkillCreGroup& row, const std::shared_ptr<SkillInfo>& skill,
                       std::uint32_t winNum);
    std::vector<CorrectShareInfo>& SharesOf(UserInfo& owner);
    void ShareCorrections();

    void Die(UserInfo& owner, CharacterInfo* sender);

    FightManage& m_fightManage;
    /// Ordered by `CompareTo`, so the two camp fighters are one owner.
    std::vector<OwnedShares> m_correctShares;
    UserInfo* m_atkNpc = nullptr;
    UserInfo* m_defNpc = nullptr;
    const CfgDymaicTabItem1KeyMgr* m_skillDisplayInfo = nullptr;
    bool m_haveAtkNpc = false;
    bool m_haveDefNpc = false;
};

} // namespace Vantor
