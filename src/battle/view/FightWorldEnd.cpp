/*
 * Closes a battle and prepares the world for the next one. `FightEnd` only stores the result;
 * `DealFightEnd` later reports it and starts a routine that lets skills and bullets finish before
 * the result is signalled. `Reset` clears the state and, depending on the mode, the fighters.
 * Imitate battles take a shorter way: `DealImitateEnd` starts a countdown in `DieGameObjectMgr`,
 * which calls `ImitateNext` when it is over.
 */
#include "battle/buffs/BuffStateInfo.h"
#include "battle/flow/FightCharacterPropertyManage.h"
#include "battle/flow/FightEndDataHelper.h"
#include "battle/flow/FightManage.h"
#include "battle/model/MoveHelper.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "battle/view/DieGameObjectMgr.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/HideGameObjectBodyMgr.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "battle/view/render/RenderManagers.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/WorldPorts.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "resources/loading/ResourceGroup.h"
#include "tables/records/SkillTables.h"
#include "ui/content/containers/UIModel.h"
#include "world/scene/NBGameScene.h"
#include "world/scene/WorldServices.h"

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr float MaxSkillWait = 2;
// Compared with the whole time since the routine began waiting, so the wait for skills counts
// toward it.
constexpr float MaxBulletWait = 1;
constexpr float KeepsActionAbove = 0.5f;
constexpr float ResetPoll = 0.1f;
constexpr int ImitateHoldSteps = 25;
const Fix64 MillisecondsPerSecond(1000);

// The result is used as a divisor, so a stopped clock counts as scale 1.
float TimeScaleForWaits() {
    const float scale = Time::Scale();
    return scale > 0 ? scale : 1;
}

} // namespace

void FightWorldSystem::EndGame(std::uint32_t winCamp) {
    FightManage::Instance().EndGame(winCamp);
}

// The values wait here until `DealFightEnd` picks them up; a camp of 0 means that no end is
// pending.
void FightWorldSystem::FightEnd(FightManage* /*manager*/, std::uint32_t winCamp, std::uint32_t seconds) {
    m_winCamp = winCamp;
    m_elapseTime = seconds;
}

void FightWorldSystem::DealFightEnd() {
    if (m_winCamp == 0) {
        return;
    }
    FightManage& shown = FightManage::Instance();
    const Vantor::FightModel& model = shown.FightModel();
    HideGameObjectBodyMgr::Instance().Reset();
    m_isTick = false;
    Time::SetScale(1);
    // Imitate rounds only signal their end: nothing is reported and the closing routine does not
    // run.
    if (FightModes::IsImitate(model.BattleMode)) {
        shown.FightSignal().dealFightEnd().Dispatch(m_winCamp, m_elapseTime);
        return;
    }
    if (FightCharacterPropertyManage* properties = shown.CharacterPropertyManage()) {
        // Brings the properties one frame past the present one before the result is sent.
        properties->Tick(shown.SyncTimeUtils().Frame() + 1);
    }
    // A win of the attackers in wave 1 of 3 is not sent here, since `MultiWaveBattleNext` sends
    // it. Their win in wave 3 of 3, or a win of the defenders in any wave, goes out below.
    const bool laterWave = FightModes::IsMultiWave(model.BattleMode) &&
                           model.CurBattleTimesTemp < model.TotalBattleTimesTemp && m_winCamp == FightCamp::Atk;
    const bool reported = !model.PlayBack && !model.PlayBackHistory && !shown.IsAutoPlay() && !shown.IsSkip();
    if (!laterWave && reported) {
        SendBattleEnd(shown, m_winCamp, m_elapseTime);
    }
    // An earlier closing routine is stopped first, so that two never signal the same end.
    m_fightEndRoutine.Stop();
    m_fightEndRoutine = CoroutineManager::StartCoroutine(DealFightEndIE());
}

