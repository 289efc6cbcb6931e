/*
 * Runs a controller as a state machine on top of `ClipPlayer`. `SetController` makes one animation
 * state for each of the controller's, and `Animate` takes at most one open transition a frame
 * before it advances time. Triggers and integers set from outside wait until `IsOpen` reads them.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Fields.h"
#include "platform/core/Time.h"

namespace Nimbus {

void Animator::Describe(Fields& fields) {
    fields.Add("controller", &Animator::Controller, &Animator::SetController);
    fields.Add("speed", &Animator::speed);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    m_controller = std::move(controller);
    m_current.reset();
    RemoveStates();
    if (!m_controller) {
        return;
    }
    for (const AnimatorController::State& source : m_controller->states) {
        // `AddState` refuses null, so an empty clip stands in. Its length is 0, which counts as
        // played at once.
        const auto clip = source.clip ? source.clip : std::make_shared<AnimationClip>(std::vector<AnimationTrack>());
        AnimationState& state = AddState(source.name, clip);
        state.speed = source.speed;
        // A state lasts until a transition ends it.
        state.wrapMode = state.wrapMode == WrapMode::Once ? WrapMode::ClampForever : state.wrapMode;
    }
}

int Animator::GetInteger(const std::string& name) const {
    const auto found = m_integers.find(name);
    // An integer that was not set reads as 0, so a transition that waits for 0 is open from the
    // start.
    return found == m_integers.end() ? 0 : found->second;
}

void Animator::OnDisabled() {
    ClipPlayer::OnDisabled();
    m_current.reset();
    // The integers are kept, unlike the triggers.
    m_triggers.clear();
}

bool Animator::IsOpen(const AnimatorController::Transition& transition) const {
    if (!transition.from.empty() && transition.from != m_current->Name()) {
        return false;
    }
    // Where a transition names both, the integer must match and the trigger must be set.
    if (!transition.integer.empty() && GetInteger(transition.integer) != transition.equals) {
        return false;
    }
    if (!transition.trigger.empty()) {
        return m_triggers.contains(transition.trigger);
    }
    const bool played = m_current->time + Time::Tolerance >= m_current->Length();
    // Without a trigger the current state is not entered again: an integer that goes on matching
    // would restart it each frame.
    return transition.to != m_current->Name() && (played || !transition.integer.empty());
}

void Animator::Enter(AnimationState& state, float fade) {
    m_current = SharedFrom(&state);
    state.time = 0;
    FadeTo(state, fade);
}

void Animator::Animate(float seconds) {
    // Also covers a missing controller, which leaves no states, so `m_controller` can be used
    // below.
    if (States().empty()) {
        return;
    }
    if (!m_current) {
        Enter(*States().front(), 0);
    }
    for (const AnimatorController::Transition& transition : m_controller->transitions) {
        if (AnimationState* next = IsOpen(transition) ? FindState(transition.to) : nullptr) {
            m_triggers.erase(transition.trigger);
            Enter(*next, transition.duration);
            break;
        }
    }
    // Fades are scaled along with the clips: at speed 0 both stand still.
    Advance(seconds * speed);
}

} // namespace Nimbus
