/*
 * Plays sounds and music by id, with one node, and so one audio source, per id in m_audioList. A
 * play request either replays the existing node or adds one through AddNode, whose clip arrives by
 * callback: OnClipLoaded calls Start if the node's state is still Play. Stopping with clear, or
 * replacing the music, just marks a node Clear; Breathe, called regularly, frees such nodes,
 * repeats the sounds of m_adjustList and ends the lowering of the music. Init must come first,
 * since without m_audioRoot no node is added.
 */
#include "engine/audio/AudioManager.h"

#include "config/GameConfig.h"
#include "engine/objects/NBEngine.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "resources/loading/NBResourceManager.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr float FadeSeconds = 0.2f;
/// The music's share of its volume while a sound effect plays.
constexpr double LoweredShare = 1.0 / 3;

bool Holds(const ResourceManagerPtr& manager, std::uint32_t id) {
    return manager && manager->GetResourceById(id);
}

float LengthOf(const AudioNode& node) {
    const auto& clip = node.m_audioSource->Clip();
    return clip ? clip->Length() : 0;
}

} // namespace

void AudioManager::Init(bool musicOn, double musicVolume, bool soundOn, double soundVolume) {
    if (!m_audioRoot) {
        m_audioList.clear();
        m_audioRoot = Entity::Create("AudioRoot");
        NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(*m_audioRoot);
        m_audioRoot->AddComponent<AudioListener>();
    }
    m_musicEnabled = musicOn;
    m_musicVolume = musicVolume;
    m_soundEnabled = soundOn;
    m_soundVolume = soundVolume;
    auto& settings = NBConfig::signal().ValueChange();
    // Removed first so that a second Init does not leave the listener registered twice.
    settings.RemoveListener({this, &AudioManager::OnMusicSettingChange});
    settings.AddListener({this, &AudioManager::OnMusicSettingChange});
    ControlSounds::Get().RegiestAudioManager(*this);
    NBEngine::RegiestAudioManager(this);
}

void AudioManager::Breathe() {
    // At most one node is freed per call, and one that is still loading waits for its clip. Its
    // repeat goes too, or RepeatSounds would later load the sound again.
    const auto cleared = std::ranges::find_if(m_audioList, [](const auto& entry) {
        return entry.second->m_audioState == AudioState::Clear && entry.second->m_isLoadCompleted;
    });
    if (cleared != m_audioList.end()) {
        const std::uint32_t id = cleared->first;
        m_adjustList.erase(id);
        RemoveNode(id);
    }
    RepeatSounds();
    if (m_changeVolumeIng && Clock::Steady() > m_changeVolumeTime) {
        m_changeVolumeIng = false;
        SetVolume(GameConfig::instance().BgMusicVolume(), true);
    }
}

void AudioManager::RepeatSounds() {
    // The due ids are collected first because playing or erasing an entry can change m_adjustList,
    // which must not happen while it is walked.
    std::vector<std::uint32_t> due;
    for (auto& [id, repeat] : m_adjustList) {
        repeat.subTime -= Time::Delta();
        if (repeat.subTime <= 0) {
            due.push_back(id);
        }
    }
    for (const std::uint32_t id : due) {
        if (const AdjustAudio* repeat = m_adjustList.Find(id)) {
            // The countdown is reset before the play. If the clip is still loading, just the
            // interval is set here and OnClipLoaded adds the length.
            PlayAdjustAudio(id, repeat->loopTime);
            PlayAudio(id);
        }
        // No node after the attempt means the sound could not be played, say for an unknown id, so
        // the repeat ends.
        if (!m_audioList.contains(id)) {
            m_adjustList.erase(id);
        }
    }
}

void AudioManager::Destroy() {
    while (!m_audioList.empty()) {
        RemoveNode(m_audioList.begin()->first);
    }
}

void AudioManager::PlayAudio(std::uint32_t id, bool loop, bool music, bool language) {
    PlayMusicSound(id, loop, music, language, music);
}

void AudioManager::PlayAudioE(int id, bool loop, bool music, bool language) {
    PlayAudio(static_cast<std::uint32_t>(id), loop, music, language);
}

