#pragma once

#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/fixed/Fix64.h"
#include "battle/view/NBFightCharacter.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <atomic>
#include <mutex>

namespace Nimbus {
class AudioSource;
struct CfgHeroBase;
class Entity;
class NBU3dAudio;
class ResourceGroup;
} // namespace Nimbus

namespace Vantor {

class FightManage;
struct FightObjectEudData;
class UserInfo;

/// The battle that the player watches: one visible fighter per model fighter of the shown battle manager, the opening,
/// the pacing from the fixed step, and the end. It only reads the model, but for the calls that the server replays
/// (ultimates, pause, end). One for the whole run, reused after each reset. Main thread only, but for the first `Init`.
class FightWorldSystem final : public Nimbus::Trackable {
public:
    using FightCharacters = BattleSortedDictionary<std::uint32_t, FightCharacterPtr>;

    static FightWorldSystem& Instance();
    /// Releases every visible fighter and what the presentations show, and forgets the instance; the next `Instance`
    /// makes a new one.
    static void DestroyInstance();

    FightWorldSystem();
    FightWorldSystem(const FightWorldSystem&) = delete;
    ~FightWorldSystem();

    /// Initialises the battle manager once, on any thread; a second caller waits for the first. The listeners are
    /// added by the first call on the main thread.
    void Init();
    /// `Init`, then the opening routine.
    void StartGame();

    /// Null when there is none.
    NBFightCharacter* GetFightCharacter(std::uint32_t id) const;
    FightCharacterPtr GetSharedFightCharacter(std::uint32_t id) const;
    /// In the order of their creation.
    const FightCharacters& GetAllFightCharacter() const { return m_fightCharacters; }
    std::vector<std::uint32_t> GetAllFightCharacterList() const { return m_fightCharacters.GetList(); }

    /// Logic frames advance.
    bool IsTick() const { return m_isTick; }
    /// A battle has been set up to be shown.
    bool IsRun() const { return m_isRun; }
    void SetIsRun(bool value) { m_isRun = value; }
    /// What the opening loads; null after a reset that left the scene.
    const std::shared_ptr<Nimbus::ResourceGroup>& ResGroup() const { return m_resGroup; }
    void SetResGroup(std::shared_ptr<Nimbus::ResourceGroup> group) { m_resGroup = std::move(group); }
    /// "BattleCenter", or null before the first opening and after leaving the scene.
    Nimbus::Entity* Center() const;
    bool IsImitateSceneSwitchComplete() const { return m_isImitateSceneSwitchComplete; }
    void SetIsImitateSceneSwitchComplete(bool value) { m_isImitateSceneSwitchComplete = value; }
    std::uint32_t FightMapId() const { return m_fightMapId; }
    void SetFightMapId(std::uint32_t value) { m_fightMapId = value; }
    bool IsPause() const { return m_isPause; }
    /// An ultimate is playing, as last reported at a logic-frame boundary.
    bool BigSkillState() const { return m_bigSkillState; }
    bool IsRenderFinish() const { return m_isRenderFinish; }
    std::uint32_t WinCamp() const { return m_winCamp; }
    /// Render sub-frames done in the current logic frame.
    int FrameCount() const { return m_frameCount; }

    /// The opening's parts, which the scripts may also run.
    Nimbus::Routine MoveForward();
    void BossDialogEnd();
    Nimbus::Routine BossDialogEndIE();
    void PreLoadSkills();
    void PreLoadSkillInAni(std::uint32_t animationGroupId, bool loadEffect, bool first);
    void PreLoadSkill(std::uint32_t skillEffectId, bool first);
    void HideOnBoss();
    Nimbus::Routine ShowBossAppear();
    void ShowOnBoss();

    /// The per-frame tick does nothing; the fixed step drives the battle.
    void Tick() {}
    void LateTick();
    void SpeedUp(float speed);
    void StarBigSkill(CharacterInfo& fighter, std::uint32_t skillId);
    void PauseGame(bool pause);

