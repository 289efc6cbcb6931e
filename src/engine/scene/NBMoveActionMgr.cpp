/*
 * Drives one character's actions, one at a time. Step runs the current action and, once that is
 * done, NextAction takes the next from the list, starts a looping list over, or clears everything.
 * The agent is shared with the actions, and the constructor leaves it disabled until a walk needs
 * it.
 */
#include "engine/scene/MoveActions.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/EngineLog.h"
#include "platform/navigation/Navigation.h"

#include <algorithm>

namespace Nimbus {

NBMoveActionMgr::NBMoveActionMgr(SceneCharacter* character) : Sc(character) {
    if (character && character->IsExist()) {
        Nav = character->GameObject()->GetOrAddComponent<NavAgent>();
        Nav->SetEnabled(false);
    }
}

bool NBMoveActionMgr::Enabled() const {
    return Nav && Nav->IsLive();
}

void NBMoveActionMgr::SetEnabled(bool enabled) {
    if (Nav) {
        Nav->SetEnabled(enabled);
    }
}

bool NBMoveActionMgr::IsStopped() const {
    return Nav && Nav->isStopped;
}

void NBMoveActionMgr::SetIsStopped(bool stopped) {
    if (Enabled()) {
        Nav->isStopped = stopped;
    }
}

float NBMoveActionMgr::Speed() const {
    return Nav ? Nav->speed : 0;
}

void NBMoveActionMgr::SetSpeed(float speed) {
    if (Nav) {
        Nav->speed = speed;
    }
}

float NBMoveActionMgr::Acceleration() const {
    return Nav ? Nav->acceleration : 0;
}

void NBMoveActionMgr::SetAcceleration(float acceleration) {
    if (Nav) {
        Nav->acceleration = acceleration;
    }
}

float NBMoveActionMgr::AngularSpeed() const {
    return Nav ? Nav->angularSpeed : 0;
}

void NBMoveActionMgr::SetAngularSpeed(float angularSpeed) {
    if (Nav) {
        Nav->angularSpeed = angularSpeed;
    }
}

// A callback may replace the current action, so whatever calls one holds it meanwhile.

void NBMoveActionMgr::Step() {
    if (m_isPause || !m_curMoveAction || m_curMoveAction->IsDone()) {
        return;
    }
    Guarded([this] {
        MoveActionPtr(m_curMoveAction)->Step();
        // The callback may have cleared or replaced the action, so the member is read afresh.
        if (m_curMoveAction && m_curMoveAction->IsDone()) {
            NextAction();
        }
    });
}

// With three actions, the second leads to index 2. After the third, `next` is 3: a loop takes 3 %
// 3 = 0 and resets the first action, while a plain list is cleared. A finished action from outside
// the list also ends in Clear, unless looping.
void NBMoveActionMgr::NextAction() {
    const std::vector<MoveActionPtr>& list = *m_moveActionList;
    const auto current = std::ranges::find(list, m_curMoveAction);
    const bool isListed = current != list.end();
    const std::size_t next = isListed ? static_cast<std::size_t>(current - list.begin()) + 1 : 0;
    if (m_isLoop && !list.empty()) {
        m_curMoveAction = list[next % list.size()];
        if (m_curMoveAction) {
            m_curMoveAction->Reset();
        }
    } else if (next < list.size() && (isListed || !m_curMoveAction)) {
        m_curMoveAction = list[next];
    } else {
        Clear();
    }
}

void NBMoveActionMgr::Clear() {
    m_moveActionList->clear();
    if (m_curMoveAction && !m_curMoveAction->IsDone()) {
        MoveActionPtr(m_curMoveAction)->ForeDone();
    }
    m_curMoveAction = nullptr;
}

// The replaced action is dropped without ForeDone, so its callbacks stay silent.
void NBMoveActionMgr::RunAction(MoveActionPtr action) {
    m_isLoop = false;
    m_curMoveAction = std::move(action);
}

void NBMoveActionMgr::RunActionList(MoveActionList list, bool loop) {
    m_moveActionList = list ? std::move(list) : std::make_shared<std::vector<MoveActionPtr>>();
    // Without a current action, NextAction starts at index 0, and a null or empty list ends in
    // Clear with nothing to force.
    m_curMoveAction = nullptr;
    m_isLoop = loop;
    NextAction();
}

void NBMoveActionMgr::PauseAction() {
    m_isPause = true;
    if (const MoveActionPtr action = m_curMoveAction) {
        action->ForeDone();
    }
}

void NBMoveActionMgr::ResumAction() {
    m_isPause = false;
    if (m_curMoveAction) {
        // ForeDone left the action marked as done, and Step would skip it without this.
        m_curMoveAction->Reset();
    }
}

void NBMoveActionMgr::ReviseMove(bool isBreak) {
    if (Enabled()) {
        // With its own position as destination no distance remains, so a later Step of the walk
        // finds it arrived.
        Nav->SetDestination(Nav->GetTransform().Position());
    }
    if (isBreak) {
        Clear();
    }
}

} // namespace Nimbus
