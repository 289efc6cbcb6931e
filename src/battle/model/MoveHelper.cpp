/*
 * Writes movement orders into an object's movement state and queues what the presentation should
 * show of them, if there is a queue. Starting a walk only records the target and its flags; the
 * position changes at once only in a teleport. Stopping clears the order again and brings a user
 * back to its fighting pose.
 */
#include "battle/model/MoveHelper.h"

#include "battle/model/IShowActionManager.h"
#include "battle/model/UserInfo.h"

namespace Vantor::MoveHelper {

void TeleportTo(CharacterInfo& info, Fix64Vector3 target) {
    info.MovementStateInfo().SetPosition(target);
    if (IShowActionManager* show = info.ShowActionManager()) {
        show->AddPosAction(info, ShowActionState::Add);
    }
}

void WalkTo(CharacterInfo& info, Fix64Vector3 target, bool isSkillMove, bool isReverseMove) {
    MovementStateInfo& movement = info.MovementStateInfo();
    movement.SetHaveTarget(true);
    movement.SetTarget(target);
    movement.SetIsSkillMove(isSkillMove);
    movement.SetIsReverseMove(isReverseMove);
    if (!isSkillMove && info.AsUser()) {
        PlayAnimation(info, EAnimName::Run);
    }
}

void StopMove(CharacterInfo& info) {
    MovementStateInfo& movement = info.MovementStateInfo();
    movement.SetHaveTarget(false);
    movement.SetTarget(Fix64Vector3::Zero);
    movement.WalkFun = nullptr;
    if (UserInfo* user = info.AsUser()) {
        // A move caused by a hit changed the user's speed, so ending it has to restore that speed.
        if (movement.InImpact()) {
            movement.SetInImpact(false);
            user->ReSetSpeedByImpact();
        }
        // Reads the skill-move flag, which is why the flags are cleared only afterwards. Skill
        // moves and hit reactions still being shown keep their own animation.
        if (!movement.IsSkillMove() && !movement.InImpactShow()) {
            PlayAnimation(info, EAnimName::Fight);
        }
    }
    movement.SetIsSkillMove(false);
    movement.SetIsReverseMove(false);
}

void FaceTo(CharacterInfo& info, Fix64Vector3 targetPos, bool smooth, bool ignoreX) {
    const Fix64Vector3 direction = targetPos - info.Position();
    // A zero direction has no angle to turn to.
    if (direction == Fix64Vector3::Zero) {
        return;
    }
    const Fix64 pitch =
        ignoreX ? Fix64::Zero : Fix64::AngleX(Fix64Vector3::Distance(info.Position(), targetPos), direction.Y);
    Face(info, {pitch, Fix64::AngleY(direction), Fix64::Zero}, smooth);
}

void Face(CharacterInfo& info, Fix64Vector3 targetRoa, bool smooth) {
    info.MovementStateInfo().SetRotate(targetRoa);
    // Other objects are turned too, but without a show action.
    if (info.AsUser() && info.ShowActionManager()) {
        info.ShowActionManager()->AddFaceAction(info, smooth, ShowActionState::Add);
    }
}

void PlayAnimation(CharacterInfo& info, EAnimName anim) {
    if (IShowActionManager* show = info.ShowActionManager()) {
        show->AddAnimationAction(info, anim, ShowActionState::Add);
    }
}

} // namespace Vantor::MoveHelper
