#include "tests/battle/hud/HudFixture.h"

#include "battle/flow/FightManage.h"
#include "battle/model/UserInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Widget.h"
#include "resources/pools/NBObjectContainer.h"
#include "tests/battle/flow/support/SampleBattles.h"
#include "tests/support/Paths.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/ui/windows/UiRoot.h"
#include "ui/content/containers/Registration.h"
#include "ui/content/images/Registration.h"
#include "ui/content/tweens/Registration.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/lists/Registration.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"
#include <iostream>

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr std::uint32_t ShownSeries = 2;
constexpr std::uint32_t FirstBattleId = 7001;

} // namespace

HudTest::HudTest() {
    Folders::SetPackage(BuildPath("sandbox/package"));
    RegisterRenderComponents();
    RegisterWidgetComponents();
    RegisterControlComponents();
    RegisterListComponents();
    RegisterContainerComponents();
    RegisterImageComponents();
    RegisterTweenComponents();
    RegisterPoolComponents();
    RegisterFightHudComponents();
    BuildUiRoot(Entity::Create("Canvas"));
    StartResources();
    Step(3);
    UIManager::instance().Init();
    facade = NBFacade::Create<FightFacade>();
    facade->Startup();
    LoadSampleData();
    SetUpSeries(FightManage::Instance(), SampleCatalog().Build(SampleCatalog().Plan(ShownSeries), FirstBattleId));
    FightWorldSystem::Instance().Init();
    const bool started = FightManage::Instance().StartGame();
    std::cerr << "started " << started << " main " << Engine::IsMainThread() << " users "
              << FightManage::Instance().FightModel().CurBattleTimes << std::endl;
    for (auto& e : logs.Take()) {
        std::cerr << e << std::endl;
    }
}

HudTest::~HudTest() {
    FightWorldSystem::DestroyInstance();
    FightManage::DestroyInstance();
}

std::vector<std::uint32_t> HudTest::Fighters() const {
    return FightWorldSystem::Instance().GetAllFightCharacterList();
}

CharacterInfo& HudTest::Model(std::uint32_t id) {
    return *FightWorldSystem::Instance().GetFightCharacter(id)->Info();
}

void HudTest::SetVitals(std::uint32_t id, int hp, int maxHp, int shield, int pShield, int mShield) {
    CharacterProperty& actual = Model(id).ActualProperty();
    actual.SetHpMax(OT_Absolute, Fix64(maxHp));
    actual.SetHp(OT_Absolute, Fix64(hp), 0, nullptr);
    actual.SetShield(OT_Absolute, ShieldKind::Both, Fix64(shield));
    actual.SetShield(OT_Absolute, ShieldKind::Physical, Fix64(pShield));
    actual.SetShield(OT_Absolute, ShieldKind::Magic, Fix64(mShield));
}

void HudTest::Update(std::uint32_t id, CharacterPropertyUpdateType type, std::uint32_t val, std::uint32_t valType,
                     std::uint32_t extra) {
    FightManage::Instance().FightSignal().characterUpdateProperty().Dispatch(
        CharacterPropertyUpdateInfo{0, id, type, val, valType, extra});
}

void HudTest::Open(const std::shared_ptr<UIView>& view) {
    NBWindowManager::instance().Open(*view);
}

Entity& HudTest::Place(std::uint32_t panelId) {
    Entity* panel = UIManager::instance().CreateUI(panelId);
    panel->SetParent(&NBUIGlobals::app->baselayer->GetEntity(), KeepPose::Local);
    panel->SetActive(true);
    return *panel;
}

} // namespace Vantor
