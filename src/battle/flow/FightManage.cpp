/*
 * Takes a battle from its set-up through its frames to a result, and back to an empty manager.
 * StartGame checks the set-up and makes the fighters, Tick computes one frame after another until
 * a camp has fallen or the time is up, and EndGame tells the listeners. Since listeners can call
 * back into the manager, running code holds a Busy mark: starting or stepping a battle under it
 * throws, and a reset waits for the outermost mark to end. Init comes before the first battle, as
 * it sets up the clock and the arena.
 */
#include "battle/flow/FightManage.h"

#include "base/ScopeExit.h"
#include "battle/buffs/BuffSystem.h"
#include "battle/flow/FightCharacterPropertyManage.h"
#include "battle/skills/GfxSkillSystem.h"
#include "framework/log/front/LogSystem.h"
#include "net/BattleReportLimit.h"

#include <cmath>

namespace Vantor {

namespace {

/// Not destroyed at exit: its listeners may belong to a script machine that is gone.
FightManage* shownManager = nullptr;

} // namespace

FightManage::Busy::~Busy() {
    if (--m_manager.m_busyDepth == 0 && m_manager.m_pendingReset) {
        // The request is emptied before the reset runs, so it is carried out once. The depth is 0
        // by now, so the call goes through instead of being put off again.
        m_manager.Reset(*std::exchange(m_manager.m_pendingReset, std::nullopt));
    }
}

FightManage::FightManage(bool isSync)
    : m_fightSignal(std::make_shared<Vantor::FightSignal>()),
      m_gfxSkillSystem(std::make_unique<Vantor::GfxSkillSystem>()),
      m_buffSystem(std::make_unique<Vantor::BuffSystem>()),
      m_characterPropertyManage(isSync ? std::make_unique<FightCharacterPropertyManage>(*this) : nullptr) {}

FightManage::~FightManage() {
    // Takes the parts down in the order that Reset keeps, while all of them still exist.
    Reset(true);
}

FightManage& FightManage::Instance() {
    if (!shownManager) {
        shownManager = new FightManage(true);
    }
    return *shownManager;
}

void FightManage::DestroyInstance() {
    // The pointer is cleared as well, so a later Instance makes a new manager.
    delete std::exchange(shownManager, nullptr);
}

SharedFighters FightManage::ShareCamp(std::int32_t camp) const {
    SharedFighters fighters;
    for (UserInfo* fighter : Users().CampUsers(camp)) {
        fighters.push_back(SharedFrom(fighter));
    }
    return fighters;
}

void FightManage::SetSpeed(float value) {
    // Zero would stop the clock and a negative speed wrap its interval.
    if (!std::isfinite(value) || value <= 0) {
        LogSystem::Error("battle speed {0} is refused; it must be a number above 0", value);
        return;
    }
    // Some steps of a running frame have already used its interval; a change now would let the
    // others compute with a different one.
    if (!m_frameTick) {
        m_speed = value;
        m_syncTimeUtils.SetTimeScale(value);
    }
}

void FightManage::Init(std::int32_t renderInterval) {
    if (m_isInit) {
        return;
    }
    m_syncTimeUtils.Init(renderInterval, FrameInterval);
    m_gfxSkillSystem->Init();
    m_contextInfo.Bounds().InitBound(BattleMode() == FightModes::Imitate);
    m_characterManage.Init();
    m_isInit = true;
}

void FightManage::RequireIdle() const {
    if (m_busyDepth > 0) {
        throw std::logic_error("a battle cannot be started or stepped by one of its own listeners");
    }
}

bool FightManage::StartGame() {
    RequireIdle();
    const Busy busy(*this);
    try {
        if (CreateBattle()) {
            return true;
        }
    } catch (const std::exception& error) {
        LogSystem::Error("the fighters cannot be made: {0}", error.what());
    }
    LogSystem::Error("battle {0} does not start", m_fightModel.GetBattleId(m_fightModel.CurBattleTimes));
    // CreateBattle lowers this mark before its checks, so a refusal has to raise it again, or Tick
    // would step a battle that was never made. The reset below is only noted, because busy is
    // still held, and runs as this function returns.
    m_isEnd = true;
    Reset(false);
    return false;
}

bool FightManage::CreateBattle() {
    const std::uint32_t index = m_fightModel.CurBattleTimes;
    // The seed depends on the set-up alone, so a repeated battle draws the same numbers: id 500 at
    // index 2 gives 502.
    m_randomHelper.SetSeed(static_cast<std::int32_t>(m_fightModel.GetBattleId(index) + index),
                           m_fightModel.PlayBackError);
    m_isEnd = false;
    m_contextInfo.SetBattleMode(BattleMode());
    // With equal camps one of the two sides would belong to nobody, and HasBothSides would refuse
    // the battle.
    if (m_formationManage.HeroCamp() == m_formationManage.EnemyCamp()) {
        m_formationManage.SetHeroCamp(FightCamp::Atk);
        m_formationManage.SetEnemyCamp(FightCamp::Def);
    }
    // The formation comes last because it already writes positions, and it must succeed before the
    // fighters are made, since they are placed by it.
    if (!HasBothSides() || !FitsItsReport() || !m_formationManage.SetFormation(index, 0)) {
        return false;
    }
    m_characterManage.CreateFightObjects(index, 0);
    m_fightModel.RemainTime = m_fightModel.SecondLimit;
    m_bigSkillManage.InitPlayBackData();
    m_syncTimeUtils.Run();
    return true;
}

bool FightManage::HasBothSides() const {
    for (const std::int32_t camp : FightCamp::Both) {
        const bool isKnown = camp == m_formationManage.HeroCamp() || camp == m_formationManage.EnemyCamp();
        if (!isKnown || !m_fightModel.GetBattleData(m_fightModel.CurBattleTimes, camp)) {
            LogSystem::Error("the set-up has no side for camp {0}", camp);
            return false;
        }
    }
    return true;
}

bool FightManage::FitsItsReport() const {
    // Playbacks and error replays report nothing, and an imitate battle only tells the scripts.
    const Vantor::FightModel& model = m_fightModel;
    if (FightModes::IsImitate(BattleMode()) || model.PlayBack || model.PlayBackHistory || model.PlayBackError) {
        return true;
    }
    const std::uint32_t index = model.CurBattleTimes;
    const auto refusal = BattleReportLimit::Refusal(model.GetBattleId(index), ReportableFighters(FightCamp::Atk),
                                                    ReportableFighters(FightCamp::Def));
    if (refusal) {
        LogSystem::Error("{0}", *refusal);
    }
    return !refusal;
}

std::size_t FightManage::ReportableFighters(std::int32_t camp) const {
    // The report names the first wave's fighters but the summons, so their records bound it.
    const FightObjectData* side = m_fightModel.GetBattleData(m_fightModel.CurBattleTimes, camp);
    const FighterRecords* records = side ? side->GetObjectDatas(0) : nullptr;
    return records ? records->size() : 0;
}

void FightManage::Tick() {
    RequireIdle();
    if (m_isEnd) {
        return;
    }
    const Busy busy(*this);
    m_frameTick = true;
    // Lowers the mark even if a rule throws. It is declared after busy and therefore ends first,
    // so a reset that waited runs outside the frame.
    const ScopeExit endFrame([this] { m_frameTick = false; });
    for (std::int32_t i = 0; i < FrameInterval; ++i) {
        // The clock stands still while an ultimate has its caster, but the frame number below goes
        // on counting.
        if (!m_bigSkillManage.BigSkillCharacter()) {
            m_syncTimeUtils.Update();
        }
    }
    m_syncTimeUtils.SetFrame(m_syncTimeUtils.Frame() + 1);
    m_trace.frame = m_syncTimeUtils.Frame();
    StepAllFightCharacter();
    StepSummons();
    m_contextInfo.Tick();
    m_bigSkillManage.Tick();
    TickAnimSpeed();
    // A decided imitate round is still stepped, yet not settled again, so its end is not announced
    // anew in every frame that it waits.
    if (!m_isWaitImitate) {
        SettleFrame();
    }
}

void FightManage::SettleFrame() {
    if (const std::uint32_t winCamp = CalResult(); winCamp != 0) {
        if (FightModes::IsImitate(BattleMode())) {
            m_fightSignal->onImitateEnd().Dispatch();
            m_isWaitImitate = true;
        } else if (!m_isEnd) {
            EndGame(winCamp);
        }
    }
    // The time is charged after the result, so a win in this frame is reported with the time that
    // had passed before it.
    UpdateRemainTime();
}

std::uint32_t FightManage::CalResult() const {
    // The enemy is looked at first: if both camps fall in the same frame, the hero's camp wins.
    if (Users().GetUserNum(m_formationManage.EnemyCamp()) == 0) {
        return m_formationManage.HeroCamp();
    }
    return Users().GetUserNum(m_formationManage.HeroCamp()) == 0 ? m_formationManage.EnemyCamp() : 0;
}

void FightManage::EndGame(std::uint32_t winCamp) {
    const Busy busy(*this);
    m_syncTimeUtils.SetTimeScale(1);
    // These triggers run before the signal, so the listeners find the battle as the triggers left
    // it. Only living fighters of the attackers' camp get them; a win of the defenders sets off
    // none.
    if (!FightModes::IsImitate(BattleMode()) && winCamp == FightCamp::Atk) {
        const UserList& winners = Users().CampUsers(FightCamp::Atk);
        for (std::size_t i = 0; i < winners.size(); ++i) {
            if (!winners[i]->IsDead()) {
                winners[i]->TriggerCorrect(CorrectEvent::Win);
            }
        }
    }
    m_fightSignal->fightEnd().Dispatch(this, winCamp, GetFightElapseTime());
    // Raised after the signal, so listeners still see a battle that has not ended.
    m_isEnd = true;
}

void FightManage::UpdateRemainTime() {
    if (FightModes::IsImitate(BattleMode())) {
        return;
    }
    // The remaining time never falls below 0. With frames of 66, 100 left becomes 34 and then 0,
    // and at that point the enemy's camp wins with the full time limit as the elapsed time.
    if (m_fightModel.RemainTime > m_syncTimeUtils.LogicInterval()) {
        m_fightModel.RemainTime -= m_syncTimeUtils.LogicInterval();
    } else {
        m_fightModel.RemainTime = 0;
        // A win in the last frame stands.
        if (!m_isEnd) {
            EndGame(m_formationManage.EnemyCamp());
        }
    }
    m_contextInfo.GetMysticStaticData().SetCurTimes(GetFightElapseTime());
}

std::uint32_t FightManage::GetFightElapseTime() const {
    // Parts of a second are dropped: a limit of 90000 with 30500 left gives 59.
    return (m_fightModel.SecondLimit - m_fightModel.RemainTime) / MillisecondsPerSecond;
}

void FightManage::TickAnimSpeed() {
    const Busy busy(*this);
    Users().ForEachUser([this](UserInfo& fighter) {
        const bool hasChanged = fighter.ChangeAtkSpeed() && !fighter.IsDead();
        // The mark is cleared before the signal, so a change that a listener makes is kept for the
        // next frame. It is cleared for the dead too, though they are not announced.
        fighter.ResetAtkSpeedState();
        if (hasChanged) {
            m_fightSignal->setAnimSpeed().Dispatch(&fighter);
        }
    });
}

void FightManage::SetState(bool running) {
    Users().ForEachUser([&](UserInfo& fighter) {
        if (&fighter != m_bigSkillManage.BigSkillCharacter()) {
            fighter.SetPauseState(!running);
        }
    });
}

void FightManage::Reset(bool outScene) {
    if (m_busyDepth > 0) {
        // Several waiting calls become one, and the stronger wins: once a call with outScene has
        // come, a later one without it still clears the set-up.
        m_pendingReset = outScene || m_pendingReset.value_or(false);
        return;
    }
    m_frameTick = false;
    m_syncTimeUtils.SetTimeScale(1);
    m_syncTimeUtils.Stop();
    m_isWaitImitate = false;
    m_speed = 1;
    m_trace.Clear();
    m_formationManage.Reset();
    m_characterManage.Reset();
    m_bigSkillManage.Reset();
    m_gfxSkillSystem->Reset();
    m_buffSystem->Reset();
    m_showActionManager.Reset();
    if (m_characterPropertyManage) {
        m_characterPropertyManage->Reset();
    }
    // Last, since all of the above point to its fighters.
    m_contextInfo.Reset(outScene);
    if (outScene) {
        m_fightModel.Clear();
    }
}

} // namespace Vantor
