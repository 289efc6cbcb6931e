/*
 * Runs the opening of a battle, from waiting for the tables to the first logic frame. ShowGame
 * starts the model, loads what the fighters need, lets them appear and then queues skill resources
 * in the same resource group. An ordinary battle starts ticking at the end of that routine. A boss
 * battle instead hides everyone, shows the boss's entrance and hands over to the scripts; ticking
 * then begins only in the routine that BossDialogEnd starts. Both ways finish by setting the tick
 * flags and dispatching fightStart with 1.
 */
#include "base/Text.h"
#include "battle/flow/FightManage.h"
#include "battle/skills/SkillConfigManager.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/FightHelper.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "config/GameConfig.h"
#include "engine/audio/NBU3dAudio.h"
#include "engine/camera/CameraHelper.h"
#include "engine/effects/NBU3dEffect.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "lua/LuaScriptManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "resources/loading/ResourceGroup.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

#include <charconv>

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr int BossWaitFrames = 4;
/// The winning camp of a battle that could not start.
constexpr std::uint32_t NoWinner = 0;
constexpr int SettleFrames = 3;
constexpr float PreloadWait = 0.4f;
constexpr float WalkInSeconds = 1;
constexpr float WalkInDistance = 10;
constexpr float SecondCameraWait = 2;
constexpr std::uint8_t PreloadedType = 2;
constexpr float HiddenDepth = -9999;

// Counts rendered frames, not time. A count of 0 or less ends without waiting.
Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
        co_await NextFrame();
    }
}

/// A display value as a resource id: 0 when it is missing or empty, and nothing, logged, when it is no number.
std::optional<std::uint32_t> DisplayId(const SkillInfo& skill, std::string_view key, std::string_view text) {
    std::uint32_t id = 0;
    if (text.empty()) {
        return id;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Parsing stops at the first character that is no digit, so the end must be checked too: "12"
    // gives 12, while "12a" stops after the 2 and is refused. A number too large for 32 bits is
    // refused through the error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        Log::Write(LogLevel::ERROR, "skill {0}: display value {1} \"{2}\" is no id", skill.SkillId(), key, text);
        return std::nullopt;
    }
    return id;
}

// A missing key gives 0 rather than nothing, because the loaders skip 0 silently and no error
// needs logging.
std::optional<std::uint32_t> DisplayId(const SkillInfo& skill, const std::string& key) {
    const std::string* text = skill.DisplayData()->TryGetValue(key);
    return text ? DisplayId(skill, key, *text) : std::optional<std::uint32_t>(0);
}

// Ignores id 0 and an absent manager, so callers can pass optional table columns unchecked.
void AddResource(ResourceGroup& group, const NBEngine::Manager& manager, std::uint32_t id, bool first) {
    if (!manager || id == 0) {
        return;
    }
    if (first) {
        group.AddFirst(*manager, id);
    } else {
        group.Add(*manager, id);
    }
}

/// The mount, or else the body.
AvatarPartPtr ModelPart(const SceneCharacter& sc) {
    const AvatarPartPtr mount = sc.GetAvatarPartByType(NBAvatarPartType::MOUNT);
    return mount ? mount : sc.GetAvatarPartByType(NBAvatarPartType::CLOTH);
}

// Moves only the model part inside its scene character, so the fighter's own position stays usable
// while it is hidden. The part's local x and z become 0 as well. Without a loaded part nothing
// happens.
void SetModelDepth(NBFightCharacter& character, float y) {
    const CharacterPtr sc = character.sc();
    const AvatarPartPtr part = sc ? ModelPart(*sc) : nullptr;
    if (part) {
        part->SetLocalPosition(Vector3(0, y, 0));
    }
}

} // namespace

