#pragma once

#include "platform/animation/Mixer.h"

namespace Nimbus {

/// One clip as one player plays it.
class AnimationState final : public Shared {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    const std::string& Name() const { return m_name; }
    const std::shared_ptr<AnimationClip>& Clip() const { return m_clip; }
    float Length() const { return m_clip->Length(); }
    bool IsPlaying() const { return m_playing; }
    /// Its share in the blend, from 0 to 1.
    float Weight() const { return m_weight; }

    /// Seconds played, which go on rising through loops. Stopping sets it back to 0.
    float time = 0;
    float speed = 1;
    WrapMode wrapMode;

private:
    friend class ClipPlayer;

    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    Mixer::Binding m_binding;
    bool m_playing = false;
    float m_weight = 0;
    /// The change of weight in a second.
    float m_fade = 0;
};

/// What `Animation` and `Animator` share: states that play and fade, after `OnFrame` and before `OnLateFrame`.
class ClipPlayer : public Component {
public:
    /// In the order added. The live list: copy it before adding a clip.
    const std::vector<std::shared_ptr<AnimationState>>& States() const { return m_states; }
    /// Null if there is none.
    AnimationState* FindState(std::string_view name) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Once in each frame while it is live.
    virtual void Animate(float seconds) = 0;

    /// A state of that name is replaced in its place.
    AnimationState& AddState(std::string name, std::shared_ptr<AnimationClip> clip);
    void RemoveStates();
    /// Plays it from its present time, and fades out all others meanwhile.
    void FadeTo(AnimationState& state, float seconds);
    static void Halt(AnimationState& state);
    /// Moves the states on and poses the tree.
    void Advance(float seconds);

private:
    friend class AnimationSystem;

    std::vector<std::shared_ptr<AnimationState>> m_states;
    Mixer m_mixer;
    bool m_listed = false;
};

} // namespace Nimbus