// An id that already has a node goes through Replay and keeps the loop and music flags it was made
// with, whatever the arguments say.
void AudioManager::PlayMusicSound(std::uint32_t id, bool loop, bool music, bool language, bool musicControl) {
    if (id == 0) {
        return;
    }
    if (!(musicControl ? m_musicEnabled : m_soundEnabled)) {
        // The id is noted though nothing plays, so that SwitchMusic can start it once music is on.
        if (music) {
            m_curBgAudioID = id;
        }
        return;
    }
    if (const auto node = GetAudio(id)) {
        Replay(*node);
    } else if (!m_audioRoot) {
        return;
    } else if (!Holds(language ? NBEngine::lanResMgr() : NBEngine::audioResMgr(), id)) {
        EngineLog::Error("找不到声音资源配置，audioID = {0}", id);
        return;
    } else {
        if (music) {
            // The former music is stopped before AddNode, since a clip that is loaded already
            // starts inside that call.
            MakeCurrentMusic(id);
        }
        // The ordinary table wins: an id found there is loaded from it even if language is set.
        AddNode(id, loop, music, AudioState::Play, !Holds(NBEngine::audioResMgr(), id));
    }
    // Other music has taken over from a window's, so the window's is freed. After PlayUIAudio with
    // a background id both ids match and nothing is stopped.
    if (music && m_bgIsUI && m_curUIBgID != m_curBgAudioID) {
        StopAudio(m_curUIBgID, true);
        m_bgIsUI = false;
    }
}

void AudioManager::Replay(AudioNode& node) {
    const bool wasPlaying = std::exchange(node.m_audioState, AudioState::Play) == AudioState::Play;
    // Decided before MakeCurrentMusic, which would make the ids match in any case. Current music
    // in the Play state goes on without a restart; a sound effect starts over.
    const bool goesOn = wasPlaying && node.m_isBgMusic && node.m_audioID == m_curBgAudioID;
    if (node.m_isBgMusic) {
        MakeCurrentMusic(node.m_audioID);
    }
    if (node.m_isLoadCompleted && !goesOn) {
        Start(node);
    }
}

void AudioManager::MakeCurrentMusic(std::uint32_t id) {
    if (const auto former = GetAudio(m_curBgAudioID); former && m_curBgAudioID != id) {
        former->m_audioSource->Stop();
        former->m_audioState = AudioState::Clear;
    }
    m_curBgAudioID = id;
}

void AudioManager::PlayUIAudio(std::uint32_t id, bool background) {
    if (background) {
        m_bgIsUI = true;
        m_curUIBgID = id;
        if (id == m_curBgAudioID) {
            return;
        }
        StopAudio(std::exchange(m_curBgAudioID, 0), true);
    }
    PlayMusicSound(id, background, true, false, false);
}

// Sets the countdown without playing anything. With an interval of 5 and a loaded 2-second clip
// just started, subTime is 7, so the next play begins 5 seconds after the end.
void AudioManager::PlayAdjustAudio(std::uint32_t id, float interval) {
    const auto node = GetAudio(id);
    const bool isPlaying = node && node->m_audioState == AudioState::Play && node->m_isLoadCompleted;
    m_adjustList[id] = {interval, interval + (isPlaying ? LengthOf(*node) : 0)};
}

void AudioManager::StopAudio(std::uint32_t id, bool clear) {
    if (const auto node = GetAudio(id)) {
        node->m_audioSource->Stop();
        node->m_audioState = clear ? AudioState::Clear : AudioState::Stop;
        // The state is set before this so that the stopped sound no longer counts. If it was the
        // last one, the deadline falls to now and Breathe restores the music.
        ChangeMusicVolumeWhenPlaySound();
    }
    m_adjustList.erase(id);
}

void AudioManager::StopAudioE(int id, bool clear) {
    StopAudio(static_cast<std::uint32_t>(id), clear);
}

void AudioManager::StopBgAudio() {
    StopAudio(std::exchange(m_bgIsUI, false) ? m_curUIBgID : m_curBgAudioID, true);
}

