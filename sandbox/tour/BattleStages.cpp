#include "sandbox/tour/BattleStages.h"

#include "battle/flow/FightManage.h"
#include "battle/view/FightWorldSystem.h"
#include "config/GameConfig.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "framework/mvc/DisplayObject.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "sandbox/tour/BossStage.h"
#include "sandbox/tour/NoticeStages.h"
#include "sandbox/tour/SkillsStage.h"
#include "sandbox/tour/UltimateStage.h"
#include "sandbox/tour/WatchStages.h"
#include "sandbox/tour/WonStage.h"
#include "sandbox/tour/input/TourInput.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The sample's formation rows stand six against six.
constexpr std::size_t FightersPerCamp = 6;
/// The camera's entry point from the battle centre, as the sample's camera table gives it, and how near it must be.
constexpr Vector3 EntryPoint{0, 11, -21};
constexpr float NearEnough = 0.01f;
constexpr int RichestEffects = 3;

bool ShowsItsHeadBar(const Vantor::NBFightCharacter& fighter) {
    const CharacterPtr sc = fighter.sc();
    const DisplayObject* head = sc ? sc->HeadFace() : nullptr;
    return head && head->GetEntity().IsActive() && sc->VisibleHead() && sc->VisibleHeadScene();
}

/// Counts the fighters of each camp that stand dressed and visible with their head bars.
bool BothLinesStand() {
    std::size_t camps[3] = {0, 0, 0};
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const Vantor::CharacterInfo* info = fighter->Info();
        const CharacterPtr sc = fighter->sc();
        if (!info || !sc || !sc->IsDone() || !sc->VisibleBody() || !ShowsItsHeadBar(*fighter)) {
            return false;
        }
        const std::int32_t camp = info->CampId();
        if (camp == Vantor::FightCamp::Atk || camp == Vantor::FightCamp::Def) {
            ++camps[camp];
        }
    }
    return camps[Vantor::FightCamp::Atk] == FightersPerCamp && camps[Vantor::FightCamp::Def] == FightersPerCamp;
}

/// How far above its feet a fighter's head bar stands, near enough, in the sample's sizes.
constexpr float HeadRoom = 1.6f;

bool OnTheScreen(const Camera& camera, Vector3 point) {
    const Vector3 seen = camera.WorldToViewport(point);
    return seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
}

/// Every fighter stands on the screen, from its feet to its head bar, whatever the screen's shape.
bool EveryFighterInSight() {
    const Camera* camera = Camera::Main();
    if (!camera) {
        return false;
    }
    for (const Vantor::FightCharacterPtr& fighter :
         Vantor::FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        const CharacterPtr sc = fighter->sc();
        if (!sc || !OnTheScreen(*camera, sc->Position()) ||
            !OnTheScreen(*camera, sc->Position() + Vector3(0, HeadRoom, 0))) {
            return false;
        }
    }
    return true;
}

/// The town camera's field of view before the watched battle, which it must have again once the arena is cleared.
float TownFieldOfView() {
    const Camera* camera = Camera::Main();
    return camera ? camera->fieldOfView : 0;
}

bool SeenFromTheEntryPoint() {
    const Entity* center = Vantor::FightWorldSystem::Instance().Center();
    const NBScene* scene = GameWorld::Get().Scene();
    const NBSceneCamera* camera = scene ? scene->sceneCamera.Get() : nullptr;
    return center && camera &&
           glm::distance(camera->GetCameraPos(), center->GetTransform().PointToWorld(EntryPoint)) < NearEnough;
}

/// Holds once a logic frame has gone by since the last look, which is every frame's look.
bool FramesRun(std::uint32_t& lastFrame) {
    const std::uint32_t frame = Vantor::FightManage::Instance().SyncTimeUtils().Frame();
    const bool advanced = frame != lastFrame;
    lastFrame = frame;
    return advanced;
}

/// The player picks the richest effects, with hits and their sounds, as the settings would; a desktop reports no
/// memory, from which the plainest are chosen.
void WatchWithEveryEffect() {
    GameConfig::instance().SetSpecialEffectsQuality(RichestEffects);
    ClickButton("Battle", "Watch");
}

