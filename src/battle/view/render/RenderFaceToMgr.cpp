/*
 * Turns a fighter's scene model to the rotation in its movement state. `AddAction` either sets the
 * rotation straight away or stores a turn, and `Tick` moves each stored turn on by a step until
 * `Turned` reports its end. Progress is not stored: each tick reads the body's current angles
 * again.
 */
#include "battle/view/render/RenderFaceToMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/view/ViewHelpers.h"
#include "engine/scene/SceneCharacter.h"

namespace Vantor {

using namespace Nimbus;

namespace {

Transform* BodyOf(const NBFightCharacter& character) {
    const CharacterPtr sc = character.sc();
    return sc ? sc->TransForm() : nullptr;
}

/// The target as seen from `current`: each angle the short way round, since angles read back in [0, 360) while the
/// model may give a negative yaw.
Vector3 NearestTurn(Vector3 current, Vector3 target) {
    // From 350 to 10 the difference is 20, so the result is 370 and the turn does not run back
    // through 180.
    return current + Vector3(AngleDifference(current.x, target.x), AngleDifference(current.y, target.y),
                             AngleDifference(current.z, target.z));
}

} // namespace

RenderFaceToMgr& RenderFaceToMgr::Instance() {
    static RenderFaceToMgr instance;
    return instance;
}

void RenderFaceToMgr::AddAction(CharacterInfo& fighter, bool smooth) {
    NBFightCharacter* character = FindOrReport(fighter.GetId());
    if (!character) {
        return;
    }
    // A turn in progress ends even when the new one is immediate, or the next `Tick` would pull
    // the model back toward the old rotation.
    RemoveAction(fighter);
    const Vector3 rotation = ToFloat(fighter.MovementStateInfo().Rotate());
    if (smooth) {
        m_actions.Add(&fighter, RenderFaceToInfo(SharedFrom(character), rotation));
    } else if (Transform* body = BodyOf(*character)) {
        body->SetEulerAngles(rotation);
    }
}

void RenderFaceToMgr::RemoveAction(CharacterInfo& fighter) {
    m_actions.Remove(&fighter);
}

void RenderFaceToMgr::Tick() {
    const float step =
        static_cast<float>(FightManage::Instance().SyncTimeUtils().RenderInterval()) / MillisecondsPerDegree;
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        CharacterInfo* fighter = m_actions.GetList()[i];
        if (Turned(*fighter, m_actions.ValueAt(i), step)) {
            // Removed after the loop, since removing here would shift the entries that the index
            // has yet to reach.
            m_removeList.push_back(fighter);
        }
    }
    for (CharacterInfo* fighter : m_removeList) {
        m_actions.Remove(fighter);
    }
    m_removeList.clear();
}

bool RenderFaceToMgr::Turned(CharacterInfo& fighter, const RenderFaceToInfo& turn, float step) {
    Transform* body = BodyOf(*turn.Character());
    if (fighter.IsDead() || !body) {
        return true;
    }
    const Vector3 current = body->LocalEulerAngles();
    const Vector3 target = NearestTurn(current, turn.TargetRotation());
    const Vector3 next = MoveTowards(current, target, step);
    // The last step sets the stored rotation and not the unwrapped angle, such as 10 and not 370.
    if (next == target) {
        body->SetEulerAngles(turn.TargetRotation());
        return true;
    }
    body->SetEulerAngles(next);
    return false;
}

void RenderFaceToMgr::Reset() {
    m_actions.Clear();
}

} // namespace Vantor
