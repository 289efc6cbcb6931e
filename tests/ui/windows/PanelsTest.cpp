/*
 * Runs the panel manager, the popup queue, the waiting operations and the dynamic atlas against a
 * small set of assets held in the test. The fixture builds the UI root, installs the assets,
 * starts the resource managers and then initialises UIManager, in that order. Panels are requested
 * by id and compared with the manager's records. Atlas requests finish in later frames, so those
 * tests collect the callbacks in a shared list and step until the expected number has come in. The
 * managers are singletons, so the destructor resets the framework between tests.
 */
#include "framework/oper/NBQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Widget.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// These ids are the numbers that begin the asset names installed below: 8 stands for
// uiresources/8_loading.json. Words lies in the language folder and not among the UI resources,
// which is why it follows other rules.
constexpr std::uint32_t Loading = 8;
constexpr int Icons = 6002;
constexpr int Buffs = 6014;
constexpr int Words = 7001;
constexpr int Hollow = 6099;

// Writes the JSON of an atlas whose sprites stand side by side, 16 pixels apart: sword and shield
// get x 0 and 16. The sheet is 64 wide, so four names fit. No names give an atlas with an empty
// sprite list, as Hollow needs. Doubled braces are literal ones for Format.
std::string Atlas(const std::vector<std::string>& names) {
    std::string sprites;
    for (std::size_t i = 0; i < names.size(); ++i) {
        sprites += Format(R"({0}{{"name": "{1}", "rect": [{2}, 0, 16, 16]}})", i == 0 ? "" : ",", names[i], i * 16);
    }
    return Format(R"({{"type": "SpriteAtlas", "texture": {{"asset": "art/sheet.png"}}, "sprites": [{0}]}})", sprites);
}

class Panels : public EngineTest {
protected:
    Panels() {
        RegisterRenderComponents();
        RegisterWidgetComponents();
        BuildUiRoot(Entity::Create("Canvas"));
        // Three entries exist for the edge cases: 9 is a template without components, 6099 an
        // atlas without sprites, and 7001 an atlas in the language folder.
        InstallAssets({{"art/sheet.png", SolidPng(64, 16, Colors::White)},
                       {"uiresources/8_loading.json", R"({"type": "Template", "layer": 5, "components": [
                           {"type": "LayoutRect"}, {"type": "BaseWindow", "isFullScreen": false}]})"},
                       {"uiresources/9_bare.json", R"({"type": "Template"})"},
                       {"uiresources/6002_icons.json", Atlas({"sword", "shield"})},
                       {"uiresources/6014_buffs.json", Atlas({"shield", "haste"})},
                       {"uiresources/6099_hollow.json", Atlas({})},
                       {"zlanguage/zh_cn/7001_words.json", Atlas({"hello"})},
                       {"prefab/4005_grey.json", R"({"type": "Material", "shader": "Nimbus/UI Grey"})"}});
        StartResources();
        Step(3);
        UIManager::instance().Init();
    }
    ~Panels() override { ResetWindowFramework(); }

    static Image& NewImage() { return Entity::Create("image").AddComponent<Image>(); }
    // An image without a sprite reads as "none", so a test can expect that by name too.
    static std::string SpriteOf(const Image& image) { return image.GetSprite() ? image.GetSprite()->Name() : "none"; }
    /// A callback that notes the word.
    UIDynamicAtlas::Done Note(std::string word) {
        // The word is captured by value because the callback runs frames later, when the argument
        // is long gone.
        return {&owner, [this, word] { heard.push_back(word); }};
    }
    /// The loads run on other threads.
    void Settle(const std::function<bool()>& done) {
        // The extra steps after the condition holds give a surplus or late callback time to
        // arrive, so that it would show up in the checks that follow.
        EXPECT_TRUE(StepUntil(done));
        Step(3);
    }

    struct Owner final : Trackable {
    } owner;
    UIManager& ui = UIManager::instance();
    UIDynamicAtlas& atlas = UIDynamicAtlas::instance();
    std::vector<std::string> heard;
};