Routine FightWorldSystem::ShowGame() {
    FightManage& shown = FightManage::Instance();
    // The order matters: while FrameTick returns true nothing else is asked, and the skill preload
    // is called only once the battle tables are loaded. It is called again each frame until it
    // reports success.
    while (shown.FrameTick() || !DBConfigManager::Instance().IsFightCfgLoaded() ||
           !SkillConfigManager::Instance().PreLoad()) {
        co_await NextFrame();
    }
    if (!shown.StartGame()) {
        // No fighter stands and no camp won: the end signals give the scripts their reset, as after any battle.
        shown.FightSignal().fightEnd().Dispatch(&shown, NoWinner, 0);
        shown.FightSignal().dealFightEnd().Dispatch(NoWinner, 0);
        co_return;
    }
    // From here StartGame refuses a second opening even after this routine has ended.
    m_isStarted = true;
    const std::uint32_t mode = ShownMode();
    // Only the imitation mode waits here, until SetIsImitateSceneSwitchComplete is called with
    // true.
    while (mode == FightModes::Imitate && !m_isImitateSceneSwitchComplete) {
        co_await NextFrame();
    }
    m_animationId = FightHelper::ResetCameraEntryPointImmed2(m_animationId2);
    AddResource(Group(), NBEngine::animationResMgr(), m_animationId, false);
    AddResource(Group(), NBEngine::animationResMgr(), m_animationId2, false);
    // The group also holds the models that Dress queued while the fighters were created. They have
    // to be loaded before the fighters appear below.
    co_await Group().LoadAndWait(true);
    CreateCenter();
    AppearAllFightCharacter();
    const bool boss = shown.ContextInfo().IsBossFight();
    if (boss) {
        co_await Frames(BossWaitFrames);
    }
    // One frame for each fighter still loading, whether or not it is done by then.
    const std::vector<FightCharacterPtr> characters = m_fightCharacters.GetTempList();
    // The list is a copy holding shared pointers, so a change to the dictionary during one of the
    // waits does not disturb the loop.
    for (const FightCharacterPtr& character : characters) {
        const CharacterPtr sc = character->sc();
        if (sc && !sc->IsDone()) {
            co_await NextFrame();
        }
    }
    if (boss) {
        // Comes after the waits because hiding acts on model parts, and a part that does not exist
        // yet would be passed over.
        HideOnBoss();
    }
    // The signal goes out twice in a full opening: 0 when the fighters are laid out, and 1 once
    // logic frames may advance.
    shown.FightSignal().fightStart().Dispatch(0);
    co_await Frames(SettleFrames);
    if (RenderGameObjectMgr::Instance().ShowEffect) {
        // The fighters' resources have been loaded by now, so the group is emptied and used again
        // for skills. This load is not awaited; apart from the short fixed wait below, the battle
        // may begin before it is done.
        Group().Clear();
        PreLoadSkills();
        Group().Load();
    }
    co_await Seconds(PreloadWait);
    co_await Frames(SettleFrames);
    if (m_animationId != 0) {
        // Started without waiting, so the boss entrance or the walk-in runs while the camera
        // moves.
        CoroutineManager::StartCoroutine(CameraHelper::PlayCameraAni(m_animationId));
    }
    if (boss) {
        co_await ShowBossAppear();
        LuaScriptManager::instance().GuardedCall("RiskGuideQueue.BossDialog");
        // Ticking stays off here: BossDialogEnd has to be called for the battle to go on.
        co_return;
    }
    if (FightModes::IsMultiWave(mode) && shown.FightModel().CurBattleTimesTemp != 1) {
        co_await MoveForward();
    }
    m_isTick = true;
    m_isThread = true;
    shown.FightSignal().fightStart().Dispatch(1);
}

