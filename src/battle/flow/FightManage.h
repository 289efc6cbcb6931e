#pragma once

#include "battle/fixed/BattleRandomHelper.h"
#include "battle/fixed/SyncTimeUtils.h"
#include "battle/flow/FightBigSkillManage.h"
#include "battle/flow/FightCharacterManage.h"
#include "battle/flow/FightFormationManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/flow/ShowActionManager.h"
#include "battle/model/BattleHost.h"
#include "battle/model/FightModes.h"
#include "battle/model/SceneContextInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/model/ai/AiSystem.h"

namespace Vantor {

class BuffSystem;
class FightCharacterPropertyManage;

/// Runs one battle after another, and owns all their state; any number run side by side, each on one thread at a time.
/// A battle depends only on its set-up and its ultimates. The server repeats it, so the order of all calls is protocol.
class FightManage final : public BattleHost, public Trackable {
public:
    /// Marks battle code that is running and may reach a listener. A `Reset` meanwhile waits for its end.
    class [[nodiscard]] Busy {
    public:
        explicit Busy(FightManage& manager) : m_manager(manager) { ++m_manager.m_busyDepth; }
        Busy(const Busy&) = delete;
        ~Busy();

    private:
        FightManage& m_manager;
    };

    /// Render intervals in a logic frame.
    static constexpr std::int32_t FrameInterval = 2;
    /// The milliseconds of one, as the server counts them.
    static constexpr std::int32_t StandardRenderInterval = 33;

    /// Only a synchronised manager queues property updates for the HUD.
    explicit FightManage(bool isSync);
    FightManage(const FightManage&) = delete;
    ~FightManage();

    /// The manager of the shown battle. Main thread only.
    static FightManage& Instance();
    static void DestroyInstance();

    SceneContextInfo& ContextInfo() override { return m_contextInfo; }
    Vantor::FightModel& FightModel() { return m_fightModel; }
    const Vantor::FightModel& FightModel() const { return m_fightModel; }
    Vantor::FightSignal& FightSignal() { return *m_fightSignal; }
    FightFormationManage& FormationManage() { return m_formationManage; }
    FightBigSkillManage& BigSkillManage() { return m_bigSkillManage; }
    FightCharacterManage& CharacterManage() { return m_characterManage; }
    Vantor::GfxSkillSystem& GfxSkillSystem() override { return *m_gfxSkillSystem; }
    Vantor::BuffSystem& BuffSystem() { return *m_buffSystem; }
    Vantor::ShowActionManager& ShowActionManager() { return m_showActionManager; }
    /// Null unless synchronised.
    FightCharacterPropertyManage* CharacterPropertyManage() { return m_characterPropertyManage.get(); }
    Vantor::SyncTimeUtils& SyncTimeUtils() override { return m_syncTimeUtils; }
    BattleRandomHelper& RandomHelper() { return m_randomHelper; }
    UserManager& Users() { return m_contextInfo.Characters().UserMgr(); }
    const UserManager& Users() const { return m_contextInfo.Characters().UserMgr(); }
    /// A camp's fighters, for whoever may keep them.
    SharedFighters ShareCamp(std::int32_t camp) const;

    std::uint32_t BattleMode() const override { return m_fightModel.BattleMode; }
    FightLogCache* ErrorTrace() override { return m_fightModel.PlayBackError ? &m_trace : nullptr; }
    UserInfo* AtkNpc() const override { return m_characterManage.AtkNpc(); }
    UserInfo* DefNpc() const override { return m_characterManage.DefNpc(); }

