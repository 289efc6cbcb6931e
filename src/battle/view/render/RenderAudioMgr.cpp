/*
 * Makes, starts, pauses and retires battle sounds. A request is dropped when sound is off, waits
 * in `m_delays` when its table row has a delay, or becomes an entry of `m_audios` at once. The
 * entry starts when its clip is there, either directly or through the load callback. Tick counts
 * the delays down and moves ended sounds to `m_idle`, from which the next sound of the same id is
 * served. Reset empties all of these and unloads the battle's resources last.
 */
#include "battle/view/render/RenderAudioMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/model/UserInfo.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/PresentationEffects.h"
#include "config/GameConfig.h"
#include "engine/audio/NBU3dAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/AudioTables.h"

namespace Vantor {

using namespace Nimbus;

namespace {

/// The battle speed times the fighter's attack speed. A stopped fighter's speed of 0 would make the sound drone, so
/// it counts as 1.
float PitchOf(CharacterInfo& fighter) {
    // A fighter that is no user has no attack speed and counts as 1. Battle speed 2 and attack
    // speed 1.5 give a pitch of 3.
    const UserInfo* user = fighter.AsUser();
    const float speed = user ? user->AtkSpeed().ToFloat() : 1;
    return Time::Scale() * (speed == 0 ? 1 : speed);
}

// Asked when a sound is requested; one already waiting or playing is not stopped by it.
bool IsSilenced() {
    const GameConfig& settings = GameConfig::instance();
    return FightManage::Instance().BattleMode() == RenderAudioMgr::SilentMode || !settings.IsOpenSound() ||
           settings.SoundVolume() == 0;
}

} // namespace

RenderAudioInfo::RenderAudioInfo(CharacterInfo* character, Nimbus::AudioSource* source, Vantor::BattleAudioType type,
                                 std::shared_ptr<NBU3dAudio> audio)
    : m_character(character), m_audioSource(source), m_battleAudioType(type), m_audio(std::move(audio)) {}

RenderAudioMgr& RenderAudioMgr::Instance() {
    static RenderAudioMgr instance;
    return instance;
}

void RenderAudioMgr::AddAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio) {
    if (IsSilenced()) {
        return;
    }
    const CfgAudioDelay* row = DBConfigManager::Instance().cfgAudioDelayMgr().GetConfig(audio.AudioID);
    // A row with delay 0 is treated like no row: the sound is made at once.
    if (row && row->Delay != 0) {
        m_delays.emplace_back(&fighter, audio, static_cast<std::int32_t>(row->Delay));
        return;
    }
    CreateAudio(fighter, audio);
}

void RenderAudioMgr::CreateAudio(CharacterInfo& fighter, const ShowActionAudioInfo& sound) {
    // Checked here and not in AddAction, because a delayed sound comes through long after its
    // request.
    if (!FindOrReport(fighter.GetId())) {
        return;
    }
    // Taken before the load starts, since the callback finds its entry by this key.
    const std::uint32_t key = m_index;
    IdleAudio kept = TakeIdle(sound.AudioID);
    if (!kept.source) {
        Entity& holder = Entity::Create("BattleAudio");
        kept.audio = NBU3dAudio::Create(sound.AudioID, {this, &RenderAudioMgr::OnAudioDone}, false, key);
        kept.source = &holder.AddComponent<Nimbus::AudioSource>();
        kept.source->playOnEnable = false;
    }
    // A reused clip still carries the key of its last sound, under which OnAudioDone would miss
    // this entry.
    kept.audio->SetKey(key);
    Nimbus::AudioSource& source = *kept.source;
    source.SetVolume(sound.Volume * static_cast<float>(GameConfig::instance().SoundVolume()));
    // Noted for reused sounds too, and before the entry below takes `kept.audio` away.
    m_resList.push_back(kept.audio->DynResource());
    m_audios.Add(key, RenderAudioInfo(&fighter, &source, sound.BattleAudioType, std::move(kept.audio)));
    // Starts a clip that is loaded already, such as a reused one. Otherwise this does nothing, and
    // OnAudioDone sets the sound up later.
    SetUp(m_audios[key]);
    ++m_index;
}

IdleAudio RenderAudioMgr::TakeIdle(std::uint32_t audioId) {
    // The index moves on just for other ids: after an erase, the next entry already stands at `i`.
    for (std::size_t i = 0; i < m_idle.size();) {
        if (m_idle[i].audio->ID() != audioId) {
            ++i;
            continue;
        }
        IdleAudio kept = std::move(m_idle[i]);
        m_idle.erase(m_idle.begin() + static_cast<std::ptrdiff_t>(i));
        // A level load may have destroyed its object.
        if (kept.source) {
            return kept;
        }
        kept.audio->Destroy();
    }
    return {};
}

void RenderAudioMgr::OnAudioDone(const std::shared_ptr<NBU3dAudio>& audio) {
    if (RenderAudioInfo* entry = audio ? m_audios.TryGetValue(audio->Key()) : nullptr) {
        // Reset starts the keys at 0 again, so a clip requested before it may report key 0 when
        // that belongs to a new sound. Comparing the clips keeps the late one from starting it.
        if (entry->Audio() == audio) {
            SetUp(*entry);
        }
    }
}