// Signals the wait, lets the winners' actions and bullets run out if the attackers won, and then
// sends `fightResult` before `dealFightEnd`. If the defenders won there is no waiting and no
// winning pose.
Routine FightWorldSystem::DealFightEndIE() {
    FightManage& shown = FightManage::Instance();
    // A listener may reset the battle: the result goes out with the values it had.
    const std::uint32_t winCamp = m_winCamp;
    const std::uint32_t seconds = m_elapseTime;
    m_isRenderFinish = false;
    shown.FightSignal().waitFightEnd().Dispatch();
    shown.SetState(true);
    shown.TickAnimSpeed();
    m_changeBigSkillState1 = true;
    if (m_bigSkillState) {
        m_changeBigSkillState2 = true;
        m_bigSkillState = false;
    }
    const float timeScale = TimeScaleForWaits();
    float elapsed = 0;
    if (winCamp == FightCamp::Atk) {
        m_skillCharacters.Clear();
        Fix64 wait;
        for (const FightCharacterPtr& character : m_fightCharacters.GetTempList()) {
            UserInfo* fighter = character->Info() ? character->Info()->AsUser() : nullptr;
            if (!fighter || fighter->IsDead()) {
                continue;
            }
            // Seconds the running action still needs: 3000 ms with 1200 ms done leave 1.8 s, and
            // an attack speed of 1.5 makes that 1.2 s. It stays 0 for a fighter that is not in an
            // action.
            Fix64 left;
            const SkillInfo* skill = CurSkillOf(*fighter);
            if (skill && skill->SkillState() == SkillState::Action) {
                left = (skill->ActionCD() - skill->CountTime()) / MillisecondsPerSecond;
                if (fighter->TickAtkSpeed() > Fix64::Zero) {
                    left = left / fighter->TickAtkSpeed();
                }
                // The longest remaining action decides the wait for all.
                wait = left > wait ? left : wait;
            } else {
                MoveHelper::StopMove(*fighter);
            }
            // Idle survivors are entered too, with 0 seconds, because `PlayWinners` goes through
            // this list only.
            m_skillCharacters.Remove(character->FighterId());
            m_skillCharacters.Add(character->FighterId(), left.ToFloat());
        }
        if (wait > Fix64::Zero) {
            // The cap comes before the scaling: 3 s at time scale 2 become 2 / 2 = 1. `elapsed`
            // holds the planned wait, not a measured one.
            elapsed = std::min(wait.ToFloat(), MaxSkillWait) / timeScale;
            co_await Seconds(elapsed);
        }
        // If the skills took 0.4, about 0.6 is left for the bullets; if they took 1 or more, the
        // loop does not run at all.
        while (RenderBulletMgr::Instance().ActionCount() > 0 && elapsed < MaxBulletWait) {
            elapsed += Time::Delta();
            co_await NextFrame();
        }
    }
    m_isRenderFinish = true;
    RenderBigSkillMgr::Instance().Reset();
    if (winCamp == FightCamp::Atk) {
        PlayWinners(winCamp, timeScale, elapsed);
    }
    shown.FightSignal().fightResult().Dispatch(winCamp, seconds, shown.ShareCamp(FightCamp::Atk),
                                               shown.ShareCamp(FightCamp::Def));
    shown.FightSignal().dealFightEnd().Dispatch(winCamp, seconds);
}

// Lets the surviving winners cheer, except those still well inside an action. Time has passed
// since the list was filled, so each fighter is looked up again by id and skipped if it or its
// body is gone.
void FightWorldSystem::PlayWinners(std::uint32_t winCamp, float timeScale, float elapsed) {
    for (std::size_t i = 0; i < m_skillCharacters.Count(); ++i) {
        const std::uint32_t id = m_skillCharacters.GetList()[i];
        NBFightCharacter* character = GetFightCharacter(id);
        const CharacterInfo* fighter = character ? character->Info() : nullptr;
        const CharacterPtr sc = character ? character->sc() : nullptr;
        if (!fighter || !sc || fighter->CampId() != static_cast<std::int32_t>(winCamp)) {
            continue;
        }
        // The ids and the remaining seconds lie at the same index of the two lists. At scale 1, 3
        // s left with 2 elapsed give 1, which is above 0.5, so the action may go on; 1.2 s with
        // 1.2 elapsed give 0, and the pose starts.
        const float left = m_skillCharacters.GetTempList()[i] / timeScale - elapsed;
        const SkillInfo* skill = CurSkillOf(*fighter);
        if (left > KeepsActionAbove && skill && skill->Data().Type != 0) {
            continue;
        }
        sc->PlayAnimation(EAnimName::Win, 1, false, 0, true);
        sc->PushAnimation(EAnimName::Fight, 1);
    }
}

