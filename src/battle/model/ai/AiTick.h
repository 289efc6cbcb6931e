#pragma once

#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"

namespace Vantor {

/// Dead, held by a control, or in a hit reaction.
inline bool IsDisabled(const UserInfo& user) {
    return user.IsDead() ||
           user.IsHaveStateFlag(CST_Vertigo | CST_Shackles | CST_Frozen | CST_Sleep | CST_Banishment) ||
           user.MovementStateInfo().InImpact();
}

inline bool IsCharmed(const UserInfo& user) {
    return user.IsHaveStateFlag(CST_Low_Enchantment | CST_High_Enchantment);
}

/// The decisions of one tick of one fighter, which must have a context and a skill controller.
class AiTick {
public:
    explicit AiTick(UserInfo& user);

    /// Chooses a skill, and walks into its range or casts it.
    void DoAtk();
    /// Tells the corrections when a normal attack has nobody in reach.
    void DudgeGenAtkRange();
    /// Marks the ultimate ready or not.
    void DudgeBigSkill();
    /// Casts the skills that buffs grant.
    void DudgeBuffSkill();

private:
    enum class Aiming { Aimed, NoTarget, ChooseAgain };

    Aiming Aim(const SkillInfo& skill);
    void StarAtk(const SkillInfo& skill);
    void ClearAim();

    /// Refills `targets` by the skill's rule, and gives the main one or null.
    CharacterInfo* ChooseTarget(const SkillInfo& skill, TargetList& targets) const;
    void ChooseTargetByCamp(const SkillInfo& skill, TargetList& targets) const;
    /// The point of a skill that aims at one. Without it the reason is logged.
    std::optional<Fix64Vector3> ChoosePoint(const SkillInfo& skill) const;
    std::optional<Fix64Vector3> MarkPoint(const SkillInfo& skill) const;
    bool IsLocked(const SkillInfo& skill) const;
    bool IsInRange(const SkillInfo& skill, const Fix64Vector3& point, Fix64 reach) const;

    bool CanUseBigSkill(const SkillInfo& skill) const;
    /// Where the ultimate would go, if it is in range.
    std::optional<Fix64Vector3> AimBigSkill(const SkillInfo& skill);
    CharacterInfo* GetPrioritySatisfiedTarget(const SkillInfo& skill);
    /// False when a ban ends the whole pass.
    bool TryBuffSkill(BuffInfo& buff);

    UserInfo& m_user;
    UserAiStateInfo& m_state;
    SceneContextInfo& m_context;
    ISkillController& m_controller;
    /// The camp that the fighter takes for its own: the other one while it is charmed.
    std::int32_t m_skillCamp;
};

} // namespace Vantor