// Chooses skills per fighter. Outside the imitation mode, a skill of the preloaded type always
// qualifies, and another one only with Reload 1, and then at quality 1 only for an area boss. At
// quality 1 an ordinary fighter's skill with Reload 1 and Type 1 is therefore left out. The
// imitation mode takes only the attacking camp's skills with Reload 1 that are not of the
// preloaded type, under the same quality limit.
void FightWorldSystem::PreLoadSkills() {
    const std::uint32_t mode = ShownMode();
    const bool imitate = mode == FightModes::Imitate;
    const int quality = GameConfig::instance().SpecialEffectsQuality();
    const std::vector<FightCharacterPtr> characters = m_fightCharacters.GetTempList();
    for (const FightCharacterPtr& character : characters) {
        const CharacterInfo* fighter = character->Info();
        if (!fighter) {
            continue;
        }
        for (const std::shared_ptr<SkillInfo>& skill : fighter->SkillStateInfo().GetAllSkill()) {
            if (!skill || skill->DisplayData()->Count() == 0) {
                continue;
            }
            const CfgSkillBase& row = skill->Data();
            const bool reload = row.Reload == 1;
            bool preload = !imitate || fighter->CampId() == FightCamp::Atk;
            if ((quality == 1 && !fighter->IsAreaBoss()) || !reload) {
                preload = preload && row.Type == PreloadedType;
            }
            if (imitate && row.Type == PreloadedType) {
                preload = false;
            }
            if (!preload) {
                continue;
            }
            for (const char* key : {"AnimationGroupId1", "AnimationGroupId2"}) {
                if (const auto id = DisplayId(*skill, key)) {
                    // Skills with Reload 1 pass true for `first`, which makes AddResource use
                    // AddFirst for their resources.
                    PreLoadSkillInAni(*id, true, reload);
                }
            }
            const std::string* damageAudio = skill->DisplayData()->TryGetValue(std::string("DamageAudio"));
            if (!imitate && quality > DetailedEffects && damageAudio) {
                // The value lists several ids: "101|102" queues two sounds. A piece that is no
                // number is logged and skipped, and the others still load.
                for (const std::string_view part : Split(*damageAudio, '|')) {
                    if (const auto id = DisplayId(*skill, "DamageAudio", part)) {
                        AddResource(Group(), NBEngine::audioResMgr(), *id, reload);
                    }
                }
            }
            for (const char* key : {"TriggerEffect", "TraceEffect", "DamageEffect", "TreatEffect"}) {
                if (const auto id = DisplayId(*skill, key)) {
                    PreLoadSkill(*id, reload);
                }
            }
        }
    }
}

void FightWorldSystem::PreLoadSkillInAni(std::uint32_t animationGroupId, bool loadEffect, bool first) {
    if (animationGroupId == 0) {
        return;
    }
    const auto* rows = DBConfigManager::Instance().cfgSkillAnimationMgr().GetGroup(animationGroupId);
    if (!rows) {
        Log::Write(LogLevel::ERROR, "策划bug: CfgSkillAnimation 技能动作id不存在, id: {0}", animationGroupId);
        return;
    }
    const bool imitate = ShownMode() == FightModes::Imitate;
    for (const CfgSkillAnimation* row : *rows) {
        if (loadEffect) {
            PreLoadSkill(row->AttachEffect, first);
        }
        // The imitation mode queues no skill sounds, here as for the damage sounds in
        // PreLoadSkills.
        if (!imitate) {
            AddResource(Group(), NBEngine::audioResMgr(), row->Audio1, first);
            AddResource(Group(), NBEngine::audioResMgr(), row->Audio2, first);
        }
    }
}

void FightWorldSystem::PreLoadSkill(std::uint32_t skillEffectId, bool first) {
    if (skillEffectId == 0) {
        return;
    }
    const CfgSkillEffect* row = DBConfigManager::Instance().cfgSkillEffectMgr().GetConfig(skillEffectId);
    if (!row) {
        Log::Write(LogLevel::ERROR, "技能特效id不存在, id: {0}", skillEffectId);
        return;
    }
    // The id given is a row of the effect table; the resource to load is the row's own EffectID.
    AddResource(Group(), NBEngine::resMgr(), row->EffectID, first);
}

// The scene character is set to the model's place first, so that ShowOnBoss only has to lift the
// model back to height 0.
void FightWorldSystem::HideOnBoss() {
    for (const FightCharacterPtr& character : m_fightCharacters.GetTempList()) {
        const CharacterPtr sc = character->sc();
        if (sc && character->Info()) {
            sc->SetPosition(ToFloat(character->Info()->Position()));
        }
        SetModelDepth(*character, HiddenDepth);
    }
}

void FightWorldSystem::ShowOnBoss() {
    for (const FightCharacterPtr& character : m_fightCharacters.GetTempList()) {
        SetModelDepth(*character, 0);
    }
}

