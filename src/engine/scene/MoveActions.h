#pragma once

#include "base/Delegate.h"
#include "base/EAnimName.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

namespace Nimbus {

class NavAgent;
class NBMoveActionMgr;
class SceneCharacter;

using CharacterPtr = std::shared_ptr<SceneCharacter>;

enum class EMoveAction { None = -1, Idle, Move, Fly, Wait, Hide };

class MoveCallBack final : public Shared {
public:
    std::shared_ptr<MoveCallBack> Clone() const { return std::make_shared<MoveCallBack>(*this); }

    /// These two are for whoever walks a route; no action calls them.
    Delegate<void(CharacterPtr)> onWalkReady;
    Delegate<void(CharacterPtr)> onWalkThrough;
    Delegate<void(CharacterPtr)> onWalkArrived;
    /// In each frame without a path to that target, and when a walk is cut short.
    Delegate<void(CharacterPtr, Vector3)> onWalkUnable;
};

/// One thing that a character does over some frames. Made with `make_shared`.
class NBMoveBaseAction : public Shared {
public:
    explicit NBMoveBaseAction(NBMoveActionMgr& manager, EMoveAction kind = EMoveAction::None);

    virtual bool IsDone() const { return m_isDone; }
    virtual void Step() { m_isDone = true; }
    virtual void Reset() { m_isDone = false; }
    /// Ends it now.
    virtual void ForeDone();

    EMoveAction MoveAction;
    std::shared_ptr<MoveCallBack> CallBack;
    EAnimName EndAniName = EAnimName::Idle;

protected:
    /// Plays the end animation and stops the agent.
    void Halt();
    void ReportArrival() const;

    Ref<NBMoveActionMgr> NbMove;
    Ref<SceneCharacter> Sc;
    Ref<NavAgent> Nav;
    bool m_isDone = false;
};

class NBMoveIdleAction : public NBMoveBaseAction {
public:
    explicit NBMoveIdleAction(NBMoveActionMgr& manager, EMoveAction kind = EMoveAction::Idle)
        : NBMoveBaseAction(manager, kind) {}

    void Step() override;
};

/// Puts the character at a point at once.
class NBMoveFlyAction : public NBMoveIdleAction {
public:
    explicit NBMoveFlyAction(NBMoveActionMgr& manager, EMoveAction kind = EMoveAction::Fly)
        : NBMoveIdleAction(manager, kind) {}

    void Step() override;

    Vector3 ToPos{0};
};

/// Follows the navigation mesh.
class NBMoveWalkAction final : public NBMoveFlyAction {
public:
    static constexpr float DefaultSpeed = 8;
    static constexpr float DefaultAcceleration = 160;
    static constexpr float DefaultAngularSpeed = 360;

    explicit NBMoveWalkAction(NBMoveActionMgr& manager) : NBMoveFlyAction(manager, EMoveAction::Move) {}

    void Step() override;
    void Reset() override;
    void ForeDone() override;
    /// Whether a path ends close to that point.
    bool HaveRoad(Vector3 position) const;

    float Speed = DefaultSpeed;
    float Acceleration = DefaultAcceleration;
    float AngularSpeed = DefaultAngularSpeed;
    /// The stopping distance.
    float StanDis = 0;
    EAnimName MoveAniName = EAnimName::Run;

private:
    bool SetOut();
    void ReportUnable() const;

    bool m_isSetDestination = false;
    /// The unable callback may itself force the walk to end.
    bool m_isForced = false;
};

class NBMoveWaitAction final : public NBMoveBaseAction {
public:
    explicit NBMoveWaitAction(NBMoveActionMgr& manager) : NBMoveBaseAction(manager, EMoveAction::Wait) {}

    void Step() override;
    void Reset() override;

    /// The seconds to wait, and those waited.
    float WaitTime = 0;
    float delaTime = 0;
};

/// Lifts the character out of sight.
class NBMoveHideAction final : public NBMoveBaseAction {
public:
    explicit NBMoveHideAction(NBMoveActionMgr& manager) : NBMoveBaseAction(manager, EMoveAction::Hide) {}

    void Step() override;
};

using MoveActionPtr = std::shared_ptr<NBMoveBaseAction>;
/// Shared with the caller, who sees it emptied when the manager is cleared.
using MoveActionList = std::shared_ptr<std::vector<MoveActionPtr>>;

/// Runs one character's current action, or a list of them. The character owns it.
class NBMoveActionMgr final : public Shared {
public:
    explicit NBMoveActionMgr(SceneCharacter* character);

    // Of the agent. Without one these read false or 0, and write nothing.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool IsStopped() const;
    void SetIsStopped(bool stopped);
    bool IsMoving() const { return Enabled() && !IsStopped(); }
    float Speed() const;
    void SetSpeed(float speed);
    float Acceleration() const;
    void SetAcceleration(float acceleration);
    float AngularSpeed() const;
    void SetAngularSpeed(float angularSpeed);

    /// An error is logged and goes no further.
    void Step();
    void NextAction();
    void Clear();
    /// Without a reset.
    void RunAction(MoveActionPtr action);
    void RunActionList(MoveActionList list, bool loop);
    /// Cuts the current action short; resuming starts it over.
    void PauseAction();
    void ResumAction();
    /// Lets a walk arrive where it stands, or with `isBreak` gives it up.
    void ReviseMove(bool isBreak);

    const MoveActionPtr& CurrentAction() const { return m_curMoveAction; }

    Ref<NavAgent> Nav;
    Ref<SceneCharacter> Sc;

private:
    MoveActionList m_moveActionList = std::make_shared<std::vector<MoveActionPtr>>();
    MoveActionPtr m_curMoveAction;
    bool m_isLoop = false;
    bool m_isPause = false;
};

} // namespace Nimbus
