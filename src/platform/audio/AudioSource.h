#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voice.h"
#include "platform/core/Component.h"

namespace Nimbus {

/// Sources are heard only while one of these is live.
class AudioListener final : public Component {
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Plays one clip at a time, in real time and with no position. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(Fields& fields);

    /// Whether a clip that is set by then starts when the source is enabled.
    bool playOnEnable = false;

    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop);
    /// From 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch);
    bool Mute() const { return m_mute; }
    void SetMute(bool mute);

    /// Goes on after a pause; otherwise starts from the beginning. Without a clip, or disabled, it does nothing.
    void Play();
    void Pause();
    void Stop() { Voice::Give(std::move(m_voice)); }
    bool IsPlaying() const { return m_voice && m_voice->IsPlaying(); }

private:
    friend class Soundscape;

    void OnEnabled() override;
    void OnDisabled() override;
    void ApplySettings();

    std::shared_ptr<AudioClip> m_clip;
    /// Held only while playing or paused, since the mixer has few.
    std::unique_ptr<Voice> m_voice;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
};

void RegisterAudioComponents();

} // namespace Nimbus