void AudioManager::StopUIAudio(std::uint32_t id) {
    m_bgIsUI = false;
    m_curUIBgID = 0;
    if (id != m_curBgAudioID) {
        StopAudio(id, true);
        PlayAudio(m_curBgAudioID, true, true);
    }
}

void AudioManager::PauseAudio(std::uint32_t id) {
    if (const auto node = GetAudio(id)) {
        node->m_audioSource->Pause();
        node->m_audioState = AudioState::Pause;
    }
}

void AudioManager::PreLoadAudio(std::uint32_t id, bool loop, bool music) {
    if (id != 0 && m_audioRoot && !m_audioList.contains(id)) {
        // The Wait state keeps OnClipLoaded from starting it; a later PlayAudio finds the node and
        // does so.
        AddNode(id, loop, music, AudioState::Wait, false);
    }
}

void AudioManager::UnLoadAudio(std::uint32_t id) {
    if (const auto node = GetAudio(id)) {
        node->m_audioState = AudioState::Clear;
    }
}

bool AudioManager::IsAudioPlayingE(int id) const {
    const auto node = GetAudio(static_cast<std::uint32_t>(id));
    // Play is set on request, so this is true while the clip still loads, and the end of the clip
    // does not reset it.
    return node && node->m_audioState == AudioState::Play;
}

bool AudioManager::IsAudioSourcePlayingE(int id) const {
    const auto node = GetAudio(static_cast<std::uint32_t>(id));
    return node && node->m_audioSource->IsPlaying();
}

std::shared_ptr<AudioNode> AudioManager::GetAudio(std::uint32_t id) const {
    const auto* node = m_audioList.Find(id);
    return node ? *node : nullptr;
}

void AudioManager::SetVolume(double volume, bool music) {
    for (const auto& [id, node] : m_audioList) {
        if (node->m_isBgMusic == music) {
            AudioSource* source = &*node->m_audioSource;
            // An older fade would go on writing the volume against the new one. SetTarget below
            // ties the tween to the source so that this call can find it.
            KillTweensOf(*source);
            Tweens::To<float>({source, &AudioSource::Volume}, {source, &AudioSource::SetVolume},
                              static_cast<float>(volume), FadeSeconds)
                ->SetTarget(source);
        }
    }
}

void AudioManager::SleepAudio() {
    m_isSleep = true;
    for (const auto& [id, node] : m_audioList) {
        // Just the sources that are sounding are marked, so a sound paused by PauseAudio stays
        // paused on resume.
        if (node->m_audioSource->IsPlaying()) {
            node->m_audioSource->Pause();
            node->m_isSleep = true;
        }
    }
}

void AudioManager::ResumeAudio() {
    m_isSleep = false;
    for (const auto& [id, node] : m_audioList) {
        // What was stopped or replaced meanwhile stays silent.
        const bool wakes = std::exchange(node->m_isSleep, false) && node->m_audioState == AudioState::Play;
        if (wakes && !node->m_audioSource->IsPlaying()) {
            node->m_audioSource->Play();
            ChangeMusicVolumeWhenPlaySound();
        }
    }
}

void AudioManager::OnMusicSettingChange(const std::string& key, const Value& value) {
    if (!m_audioRoot) {
        return;
    }
    if (key == "IsOpenBgMusic") {
        SwitchMusic(value.AsBool());
    } else if (key == "IsOpenSound") {
        SwitchSound(value.AsBool());
    } else if (key == "BgMusicVolume") {
        m_musicVolume = value.AsDouble();
        if (const auto node = GetAudio(m_curBgAudioID)) {
            node->m_audioSource->SetVolume(static_cast<float>(m_musicVolume));
        }
    } else if (key == "SoundVolume") {
        m_soundVolume = value.AsDouble();
        for (const auto& [id, node] : m_audioList) {
            if (!node->m_isBgMusic) {
                node->m_audioSource->SetVolume(static_cast<float>(m_soundVolume));
            }
        }
    }
}