void RenderAudioMgr::SetUp(RenderAudioInfo& entry) {
    Nimbus::AudioSource* source = entry.AudioSource();
    // Lets CreateAudio and the load callback both call this: whichever comes first with a loaded
    // clip starts the sound, and the other returns here.
    if (entry.Init() || !entry.Audio()->AudioClip() || !source) {
        return;
    }
    // A new source does not loop.
    source->SetClip(entry.Audio()->AudioClip());
    source->SetPitch(PitchOf(*entry.Character()));
    source->Play();
    const CharacterInfo* caster = FightManage::Instance().BigSkillManage().BigSkillCharacter();
    // Someone else's ultimate is running. The sleep mark tells Tick that this silent source has
    // not ended, and lets SetState resume it.
    if (caster && caster != entry.Character()) {
        source->Pause();
        entry.SetSleep(true);
    }
    entry.SetInit(true);
}

void RenderAudioMgr::Tick() {
    const auto interval = static_cast<std::int32_t>(RenderInterval());
    // From the back, so that an erase leaves the indexes still to visit in place. A delay of 100
    // at 33 a tick goes 67, 34, 1, -32 and is due on the fourth tick.
    for (std::size_t i = m_delays.size(); i-- > 0;) {
        m_delays[i].SetDelay(m_delays[i].Delay() - interval);
        if (m_delays[i].Delay() < 1) {
            // Copied, because the erase destroys the stored one before CreateAudio needs it.
            const RenderAudioDelayInfo due = m_delays[i];
            m_delays.erase(m_delays.begin() + static_cast<std::ptrdiff_t>(i));
            CreateAudio(*due.Character(), due.ShowAction());
        }
    }
    for (std::size_t i = m_audios.Count(); i-- > 0;) {
        const RenderAudioInfo& entry = m_audios.ValueAt(i);
        const Nimbus::AudioSource* source = entry.AudioSource();
        // Still loading, still playing or paused on purpose: none of these has ended. A set-up
        // sound whose source is gone does count as ended.
        if (!entry.Init() || (source && source->IsPlaying()) || entry.Sleep()) {
            continue;
        }
        CleanUp(i, true);
    }
}

void RenderAudioMgr::RemoveAction(CharacterInfo& fighter, const ShowActionAudioInfo& /*audio*/) {
    const auto isSkillOf = [&fighter](const auto& entry) {
        return entry.Character() == &fighter && entry.ShowAction().BattleAudioType == BattleAudioType::Skill;
    };
    // Every waiting skill sound of the fighter goes, whichever sound the call names.
    for (std::size_t i = m_delays.size(); i-- > 0;) {
        if (isSkillOf(m_delays[i])) {
            m_delays.erase(m_delays.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = m_audios.Count(); i-- > 0;) {
        const RenderAudioInfo& entry = m_audios.ValueAt(i);
        if (entry.Character() == &fighter && entry.BattleAudioType() == BattleAudioType::Skill) {
            // A sound still loading is destroyed here instead of kept, and its late callback then
            // finds no entry.
            CleanUp(i, true);
        }
    }
}

void RenderAudioMgr::SetState(bool play, bool all) {
    for (std::size_t i = 0; i < m_audios.Count(); ++i) {
        RenderAudioInfo& entry = m_audios.ValueAt(i);
        Nimbus::AudioSource* source = entry.AudioSource();
        // A sound not set up yet is skipped; SetUp looks for an ultimate itself when the clip
        // arrives.
        if (!entry.Init() || !source) {
            continue;
        }
        const bool plays = PlaysDuring(play, all, entry.Character());
        if (plays && entry.Sleep()) {
            // The fighter's speed may have changed while it slept.
            source->SetPitch(PitchOf(*entry.Character()));
            source->Play();
            entry.SetSleep(false);
        } else if (!plays && source->IsPlaying()) {
            source->Pause();
            entry.SetSleep(true);
        }
    }
}

void RenderAudioMgr::Reset() {
    while (m_audios.Count() > 0) {
        // Not kept, or the sounds would land in the idle list instead of being destroyed.
        CleanUp(m_audios.Count() - 1, false);
    }
    for (const IdleAudio& kept : std::exchange(m_idle, {})) {
        kept.audio->Destroy();
        if (kept.source) {
            kept.source->GetEntity().Destroy();
        }
    }
    m_delays.clear();
    m_index = 0;
    // After the sounds, so that no source still plays a clip whose resource is being let go.
    UnloadResources(m_resList);
}

void RenderAudioMgr::CleanUp(std::size_t index, bool keep) {
    // A copy, since Remove drops the stored entry and with it that hold on the clip.
    const RenderAudioInfo entry = m_audios.ValueAt(index);
    m_audios.Remove(m_audios.GetList()[index]);
    Nimbus::AudioSource* source = entry.AudioSource();
    // Without a set-up clip there is nothing worth reusing, and with 16 idle sounds the next one
    // is destroyed.
    if (keep && source && entry.Init() && m_idle.size() < IdleCount) {
        // RemoveAction can bring a sound here in mid-play.
        source->Stop();
        m_idle.push_back({source, entry.Audio()});
        return;
    }
    entry.Audio()->Destroy();
    if (source) {
        // The whole object goes, as CreateAudio made it for this one source.
        source->GetEntity().Destroy();
    }
}

} // namespace Vantor
