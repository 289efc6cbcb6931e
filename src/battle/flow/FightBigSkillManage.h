#pragma once

#include "battle/flow/FightRecords.h"

namespace Vantor {

class FightManage;

/// Starts, records and replays the ultimates of one battle, whose manager owns it. Most are exclusive: while one
/// plays, the battle time stands still, all other fighters are paused and further ones wait in a queue.
class FightBigSkillManage : public Trackable {
public:
    explicit FightBigSkillManage(FightManage& fightManage) : m_fightManage(fightManage) {}

    /// The caster of the exclusive ultimate that is playing, or null.
    CharacterInfo* BigSkillCharacter() const { return m_bigSkillCharacter; }
    void SetBigSkillCharacter(CharacterInfo* caster) { m_bigSkillCharacter = caster; }
    /// The waiting fighters with their skills, oldest request first.
    const CharacterMap<std::uint32_t>& BigSkillCharacterCache() const { return m_bigSkillCharacterCache; }
    void AddBigSkillCharacter(CharacterInfo& fighter, std::uint32_t skillId);

    void Tick();
    /// The player's tap. It is lost while a frame is being computed.
    void StarBigSkillDirectByOut(CharacterInfo& fighter, std::uint32_t skillId);

    /// The activations to replay: the model's own, or those of a recording (newest first).
    void InitPlayBackData();
    void InitHistoryPlayBackData(std::vector<BigSkillActiveInfo> infos);
    void Reset();

private:
    /// True when it has started or been queued.
    bool StarBigSkillDirect(CharacterInfo& fighter, std::uint32_t skillId);
    bool IsExclusive(const CharacterInfo& fighter) const;
    void StartSkill(CharacterInfo& fighter, SkillInfo& skill, std::uint32_t requestedId);
    void BeginExclusivePhase(CharacterInfo& caster);
    void EndExclusivePhaseIfOver();
    void StartNextInQueue();
    void CheckAutoActiveBigSkill();
    void CheckPlayBackActiveBigSkill();
    static bool CheckIsPrioritySatisfied(const CharacterInfo& fighter, const SkillInfo& skill);
    bool PlaysItself() const;
    bool IsReplaying() const;

    FightManage& m_fightManage;
    std::vector<BigSkillActiveInfo> m_playBackBigSkillActiveInfos;
    CharacterInfo* m_bigSkillCharacter = nullptr;
    CharacterMap<std::uint32_t> m_bigSkillCharacterCache;
};

} // namespace Vantor
