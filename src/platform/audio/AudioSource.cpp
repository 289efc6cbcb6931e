/*
 * Plays clips through voices borrowed from the mixer. Enabled sources and the number of listeners
 * are kept in one system, which takes back the voice of a sound that has ended. A source stores
 * its own settings and passes them to its voice when one changes, when it takes a voice and when
 * the number of listeners changes.
 */
#include "platform/audio/AudioSource.h"

#include "platform/assets/AssetKinds.h"
#include "platform/core/Engine.h"

namespace Nimbus {

/// The live listeners and sources.
class Soundscape final : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Audio) {
            return;
        }
        for (AudioSource* source : sources) {
            // A voice that is neither playing nor paused has reached its end. A paused one is
            // kept, since giving it back would lose its position.
            if (source->m_voice && !source->IsPlaying() && !source->m_voice->IsPaused()) {
                source->Stop();
            }
        }
    }

    void CountListener(int change) {
        listeners += change;
        for (AudioSource* source : sources) {
            source->ApplySettings();
        }
    }

    std::vector<AudioSource*> sources;
    int listeners = 0;
};

void AudioListener::OnEnabled() {
    Engine::Get<Soundscape>().CountListener(1);
}

void AudioListener::OnDisabled() {
    Engine::Get<Soundscape>().CountListener(-1);
}

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", &AudioSource::Clip, &AudioSource::SetClip);
    fields.Add("loop", &AudioSource::Loop, &AudioSource::SetLoop);
    fields.Add("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    fields.Add("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
    fields.Add("mute", &AudioSource::Mute, &AudioSource::SetMute);
    fields.Add("playOnEnable", &AudioSource::playOnEnable);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip != m_clip) {
        Stop();
        m_clip = std::move(clip);
    }
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    ApplySettings();
}

void AudioSource::SetVolume(float volume) {
    m_volume = Clamp01(volume);
    ApplySettings();
}

// Kept as given, while the voice limits it to between 0.01 and 10: after setting 20, `Pitch`
// returns 20 but the sound plays at 10.
void AudioSource::SetPitch(float pitch) {
    m_pitch = pitch;
    ApplySettings();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    ApplySettings();
}

void AudioSource::Play() {
    if (!m_clip || !IsLive()) {
        return;
    }
    // A voice still held already has the clip queued, so it is only started again; queuing it once
    // more would play the clip twice.
    if (!m_voice) {
        m_voice = Voice::Take();
        m_voice->Enqueue(m_clip->Samples(), m_clip->Channels(), m_clip->SampleRate());
        ApplySettings();
    }
    m_voice->Play();
}

void AudioSource::Pause() {
    if (m_voice) {
        m_voice->Pause();
    }
}

void AudioSource::OnEnabled() {
    Engine::Get<Soundscape>().sources.push_back(this);
    if (playOnEnable) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Stop();
    std::erase(Engine::Get<Soundscape>().sources, this);
}

void AudioSource::ApplySettings() {
    if (m_voice) {
        // Silence is a gain of zero, not a pause, so the sound runs on and is heard mid-clip once
        // a listener returns.
        m_voice->SetGain(m_mute || Engine::Get<Soundscape>().listeners == 0 ? 0 : m_volume);
        m_voice->SetPitch(m_pitch);
        m_voice->SetLooping(m_loop);
    }
}

void RegisterAudioComponents() {
    ComponentType::Register<AudioListener, AudioSource>();
    for (const char* extension : {".wav", ".ogg"}) {
        // `Decode` tells the two formats apart by their first bytes, not by the extension.
        AssetKinds::RegisterFile(extension, [](std::string_view bytes, const FieldValue&) -> std::shared_ptr<Asset> {
            return AudioClip::Decode(bytes);
        });
    }
}

} // namespace Nimbus