TEST_F(Panels, EachPanelIsRecordedHiddenAndADestroyedOneIsForgotten) {
    // Two panels of one id can live side by side. Both start inactive in the remove layer, and
    // asking by id gives the one made first.
    Entity* first = ui.CreateUI(Loading);
    Entity* second = ui.CreateUI(Loading);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_EQ(first->Parent(), &NBUIGlobals::app->removelayer->GetEntity());
    EXPECT_EQ(ui.GetUIByResID(Loading), first->GetComponent<DisplayObject>());
    EXPECT_EQ(ui.GetAllUIByResID(Loading).size(), 2U);
    EXPECT_EQ(ui.GetResIDByObject(second), Loading);
    EXPECT_EQ(first->GetComponent<DisplayObject>()->UIPanelID(), Loading);

    // One call destroys one panel, the older first, so the second becomes the answer for the id. A
    // destroyed panel maps to id 0.
    ui.DestoryUI(Loading);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(ui.GetUIByResID(Loading), second->GetComponent<DisplayObject>());
    EXPECT_EQ(ui.GetResIDByObject(first), 0U);
    ui.DestoryUI(Loading);
    EXPECT_THAT(ui.GetAllUIByResID(Loading), IsEmpty());

    // Id 99 has no asset and 9 has no BaseWindow, so all three calls give null. The three errors
    // expected below all name 99: one from the plain call and two from the typed one. Template 9
    // gives null without an error.
    EXPECT_EQ(ui.CreateUI(99), nullptr);
    EXPECT_EQ(ui.CreateUIAs<BaseWindow>(99), nullptr);
    EXPECT_EQ(ui.CreateUIAs<BaseWindow>(9), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("界面ID:99不存在"), HasSubstr("界面ID:99不存在"),
                                          HasSubstr("界面ID:99挂相关组件")));
}

TEST_F(Panels, AViewMakesItsPanelAnewAfterCloseAllAndQuestionsLoadNothing) {
    NBWindowManager& manager = NBWindowManager::instance();
    UIView& view = *ui.loadingUI;
    int staged = 0;
    view.addToStage().AddListener({&owner, [&](DisplayObject*) { ++staged; }});
    // Asking about a view that was never opened must not create its panel, so the record for its
    // id stays empty.
    EXPECT_FALSE(manager.IsWindowOpened(view));
    EXPECT_FALSE(manager.IsContains(view));
    EXPECT_THAT(ui.GetAllUIByResID(Loading), IsEmpty());

    manager.Open(view);
    EXPECT_TRUE(manager.IsWindowOpened(view));
    // The panel is gone after this and the step. Closing the view again must cope with its absence
    // and must not build a new panel just to close it.
    manager.CloseAll(true);
    Step();
    EXPECT_FALSE(manager.IsWindowOpened(view));
    manager.Close(view);
    EXPECT_THAT(ui.GetAllUIByResID(Loading), IsEmpty());

    manager.Open(view);
    ASSERT_NE(view.LoadedWindow(), nullptr);
    EXPECT_EQ(view.viewComponet(), view.LoadedWindow());
    EXPECT_TRUE(view.LoadedWindow()->Active());
    // One entry per Open. The listener was added to the view before any panel existed, and it
    // still hears the second panel after the first was destroyed.
    EXPECT_EQ(staged, 2);
    EXPECT_EQ(ui.GetAllUIByResID(Loading).size(), 1U);
}

TEST_F(Panels, APanelMadeInARoutineIsRequestedAndHandedOverAFrameLater) {
    std::vector<Entity*> made;
    ui.CreateUI(Loading, {&owner, [&](Entity* panel) { made.push_back(panel); }});
    // An unknown id fails at once: the error is logged, the handle is not running and the callback
    // is left uncalled. Otherwise a null would be the first entry in made.
    const RoutineHandle missing = ui.CreateUI(99, {&owner, [&](Entity* panel) { made.push_back(panel); }});
    EXPECT_FALSE(missing.IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("界面ID:99不存在")));
    ASSERT_TRUE(StepUntil([&] { return !made.empty(); }));
    EXPECT_EQ(ui.GetResIDByObject(made.front()), Loading);
    // Unlike a panel from the direct call, this one is handed over active.
    EXPECT_TRUE(made.front()->IsActiveSelf());
}

TEST_F(Panels, LockingIsAnnouncedEachTimeAndUnlockingOnlyWhenLocked) {
    std::vector<std::string> signals;
    CommonUISignal::Instance().LockUI().AddListener(
        {&owner, [&](const std::string& reason) { signals.push_back("lock " + reason); }});
    CommonUISignal::Instance().UnLockUI().AddListener({&owner, [&] { signals.push_back("unlock"); }});
    ui.LockUI("a");
    ui.LockUI("b");
    // Locks are not counted. A single unlock undoes both, and the second finds nothing locked and
    // stays silent.
    ui.UnLockUI();
    ui.UnLockUI();
    EXPECT_THAT(signals, ElementsAre("lock a", "lock b", "unlock"));
    EXPECT_FALSE(ui.IsLock());
}