/// Times the first shown frame of a battle from the press of its button, in frames and in the time they took.
class FirstFrameClock {
public:
    void Press() {
        m_pressed = std::chrono::steady_clock::now();
        m_frames = 0;
        m_timed = false;
    }

    /// Called once a frame until the battle shows.
    void Look() {
        ++m_frames;
        if (m_timed || !Vantor::FightWorldSystem::Instance().IsTick()) {
            return;
        }
        m_timed = true;
        const auto elapsed = std::chrono::steady_clock::now() - m_pressed;
        std::printf("tour: the battle's first shown frame came %d frames and %lld ms after its button\n", m_frames,
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    }

private:
    std::chrono::steady_clock::time_point m_pressed;
    int m_frames = 0;
    bool m_timed = false;
};

/// Frames for which the arena must have stood cleared: what the clearing destroys goes at the end of its frame, after
/// that frame has been drawn with it.
constexpr int ClearedFrames = 3;

bool ArenaCleared() {
    const Vantor::FightWorldSystem& world = Vantor::FightWorldSystem::Instance();
    return !world.IsRun() && !world.IsTick() && world.GetAllFightCharacter().Count() == 0 &&
           !Vantor::FightManage::Instance().IsRunning();
}

/// Holds once the arena has stayed cleared for a few frames.
Delegate<bool()> StaysCleared(Delegate<void()> tap = {}) {
    auto frames = std::make_shared<int>(0);
    return [frames, tap] {
        if (tap) {
            tap();
        }
        *frames = ArenaCleared() ? *frames + 1 : 0;
        return *frames >= ClearedFrames;
    };
}

/// Once the arena is cleared, the watched battle's outcome shows in a box, which the player closes; then `next`.
std::vector<Stage> ClosedOutcome(const std::string& name, Delegate<void()> next) {
    Stage outcome = OutcomeStage();
    outcome.name = name + " outcome";
    return {outcome, {name + " box closed", 10 * Seconds, [] { return FindActive("MessageView") == nullptr; }, next}};
}

} // namespace

std::vector<Stage> BattleStages(const TourSettings& settings) {
    auto lastFrame = std::make_shared<std::uint32_t>(0);
    auto firstFrame = std::make_shared<FirstFrameClock>();
    const WonStage won = MakeWonStage(settings);
    Stage killFeed = KillFeedStage();
    killFeed.action = won.listen;
    const Delegate<bool()> sawKill = killFeed.reached;
    killFeed.reached = [sawKill, tap = won.tap] {
        tap();
        return sawKill();
    };
    auto townFieldOfView = std::make_shared<float>(0);
    const Delegate<bool()> staysCleared = StaysCleared();
    std::vector<Stage> stages{
        {"watch", 10 * Seconds, [] { return FindActive("Battle") != nullptr; },
         [firstFrame, townFieldOfView] {
             *townFieldOfView = TownFieldOfView();
             WatchWithEveryEffect();
             firstFrame->Press();
         }},
        {"arena",
         60 * Seconds,
         [lastFrame, firstFrame] {
             firstFrame->Look();
             const bool advanced = FramesRun(*lastFrame);
             return Vantor::FightWorldSystem::Instance().IsTick() && advanced && BothLinesStand() &&
                    SeenFromTheEntryPoint() && EveryFighterInSight();
         },
         {}},
        UltimateStage(),
        SkillsStage(),
        PausedStage(),
        killFeed,
        won.stage,
        {"arena cleared",
         180 * Seconds,
         [staysCleared, townFieldOfView] { return staysCleared() && TownFieldOfView() == *townFieldOfView; },
         {}},
    };
    const auto append = [&stages](const std::vector<Stage>& more) {
        stages.insert(stages.end(), more.begin(), more.end());
    };
    append(ClosedOutcome("watched", [] { ClickButton("Battle", "Watch"); }));
    stages.push_back(AgainStage());
    stages.push_back({"again cleared", 180 * Seconds, StaysCleared(), {}});
    append(ClosedOutcome("again", [] { ClickButton("Battle", "Boss"); }));
    append(BossStages(won.tap));
    // The player goes on tapping, which brings the boss down sooner.
    stages.push_back({"boss cleared", 180 * Seconds, StaysCleared(won.tap), {}});
    append(ClosedOutcome("boss", {}));
    return stages;
}

} // namespace Nimbus::Tour
