#include "base/Files.h"
#include "battle/flow/FightManage.h"
#include "battle/hud/FightCenterView.h"
#include "battle/hud/FightFacade.h"
#include "battle/hud/FightFlowTextView.h"
#include "battle/hud/FightTopCenterBloodSlider.h"
#include "battle/model/UserInfo.h"
#include "battle/view/FightWorldSystem.h"
#include "bench/support/Compare.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "framework/mvc/DisplayObject.h"
#include "framework/oper/NBQueue.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "platform/host/Window.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/text/Text.h"
#include "resources/pools/NBObjectContainer.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "tests/support/Paths.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/containers/Registration.h"
#include "ui/content/images/Registration.h"
#include "ui/content/tweens/Registration.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/lists/Registration.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/Registration.h"
#include "ui/framework/windows/UIManager.h"

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace Nimbus;
using Vantor::FightManage;
using Vantor::FightWorldSystem;

namespace {

constexpr float FrameSeconds = 1.0f / 30;
constexpr int Width = 1280;
constexpr int Height = 720;
/// A battle mode with no rules of its own.
constexpr std::uint32_t PlainMode = 4;
constexpr std::uint32_t BattleId = 1049;
const std::vector<std::uint32_t> Heroes = {1, 2, 3, 4, 5, 6};
constexpr std::size_t Fighters = 12;
/// Far more than the town takes to load and the battle to open, even on a loaded machine.
constexpr auto MostTime = std::chrono::minutes(2);
/// Frames in which every kind of skill, shot and hit has been shown, so that the effects' caches are filled.
constexpr int WarmFrames = 90;
constexpr int CountedFrames = 120;
constexpr std::uint32_t BossBarPanel = 214;
constexpr int BossBars = 3;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "battle/view: %s\n", what);
    std::exit(1);
}

class RoutineHost final : public Component {};

/// The sample town drawn in a window of a phone's size, with the UI root, the fight module's views and a shown battle
/// of six sample heroes a side set up, as the server's messages leave it. Each frame is the application's: the
/// engine's step, the scene's breath and one fixed step of the fight world.
class Arena final : public GameWorld {
public:
    Arena() {
        Folders::SetWritable(m_folder / "data");
        Folders::SetCache(m_folder / "cache");
        m_engine.emplace();
        Window::Open({.width = Width, .height = Height, .offScreen = true});
        StartSampleSceneEngine();
        for (void (*registration)() :
             {&RegisterWidgetComponents, &RegisterWindowComponents, &RegisterControlComponents, &RegisterListComponents,
              &RegisterContainerComponents, &RegisterImageComponents, &RegisterTweenComponents, &RegisterPoolComponents,
              &Vantor::RegisterFightHudComponents}) {
            registration();
        }
        Vantor::LoadSampleScripts();
        m_scene = std::make_shared<NBScene>();
        m_scene->Regiest(NBEngine::objRoot(), &AddCameraRig());
        LoadTown();
        Entity& host = Entity::Create("routines");
        host.KeepAcrossLevels();
        CoroutineManager::Init(host.AddComponent<RoutineHost>());
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager::instance().Init();
        m_facade = NBFacade::Create<Vantor::FightFacade>();
        m_facade->Startup();
    }

    ~Arena() override {
        FightWorldSystem::DestroyInstance();
        FightManage::DestroyInstance();
    }

    NBScene* Scene() override { return m_scene.get(); }

    /// Shown and drawn to its end, as a player sees it, so that the driver leaves none of the drawing outside the time.
    void Frame() {
        m_engine->Step(FrameSeconds);
        m_scene->Breathe();
        FightWorldSystem::Instance().LateTick();
        Window::Current()->Present();
        glFinish();
    }

    void FramesUntil(const std::function<bool()>& condition, const char* what) {
        const auto deadline = std::chrono::steady_clock::now() + MostTime;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                Fail(what);
            }
            Frame();
        }
    }

    /// As the server's set-up and the scripts' start leave it, with the two overlays open.
    void StartBattle() {
        Sandbox::SeriesPlan plan{.mode = PlainMode, .seconds = 90, .battles = {{Heroes, Heroes}}};
        Sandbox::BattleSetup setup = Vantor::SampleCatalog().Build(plan, BattleId)[0];
        setup.parameters.set_dwbatmode(PlainMode);
        Vantor::SetUpSeries(FightManage::Instance(), {setup});
        NBWindowManager::instance().Open(*UIManager::instance().fightCenterView);
        NBWindowManager::instance().Open(*UIManager::instance().fightFlowTextView);
        FightWorldSystem::Instance().SetIsRun(true);
        FightWorldSystem::Instance().StartGame();
    }

private:
    void LoadTown() {
        bool loaded = false;
        m_scene->loadScene({1, 2, Sample::Town, "town"}, std::make_shared<NBQueue>(), [&] { loaded = true; }, {}, {});
        FramesUntil([&] { return loaded; }, "the town does not load");
    }

    TempFolder m_folder;
    Vantor::TestTables m_tables{SourcePath("sandbox/content")};
    std::optional<Engine> m_engine;
    std::shared_ptr<NBScene> m_scene;
    std::shared_ptr<Vantor::FightFacade> m_facade;
    Wiring m_wiring{*this};
};

bool Standing() {
    const auto& fighters = FightWorldSystem::Instance().GetAllFightCharacter().GetTempList();
    if (!FightWorldSystem::Instance().IsTick() || fighters.size() < Fighters) {
        return false;
    }
    return std::ranges::all_of(fighters, [](const Vantor::FightCharacterPtr& fighter) {
        const CharacterPtr sc = fighter->sc();
        return sc && sc->IsDone() && sc->HeadFace();
    });
}