    void EndGame(std::uint32_t winCamp);
    Nimbus::Routine MultiWaveBattleNext();
    Nimbus::Routine Reset(bool outScene);
    Nimbus::Routine ClearAllCharacters(bool outScene);
    /// Ends once no reset is under way.
    Nimbus::Routine IsResetOk();
    void ImitateNext();

private:
    void AddListeners();
    /// Made when the set-up handler has given none.
    Nimbus::ResourceGroup& Group();
    /// At the model's place and direction, `depth` further back.
    static void Place(NBFightCharacter& character, const CharacterInfo& fighter, float depth);
    /// Its models from the model-face table, each also added to the preload group.
    void Dress(NBFightCharacter& character, std::uint32_t lookface);
    void CreateFightCharacter(UserInfo* fighter, const FightObjectEudData& data, const Nimbus::CfgHeroBase& hero);
    void ShowHead(NBFightCharacter& character);
    void AppearAllFightCharacter();
    void CreateCenter();
    Nimbus::Routine ShowGame();

    void FightEnd(FightManage* manager, std::uint32_t winCamp, std::uint32_t seconds);
    void OnImitateEnd() { m_imitateEnd = true; }
    void SetAnimSpeed(UserInfo* fighter);
    void SetBigSkillState(bool state);

    void RenderSubFrame();
    void DealBigSkill();
    void DealAnimSpeed();
    void DealBigSkillState();
    void DealFightEnd();
    Nimbus::Routine DealFightEndIE();
    /// The winners that are not in the middle of a long skill cheer.
    void PlayWinners(std::uint32_t winCamp, float timeScale, float elapsed);
    void DealImitateEnd();
    /// Releases the boss entrance sound once it has stopped, or at once with `evenPlaying`.
    void CleanBossAppearAudio(bool evenPlaying);
    Nimbus::Routine ResetDataIE();
    void RemoveImitateFightCharacter();
    void AppearImitateFightCharacter();
    void StopRoutines();

    std::once_flag m_initOnce;
    bool m_listening = false;
    Nimbus::RoutineHandle m_showGameRoutine;
    /// The opening has started the model, whose fighters stand until the next reset.
    bool m_isStarted = false;
    Nimbus::RoutineHandle m_fightEndRoutine;
    Nimbus::RoutineHandle m_bossDialogEndRoutine;
    FightCharacters m_fightCharacters;
    FightCharacters m_imitateCharacters;
    /// Keyed by the fighter itself, which the battle's reset may free before this is emptied.
    BattleSortedDictionary<std::shared_ptr<CharacterInfo>, std::uint32_t> m_bigSkills;
    bool m_changeBigSkillState1 = false;
    bool m_changeBigSkillState2 = false;
    bool m_bigSkillState = false;
    std::vector<std::shared_ptr<UserInfo>> m_animSpeeds;
    float m_speed = -1;
    bool m_isThread = false;
    bool m_isTick = false;
    bool m_isRun = false;
    bool m_isPause = false;
    bool m_isRenderFinish = true;
    BattleSortedDictionary<std::uint32_t, float> m_skillCharacters;
    std::uint32_t m_winCamp = 0;
    std::uint32_t m_elapseTime = 0;
    bool m_imitateEnd = false;
    int m_frameCount = 0;
    Fix64 m_frameCountFix64;
    int m_imitateCount = 0;
    std::shared_ptr<Nimbus::ResourceGroup> m_resGroup;
    Nimbus::Ref<Nimbus::Entity> m_center;
    bool m_isImitateSceneSwitchComplete = false;
    std::uint32_t m_fightMapId = 0;
    std::uint32_t m_animationId = 0;
    std::uint32_t m_animationId2 = 0;
    std::shared_ptr<Nimbus::NBU3dAudio> m_bossAppearAudio;
    Nimbus::Ref<Nimbus::AudioSource> m_bossAppearAudioSource;
    bool m_bResetOk = true;
    std::vector<std::uint32_t> m_imitateRemoves;
};

} // namespace Vantor
