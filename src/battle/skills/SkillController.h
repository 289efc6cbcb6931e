/*
 * Holds what a fighter's skill use needs between ticks: the current skill, the waiting and skipped
 * ones, and the counts of hits. Skills are held by plain pointer and must outlive their stay here.
 * StartSkill casts whatever is current, so IsCanStartSkill or SetCurSkill has to come first.
 */
#pragma once

#include "battle/model/ISkillController.h"

namespace Vantor {

class BattleHost;
enum class SkillType : std::int32_t;

/// Owned by its fighter. The battle's manager outlives it.
class SkillController final : public ISkillController {
public:
    SkillController(CharacterInfo& owner, BattleHost& fightManage) : m_fightManage(fightManage), m_owner(owner) {}

    // The type makes no difference: skills and bullets of all types find their scripts in the same
    // file.
    static std::string_view GetDslPath(SkillType) { return "normal.dsl"; }

    CharacterInfo& Owner() const { return m_owner; }
    SkillInfo* GetCurSkill() const override { return m_curSkill; }
    void SetCurSkill(SkillInfo* skill) override { m_curSkill = skill; }
    const std::shared_ptr<BuffGroupInfo>& GetCurBuff() const override { return m_curBuff; }
    void SetCurBuff(std::shared_ptr<BuffGroupInfo> group) override { m_curBuff = std::move(group); }
    /// Where the fighter stood after the first tick of its current skill. No rotation is ever recorded.
    Fix64Vector3 GetCurPos() const override { return m_curPos; }
    Fix64Vector3 GetCurRoa() const override { return Fix64Vector3::Zero; }

    void Tick(Fix64 delta) override;
    void ChangeStateToActionFromMove() override;

    bool IsCanStartSkill() override;
    void SkipCurSkill(bool passive) override;
    void ResetSkipSkills() override { m_skipSkills.clear(); }
    // Joins the end of the queue and is taken from its front by IsCanStartSkill. There is no test
    // for duplicates, so a skill entered twice is offered twice.
    void InsertWaitPassiveSkill(SkillInfo& skill) override { m_waitSkills.push_back(&skill); }

    void StartSkill(const TargetList& targets, Fix64Vector3 targetPos, std::int32_t skillCamp) override;
    void StartBuffSkill(SkillInfo& skill, const TargetList& targets, Fix64Vector3 targetPos,
                        std::int32_t skillCamp) override;
    void StartBulletSkill(BulletInfo& bullet) override;
    /// The current skill stays until the script's interrupt handler resets it.
    void InterruptSkill() override;
    void ResetCurSkill() override;
    void InterruptBulletSkill(BulletInfo& bullet) override;

    // Counts a hit and gives the number including this one, so the first on a target gives 1. It
    // must be called once per hit; a second call would make a first hit look like a later one.
    std::uint32_t AddSkillTrigger(CharacterInfo& target) override { return ++m_skillTrigger.GetOrAdd(&target); }
    // Counts in the same way by a key that the caller makes up. Nothing here clears these counts,
    // so a new volley needs a new key to start from 1.
    std::uint32_t AddBulletTrigger(std::uint32_t key) override { return ++m_bulletTrigger.GetOrAdd(key); }
    bool GetInterruptState() const override;

private:
    void TickSkill(SkillInfo& skill, Fix64 delta);
    bool HoldsForbiddenSummon() const;
    bool TakeQueuedSkill(SkillInfo* skill);
    bool IsAvailable(const SkillInfo& skill) const;
    bool ChooseAutoSkill();
    void AnnounceCast();
    void RunScript(SkillInfo& skill);

    BattleHost& m_fightManage;
    CharacterInfo& m_owner;
    // Not owned. Null before a skill is chosen and after it has been reset or skipped.
    SkillInfo* m_curSkill = nullptr;
    /// The ids of the skills for which the AI found no target.
    std::vector<std::uint32_t> m_skipSkills;
    // Not owned, oldest first.
    std::vector<SkillInfo*> m_waitSkills;
    std::shared_ptr<BuffGroupInfo> m_curBuff;
    Fix64Vector3 m_curPos;
    CharacterMap<std::uint32_t> m_skillTrigger;
    BattleSortedDictionary<std::uint32_t, std::uint32_t> m_bulletTrigger;
};

} // namespace Vantor
