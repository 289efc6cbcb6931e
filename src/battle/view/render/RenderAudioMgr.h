#pragma once

#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/model/IShowActionManager.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Nimbus {
class AudioSource;
class NBResourceBase;
class NBU3dAudio;
} // namespace Nimbus

namespace Vantor {

/// One battle sound: its clip and the source that plays it, on an object of its own.
class RenderAudioInfo {
public:
    RenderAudioInfo() = default;
    RenderAudioInfo(CharacterInfo* character, Nimbus::AudioSource* source, BattleAudioType type,
                    std::shared_ptr<Nimbus::NBU3dAudio> audio);

    CharacterInfo* Character() const { return m_character; }
    /// Null once its object is gone.
    Nimbus::AudioSource* AudioSource() const { return m_audioSource.Get(); }
    Vantor::BattleAudioType BattleAudioType() const { return m_battleAudioType; }
    const std::shared_ptr<Nimbus::NBU3dAudio>& Audio() const { return m_audio; }
    /// The clip has been given to the source and started.
    bool Init() const { return m_init; }
    void SetInit(bool init) { m_init = init; }
    /// Paused by an ultimate or by a pause of the presentations.
    bool Sleep() const { return m_sleep; }
    void SetSleep(bool sleep) { m_sleep = sleep; }

private:
    CharacterInfo* m_character = nullptr;
    Nimbus::Ref<Nimbus::AudioSource> m_audioSource;
    Vantor::BattleAudioType m_battleAudioType = Vantor::BattleAudioType::Skill;
    std::shared_ptr<Nimbus::NBU3dAudio> m_audio;
    bool m_init = false;
    bool m_sleep = false;
};

/// A sound that waits for its delay before it is made.
class RenderAudioDelayInfo {
public:
    RenderAudioDelayInfo(CharacterInfo* character, const ShowActionAudioInfo& showAction, std::int32_t delay)
        : m_character(character), m_showAction(showAction), m_delay(delay) {}

    CharacterInfo* Character() const { return m_character; }
    const ShowActionAudioInfo& ShowAction() const { return m_showAction; }
    /// Milliseconds left.
    std::int32_t Delay() const { return m_delay; }
    void SetDelay(std::int32_t delay) { m_delay = delay; }

private:
    CharacterInfo* m_character;
    ShowActionAudioInfo m_showAction;
    std::int32_t m_delay;
};

/// A finished sound's object, source and loaded clip, kept for the next sound of that id.
struct IdleAudio {
    Nimbus::Ref<Nimbus::AudioSource> source;
    std::shared_ptr<Nimbus::NBU3dAudio> audio;
};

/// Plays the skill and hurt sounds of the shown battle, each on a source of its own: delayed by the audio-delay table,
/// pitched by the battle speed and the fighter's attack speed, and paused for other fighters' ultimates. Main thread
/// only; it holds its fighters until its reset, which comes before the battle's.
class RenderAudioMgr {
public:
    /// The battle mode that plays no battle sound.
    static constexpr std::uint32_t SilentMode = 512;
    /// Most finished sounds kept for reuse, of all ids together.
    static constexpr std::size_t IdleCount = 16;

    static RenderAudioMgr& Instance();

    void AddAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio);
    /// Stops the fighter's skill sounds and drops its delayed ones; its hurt sounds play on.
    void RemoveAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio);
    void Tick();
    void SetState(bool play, bool all);
    /// Stops and destroys every battle sound.
    void Reset();
    /// The load-complete callback of a sound's clip.
    void OnAudioDone(const std::shared_ptr<Nimbus::NBU3dAudio>& audio);

    /// By key, in the order they were made.
    const BattleSortedDictionary<std::uint32_t, RenderAudioInfo>& Audios() const { return m_audios; }
    const std::vector<RenderAudioDelayInfo>& Delays() const { return m_delays; }
    /// Resources held for this battle, one per sound made.
    std::size_t ResourceCount() const { return m_resList.size(); }
    /// Finished sounds kept for reuse.
    std::size_t IdleAudioCount() const { return m_idle.size(); }

private:
    void CreateAudio(CharacterInfo& fighter, const ShowActionAudioInfo& sound);
    void SetUp(RenderAudioInfo& entry);
    /// A kept sound of that id whose object still exists, or one with nothing in it.
    IdleAudio TakeIdle(std::uint32_t audioId);
    /// Removes the entry; a set-up sound's object and clip are kept for reuse when `keep` and there is room.
    void CleanUp(std::size_t index, bool keep);

    std::uint32_t m_index = 0;
    BattleSortedDictionary<std::uint32_t, RenderAudioInfo> m_audios;
    std::vector<RenderAudioDelayInfo> m_delays;
    std::vector<std::shared_ptr<Nimbus::NBResourceBase>> m_resList;
    std::vector<IdleAudio> m_idle;
};

} // namespace Vantor
