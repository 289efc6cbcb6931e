/*
 * Registers sound for Lua scripts: the clip loader, the playback states, the audio node and the
 * audio manager. BindSound is the entry point and runs the local BindClipLoader first. A script
 * starts from AudioManager.instance for playback, or calls NBU3dAudio.New to load a clip itself
 * and be called back.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/audio/AudioManager.h"
#include "lua/Binder.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Nimbus {

namespace {

void BindClipLoader(Lua::Binder& lua) {
    using Callback = NBU3dAudio::Callback;
    // Both forms of New end with language, which is false when left out. The second argument tells
    // them apart: a callback in one, a numeric key in the other.
    lua.Class<NBU3dAudio>("NBU3dAudio")
        .Static(
            "New",
            [](std::uint32_t id, Callback done, bool language) {
                return NBU3dAudio::Create(id, std::move(done), language);
            },
            false)
        .Static(
            "New",
            [](std::uint32_t id, std::uint32_t key, Callback done, bool language) {
                // The key comes second in the script's call but last in Create: New(10, 3, done)
                // becomes Create(10, done, false, 3).
                return NBU3dAudio::Create(id, std::move(done), language, key);
            },
            false)
        .Method("RefreshDynObject", &NBU3dAudio::RefreshDynObject)
        .Method("Destroy", &NBU3dAudio::Destroy)
        .Property("AudioClip", &NBU3dAudio::AudioClip)
        .Property("IsResLoadFail", &NBU3dAudio::IsResLoadFail)
        .Property("ID", &NBU3dAudio::ID)
        .Property("Key", &NBU3dAudio::Key);
}

} // namespace

void BindSound(Lua::Binder& lua) {
    BindClipLoader(lua);
    lua.Enum<AudioState>("AudioState", {{"Wait", AudioState::Wait},
                                        {"Play", AudioState::Play},
                                        {"Pause", AudioState::Pause},
                                        {"Stop", AudioState::Stop},
                                        {"Clear", AudioState::Clear}});
    // Only m_adjustTime can be written from a script; the other members can be read but not
    // assigned.
    lua.Class<AudioNode>("AudioNode")
        .Field("m_adjustTime", &AudioNode::m_adjustTime)
        .ReadOnly("m_audioID", &AudioNode::m_audioID)
        .ReadOnly("m_isLoop", &AudioNode::m_isLoop)
        .ReadOnly("m_isBgMusic", &AudioNode::m_isBgMusic)
        .ReadOnly("m_isLoadCompleted", &AudioNode::m_isLoadCompleted)
        .ReadOnly("m_audioState", &AudioNode::m_audioState)
        .ReadOnly("m_audioSource", &AudioNode::m_audioSource)
        .ReadOnly("m_xAudio", &AudioNode::m_xAudio);
    // Three defaults fill the last three parameters of PlayAudio and PlayAudioE; StopAudio and
    // StopAudioE have one each.
    lua.Class<IAudioManager>("IAudioManager")
        .Method("PlayAudio", &IAudioManager::PlayAudio, false, false, false)
        .Method("PlayAudioE", &IAudioManager::PlayAudioE, false, false, false)
        .Method("StopAudio", &IAudioManager::StopAudio, false)
        .Method("StopAudioE", &IAudioManager::StopAudioE, false)
        .Method("IsAudioPlayingE", &IAudioManager::IsAudioPlayingE);
    // PlayAudio, StopAudio and the other calls of IAudioManager come by inheritance and are not
    // bound again, so their defaults are kept in one place. PreLoadAudio has two defaults of its
    // own.
    lua.Class<AudioManager, IAudioManager>("AudioManager")
        .StaticProperty("instance", &AudioManager::instance)
        .Method("Init", &AudioManager::Init)
        .Method("Breathe", &AudioManager::Breathe)
        .Method("Destroy", &AudioManager::Destroy)
        .Method("PlayMusicSound", &AudioManager::PlayMusicSound)
        .Method("PlayUIAudio", &AudioManager::PlayUIAudio, false)
        .Method("PlayAdjustAudio", &AudioManager::PlayAdjustAudio)
        .Method("StopBgAudio", &AudioManager::StopBgAudio)
        .Method("StopUIAudio", &AudioManager::StopUIAudio)
        .Method("PauseAudio", &AudioManager::PauseAudio)
        .Method("PreLoadAudio", &AudioManager::PreLoadAudio, false, false)
        .Method("UnLoadAudio", &AudioManager::UnLoadAudio)
        .Method("IsAudioSourcePlayingE", &AudioManager::IsAudioSourcePlayingE)
        .Method("GetAudio", &AudioManager::GetAudio)
        .Method("SetVolume", &AudioManager::SetVolume)
        .Method("SleepAudio", &AudioManager::SleepAudio)
        .Method("ResumeAudio", &AudioManager::ResumeAudio)
        .StaticField("IsGeneralClickPlay", &AudioManager::IsGeneralClickPlay);
}

} // namespace Nimbus
