#pragma once

#include "battle/model/BattleTypes.h"

#include <memory>

namespace Vantor {

/// A fighter's side of skill use: it advances the phases, and chooses, starts and interrupts skills. Its fighter
/// owns it.
class ISkillController {
public:
    virtual ~ISkillController() = default;

    /// Chosen, running or left from the last use; null after a reset.
    virtual SkillInfo* GetCurSkill() const = 0;
    virtual void SetCurSkill(SkillInfo* skill) = 0;
    /// The group that the running skill put on its user.
    virtual const std::shared_ptr<BuffGroupInfo>& GetCurBuff() const = 0;
    virtual void SetCurBuff(std::shared_ptr<BuffGroupInfo> group) = 0;
    virtual Fix64Vector3 GetCurPos() const = 0;
    virtual Fix64Vector3 GetCurRoa() const = 0;

    virtual void Tick(Fix64 delta) = 0;
    virtual void ChangeStateToActionFromMove() = 0;

    /// Chooses the current skill; true when one is ready to start.
    virtual bool IsCanStartSkill() = 0;
    virtual void SkipCurSkill(bool passive) = 0;
    virtual void ResetSkipSkills() = 0;
    virtual void InsertWaitPassiveSkill(SkillInfo& skill) = 0;

    virtual void StartSkill(const TargetList& targets, Fix64Vector3 targetPos, std::int32_t skillCamp) = 0;
    virtual void StartBuffSkill(SkillInfo& skill, const TargetList& targets, Fix64Vector3 targetPos,
                                std::int32_t skillCamp) = 0;
    virtual void StartBulletSkill(BulletInfo& bullet) = 0;
    virtual void InterruptSkill() = 0;
    virtual void ResetCurSkill() = 0;
    virtual void InterruptBulletSkill(BulletInfo& bullet) = 0;

    /// Each counts one more hit and gives the new count.
    virtual std::uint32_t AddSkillTrigger(CharacterInfo& target) = 0;
    virtual std::uint32_t AddBulletTrigger(std::uint32_t key) = 0;
    /// Whether a control effect may interrupt the current skill.
    virtual bool GetInterruptState() const = 0;
};

} // namespace Vantor
