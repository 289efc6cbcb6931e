#pragma once

#include "battle/model/CharacterManager.h"
#include "battle/model/CombatStatisticInfo.h"
#include "battle/skills/SkillInfoManage.h"

#include <optional>

namespace Vantor {

enum class FightMarkType : std::uint8_t {
    Target,
    FriendCenter,
    FriendPreCenter,
    FriendAfterCenter,
    EnemyCenter,
    EnemyPreCenter,
    EnemyAfterCenter,
    MaxEnemy,
    MaxEnemyOverlap,
};

/// A summon request that the battle has yet to carry out.
struct SummonObjectInfo {
    CharacterInfo* Sender = nullptr;
    /// The fighter at whose side it is shown.
    CharacterInfo* Target = nullptr;
    std::uint32_t SummonId = 0;
};

/// The world of one battle. Its manager owns it, and the clock that it is given.
class SceneContextInfo : public Trackable {
public:
    explicit SceneContextInfo(const SyncTimeUtils& clock) : m_characterMgr(m_bounds, clock) {}

    /// Set once by the manager; a reset keeps them.
    ArenaBounds& Bounds() { return m_bounds; }
    const ArenaBounds& Bounds() const { return m_bounds; }
    CharacterManager& Characters() { return m_characterMgr; }
    const CharacterManager& Characters() const { return m_characterMgr; }
    std::vector<SummonObjectInfo>& Summons() { return m_summons; }
    const std::vector<SummonObjectInfo>& Summons() const { return m_summons; }
    /// Kept by a reset, so that the next battle of this context takes the records back.
    SkillInfoManage& SkillPool() { return m_skillPool; }
    MysticStaticData& GetMysticStaticData() { return m_mysticStaticData; }
    const MysticStaticData& GetMysticStaticData() const { return m_mysticStaticData; }

    std::uint32_t FightMode() const { return m_fightMode; }
    void SetBattleMode(std::uint32_t fightMode) { m_fightMode = fightMode; }
    /// A big, endless-bar or multi-wave boss was created.
    bool IsBossFight() const { return m_isBossFight; }
    /// A big boss was created.
    bool IsNormalBossFight() const { return m_isNormalBossFight; }
    Fix64 HighQualityBuffCard() const { return m_highQualityBuffCard; }
    void SetHighQualityBuffCard(Fix64 value) { m_highQualityBuffCard = value; }

    UserInfo& CreateUser(std::uint32_t id, EudType eudType, std::int32_t campId, std::uint32_t typeId,
                         std::uint32_t level, std::uint32_t summonId);
    /// The invisible fighter that stands for a whole camp: id 0, in no list.
    UserInfo& CreateCampUser(std::int32_t campId);

    void SetMarkPos(bool haveBoss);
    /// Nothing before `SetMarkPos`, and for a mark type that is no fixed point.
    std::optional<Fix64Vector3> GetMarkPos(std::int32_t camp, FightMarkType markType) const;
    static constexpr std::int32_t GetContraryCamp(std::int32_t campId) {
        if (campId == FightCamp::Atk) {
            return FightCamp::Def;
        }
        return campId == FightCamp::Def ? FightCamp::Atk : campId;
    }

    void Tick() { m_characterMgr.Tick(); }
    /// Frees all fighters and bullets, so whatever points to them is reset first. Only `outScene` also forgets the
    /// mode, the boss flags and the buff cards.
    void Reset(bool outScene);

private:
    // First, so that it outlives the fighters, which give their skills back to it.
    SkillInfoManage m_skillPool;
    ArenaBounds m_bounds;
    CharacterManager m_characterMgr;
    std::vector<SummonObjectInfo> m_summons;
    MysticStaticData m_mysticStaticData;
    std::uint32_t m_fightMode = 0;
    bool m_isBossFight = false;
    bool m_isNormalBossFight = false;
    Fix64 m_highQualityBuffCard;
    /// The attackers' centre, front and back; the defenders' mirror them.
    std::optional<std::array<Fix64, 3>> m_markZ;
};

} // namespace Vantor