Routine FightWorldSystem::ShowBossAppear() {
    FightCharacterPtr boss;
    for (const FightCharacterPtr& character : m_fightCharacters.GetTempList()) {
        const CharacterInfo* fighter = character->Info();
        if (fighter && IsBossForEntrance(*fighter)) {
            boss = character;
            break;
        }
    }
    const CharacterPtr sc = boss ? boss->sc() : nullptr;
    if (!sc) {
        // With no boss to show, the entrance ends at once and ShowGame goes straight on to the
        // script's dialogue.
        co_return;
    }
    // Only the boss is lifted into view; the others stay hidden until BossDialogEndIE shows them.
    SetModelDepth(*boss, 0);
    sc->PlayAnimation(EAnimName::Appear, 1, false, 0, true);
    sc->PushAnimation(EAnimName::Fight, 1);
    if (boss->AppearEffect() != 0) {
        const EffectPtr effect = NBU3dEffect::Create(boss->AppearEffect(), sc->Position());
        effect->SetDirection(Vector3(0));
        effect->SetScale(Vector3(1));
        effect->SetLayer(ELayer::Layer_GameObject);
    }
    const GameConfig& config = GameConfig::instance();
    if (boss->AppearAudio() != 0 && config.IsOpenSound() && config.SoundVolume() > 0 && sc->GameObject()) {
        // An earlier entrance sound is released first, even while playing, because the members
        // that lead to it are overwritten below.
        CleanBossAppearAudio(true);
        Entity& holder = Entity::Create("BossAppearAudio", sc->GameObject());
        AudioSource& source = holder.AddComponent<AudioSource>();
        source.playOnEnable = false;
        // A looping source would never stop by itself, and CleanBossAppearAudio(false) waits for
        // it to stop.
        source.SetLoop(false);
        source.SetVolume(static_cast<float>(config.SoundVolume()));
        m_bossAppearAudioSource = source;
        // The clip may arrive after the holder has been destroyed. The weak reference then gives
        // null and the callback does nothing.
        const Ref<AudioSource> weak = source;
        m_bossAppearAudio = NBU3dAudio::Create(boss->AppearAudio(), [weak](std::shared_ptr<NBU3dAudio> audio) {
            if (AudioSource* loaded = weak.Get()) {
                loaded->SetClip(audio->AudioClip());
                loaded->Play();
            }
        });
    }
    // Whole seconds: the tables are tuned to it.
    co_await Seconds(static_cast<float>(boss->AppearTime() / 1000));
}

void FightWorldSystem::BossDialogEnd() {
    // A second call while the first routine still waits restarts it, so the two do not both start
    // the battle.
    m_bossDialogEndRoutine.Stop();
    m_bossDialogEndRoutine = CoroutineManager::StartCoroutine(BossDialogEndIE());
}

Routine FightWorldSystem::BossDialogEndIE() {
    co_await NextFrame();
    if (m_animationId2 != 0) {
        CoroutineManager::StartCoroutine(CameraHelper::PlayCameraAni(m_animationId2));
        // Multi-wave battles let the second camera run for 2 seconds before the fighters show. The
        // other modes show them at once, under the moving camera.
        if (FightModes::IsMultiWave(ShownMode())) {
            co_await Seconds(SecondCameraWait);
        }
    }
    ShowOnBoss();
    m_isTick = true;
    m_isThread = true;
    FightManage::Instance().FightSignal().fightStart().Dispatch(1);
}

// Undoes the entry offset that CreateFightCharacter gives attackers in later waves: a place at z 5
// is entered at 15, and the walk of 10 towards lower z ends at 5. WalkInDistance and
// WaveEntryDepth must therefore stay equal.
Routine FightWorldSystem::MoveForward() {
    for (const FightCharacterPtr& character : m_fightCharacters.GetTempList()) {
        const CharacterInfo* fighter = character->Info();
        const CharacterPtr sc = character->sc();
        if (!fighter || fighter->CampId() != FightCamp::Atk || !sc || !sc->TransForm()) {
            continue;
        }
        sc->SetDirection(Vector3(0, 180, 0));
        sc->PlayAnimation(EAnimName::Run, 1, false, 0, false);
        const Vector3 end = sc->LocalPosition() + Vector3(0, 0, -WalkInDistance);
        Tweens::Move(*sc->TransForm(), end, WalkInSeconds, Space::Local)->SetEase(Ease::Linear);
    }
    // The tweens all run at once and last exactly this long, so ticking starts when the attackers
    // arrive. The wait happens even if nobody walks.
    co_await Seconds(WalkInSeconds);
}

} // namespace Vantor