void AudioManager::SwitchMusic(bool on) {
    // The flag changes before PlayAudio, which checks it. Stopping keeps m_curBgAudioID, so the
    // same music comes back.
    if (std::exchange(m_musicEnabled, on) == on) {
        return;
    }
    if (on) {
        PlayAudio(m_curBgAudioID, true, true);
    } else {
        StopAudio(m_curBgAudioID, true);
    }
}

void AudioManager::SwitchSound(bool on) {
    if (std::exchange(m_soundEnabled, on) == on) {
        return;
    }
    if (!on) {
        BattleSounds::Get().Reset();
    }
    for (const auto& [id, node] : m_audioList) {
        if (!node->m_isBgMusic) {
            // Muting lets a sound run on silently, and also covers one whose clip is still
            // loading.
            node->m_audioSource->SetMute(!on);
        }
    }
}

void AudioManager::AddNode(std::uint32_t id, bool loop, bool music, AudioState state, bool language) {
    const auto node = std::make_shared<AudioNode>();
    node->m_audioID = id;
    node->m_isLoop = loop;
    node->m_isBgMusic = music;
    node->m_audioState = state;
    node->m_audioSource = m_audioRoot->AddComponent<AudioSource>();
    node->m_audioSource->SetVolume(static_cast<float>(music ? m_musicVolume : m_soundVolume));
    // Added before Create, because a loaded clip is reported inside that call and OnClipLoaded
    // finds the node by id.
    m_audioList.TryAdd(id, node);
    node->m_xAudio =
        NBU3dAudio::Create(id, {this, &AudioManager::OnClipLoaded}, language, 0, {this, &AudioManager::OnClipFailed});
}

void AudioManager::OnClipLoaded(const std::shared_ptr<NBU3dAudio>& audio) {
    const auto node = GetAudio(audio->ID());
    if (!node) {
        return;
    }
    node->m_audioSource->SetClip(audio->AudioClip());
    node->m_audioSource->SetLoop(node->m_isLoop);
    node->m_isLoadCompleted = true;
    if (node->m_audioState != AudioState::Play) {
        return;
    }
    if (AdjustAudio* repeat = m_adjustList.Find(node->m_audioID); repeat && !node->m_isBgMusic) {
        // The length was unknown when the countdown was set, so it is added now to keep the full
        // interval after the end.
        repeat->subTime += LengthOf(*node);
    }
    Start(*node);
}

void AudioManager::Start(AudioNode& node) {
    node.m_audioSource->Play();
    if (!node.m_isBgMusic) {
        const std::chrono::duration<float> length(LengthOf(node));
        node.m_stopTime = Clock::Steady() + std::chrono::duration_cast<Clock::Duration>(length);
        ChangeMusicVolumeWhenPlaySound();
    }
    // Started during the application's pause: pausing it at once also marks it for ResumeAudio.
    if (m_isSleep) {
        SleepAudio();
    }
}

void AudioManager::RemoveNode(std::uint32_t id) {
    const auto node = GetAudio(id);
    if (!node) {
        return;
    }
    m_audioList.erase(id);
    // Its fade dies with it.
    if (node->m_audioSource) {
        node->m_audioSource->DestroyNow();
    }
    if (node->m_xAudio) {
        node->m_xAudio->Destroy();
    }
}

// Finds the latest end among the playing sound effects. Ends at 10 and 12 give 12; a sound that
// has ended keeps the state Play, but its past m_stopTime does not raise the maximum.
void AudioManager::ChangeMusicVolumeWhenPlaySound() {
    const Clock::Duration now = Clock::Steady();
    m_changeVolumeTime = now;
    for (const auto& [id, node] : m_audioList) {
        if (!node->m_isBgMusic && node->m_adjustTime <= 0 && node->m_audioState == AudioState::Play) {
            m_changeVolumeTime = std::max(m_changeVolumeTime, node->m_stopTime);
        }
    }
    if (m_changeVolumeTime > now) {
        m_changeVolumeIng = true;
        // A set volume of 0.9 becomes 0.3.
        SetVolume(GameConfig::instance().BgMusicVolume() * LoweredShare, true);
    }
}

} // namespace Nimbus
