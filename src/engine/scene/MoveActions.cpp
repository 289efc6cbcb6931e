/*
 * Carries out what a character can be told to do: stand, jump to a point, walk the navigation
 * mesh, wait, or go out of sight. The manager calls Step until `m_isDone` is set. The actions
 * share its agent, which a walk switches on when setting out and off when it ends.
 */
#include "engine/scene/MoveActions.h"

#include "base/ScopeExit.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Time.h"
#include "platform/navigation/Navigation.h"

namespace Nimbus {

namespace {

constexpr int WalkableArea = 1;
constexpr float HiddenHeight = 1000;
/// How near to a point a path must end to count as reaching it.
constexpr float RoadTolerance = 1;

} // namespace

NBMoveBaseAction::NBMoveBaseAction(NBMoveActionMgr& manager, EMoveAction kind)
    : MoveAction(kind), NbMove(manager), Sc(manager.Sc), Nav(manager.Nav) {}

// Halt comes first because the manager writes the stop flag only while the agent is live.
void NBMoveBaseAction::ForeDone() {
    Halt();
    NbMove->SetEnabled(false);
    m_isDone = true;
}

void NBMoveBaseAction::Halt() {
    Sc->PlayAnimation(EndAniName);
    NbMove->SetIsStopped(true);
}

void NBMoveBaseAction::ReportArrival() const {
    if (CallBack) {
        CallBack->onWalkArrived(SharedFrom(&*Sc));
    }
}

void NBMoveIdleAction::Step() {
    Halt();
    ReportArrival();
    m_isDone = true;
}

void NBMoveFlyAction::Step() {
    Sc->SetPosition(ToPos);
    NBMoveIdleAction::Step();
}

// A failed SetOut leaves `m_isSetDestination` false, so the next Step searches again. With StanDis
// 2, a remaining distance of 5 keeps the character running and 2 is an arrival. The base ForeDone
// ends it, since the walk's own would report it as unable.
void NBMoveWalkAction::Step() {
    if ((!m_isSetDestination && !SetOut()) || Nav->IsPathPending()) {
        return;
    }
    if (std::abs(Nav->RemainingDistance()) > Nav->stoppingDistance) {
        Sc->PlayAnimation(MoveAniName);
        NbMove->SetIsStopped(false);
        return;
    }
    // Finished before the callback, which may start this very action again.
    NBMoveBaseAction::ForeDone();
    ReportArrival();
}

bool NBMoveWalkAction::SetOut() {
    if (Navigation::FindPath(Sc->Position(), ToPos, WalkableArea).corners.empty()) {
        Sc->PlayAnimation(EndAniName);
        ReportUnable();
        return false;
    }
    NavAgent& agent = *Nav;
    agent.SetEnabled(true);
    agent.speed = Speed;
    agent.acceleration = Acceleration;
    agent.angularSpeed = AngularSpeed;
    agent.stoppingDistance = StanDis;
    agent.SetDestination(ToPos);
    m_isSetDestination = true;
    return true;
}

void NBMoveWalkAction::Reset() {
    m_isSetDestination = false;
    m_isDone = false;
}

// A callback that forces the end again finds `m_isForced` true, so the nested call finishes
// without a second report.
void NBMoveWalkAction::ForeDone() {
    Halt();
    if (!std::exchange(m_isForced, true)) {
        const ScopeExit done([this] { m_isForced = false; });
        ReportUnable();
    }
    NbMove->SetEnabled(false);
    m_isDone = true;
}

bool NBMoveWalkAction::HaveRoad(Vector3 position) const {
    const NavPath path = Navigation::FindPath(Sc->Position(), position, WalkableArea);
    return !path.corners.empty() && glm::distance(path.corners.back(), position) < RoadTolerance;
}

void NBMoveWalkAction::ReportUnable() const {
    if (CallBack) {
        CallBack->onWalkUnable(SharedFrom(&*Sc), ToPos);
    }
}

void NBMoveWaitAction::Step() {
    // With WaitTime 0.05 and frames of 0.02, three Steps add up to 0.06 and the fourth ends the
    // wait.
    if (WaitTime > delaTime) {
        delaTime += Time::Delta();
    } else {
        m_isDone = true;
    }
}

void NBMoveWaitAction::Reset() {
    delaTime = 0;
    m_isDone = false;
}

void NBMoveHideAction::Step() {
    if (Transform* transform = Sc->TransForm()) {
        const Vector3 position = transform->LocalPosition();
        transform->SetLocalPosition({position.x, HiddenHeight, position.z});
    }
    m_isDone = true;
}

} // namespace Nimbus
