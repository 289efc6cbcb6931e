/*
 * Plays clips by name, with one leading state and a queue of those to follow. `Play` and a due
 * queue entry both end in `CrossFade`, which empties the queue, notes the leading state and leaves
 * the weights to `FadeTo`. Once a frame `Animate` measures what the leading state has left, starts
 * the front of the queue early enough for its fade, and then advances the playing states.
 */
#include "platform/animation/Animation.h"

#include "platform/core/Fields.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace Nimbus {

namespace {

struct NamedClip {
    std::string name;
    std::shared_ptr<AnimationClip> clip;

    static void Describe(auto& fields) {
        fields.Add("name", &NamedClip::name);
        fields.Add("clip", &NamedClip::clip);
    }
};

} // namespace

void Animation::Describe(Fields& fields) {
    fields.Add("clips", &Animation::Clips, &Animation::SetClips);
    fields.Add("clip", &Animation::Clip, &Animation::SetClip);
    fields.Add("playAutomatically", &Animation::playAutomatically);
}

FieldValue Animation::Clips() const {
    FieldValue::List clips;
    for (const std::shared_ptr<AnimationState>& state : States()) {
        clips.push_back(FieldCodec<NamedClip>::Encode({state->Name(), state->Clip()}));
    }
    return {std::move(clips)};
}

void Animation::SetClips(const FieldValue& clips) {
    Stop();
    RemoveStates();
    for (const FieldValue& item : clips.Read<FieldValue::List>()) {
        if (item.If<FieldValue::Record>()) {
            const NamedClip named = FieldCodec<NamedClip>::Decode(item);
            AddClip(named.clip, named.name);
        } else if (const auto clip = FieldCodec<std::shared_ptr<AnimationClip>>::Decode(item)) {
            AddClip(clip, clip->Name());
        }
    }
    // The old states are gone, so the default clip may have none; setting it again adds one where
    // the list did not.
    SetClip(m_clip);
}

AnimationState* Animation::StateOf(const std::shared_ptr<AnimationClip>& clip) const {
    const auto found = std::ranges::find(States(), clip, &AnimationState::Clip);
    return found == States().end() ? nullptr : found->get();
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    m_clip = std::move(clip);
    if (m_clip && !StateOf(m_clip)) {
        AddState(m_clip->Name(), m_clip);
    }
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    const std::shared_ptr<AnimationClip> replaced = GetClip(name);
    // The first test is for a null clip under an unknown name: the two nulls are equal, yet
    // `AddState` has to be reached to throw.
    if (!replaced || replaced != clip) {
        AddState(std::move(name), clip);
    }
    // The default clip follows its replacement, or `Play` would look for a clip that has no state.
    if (replaced && replaced == m_clip) {
        m_clip = std::move(clip);
    }
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state ? state->Clip() : nullptr;
}

bool Animation::Play() {
    // No state holds a null clip, so without a default clip this finds nothing and `Play` gives
    // false.
    const AnimationState* state = StateOf(m_clip);
    return state && Play(state->Name());
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* state = FindState(name);
    if (state) {
        m_queue.clear();
        // Shared, so that a state replaced meanwhile can still be asked. It has been halted by
        // then, and `SecondsLeft` gives 0.
        m_leading = SharedFrom(state);
        FadeTo(*state, seconds);
    }
    return state != nullptr;
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float seconds) {
    AnimationState* state = FindState(name);
    if (state && IsPlaying()) {
        // Kept by name and looked up again when its turn comes, since the state may be replaced
        // before that.
        m_queue.push_back({state->Name(), seconds});
    } else {
        CrossFade(name, seconds);
    }
    return state;
}

void Animation::Stop() {
    m_queue.clear();
    ClipPlayer::OnDisabled();
}

void Animation::Rewind() {
    for (const std::shared_ptr<AnimationState>& state : States()) {
        state->time = 0;
    }
}

bool Animation::IsPlaying() const {
    // A waiting queue counts as playing, so a further `CrossFadeQueued` lines up behind it instead
    // of starting at once.
    return !m_queue.empty() || std::ranges::any_of(States(), &AnimationState::IsPlaying);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = FindState(name);
    return state && state->IsPlaying();
}

void Animation::OnEnabled() {
    ClipPlayer::OnEnabled();
    if (playAutomatically && !IsPlaying()) {
        Play();
    }
}

float Animation::SecondsLeft() const {
    if (!m_leading || !m_leading->IsPlaying() || m_leading->Length() == 0) {
        return 0;
    }
    const AnimationState& state = *m_leading;
    const bool repeats = state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong;
    const float played = repeats ? Wrap(state.time, state.Length()) : state.time;
    // With a length of 2 and speed 1, a looping state at time 5 is 1 into its lap and has 1 second
    // left. Backwards at speed -0.5 from 1.5 it is (0 - 1.5) / -0.5 = 3 seconds. At speed 0 the
    // end does not come nearer.
    return state.speed == 0 ? Unlimited : ((state.speed > 0 ? state.Length() : 0) - played) / state.speed;
}

void Animation::Animate(float seconds) {
    // Looking a frame ahead, so that the end of a lap is never stepped over.
    if (!m_queue.empty() && SecondsLeft() <= m_queue.front().fade + seconds + Time::Tolerance) {
        // Taken out first, because `CrossFade` clears `m_queue`; the rest is put back below. With
        // a fade of 0.3 and a frame of 0.02 this begins at about 0.32 seconds before the end.
        std::vector<Queued> queue = std::move(m_queue);
        // `CrossFade` goes on from the state's present time, so a clip queued behind itself must
        // be set back to play again.
        if (AnimationState* next = FindState(queue.front().name); next && next->IsPlaying()) {
            next->time = 0;
        }
        CrossFade(queue.front().name, queue.front().fade);
        queue.erase(queue.begin());
        m_queue = std::move(queue);
    }
    Advance(seconds);
}

} // namespace Nimbus