TEST_F(Panels, QueuedPopupsShowOneAfterAnother) {
    PopupManager& popups = PopupManager::instance();
    auto& first = MakeWindow("first", Colors::Red);
    auto& second = MakeWindow("second", Colors::Green);
    popups.QueuePopup(&first);
    popups.QueuePopup(&second);
    const auto layer = NBUIGlobals::app->popuplayer;
    EXPECT_THAT(layer->Children(), ElementsAre(&first));
    // Removing the popup on show is what brings up the next in the queue.
    popups.RemovPopup(&first);
    EXPECT_THAT(layer->Children(), ElementsAre(&second));

    auto& third = MakeWindow("third", Colors::Blue);
    popups.QueuePopup(&third);
    // The third is still waiting behind the second. Clearing empties the queue, so taking the
    // second away afterwards brings nothing up.
    popups.ClearAllPopup();
    popups.RemovPopup(&second);
    EXPECT_THAT(layer->Children(), IsEmpty());
}

TEST_F(Panels, APanelHideWaitCompletesAFrameAfterAMatchingBehaviour) {
    // The wait is for panel 7 with behaviour 3. Behaviours 1, 2 and 3 each share a bit with 3 and
    // complete it; 4 shares none, and panel 8 is the wrong one whatever its behaviour.
    const std::pair<std::pair<std::uint32_t, int>, bool> cases[] = {
        {{7, 1}, true}, {{7, 2}, true}, {{7, 3}, true}, {{7, 4}, false}, {{8, 1}, false}};
    for (const auto& [call, completes] : cases) {
        const auto wait = std::make_shared<WaitUIPanelHideOper>(7, 3);
        wait->Execute();
        wait->OnUIBehavior(call.first, call.second);
        // Even a match does not finish inside the call: the operation is still running here and
        // ends in the steps that follow.
        EXPECT_EQ(wait->Step, Oper::RUN);
        Step(2);
        EXPECT_EQ(wait->Step == Oper::END, completes) << call.first << " " << call.second;
    }
}

TEST_F(Panels, AClickWaitEndsOnItsObjectOrAtOnceWithoutOne) {
    const auto absent = std::make_shared<UIClickOper>("Nowhere/Button");
    // With no object at the path there is nothing that could be clicked, so the operation ends on
    // execution and does not hold up whatever waits for it.
    absent->Execute();
    EXPECT_EQ(absent->Step, Oper::END);

    Entity& button = Entity::Create("Button");
    const auto click = std::make_shared<UIClickOper>("Button");
    click->Execute();
    // A click elsewhere leaves the wait running; it compares the object clicked with the one found
    // by its path.
    click->OnClick(&Entity::Create("Other"));
    EXPECT_EQ(click->Step, Oper::RUN);
    click->OnClick(&button);
    EXPECT_EQ(click->Step, Oper::END);
}

TEST_F(Panels, TwoRequestsForOneAtlasBothShowTheirSprites) {
    Image& one = NewImage();
    Image& two = NewImage();
    atlas.SetSprite(&one, Icons, "sword", Note("one"));
    // This arrives while the first request is still loading the same atlas. It has to be
    // remembered beside the first, or one of the two images would stay empty.
    atlas.SetSprite(&two, Icons, "shield", Note("two"));
    EXPECT_FALSE(atlas.HasAtlas(Icons));
    Settle([&] { return heard.size() == 2; });
    EXPECT_EQ(SpriteOf(one), "sword");
    EXPECT_EQ(SpriteOf(two), "shield");
    EXPECT_THAT(heard, UnorderedElementsAre("one", "two"));
    EXPECT_TRUE(atlas.HasAtlas(Icons));
}

TEST_F(Panels, EachPreferredRequestFallsBackToItsOwnAtlasOnce) {
    Image& sword = NewImage();
    Image& hello = NewImage();
    Image& none = NewImage();
    // Buffs holds neither sword nor hello, so both have to come from the request's other atlas,
    // and the requests differ in which one that is. Mixing them up would leave an image empty.
    atlas.SetPreAtlasSprite(&sword, Icons, Buffs, "sword", Note("sword"));
    atlas.SetPreAtlasSprite(&hello, Words, Buffs, "hello", Note("hello"));
    atlas.SetPreAtlasSprite(&none, Icons, Buffs, "axe", Note("axe"));
    // Two and not three: axe is in neither atlas, so its image keeps no sprite and its callback is
    // not called.
    Settle([&] { return heard.size() == 2; });
    EXPECT_EQ(SpriteOf(sword), "sword");
    EXPECT_EQ(SpriteOf(hello), "hello");
    EXPECT_EQ(SpriteOf(none), "none");
    EXPECT_THAT(heard, ElementsAre("sword", "hello"));
}

