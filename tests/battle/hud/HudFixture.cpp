/*
 * Builds a complete battle screen for the HUD tests: components and scripts, the UI root and its
 * facade, then one started battle of six against six. Tests change the fighters' model with
 * SetVitals and tell the views through Update, two separate steps. The battle lives in singletons,
 * which the destructor takes down so that the next test starts anew.
 */
#include "tests/battle/hud/HudFixture.h"

#include "battle/model/UserInfo.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "bindings/Bindings.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/widgets/Widget.h"
#include "resources/pools/NBObjectContainer.h"
#include "tests/battle/flow/support/SampleBattles.h"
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

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr std::uint32_t BattleId = 1049;
// Both sides field the same six, which gives the tests twelve fighters.
const std::vector<std::uint32_t> Heroes = {1, 2, 3, 4, 5, 6};

} // namespace

HudTest::HudTest(std::uint32_t mode) : SceneFixture(std::initializer_list<LuaScriptManager::Bindings>{BindAll}) {
    RegisterWidgetComponents();
    RegisterWindowComponents();
    RegisterControlComponents();
    RegisterListComponents();
    RegisterContainerComponents();
    RegisterImageComponents();
    RegisterTweenComponents();
    RegisterPoolComponents();
    RegisterFightHudComponents();
    LoadSampleScripts();
    EXPECT_TRUE(Load());
    Entity& host = Entity::Create("routines");
    // Without this a change of level would destroy the host that runs the coroutines.
    host.KeepAcrossLevels();
    CoroutineManager::Init(host.AddComponent<TestHost>());
    BuildUiRoot(Entity::Create("Canvas"));
    UIManager::instance().Init();
    facade = NBFacade::Create<FightFacade>();
    facade->Startup();

    Sandbox::SeriesPlan plan{.mode = mode, .seconds = 90, .battles = {{Heroes, Heroes}}};
    // The plan holds a single battle, so the first set-up is the only one.
    Sandbox::BattleSetup setup = SampleCatalog().Build(plan, BattleId)[0];
    setup.parameters.set_dwbatmode(mode);
    SetUpSeries(shown, {setup});
    world.SetIsRun(true);
    world.Init();
    EXPECT_TRUE(shown.StartGame());
    // Drops what the set-up logged, so that a test sees only its own messages.
    log.Take();
}

HudTest::~HudTest() {
    FightWorldSystem::DestroyInstance();
    RenderGameObjectMgr::Instance().Reset();
    FightManage::DestroyInstance();
    // Read last, so that errors logged during the teardown fail the test too. A test that provokes
    // an error must take it from the log itself.
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void HudTest::SetVitals(std::uint32_t id, int hp, int maxHp, int shield, int pShield, int mShield) const {
    CharacterProperty& actual = Model(id).ActualProperty();
    actual.SetHpMax(OT_Absolute, Fix64(maxHp));
    actual.SetHp(OT_Absolute, Fix64(hp), 0, nullptr);
    actual.SetShield(OT_Absolute, ShieldKind::Both, Fix64(shield));
    actual.SetShield(OT_Absolute, ShieldKind::Physical, Fix64(pShield));
    actual.SetShield(OT_Absolute, ShieldKind::Magic, Fix64(mShield));
}

// Only sends the signal and leaves the model alone, so the values need not match it. For Blood,
// val is the new HP and extra the old; for Buff, extra is 1 when added and 0 when removed.
void HudTest::Update(std::uint32_t id, CharacterPropertyUpdateType type, std::uint32_t val, std::uint32_t valType,
                     std::uint32_t extra) const {
    shown.FightSignal().characterUpdateProperty().Dispatch(
        CharacterPropertyUpdateInfo{0, id, type, val, valType, extra});
}

void HudTest::Open(const std::shared_ptr<UIView>& view) {
    NBWindowManager::instance().Open(*view);
}

Entity& HudTest::Place(std::uint32_t panelId) {
    Entity* panel = UIManager::instance().CreateUI(panelId);
    panel->SetParent(&NBUIGlobals::app->baselayer->GetEntity(), KeepPose::Local);
    // Activated after it has its parent, so the panel comes alive already inside the base layer.
    panel->SetActive(true);
    return *panel;
}

} // namespace Vantor
