/*
 * Holds what the players share: named states, their weights and the posing. `OnEnabled` lists a
 * player with `AnimationSystem`, which calls its `Animate` in the animation phase. The player
 * picks a state through `FadeTo` and moves time on through `Advance`, which adds the pose of each
 * playing state to the mixer and applies the blend once.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Nimbus {

class AnimationSystem final : public System {
public:
    void Add(ClipPlayer& player) {
        // The flag lives in the player, so one switched off and on again before the next sweep is
        // not listed twice and does not run twice a frame.
        if (!std::exchange(player.m_listed, true)) {
            m_players.emplace_back(player);
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        // A clip may switch on an object with a player of its own.
        for (std::size_t i = 0; i < m_players.size(); ++i) {
            // `Add` may grow the list during this call. An index survives that where an iterator
            // would not, and the newcomer still runs in this phase.
            if (ClipPlayer* player = m_players[i].Get(); player && player->IsLive()) {
                Guarded([player] { player->Animate(Time::Delta()); });
            }
        }
        // Entries leave here, after the loop, so that none is skipped. Clearing the flag lets a
        // later `OnEnabled` list the player again.
        std::erase_if(m_players, [](const Ref<ClipPlayer>& player) {
            if (player) {
                player->m_listed = player->IsLive();
            }
            return !player || !player->m_listed;
        });
    }

private:
    std::vector<Ref<ClipPlayer>> m_players;
};

// `wrapMode` is read from `clip` before `clip` is moved away, so it must stay declared ahead of
// `m_clip`.
AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : wrapMode(clip->GetWrapMode()), m_name(std::move(name)), m_clip(std::move(clip)) {}

void ClipPlayer::OnEnabled() {
    Engine::Get<AnimationSystem>().Add(*this);
}

void ClipPlayer::OnDisabled() {
    for (const std::shared_ptr<AnimationState>& state : m_states) {
        Halt(*state);
    }
}

AnimationState* ClipPlayer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(m_states, name, &AnimationState::Name);
    return found == m_states.end() ? nullptr : found->get();
}

AnimationState& ClipPlayer::AddState(std::string name, std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        throw std::invalid_argument("the animation state \"" + name + "\" has no clip");
    }
    const auto state = std::make_shared<AnimationState>(name, std::move(clip));
    // The room of its binding is taken with the model, not at its first play in the midst of a battle.
    state->m_binding.reserve(state->m_clip->Tracks().size());
    // A replacement keeps its place in the list, which matters to `Animator`, as it starts with
    // the front. The old state is halted because others may still hold it and ask whether it
    // plays.
    if (const auto found = std::ranges::find(m_states, name, &AnimationState::Name); found != m_states.end()) {
        Halt(**found);
        *found = state;
    } else {
        m_states.push_back(state);
    }
    return *state;
}

void ClipPlayer::RemoveStates() {
    for (const std::shared_ptr<AnimationState>& state : std::exchange(m_states, {})) {
        Halt(*state);
    }
}

void ClipPlayer::FadeTo(AnimationState& state, float seconds) {
    for (const std::shared_ptr<AnimationState>& other : m_states) {
        if (other.get() != &state && other->m_playing) {
            if (seconds > 0 && other->m_weight > 0) {
                // The rate in weight per second: from 1 over 0.5 seconds it is -2. `Advance` halts
                // the state once its weight has run out.
                other->m_fade = -other->m_weight / seconds;
            } else {
                Halt(*other);
            }
        }
    }
    m_mixer.Bind(GetEntity(), *state.m_clip, state.m_binding);
    state.m_playing = true;
    state.m_weight = seconds > 0 ? state.m_weight : 1;
    // Rises from the weight it has, so a state caught while fading out does not jump: from 0.4
    // over 0.3 seconds the rate is 0.6 / 0.3 = 2.
    state.m_fade = seconds > 0 ? (1 - state.m_weight) / seconds : 0;
}

// The fade rate may stay, since `FadeTo` sets it before the state plays again.
void ClipPlayer::Halt(AnimationState& state) {
    state.time = 0;
    state.m_playing = false;
    state.m_weight = 0;
}

void ClipPlayer::Advance(float seconds) {
    bool posed = false;
    for (const std::shared_ptr<AnimationState>& state : m_states) {
        if (!state->m_playing) {
            continue;
        }
        state->time += seconds * state->speed;
        // Time that stands still or runs backwards leaves the weights alone; otherwise a fade
        // would turn round.
        state->m_weight = Clamp01(state->m_weight + (seconds > 0 ? seconds * state->m_fade : 0));
        const AnimationClip& clip = *state->m_clip;
        // Added before the check for the end, so a clip of length 2 that has reached 2.01 still
        // shows its last pose in the frame that halts it.
        m_mixer.Add(clip, state->m_binding, clip.LocalTime(state->time, state->wrapMode), state->m_weight);
        posed = true;

        const bool fadingOut = state->m_fade < 0;
        const bool pastEnd = state->speed < 0 ? state->time <= 0 : state->time + Time::Tolerance >= clip.Length();
        // One that is fading out holds its last pose until it has no weight left.
        if (fadingOut ? state->m_weight <= Time::Tolerance : pastEnd && state->wrapMode == WrapMode::Once) {
            Halt(*state);
        }
    }
    // With nothing playing, the tree is left as it is.
    if (posed) {
        m_mixer.Apply();
    }
}

} // namespace Nimbus
