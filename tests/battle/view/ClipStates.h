#pragma once

#include "engine/objects/NBAnimationManager.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/animation/Animation.h"

#include <optional>
#include <ostream>

namespace Vantor {

/// A clip of a body as it stands right after it was asked for.
struct ClipState {
    bool playing = false;
    float speed = 0;
    float time = -1;

    bool operator==(const ClipState&) const = default;
};

inline void PrintTo(const ClipState& state, std::ostream* out) {
    *out << "playing " << state.playing << " speed " << state.speed << " time " << state.time;
}

/// The state of that clip on the body, or nothing when the body has none.
inline std::optional<ClipState> StateOf(const Nimbus::SceneCharacter& sc, Nimbus::EAnimName anim) {
    const Nimbus::AvatarPartPtr body = sc.GetAvatarPartByType(Nimbus::NBAvatarPartType::CLOTH);
    const Nimbus::Animation* animation =
        body && body->GameObject() ? body->GameObject()->GetComponentInChildren<Nimbus::Animation>() : nullptr;
    const Nimbus::AnimationState* state = animation ? animation->FindState(Nimbus::NameOf(anim)) : nullptr;
    if (!state) {
        return std::nullopt;
    }
    return ClipState{state->IsPlaying(), state->speed, state->time};
}

} // namespace Vantor
