#pragma once

#include "platform/animation/ClipPlayer.h"

namespace Nimbus {

/// Plays named clips on its entity's tree. Switching it off stops and rewinds them all.
class Animation final : public ClipPlayer {
public:
    static constexpr float DefaultFade = 0.3f;

    static void Describe(Fields& fields);

    /// Whether the default clip starts when this is switched on and nothing else has been asked for.
    bool playAutomatically = true;

    /// The default clip. One that has no state yet gets one under its own name.
    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    /// Replaces a state of that name, unless it has this clip already. Throws for null.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    /// By the name of its state, or null.
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;

    /// These three go on from the state's time, end the others and the queue, and give false for a missing state.
    bool Play();
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds = DefaultFade);
    /// Fades to it as what plays now comes to its end, or to the end of its present lap. Null for a missing state.
    AnimationState* CrossFadeQueued(std::string_view name, float seconds = DefaultFade);
    void Stop();
    /// Sets the time of all states to 0.
    void Rewind();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

private:
    struct Queued {
        std::string name;
        float fade;
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void Animate(float seconds) override;

    /// As a field: a clip for a state of its own name, or {"name", "clip"}.
    FieldValue Clips() const;
    void SetClips(const FieldValue& clips);
    AnimationState* StateOf(const std::shared_ptr<AnimationClip>& clip) const;
    float SecondsLeft() const;

    std::shared_ptr<AnimationClip> m_clip;
    std::vector<Queued> m_queue;
    /// The state that was started last.
    std::shared_ptr<AnimationState> m_leading;
};

} // namespace Nimbus
