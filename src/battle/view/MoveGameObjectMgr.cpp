/*
 * Moves the drawn fighters smoothly between logic frames. For each fighter Tick asks Preview how
 * far its walk leads within the given time, clamps that offset, and writes the sum with the model
 * position to the scene character. Each call starts again from the model position, so offsets do
 * not pile up from one call to the next. SetState separately freezes or resumes animations.
 */
#include "battle/view/MoveGameObjectMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/model/WalkStep.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/ViewHelpers.h"

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr float ReverseTurn = 180;

/// Where the fighter's current walk takes it within `time`, or nothing when it stands.
bool Preview(CharacterInfo& fighter, Fix64 time, Fix64Vector3& addPos, Fix64Vector3& rotate) {
    // A found target takes precedence; WalkFun is used only without one, and with neither the
    // fighter is left where it is.
    MovementStateInfo& movement = fighter.MovementStateInfo();
    if (movement.HaveTarget()) {
        WalkStep::WalkByFoundData(fighter, time, addPos, rotate);
        return true;
    }
    if (movement.WalkFun) {
        movement.WalkFun(fighter, time, addPos, rotate, false);
        return true;
    }
    return false;
}

} // namespace

MoveGameObjectMgr& MoveGameObjectMgr::Instance() {
    static MoveGameObjectMgr instance;
    return instance;
}

void MoveGameObjectMgr::Tick(Fix64 time) {
    FightManage& shown = FightManage::Instance();
    const CharacterInfo* caster = shown.BigSkillManage().BigSkillCharacter();
    const bool normalBoss = shown.ContextInfo().IsNormalBossFight();
    for (const FightCharacterPtr& character : FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        CharacterInfo* fighter = character->Info();
        const CharacterPtr sc = character->sc();
        // While a big skill has a caster, only that caster is moved.
        if (!fighter || !sc || fighter->IsDead() || (caster && caster != fighter)) {
            continue;
        }
        Fix64Vector3 addPos;
        Fix64Vector3 rotate;
        if (!Preview(*fighter, time, addPos, rotate)) {
            continue;
        }
        // Clamped before it is added, so the position drawn already respects the bounds.
        WalkStep::ClampInBound(*fighter, normalBoss, addPos);
        // The sum is made in fixed point and converted to float only for display.
        sc->SetPosition(ToFloat(fighter->Position() + addPos));
        Vector3 direction = ToFloat(rotate);
        // Backward movement keeps the path but turns the model round: a y of 90 becomes 270.
        if (fighter->MovementStateInfo().IsReverseMove()) {
            direction.y += ReverseTurn;
        }
        sc->SetDirection(direction);
    }
}

void MoveGameObjectMgr::SetState(bool play) {
    for (const FightCharacterPtr& character : FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        // Fighters that are not users, or have no model fighter, keep their current animation
        // speed.
        const UserInfo* fighter = character->Info() ? character->Info()->AsUser() : nullptr;
        const CharacterPtr sc = character->sc();
        if (fighter && sc) {
            sc->SetAnimationSpeed(play ? fighter->AtkSpeed().ToFloat() : 0);
        }
    }
}

} // namespace Vantor
