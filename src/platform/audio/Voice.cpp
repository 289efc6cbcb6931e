#include "platform/audio/Voice.h"

#include "base/Numbers.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>

namespace Nimbus {

namespace {

/// ALSA prints its own complaints to standard error, a dozen lines on a machine with no sound card, where the mixer
/// says in one line that it runs silent.
void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                ...) {}

/// OpenAL prints its own errors to standard error too, at the level that its first call reads from the environment:
/// none, unless the user chose a level himself.
void QuietenOpenAl() {
    constexpr int KeepTheUsersOwn = 0;
    setenv("ALSOFT_LOGLEVEL", "0", KeepTheUsersOwn);
}

class Mixer final : public System {
public:
    /// Finished voices kept for the next sounds: a battle starts a few each second, and each new one costs allocations.
    static constexpr std::size_t MostSpareVoices = 16;

    ~Mixer() override {
        // They need the context to let go of their channels.
        spare.clear();
        if (m_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_context);
        }
        if (m_device) {
            alcCloseDevice(m_device);
        }
    }

    void Open(bool loopback) {
        if (m_context) {
            return;
        }
        if (!loopback) {
            snd_lib_error_set_handler(&IgnoreAlsa);
            QuietenOpenAl();
        }
        if (!loopback && !Attach(alcOpenDevice(nullptr), nullptr)) {
            EngineLog::Info("There is no sound device; running silent");
        }
        const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Audio::LoopbackRate,
                                 0};
        m_loopback = !m_context;
        if (m_loopback && !Attach(alcLoopbackOpenDeviceSOFT(nullptr), format)) {
            throw std::runtime_error("the sound mixer cannot start");
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Audio || !m_loopback || !m_context) {
            return;
        }
        constexpr float LongestFrame = 60;
        m_owed += static_cast<double>(std::min(Time::RealDelta(), LongestFrame)) * Audio::LoopbackRate;
        const int frames = Truncate(m_owed);
        m_owed -= frames;
        output.resize(2 * static_cast<std::size_t>(frames));
        if (frames > 0) {
            alcRenderSamplesSOFT(m_device, output.data(), frames);
        }
    }

    std::vector<float> output;
    std::vector<std::unique_ptr<Voice>> spare;

private:
    bool Attach(ALCdevice* device, const ALCint* attributes) {
        m_context = device ? alcCreateContext(device, attributes) : nullptr;
        if (m_context) {
            m_device = device;
            alcMakeContextCurrent(m_context);
        } else if (device) {
            alcCloseDevice(device);
        }
        return m_context != nullptr;
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    double m_owed = 0;
    bool m_loopback = false;
};

} // namespace

void Audio::UseLoopback() {
    Engine::Get<Mixer>().Open(true);
}

std::span<const float> Audio::LoopbackOutput() {
    return Engine::Get<Mixer>().output;
}

std::unique_ptr<Voice> Voice::Take() {
    std::vector<std::unique_ptr<Voice>>& spare = Engine::Get<Mixer>().spare;
    if (spare.empty()) {
        return std::make_unique<Voice>();
    }
    std::unique_ptr<Voice> voice = std::move(spare.back());
    spare.pop_back();
    return voice;
}

void Voice::Give(std::unique_ptr<Voice> voice) {
    // Once the engine ends, the mixer is gone and so are the channels.
    Mixer* mixer = Engine::Find<Mixer>();
    if (!voice || !mixer || mixer->spare.size() >= Mixer::MostSpareVoices) {
        return;
    }
    voice->Empty();
    mixer->spare.push_back(std::move(voice));
}

Voice::Voice() {
    Engine::Get<Mixer>().Open(false);
    alGetError();
    alGenSources(1, &m_source);
    if (alGetError() != AL_NO_ERROR) {
        throw std::runtime_error("too many sounds at once");
    }
}

Voice::~Voice() {
    alDeleteSources(1, &m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_blocks.size()), m_blocks.data());
}

void Voice::Enqueue(std::span<const std::int16_t> samples, int channels, int sampleRate) {
    ALuint& block = m_blocks.emplace_back();
    alGenBuffers(1, &block);
    alBufferData(block, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    alSourceQueueBuffers(m_source, 1, &block);
}

void Voice::DropPlayed() {
    const int played = Ask(AL_BUFFERS_PROCESSED);
    alSourceUnqueueBuffers(m_source, played, m_blocks.data());
    alDeleteBuffers(played, m_blocks.data());
    m_blocks.erase(m_blocks.begin(), m_blocks.begin() + played);
}

void Voice::Play() {
    alSourcePlay(m_source);
}

void Voice::Pause() {
    alSourcePause(m_source);
}

bool Voice::IsPlaying() const {
    return Ask(AL_SOURCE_STATE) == AL_PLAYING;
}

bool Voice::IsPaused() const {
    return Ask(AL_SOURCE_STATE) == AL_PAUSED;
}

void Voice::SetGain(float gain) {
    alSourcef(m_source, AL_GAIN, Clamp01(gain));
}

void Voice::SetPitch(float pitch) {
    alSourcef(m_source, AL_PITCH, Clamp(pitch, 0.01f, 10.0f));
}

void Voice::SetLooping(bool looping) {
    alSourcei(m_source, AL_LOOPING, looping);
}

void Voice::Empty() {
    alSourceStop(m_source);
    // Unqueues every block, played or not, so that none of this sound is heard again.
    alSourcei(m_source, AL_BUFFER, 0);
    alSourceRewind(m_source);
    alDeleteBuffers(static_cast<ALsizei>(m_blocks.size()), m_blocks.data());
    m_blocks.clear();
    SetGain(1);
    SetPitch(1);
    SetLooping(false);
}

int Voice::Ask(int property) const {
    ALint value = 0;
    alGetSourcei(m_source, property, &value);
    return value;
}

} // namespace Nimbus