    /// The last battle has its result. An imitate battle never ends by itself, and `Reset` ends none.
    bool IsEnd() const { return m_isEnd; }
    /// A battle has started, and has neither ended nor been reset.
    bool IsRunning() const { return !m_isEnd && m_syncTimeUtils.LogicInterval() != 0; }
    /// An imitate round has its winner, and waits for `ImitateReset`.
    bool IsWaitImitate() const { return m_isWaitImitate; }
    /// The mark of an idle manager in the check fights' pool.
    bool IsThread() const { return m_isThread; }
    void SetIsThread(bool value) { m_isThread = value; }
    /// A frame is being computed.
    bool FrameTick() const { return m_frameTick; }
    void SetFrameTick(bool value) { m_frameTick = value; }
    /// It stretches the logic frame, and so changes the outcome. A change during a frame is lost.
    float Speed() const { return m_speed; }
    void SetSpeed(float value);
    static bool IsAutoPlay(std::uint32_t mode) { return mode == FightModes::AutoPlay || FightModes::IsPvp(mode); }
    bool IsAutoPlay() const { return IsAutoPlay(BattleMode()); }
    bool IsSkip() const { return m_fightModel.Skip; }

    /// The set-up. A side is filed under the current battle index; the one whose group is `heroID` is the player's.
    void SetMapCutData(const MapCutMessage& message);
    void SetFightObjectData(const SideMessage& message, std::uint32_t heroID);
    void SetFightSummonObjectData(const SummonsMessage& message);

    /// Only the first call counts. The arena keeps the size of the mode that is set at that moment.
    void Init(std::int32_t renderInterval);
    void ResetDisplayData() { m_characterManage.Init(); }
    /// Starts the battle of the current index. A set-up that cannot start is logged and gives false; `IsEnd` then
    /// holds, and there is no result.
    bool StartGame();
    /// Computes one logic frame of a running battle. Data that the rules cannot compute with throws.
    void Tick();
    /// The winning camp, or 0 while both stand.
    std::uint32_t CalResult() const;
    void EndGame(std::uint32_t winCamp);
    void UpdateRemainTime();
    /// Whole seconds.
    std::uint32_t GetFightElapseTime() const;
    void TickAnimSpeed();
    /// Resumes or pauses everyone but the caster of the ultimate.
    void SetState(bool running);
    void ImitateReset() { m_isWaitImitate = false; }
    /// Frees the fighters. Without `outScene` the set-up stays, for the next battle of its series.
    void Reset(bool outScene);

private:
    static constexpr std::uint32_t MillisecondsPerSecond = 1000;

    void RequireIdle() const;
    bool CreateBattle();
    bool HasBothSides() const;
    /// The report of its end fits in one packet, or it sends none; otherwise the refusal is logged.
    bool FitsItsReport() const;
    std::size_t ReportableFighters(std::int32_t camp) const;
    void SettleFrame();

    void StepAllFightCharacter();
    void TraceFighters();
    void MoveFighters();
    void MoveBullets();
    void TickBuffs(UserInfo& fighter);
    void TickAllBuffs();
    void TickSkills();
    void TickAi();
    void RunPassiveCascade();
    void Flush();
    bool MayAct(const UserInfo& fighter) const;

    void StepSummons();
    void Summon(const SummonObjectInfo& request, std::uint32_t slot, FightSummonObjectEudData entry);
    void KillSummonClosestToItsEnd(const SummonObjectInfo& request, std::uint32_t slot);

    Vantor::SyncTimeUtils m_syncTimeUtils;
    FightLogCache m_trace;
    BattleRandomHelper m_randomHelper{m_trace};
    SceneContextInfo m_contextInfo{m_syncTimeUtils};
    Vantor::FightModel m_fightModel;
    std::shared_ptr<Vantor::FightSignal> m_fightSignal;
    AiSystem m_aiSystem;
    FightFormationManage m_formationManage{m_fightModel};
    FightBigSkillManage m_bigSkillManage{*this};
    FightCharacterManage m_characterManage{*this};
    std::unique_ptr<Vantor::GfxSkillSystem> m_gfxSkillSystem;
    std::unique_ptr<Vantor::BuffSystem> m_buffSystem;
    Vantor::ShowActionManager m_showActionManager;
    std::unique_ptr<FightCharacterPropertyManage> m_characterPropertyManage;
    bool m_isInit = false;
    bool m_isWaitImitate = false;
    bool m_isEnd = true;
    bool m_isThread = false;
    bool m_frameTick = false;
    float m_speed = 1;
    int m_busyDepth = 0;
    /// The argument of a `Reset` that waits.
    std::optional<bool> m_pendingReset;
};

} // namespace Vantor