Routine FightWorldSystem::MultiWaveBattleNext() {
    // Sent before the reset, which sets both values to 0. The move forward starts only once the
    // reset has finished.
    SendBattleEnd(FightManage::Instance(), m_winCamp, m_elapseTime);
    co_await Reset(true);
    co_await MoveForward();
}

void FightWorldSystem::StopRoutines() {
    for (RoutineHandle* routine : {&m_showGameRoutine, &m_fightEndRoutine, &m_bossDialogEndRoutine}) {
        // Each handle is also replaced by an empty one, so none refers to a stopped routine.
        routine->Stop();
        *routine = {};
    }
}

// May take several frames. `m_bResetOk` is false from the first line until the last wait is over,
// and `IsResetOk` lets other routines wait for that.
Routine FightWorldSystem::Reset(bool outScene) {
    m_bResetOk = false;
    // The closing routine and the boss dialogue's end would go on into the next battle.
    StopRoutines();
    m_isStarted = false;
    CleanBossAppearAudio(true);
    m_imitateCount = 0;
    Time::SetScale(1);
    m_isPause = false;
    m_isTick = false;
    m_isThread = false;
    m_imitateEnd = false;
    m_isRenderFinish = true;
    if (NBSceneCamera* camera = SceneCamera()) {
        camera->SetCameraBlack(false);
    }
    // From here on `DealFightEnd` does nothing until `FightEnd` stores a new result.
    m_winCamp = 0;
    m_elapseTime = 0;
    if (m_resGroup) {
        m_resGroup->Clear();
    }
    m_bigSkills.Clear();
    m_animSpeeds.clear();
    m_speed = -1;
    m_changeBigSkillState1 = false;
    m_changeBigSkillState2 = false;
    m_bigSkillState = false;
    RenderBigSkillMgr::Instance().Reset();
    RenderGameObjectMgr::Instance().Reset();
    // Leaving the scene also gives up the resource group, the scene shadow and the centre entity;
    // a reset within the scene keeps them.
    if (outScene) {
        m_isRun = false;
        m_resGroup = nullptr;
        if (NBGameScene* scene = NBGameScene::Current()) {
            scene->DeleteSceneShadow();
        }
        if (Entity* center = m_center.Get()) {
            center->Destroy();
        }
        m_center = nullptr;
    }
    FightManage& shown = FightManage::Instance();
    // Read before the battle data is reset, since it decides further down whether the fighters
    // stay.
    const std::uint32_t mode = ShownMode();
    // Within the scene, a frame tick that is still going on is waited for before the data is
    // reset.
    if (!outScene && shown.FrameTick()) {
        co_await ResetDataIE();
    } else {
        shown.Reset(outScene);
    }
    // Multi-wave battles keep their fighters even with `outScene`, as `MultiWaveBattleNext` resets
    // that way between waves. Imitate battles keep them only within the scene.
    const bool keeps = FightModes::IsMultiWave(mode) || (!outScene && FightModes::IsImitate(mode));
    if (!keeps) {
        co_await ClearAllCharacters(outScene);
    }
    m_bResetOk = true;
}

Routine FightWorldSystem::ResetDataIE() {
    // Checked once per frame; without a running tick the reset follows at once.
    while (FightManage::Instance().FrameTick()) {
        co_await NextFrame();
    }
    FightManage::Instance().Reset(true);
}

