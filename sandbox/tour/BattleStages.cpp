#include "sandbox/tour/BattleStages.h"

#include "battle/flow/FightManage.h"
#include "battle/model/BulletInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/effects/NBU3dEffect.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "framework/mvc/DisplayObject.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "sandbox/tour/UltimateStage.h"
#include "sandbox/tour/WatchStages.h"
#include "sandbox/tour/WonStage.h"
#include "sandbox/tour/input/TourInput.h"

#include <memory>
#include <set>

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
/// The sample's formation rows stand six against six.
constexpr std::size_t FightersPerCamp = 6;
/// The camera's entry point from the battle centre, as the sample's camera table gives it, and how near it must be.
constexpr Vector3 EntryPoint{0, 11, -21};
constexpr float NearEnough = 0.01f;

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

/// How far from the fighter that fired it a shot is seen to be in flight.
constexpr float InFlight = 3;

/// Inside the main camera's picture.
bool OnScreen(Vector3 point) {
    const Camera* camera = Camera::Main();
    const Vector3 viewport = camera ? camera->WorldToViewport(point) : Vector3(-1);
    return viewport.z > 0 && viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
}

/// A shot's effect has loaded and shows on the screen, well away from the fighter that fired it.
bool ShotInFlight() {
    const Vantor::RenderBulletMgr& bullets = Vantor::RenderBulletMgr::Instance();
    for (std::size_t i = 0; i < bullets.Actions().Count(); ++i) {
        const Vantor::BulletInfo& bullet = *bullets.Actions().GetList()[i];
        const NBU3dEffect& effect = *bullets.Actions().GetTempList()[i]->m_effect;
        const Vantor::CharacterInfo* parent = bullet.Parent();
        if (bullet.SkillType() == Vantor::SkillType::Trace && parent && effect.BDone() && effect.GameObject() &&
            effect.Visible() && OnScreen(effect.Position()) &&
            Vantor::Fix64Vector3::Distance(bullet.Position(), parent->Position()).ToFloat() > InFlight) {
            return true;
        }
    }
    return false;
}

bool ArenaCleared() {
    const Vantor::FightWorldSystem& world = Vantor::FightWorldSystem::Instance();
    return !world.IsRun() && !world.IsTick() && world.GetAllFightCharacter().Count() == 0 &&
           !Vantor::FightManage::Instance().IsRunning();
}

} // namespace

std::vector<Stage> BattleStages(const TourSettings& settings) {
    auto lastFrame = std::make_shared<std::uint32_t>(0);
    const WonStage won = MakeWonStage(settings);
    Stage killFeed = KillFeedStage();
    killFeed.action = won.listen;
    const Delegate<bool()> sawKill = killFeed.reached;
    killFeed.reached = [sawKill, tap = won.tap] {
        tap();
        return sawKill();
    };
    return {
        {"watch", 10 * Seconds, [] { return FindActive("Battle") != nullptr; }, [] { ClickButton("Battle", "Watch"); }},
        {"arena",
         60 * Seconds,
         [lastFrame] {
             const bool advanced = FramesRun(*lastFrame);
             return Vantor::FightWorldSystem::Instance().IsTick() && advanced && BothLinesStand() &&
                    SeenFromTheEntryPoint();
         },
         {}},
        UltimateStage(),
        {"bullet", 60 * Seconds, &ShotInFlight, &PauseTheBattle},
        PausedStage(),
        killFeed,
        won.stage,
        {"arena cleared", 180 * Seconds, &ArenaCleared, [] { ClickButton("Battle", "Watch"); }},
        AgainStage(),
        {"again cleared", 180 * Seconds, &ArenaCleared, {}},
    };
}

} // namespace Nimbus::Tour
