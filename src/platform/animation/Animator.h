#pragma once

#include "platform/animation/ClipPlayer.h"

#include <map>
#include <set>

namespace Nimbus {

/// States and the ways between them. The first state is where it starts.
struct AnimatorController final : Asset {
    struct State {
        std::string name;
        /// Null for a state that leaves everything as it is.
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;

        static void Describe(auto& fields) {
            fields.Add("name", &State::name);
            fields.Add("clip", &State::clip);
            fields.Add("speed", &State::speed);
        }
    };

    /// With neither a trigger nor an integer it is taken when the clip has played once.
    struct Transition {
        /// Empty for any state.
        std::string from;
        std::string to;
        std::string trigger;
        std::string integer;
        int equals = 0;
        float duration = 0;

        static void Describe(auto& fields) {
            fields.Add("from", &Transition::from);
            fields.Add("to", &Transition::to);
            fields.Add("trigger", &Transition::trigger);
            fields.Add("integer", &Transition::integer);
            fields.Add("equals", &Transition::equals);
            fields.Add("duration", &Transition::duration);
        }
    };

    std::vector<State> states;
    std::vector<Transition> transitions;

    static void Describe(auto& fields) {
        fields.Add("states", &AnimatorController::states);
        fields.Add("transitions", &AnimatorController::transitions);
    }
};

/// Plays a controller on its entity's tree. Switching it off forgets the state and the triggers.
class Animator final : public ClipPlayer {
public:
    static void Describe(Fields& fields);

    float speed = 1;

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// It stays set until a transition takes it.
    void SetTrigger(std::string name) { m_triggers.insert(std::move(name)); }
    void SetInteger(const std::string& name, int value) { m_integers[name] = value; }
    int GetInteger(const std::string& name) const;
    /// Null before its first frame.
    AnimationState* CurrentState() const { return m_current.get(); }

private:
    void OnDisabled() override;
    void Animate(float seconds) override;

    bool IsOpen(const AnimatorController::Transition& transition) const;
    void Enter(AnimationState& state, float fade);

    std::shared_ptr<AnimatorController> m_controller;
    std::shared_ptr<AnimationState> m_current;
    std::set<std::string> m_triggers;
    std::map<std::string, int> m_integers;
};

} // namespace Nimbus