/// The processor time of one frame, the renderer's threads included: the best of several rounds. The wall clock of a
/// shared machine swings with its load, which falls on the renderer's threads most.
double FrameCost(const Bench::Workload& frames) {
    constexpr int Rounds = 9;
    constexpr int FramesPerRound = 8;
    double best = INFINITY;
    for (int round = 0; round < Rounds; ++round) {
        const std::clock_t start = std::clock();
        frames(FramesPerRound);
        best = std::min(best, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / FramesPerRound);
    }
    return best;
}

/// Allocations in the fixed steps that run no logic frame of the battle model, which are the presentation's alone:
/// they dispatch the frame's show actions and tick every presentation. Those that run one tick the presentations too.
double PresentationAllocations(Arena& arena) {
    std::size_t counted = 0;
    int steps = 0;
    for (int i = 0; i < CountedFrames; ++i) {
        Engine::Current().Step(FrameSeconds);
        arena.Scene()->Breathe();
        const std::uint32_t frame = FightManage::Instance().SyncTimeUtils().Frame();
        const std::size_t before = AllocationCount();
        FightWorldSystem::Instance().LateTick();
        if (FightManage::Instance().SyncTimeUtils().Frame() == frame) {
            counted += AllocationCount() - before;
            ++steps;
        }
    }
    if (steps == 0) {
        Fail("no step of the presentation alone was counted");
    }
    return static_cast<double>(counted) / steps;
}

/// The boss bar over a defender, as the scripts put it over a boss.
Entity& AddBossBar() {
    Entity* panel = UIManager::instance().CreateUI(BossBarPanel);
    auto* bar = panel ? panel->GetComponent<Vantor::FightTopCenterBloodSlider>() : nullptr;
    if (!bar) {
        Fail("there is no boss bar");
    }
    panel->SetParent(&NBUIGlobals::app->baselayer->GetEntity(), KeepPose::Local);
    panel->SetActive(true);
    const std::uint32_t boss = FightManage::Instance().Users().CampUsers(Vantor::FightCamp::Def).at(0)->GetId();
    const std::int64_t maxHp = FightManage::Instance().Users().GetUser(boss)->BaseProperty().HpMax().ToInt();
    for (int i = BossBars; i >= 1; --i) {
        bar->AddHPInfo(maxHp * (i - 1) / BossBars, maxHp * i / BossBars);
    }
    bar->Init(true, boss, BossBars);
    const bool shows = !bar->mBloods.empty() && bar->mBloods.front() && bar->mBloods.front()->GetEntity().IsActive() &&
                       bar->mBloodCountText && bar->mBloodCountText->GetText() == "X3";
    if (!shows) {
        Fail("the boss bar does not show its three bars");
    }
    return *panel;
}

/// The draw calls that the head bars, the kill feed's banner and the boss bar add to a frame of the paused battle,
/// with the floating texts put aside, which come and go from one frame to the next. The median of three turns.
double HudDrawCalls(Arena& arena) {
    Entity& bossBar = AddBossBar();
    const std::vector<Vantor::FightCenterView*> feeds = Entity::FindAll<Vantor::FightCenterView>();
    const std::vector<Vantor::FightFlowTextView*> texts = Entity::FindAll<Vantor::FightFlowTextView>();
    if (feeds.empty() || texts.empty()) {
        Fail("the fight views are not open");
    }
    const Vantor::FightCenterView& feed = *feeds.front();
    arena.FramesUntil([&] { return feed.Banner().gameObject && feed.Banner().gameObject->IsActive(); },
                      "no kill is announced");
    FightWorldSystem::Instance().PauseGame(true);
    texts.front()->GetEntity().SetActive(false);
    std::vector<Entity*> hud{&feed.GetEntity(), &bossBar};
    for (const Vantor::FightCharacterPtr& fighter : FightWorldSystem::Instance().GetAllFightCharacter().GetTempList()) {
        // A fallen summon has lost its bar.
        if (DisplayObject* head = fighter->sc() ? fighter->sc()->HeadFace() : nullptr) {
            hud.push_back(&head->GetEntity());
        }
    }
    const auto drawn = [&](bool shown) {
        for (Entity* entity : hud) {
            entity->SetActive(shown);
        }
        arena.Frame();
        return Graphics::Statistics().drawCalls;
    };
    std::vector<int> added;
    for (int turn = 0; turn < 3; ++turn) {
        const int with = drawn(true);
        added.push_back(with - drawn(false));
    }
    drawn(true);
    texts.front()->GetEntity().SetActive(true);
    FightWorldSystem::Instance().PauseGame(false);
    std::ranges::sort(added);
    return added[1];
}

} // namespace

int main() {
    Arena arena;
    const Bench::Workload frames = Bench::Repeat([&arena] { arena.Frame(); });
    arena.StartBattle();
    arena.FramesUntil(&Standing, "the shown battle does not open");
    frames(WarmFrames);
    const double battle = FrameCost(frames);
    if (!FightWorldSystem::Instance().IsTick()) {
        Fail("the battle ended while it was timed");
    }
    const double allocations = PresentationAllocations(arena);
    const double draws = HudDrawCalls(arena);
    // The floor: the same town, seen from where the battle left the camera, once the battle has been cleared away.
    bool cleared = false;
    const auto clear = [&]() -> Routine {
        co_await FightWorldSystem::Instance().Reset(true);
        cleared = true;
    };
    CoroutineManager::StartCoroutine(clear());
    arena.FramesUntil([&] { return cleared; }, "the battle is not cleared");
    frames(WarmFrames);
    const double town = FrameCost(frames);

    Bench::AtMost("battle/shown_presentation_allocations_per_step", allocations, 5);
    Bench::AtMost("battle/shown_frame_over_town", battle / town, 1.5);
    Bench::AtMost("battle/hud_draw_calls", draws, 4);
}
