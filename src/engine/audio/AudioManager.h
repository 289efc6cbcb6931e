#pragma once

#include "base/Clock.h"
#include "base/OrderedMap.h"
#include "base/Port.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/objects/IAudioManager.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

class AudioSource;

/// The controls, which play their clicks through the audio manager.
class ControlSounds : public Port<ControlSounds> {
public:
    virtual void RegiestAudioManager(IAudioManager& /*manager*/) {}
};

/// The battle's own sounds.
class BattleSounds : public Port<BattleSounds> {
public:
    /// The player has switched sound off.
    virtual void Reset() {}
};

enum class AudioState { Wait, Play, Pause, Stop, Clear };

/// The source and the state of one audio id.
struct AudioNode final : Shared {
    std::uint32_t m_audioID = 0;
    bool m_isLoop = false;
    bool m_isBgMusic = false;
    bool m_isLoadCompleted = false;
    /// Paused because the application is.
    bool m_isSleep = false;
    /// Above 0, this sound does not lower the music.
    float m_adjustTime = 0;
    /// On the steady clock.
    Clock::Duration m_stopTime = Clock::Steady();
    AudioState m_audioState = AudioState::Wait;
    Ref<AudioSource> m_audioSource;
    std::shared_ptr<NBU3dAudio> m_xAudio;
};

/// Plays all sound outside battles by id: one music at a time, lowered while sound effects play.
class AudioManager final : public NBSingleton<AudioManager>, public IAudioManager {
public:
    /// Whether the input layer plays its general click.
    static inline bool IsGeneralClickPlay = true;

    /// From here on it follows the player's settings.
    void Init(bool musicOn, double musicVolume, bool soundOn, double soundVolume);
    void Breathe();
    void Destroy();

    void PlayAudio(std::uint32_t id, bool loop = false, bool music = false, bool language = false) override;
    void PlayAudioE(int id, bool loop = false, bool music = false, bool language = false) override;
    /// `musicControl` says which of the two switches must be on.
    void PlayMusicSound(std::uint32_t id, bool loop, bool music, bool language, bool musicControl);
    /// A window's sound. It counts as music, and so replaces that, but obeys the sound switch.
    void PlayUIAudio(std::uint32_t id, bool background);
    /// Plays the sound again and again, that long after each end.
    void PlayAdjustAudio(std::uint32_t id, float interval);
    /// With `clear` the node is freed in a later frame.
    void StopAudio(std::uint32_t id, bool clear = false) override;
    void StopAudioE(int id, bool clear = false) override;
    void StopBgAudio();
    void StopUIAudio(std::uint32_t id);
    void PauseAudio(std::uint32_t id);
    void PreLoadAudio(std::uint32_t id, bool loop, bool music);
    void UnLoadAudio(std::uint32_t id);

    /// By the node's state, and by what its source does.
    bool IsAudioPlayingE(int id) const override;
    bool IsAudioSourcePlayingE(int id) const;
    std::shared_ptr<AudioNode> GetAudio(std::uint32_t id) const;
    /// Fades all music, or all sound effects.
    void SetVolume(double volume, bool music);

    /// For the application's pause.
    void SleepAudio();
    void ResumeAudio();

private:
    struct AdjustAudio {
        /// The interval, and the seconds until the next play.
        float loopTime;
        float subTime;
    };

    void OnMusicSettingChange(const std::string& key, const Value& value);
    void SwitchMusic(bool on);
    void SwitchSound(bool on);
    void Replay(AudioNode& node);
    void MakeCurrentMusic(std::uint32_t id);
    void AddNode(std::uint32_t id, bool loop, bool music, AudioState state, bool language);
    void OnClipLoaded(const std::shared_ptr<NBU3dAudio>& audio);
    void OnClipFailed(const std::shared_ptr<NBU3dAudio>& audio) { RemoveNode(audio->ID()); }
    void Start(AudioNode& node);
    void RemoveNode(std::uint32_t id);
    void RepeatSounds();
    void ChangeMusicVolumeWhenPlaySound();

    Ref<Entity> m_audioRoot;
    bool m_isSleep = false;
    OrderedMap<std::uint32_t, std::shared_ptr<AudioNode>> m_audioList;
    OrderedMap<std::uint32_t, AdjustAudio> m_adjustList;
    bool m_musicEnabled = true;
    double m_musicVolume = 1;
    bool m_soundEnabled = true;
    double m_soundVolume = 1;
    /// Remembered while music is off, too.
    std::uint32_t m_curBgAudioID = 0;
    /// The music is lowered, and until when.
    bool m_changeVolumeIng = false;
    Clock::Duration m_changeVolumeTime{};
    /// A window's music is playing, and which.
    bool m_bgIsUI = false;
    std::uint32_t m_curUIBgID = 0;
};

} // namespace Nimbus