TEST_F(Panels, TheLastCallForAnImageWinsHoweverTheLoadsFinish) {
    // With Buffs loaded beforehand, the later request for haste can be served while Icons, asked
    // for earlier, still has to load. That makes the older answer arrive last.
    atlas.Load(Buffs, Note("loaded"));
    Settle([&] { return !heard.empty(); });
    Image& image = NewImage();
    atlas.SetSprite(&image, Icons, "sword", Note("late"));
    atlas.SetSprite(&image, Buffs, "haste", Note("now"));
    // The same race for the material: switching grey off must also cancel a grey material that is
    // still on its way.
    atlas.SetGrey(&image, true);
    atlas.SetGrey(&image, false);
    atlas.Load(Icons, Note("icons"));
    const ResourcePtr grey = ResourceMgr::m_ResMgr()->GetResourceById(UIDynamicAtlas::GreyMaterialId);
    // Waits for both late arrivals, the Icons load and the grey material. A check made sooner
    // would pass simply because neither had landed yet.
    Settle([&] { return heard.size() == 4 && grey->IsDone; });
    EXPECT_EQ(SpriteOf(image), "haste");
    EXPECT_EQ(image.material, nullptr);
    // The overtaken call still reports.
    EXPECT_THAT(heard, UnorderedElementsAre("loaded", "now", "late", "icons"));

    atlas.SetGrey(&image, true);
    Settle([&] { return image.material != nullptr; });
    ASSERT_NE(image.material, nullptr);
    EXPECT_EQ(image.material->GetShader()->Name(), "Nimbus/UI Grey");
}

TEST_F(Panels, LanguageAtlasesAreFoundButNeitherLoadedByIdNorUnloaded) {
    Image& image = NewImage();
    atlas.SetSprite(&image, Words, "hello", Note("hello"));
    Settle([&] { return !heard.empty(); });
    EXPECT_EQ(SpriteOf(image), "hello");
    // Disposing a language atlas leaves its asset loaded, as the language manager still shows,
    // although HasAtlas denies it.
    atlas.Dispose(Words);
    EXPECT_FALSE(atlas.HasAtlas(Words));
    EXPECT_TRUE(ResourceMgr::m_LanResMgr()->GetResourceById(Words)->Res());

    // Loading by id refuses a language atlas with an error and the callback stays silent. The next
    // two fail for other reasons: 1234 has no asset, and Hollow loads but has no sprites.
    atlas.Load(Words, Note("never"));
    atlas.SetSprite(&image, 1234, "hello");
    atlas.SetSprite(&image, Hollow, "hello");
    // This last request works and serves as the end mark: once it reports, the failing ones before
    // it have had their chance.
    atlas.Load(Icons, Note("icons"));
    Settle([&] { return heard.size() == 2; });
    EXPECT_FALSE(atlas.HasAtlas(Hollow));
    EXPECT_THAT(heard, ElementsAre("hello", "icons"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ID:7001"), HasSubstr("ID:1234"), HasSubstr("图集ID:6099的资源")));
}

TEST_F(Panels, AnAtlasWindowHoldsItsAtlasWhileOnTheStage) {
    auto& window = MakeWindow<NBLuaWindow>("plain", Colors::Red);
    NBWindowManager::instance().Open(&window);
    auto& owning = Entity::Create("owning").AddComponent<NBBaseWindow>();
    // Set before the window is opened, because entering the stage is what requests the atlas.
    owning.m_atlasId = Icons;
    NBWindowManager::instance().Open(&owning);
    Settle([&] { return atlas.HasAtlas(Icons); });
    EXPECT_TRUE(atlas.HasAtlas(Icons));
    // Leaving the stage gives up the atlas at once, with no step needed, and its resource is
    // unloaded too. The plain window, still open, does not keep it.
    NBWindowManager::instance().Close(&owning);
    EXPECT_FALSE(atlas.HasAtlas(Icons));
    EXPECT_FALSE(ResourceMgr::m_UIResMgr()->GetResourceById(Icons)->Res());
}

} // namespace
} // namespace Nimbus
