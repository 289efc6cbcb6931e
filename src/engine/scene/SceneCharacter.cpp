/*
 * Joins a scene element to an avatar, which shows it, and to an action manager, which moves it.
 * MoveTo and the RunMove methods hand work to the manager, and Breathe advances it. The actions in
 * turn call PlayAnimation on the character. Destroy takes the avatar away, so the methods that use
 * it test for it first.
 */
#include "engine/scene/SceneCharacter.h"

#include "engine/scene/NBScene.h"

namespace Nimbus {

// The manager's constructor already asks this character for its game object, which the base must
// have set up. The walk action then takes agent and character from the manager.
SceneCharacter::SceneCharacter(int type, Nimbus::NBScene* scene, NBEngine::Manager resMgr,
                               std::optional<std::string> name, int layer)
    : BaseElement(type, scene, std::move(name)),
      MoveActionMgr(std::make_shared<NBMoveActionMgr>(this)),
      WalkAction(std::make_shared<NBMoveWalkAction>(*MoveActionMgr)),
      m_tAvatar(std::make_shared<NBAvatar>(TransForm(), std::move(resMgr))) {
    SceneCharacter::SetLayer(layer);
}

bool SceneCharacter::IsMainChar() const {
    return NBScene() && NBScene()->mainChar.get() == this;
}

void SceneCharacter::SetLayer(int layer) {
    if (IsExist()) {
        GameObject()->SetLayer(layer);
    }
    if (m_tAvatar) {
        m_tAvatar->SetLayer(layer);
    }
}

void SceneCharacter::SetVisibleBody(bool visible) {
    if (const auto avatar = m_tAvatar) {
        avatar->SetVisible(visible);
    }
    BaseElement::SetVisibleBody(visible);
}

Transform* SceneCharacter::GetCameraTarget() const {
    return m_tAvatar ? m_tAvatar->GetCameraSkeleton(ESkeleton::eCameraBind) : nullptr;
}

// The avatar leaves the member before it is destroyed, so a nested or second call finds none.
// Running a null list drops the current action without ForeDone, so no walk is reported as unable.
void SceneCharacter::Destroy(bool bDestroyAll) {
    if (const auto avatar = std::exchange(m_tAvatar, nullptr)) {
        avatar->Destory();
    }
    // Its callbacks often hold this character.
    MoveActionMgr->RunActionList(nullptr, false);
    // The walk action stays a member, so a callback holding this character would close a circle
    // that keeps both alive.
    WalkAction->CallBack = nullptr;
    BaseElement::Destroy(bDestroyAll);
}

void SceneCharacter::Breathe() {
    if (IsExist()) {
        MoveActionMgr->Step();
    }
}

// The closure captures the click listener and not `this`, so it does not depend on the character
// still existing when the parts are ready.
void SceneCharacter::AddAvatarParts(NBAvatar::Loaded loaded, std::vector<PartDataPtr> parts) {
    if (!m_tAvatar) {
        return;
    }
    constexpr EBehaviourType ClickType = EBehaviourType::e_BehaviourType_OtherPlayer;
    m_tAvatar->AddBehaviourListener(ClickType, ClickListenerObj);
    // A new mount exists only by then.
    const auto assembled = [loaded, clicks = ClickListenerObj](const std::shared_ptr<NBAvatar>& avatar) {
        avatar->AddBehaviourListenerByPart(ClickType, clicks, NBAvatarPartType::MOUNT);
        loaded(avatar);
    };
    m_tAvatar->AddAvatarParts(assembled, std::move(parts));
}

void SceneCharacter::RemoveAvatarPartByType(int type) {
    if (const auto avatar = m_tAvatar) {
        avatar->RemoveAvatarPartByType(type);
    }
}

AvatarPartPtr SceneCharacter::GetAvatarPartByType(int type) const {
    return m_tAvatar ? m_tAvatar->GetPartByType(type) : nullptr;
}

// A part gives its own point, else its model's transform, else its own. A part that is not there
// falls through to the body, so asking for an absent mount yields the body's point, or the
// character's transform if there is none.
Transform* SceneCharacter::GetSkeleton(ESkeleton ske, int partType) const {
    const bool ofBody = partType == NBAvatarPartType::None || partType == NBAvatarPartType::CLOTH;
    if (const AvatarPartPtr part = ofBody ? nullptr : GetAvatarPartByType(partType)) {
        if (Transform* point = part->GetSkeleton(ske)) {
            return point;
        }
        return part->RealModel() ? &part->RealModel()->GetTransform() : part->TransForm();
    }
    Transform* point = m_tAvatar ? m_tAvatar->GetSkeleton(ske) : nullptr;
    return point ? point : TransForm();
}

void SceneCharacter::AttachGo(ESkeleton ske, Entity* go, Vector3 localPosition, Vector3 localRotation) {
    if (m_tAvatar) {
        m_tAvatar->AttachGo(ske, go, localPosition, localRotation);
    }
}

void SceneCharacter::PlayAnimation(EAnimName anim, float speed, bool push, float timeIndex, bool force) {
    // While stopped, a request is dropped and not kept for later, and AnimAction is not called.
    if (!m_stopAnim && m_tAvatar) {
        m_tAvatar->PlayAnimation(anim, speed, push, timeIndex, force);
        AnimAction(anim);
    }
}

void SceneCharacter::StopAnimation() {
    if (!std::exchange(m_stopAnim, true) && m_tAvatar) {
        m_tAvatar->StopAnimation();
    }
}

void SceneCharacter::ReStarAnimation() {
    if (std::exchange(m_stopAnim, false) && m_tAvatar) {
        m_tAvatar->RestarAnimation();
    }
}

void SceneCharacter::SetAnimationSpeed(float speed) {
    if (m_tAvatar) {
        m_tAvatar->SetAnimationSpeed(speed);
    }
}

void SceneCharacter::PlayAction(const std::shared_ptr<AnimationClip>& clip) {
    if (const auto avatar = m_tAvatar) {
        avatar->PlayAction(clip);
    }
}

void SceneCharacter::SetPetrified(bool state) {
    // The exchange stands first so that the state is recorded even without an avatar.
    if (const auto avatar = m_tAvatar; std::exchange(m_onPetrified, state) != state && avatar) {
        avatar->SetPetrified(state);
    }
}

// Reuses the one walk action, so a walk under way is redirected and its earlier callback is
// replaced without a report.
void SceneCharacter::MoveTo(Vector3 toPos, float speed, float acceleration, float angularSpeed, float stoppingDistance,
                            std::shared_ptr<MoveCallBack> callBack, EAnimName moveAnim) {
    if (!IsExist()) {
        return;
    }
    NBMoveWalkAction& walk = *WalkAction;
    walk.ToPos = toPos;
    walk.Speed = speed;
    walk.Acceleration = acceleration;
    walk.AngularSpeed = angularSpeed;
    walk.StanDis = stoppingDistance;
    walk.CallBack = std::move(callBack);
    walk.MoveAniName = moveAnim;
    // RunAction does not reset. Without this, a finished walk would not step again and a running
    // one would keep its old destination.
    walk.Reset();
    MoveActionMgr->RunAction(WalkAction);
}

void SceneCharacter::RunMoveAction(MoveActionPtr action) {
    if (IsExist()) {
        MoveActionMgr->RunAction(std::move(action));
    }
}

void SceneCharacter::RunMoveActionList(MoveActionList list, bool loop) {
    if (IsExist()) {
        MoveActionMgr->RunActionList(std::move(list), loop);
    }
}

void SceneCharacter::PauseMoveAction() {
    if (IsExist()) {
        // The callback of a walk cut short may release the last pointer to this character, so the
        // temporary keeps it alive until the call returns.
        SharedFrom(this)->MoveActionMgr->PauseAction();
    }
}

void SceneCharacter::ResumMoveAction() {
    if (IsExist()) {
        MoveActionMgr->ResumAction();
    }
}

void SceneCharacter::ReviseMove(bool isBreak) {
    if (IsExist()) {
        SharedFrom(this)->MoveActionMgr->ReviseMove(isBreak);
    }
}

} // namespace Nimbus
