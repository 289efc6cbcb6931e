#pragma once

#include "engine/objects/NBAvatar.h"
#include "engine/scene/BaseElement.h"
#include "engine/scene/MoveActions.h"

namespace Nimbus {

/// An element with an avatar, which moves by move actions. Made with `make_shared`.
class SceneCharacter : public BaseElement {
public:
    SceneCharacter(int type, Nimbus::NBScene* scene, NBEngine::Manager resMgr, std::optional<std::string> name = {},
                   int layer = ELayer::Layer_GameObject);

    /// Null after `Destroy`.
    const std::shared_ptr<NBAvatar>& TAvatar() const { return m_tAvatar; }
    bool IsMainChar() const;

    void SetLayer(int layer) override;
    void SetVisibleBody(bool visible) override;
    Transform* GetCameraTarget() const override;
    void Destroy(bool bDestroyAll = false) override;
    void Breathe() override;

    /// Clicks on the body and the mount reach `ClickListenerObj`.
    void AddAvatarParts(NBAvatar::Loaded loaded, std::vector<PartDataPtr> parts);
    void RemoveAvatarPartByType(int type);
    AvatarPartPtr GetAvatarPartByType(int type) const;
    /// Of that part, or else of the body, or else the character's own transform.
    Transform* GetSkeleton(ESkeleton ske, int partType = NBAvatarPartType::None) const;
    void AttachGo(ESkeleton ske, Entity* go, Vector3 localPosition = Vector3(0), Vector3 localRotation = Vector3(0));
    bool IsDone() const { return m_tAvatar && m_tAvatar->IsDone(); }
    void AddEffect() {}

    void PlayAnimation(EAnimName anim, float speed = 1, bool push = false, float timeIndex = 0, bool force = false);
    void PushAnimation(EAnimName anim, float speed = 1) { PlayAnimation(anim, speed, true); }
    /// Plays are ignored until `ReStarAnimation`.
    void StopAnimation();
    void ReStarAnimation();
    void SetAnimationSpeed(float speed);
    void PlayAction(const std::shared_ptr<AnimationClip>& clip);
    void SetPetrified(bool state);

    /// It does not lift a pause.
    void MoveTo(Vector3 toPos, float speed = NBMoveWalkAction::DefaultSpeed,
                float acceleration = NBMoveWalkAction::DefaultAcceleration,
                float angularSpeed = NBMoveWalkAction::DefaultAngularSpeed, float stoppingDistance = 0,
                std::shared_ptr<MoveCallBack> callBack = nullptr, EAnimName moveAnim = EAnimName::Run);
    bool HaveRoad(Vector3 position) const { return WalkAction->HaveRoad(position); }
    void RunMoveAction(MoveActionPtr action);
    void RunMoveActionList(MoveActionList list, bool loop);
    void PauseMoveAction();
    void ResumMoveAction();
    void ReviseMove(bool isBreak);

    /// Told of every animation that is asked for.
    Delegate<void(EAnimName)> AnimAction;
    const std::shared_ptr<NBMoveActionMgr> MoveActionMgr;
    /// The one that `MoveTo` uses.
    const std::shared_ptr<NBMoveWalkAction> WalkAction;

private:
    std::shared_ptr<NBAvatar> m_tAvatar;
    bool m_stopAnim = false;
    bool m_onPetrified = false;
};

} // namespace Nimbus