Routine FightWorldSystem::ClearAllCharacters(bool outScene) {
    // A copy, so the loop stays valid if a listener of the signal changes the list.
    const std::vector<FightCharacterPtr> characters = m_fightCharacters.GetTempList();
    for (const FightCharacterPtr& character : characters) {
        character->DisAppear();
        // The bar hangs on the head layer, not on the body, so it would outlive the fighter.
        if (const CharacterPtr sc = character->sc()) {
            HeadFaceManager::RemoveHead(*sc);
        }
        FightManage::Instance().FightSignal().fightCharacterDisappear().Dispatch(character->FighterId(), false);
    }
    // Released in a second pass, after every shown fighter has disappeared and been signalled, and
    // before the lists let go of them.
    for (const FightCharacters* kept : {&m_fightCharacters, &m_imitateCharacters}) {
        for (const FightCharacterPtr& character : kept->GetTempList()) {
            character->Release();
        }
    }
    m_fightCharacters.Clear();
    m_imitateCharacters.Clear();
    if (NBScene* scene = GameWorld::Get().Scene()) {
        scene->ClearRemoves();
    }
    if (outScene) {
        // There may be nothing to unload, and an empty routine must not be awaited.
        if (Routine unload = SceneHost::Get().UnloadResource()) {
            co_await unload;
        }
    }
}

Routine FightWorldSystem::IsResetOk() {
    while (!m_bResetOk) {
        // Polled every 0.1 seconds, so a waiter may go on slightly after the reset is done. If it
        // is already done, there is no wait.
        co_await Seconds(ResetPoll);
    }
}

void FightWorldSystem::DealImitateEnd() {
    if (!m_isRun || !m_imitateEnd) {
        return;
    }
    // Cleared first, so one round's end is handled once even if this is called again.
    m_imitateEnd = false;
    // Starts the pause before the next round: 60 ticks, counted only while no death is playing.
    DieGameObjectMgr::Instance().OnImitateEnd();
    FightManage::Instance().FightSignal().dealFightEnd().Dispatch(m_winCamp, m_elapseTime);
}

// Builds the next imitate round: the attackers stay and are reset, the defenders are removed and
// created anew. The old defenders have to leave the view before the new ones are created, because
// the removal goes by camp and would take the new ones too.
void FightWorldSystem::ImitateNext() {
    // The countdown may end after the world has stopped; then no new round begins.
    if (!m_isRun) {
        return;
    }
    m_imitateCount = ImitateHoldSteps;
    FightManage& shown = FightManage::Instance();
    shown.ImitateReset();
    RenderBulletMgr::Instance().Reset();
    RenderBuffMgr::Instance().Reset();
    shown.Users().RemoveUserByCamp(FightCamp::Def);
    shown.Users().ResetImitate(FightCamp::Atk);
    RemoveImitateFightCharacter();
    // Needed only as an argument; its value is not used afterwards.
    bool haveBoss = false;
    shown.CharacterManage().CreateFightObject(shown.FightModel().CurBattleTimes, 0, false, haveBoss);
    AppearImitateFightCharacter();
    shown.FightSignal().fightStart().Dispatch(0);
}

// Takes out the defenders, and fighters without data. Those who stay lose their buff states and
// state flags, so nothing of the last round carries over.
void FightWorldSystem::RemoveImitateFightCharacter() {
    m_imitateRemoves.clear();
    for (const FightCharacterPtr& character : m_fightCharacters.GetTempList()) {
        CharacterInfo* fighter = character->Info();
        if (!fighter || fighter->CampId() == FightCamp::Def) {
            m_imitateRemoves.push_back(character->FighterId());
            continue;
        }
        fighter->BuffStateInfo().Reset();
        fighter->ResetStateFlag();
    }
    // Removed after the walk, since removing inside it would change the list being read.
    for (const std::uint32_t id : m_imitateRemoves) {
        m_fightCharacters.Remove(id);
    }
}

void FightWorldSystem::AppearImitateFightCharacter() {
    const std::vector<FightCharacterPtr> characters = m_fightCharacters.GetTempList();
    for (const FightCharacterPtr& character : characters) {
        const CharacterInfo* fighter = character->Info();
        // The attackers were never taken out of view by the round change, so only the new
        // defenders appear and are signalled.
        if (fighter && fighter->CampId() == FightCamp::Def) {
            character->Appear();
            FightManage::Instance().FightSignal().fightCharacterAppear().Dispatch(character->FighterId());
        }
    }
}

} // namespace Vantor
