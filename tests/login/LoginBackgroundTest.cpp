/*
 * Puts the login's background, the entity "LoadEffect", through frames and checks its picture,
 * buttons, sorting and copying, and how the login window takes it over. The tests build the
 * entities by hand, set the effect's fields, and then step so that the components start and
 * update. Sorting orders are chosen so that each possible source gives a different number.
 * Language, addresses and server type sit in shared singletons, so whatever a test changes there
 * has to be put back, by the fixture or by the test.
 */
#include "config/LanConfig.h"
#include "config/PlatformConfig.h"
#include "engine/objects/NBEngine.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginEffect.h"
#include "login/LoginPorts.h"
#include "login/LoginWindow.h"
#include "platform/assets/Texture.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/ui/UiRoot.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {
namespace {

// Records each address instead of opening it, so a test can compare the addresses and their order.
struct Opener final : LoginPlatform {
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// The effect picks a picture by its name, so the size and content of the texture do not matter
// here.
std::shared_ptr<Texture> Picture(const std::string& name) {
    auto picture = std::make_shared<Texture>(2, 2);
    picture->SetName(name);
    return picture;
}

// Remembers the language on entry and restores it on exit, and clears the bug-report address at
// both ends, so a test starts without an address and leaves none behind. Other settings, such as
// the server type, are left to the test that changes them.
class LoginBackground : public ControlTest {
protected:
    LoginBackground() {
        // Coroutines need a component to run on; the test of the buttons starts one to load its
        // texts.
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        m_language = LanConfig::instance().CurLanguage();
        PlatformConfig::instance().BugSendUrl.clear();
    }
    ~LoginBackground() override {
        LanConfig::instance().SetCurLanguage(m_language);
        PlatformConfig::instance().BugSendUrl.clear();
    }

    // Must stay above `wiring`, which is built from it and has to be destroyed before it.
    Opener opener;
    LoginPlatform::Wiring wiring{opener};

private:
    std::string m_language;
};

TEST_F(LoginBackground, ThePictureFollowsTheLanguageOnTheNextFrame) {
    LanConfig::instance().SetCurLanguage("ko");
    Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
    LoginEffect& effect = background.AddComponent<LoginEffect>();
    effect.image = &Add<RawImage>({0, 0, 10, 10}, &canvas);
    // Switched off beforehand, so that the check below shows the effect itself switching the image
    // on.
    effect.image->GetEntity().SetActive(false);
    // "zh_tw" also holds "zh": the first picture whose name holds the code wins.
    effect.textureList = {Picture("login_en"), Picture("login_zh_tw"), Picture("login_zh"), Picture("login_ko")};
    TakeErrors();
    Step();
    EXPECT_EQ(effect.curLanguage, "ko");
    EXPECT_EQ(effect.image->MainTexture(), effect.textureList[3]);
    EXPECT_TRUE(effect.image->GetEntity().IsActiveSelf());
    LanConfig::instance().SetCurLanguage("zh");
    Step();
    EXPECT_EQ(effect.curLanguage, "zh");
    EXPECT_EQ(effect.image->MainTexture(), effect.textureList[1]);
    // A language with no picture keeps the one shown; an empty language changes nothing at all.
    LanConfig::instance().SetCurLanguage("fr");
    Step();
    EXPECT_EQ(effect.image->MainTexture(), effect.textureList[1]);
    LanConfig::instance().SetCurLanguage("");
    // Called directly, without a frame. The current language stays "fr", which was recorded
    // although it has no picture, so the recorded language and the shown picture can differ.
    effect.ResetImage();
    EXPECT_EQ(effect.curLanguage, "fr");
}

TEST_F(LoginBackground, TheBugReportOpensTheConfiguredAddressElseTheSupportPage) {
    Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
    LoginEffect& effect = background.AddComponent<LoginEffect>();
    effect.supportPage = "https://help.example.test/nimbus";
    // The fixture has cleared the configured address, so this click falls back to the support
    // page.
    effect.OnClickSendBug();
    // Set between two clicks on the same effect: the address is read at the click, not when the
    // effect is created.
    PlatformConfig::instance().BugSendUrl = "https://bugs.example.test/report?id=4";
    effect.OnClickSendBug();
    EXPECT_THAT(opener.opened,
                testing::ElementsAre("https://help.example.test/nimbus", "https://bugs.example.test/report?id=4"));
}

TEST_F(LoginBackground, TheWindowAdoptsTheBackgroundBelowItsCanvasAndDropsItWhenDisabled) {
    canvas.sortingOrder = 37;
    // Starts without a parent, moved and scaled by 3, so that the adoption and the reset to
    // position 0 and scale 1 can both be seen.
    Entity& background = Entity::Create("LoadEffect");
    background.GetTransform().SetLocalPosition({5, 7, 9});
    background.GetTransform().SetLocalScale(Vector3(3));
    Entity& root = Entity::Create("Login", &canvas.GetEntity());
    // A child that is there first: index 0 for the background then proves that it was put before
    // the existing children, not appended.
    Entity::Create("Frame", &root);
    LoginUI& window = root.AddComponent<LoginUI>();
    TakeErrors();
    Step();
    ASSERT_EQ(window.m_loadEffect.Get(), &background);
    EXPECT_EQ(root.FindChild("LoadEffect"), &background);
    EXPECT_EQ(background.SiblingIndex(), 0);
    EXPECT_EQ(background.GetTransform().LocalPosition(), Vector3(0));
    EXPECT_EQ(background.GetTransform().LocalScale(), Vector3(1));
    // The background has no canvas when it is created; the window gives it one with its own order,
    // 37 - 1 = 36.
    const Canvas* own = background.GetComponent<Canvas>();
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->OverridesSorting());
    EXPECT_EQ(own->sortingOrder, 36);
    // Checked straight after the switch, with no step between: disabling the window both empties
    // its reference and takes the background out of the scene.
    root.SetActive(false);
    EXPECT_FALSE(window.m_loadEffect);
    EXPECT_EQ(Entity::Find("LoadEffect"), nullptr);
}

TEST_F(LoginBackground, ACopiedBackgroundSortsItsEffectsRenderersByTheNearestCanvas) {
    RegisterRenderComponents();
    canvas.sortingOrder = 37;
    // As the asset holds it: the effect with a renderer, and one more switched off below it.
    Entity& pattern = Entity::Create("LoadEffect");
    // Switched off, the pattern does not start, so its own renderer still has order 0 at the end.
    pattern.SetActive(false);
    LoginEffect& original = pattern.AddComponent<LoginEffect>();
    Entity& sparks = Entity::Create("Sparks", &pattern);
    sparks.AddComponent<MeshRenderer>();
    Entity& embers = Entity::Create("Embers", &sparks);
    embers.AddComponent<MeshRenderer>();
    embers.SetActive(false);
    original.effect = &sparks;
    Entity& holder = Entity::Create("Holder", &canvas.GetEntity());
    // Its order, 23, differs from the 37 of the outer canvas, so the result tells which of the two
    // was used.
    Canvas& near = holder.AddComponent<Canvas>();
    near.SetOverridesSorting(true);
    near.sortingOrder = 23;
    Entity& copy = pattern.Copy(&holder);
    const LoginEffect* effect = copy.GetComponent<LoginEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->effect);
    // The reference must lead to the copy's own child; one still leading to the pattern would sort
    // the wrong renderers.
    EXPECT_EQ(effect->effect.Get(), copy.FindChild("Sparks"));
    copy.SetActive(true);
    TakeErrors();
    Step();
    EXPECT_EQ(copy.FindChild("Sparks")->GetComponent<MeshRenderer>()->sortingOrder, 23);
    // Embers is switched off and must be sorted all the same, or it would have the wrong order
    // when switched on later.
    EXPECT_EQ(copy.FindChild("Sparks/Embers")->GetComponent<MeshRenderer>()->sortingOrder, 23);
    EXPECT_EQ(sparks.GetComponent<MeshRenderer>()->sortingOrder, 0);
}

TEST_F(LoginBackground, ACopyOfTheLayoutKeepsEveryPartOfTheBackground) {
    Entity& pattern = Entity::Create("LoadEffect");
    pattern.SetActive(false);
    LoginEffect& original = pattern.AddComponent<LoginEffect>();
    // Makes each part a named child of the pattern, so that a reference in the copy can be checked
    // by looking up the same name there.
    const auto part = [&pattern](const char* name) -> Entity& {
        Entity& made = Entity::Create(name, &pattern);
        made.AddComponent<LayoutRect>();
        return made;
    };
    original.image = &part("Picture").AddComponent<RawImage>();
    original.textureList = {Picture("login_ko"), Picture("login_en")};
    original.effect = &part("Sparks");
    original.sendBugBtn = &part("Bug").AddComponent<NBButton>();
    original.chatGMBtn = &part("Chat").AddComponent<NBButton>();
    original.chatRedMsg = &part("Red");
    // Takes the LayoutRect that `part` has already added, while the other controls add a component
    // of their own.
    original.chatCountRed = part("Count").GetComponent<LayoutRect>();
    original.chatMsgNum = &part("Number").AddComponent<NBText>();
    original.supportPage = "https://help.example.test/nimbus";
    const Entity& copy = pattern.Copy();
    const LoginEffect& effect = *copy.GetComponent<LoginEffect>();
    // Pairs each control of the copied effect with the child it must sit on. The null check in the
    // loop is an ASSERT because the next line dereferences the control.
    const std::pair<const Component*, const char*> controls[] = {
        {effect.image.Get(), "Picture"},      {effect.sendBugBtn.Get(), "Bug"},    {effect.chatGMBtn.Get(), "Chat"},
        {effect.chatCountRed.Get(), "Count"}, {effect.chatMsgNum.Get(), "Number"},
    };
    for (const auto& [control, path] : controls) {
        ASSERT_NE(control, nullptr) << path;
        EXPECT_EQ(&control->GetEntity(), copy.FindChild(path)) << path;
    }
    EXPECT_EQ(effect.effect.Get(), copy.FindChild("Sparks"));
    EXPECT_EQ(effect.chatRedMsg.Get(), copy.FindChild("Red"));
    // References to parts move over to the copy's children, but the picture list and the support
    // page must equal the pattern's.
    EXPECT_EQ(effect.textureList, original.textureList);
    EXPECT_EQ(effect.supportPage, "https://help.example.test/nimbus");
}

TEST_F(LoginBackground, TheWindowGivesTheBackgroundsEffectTheOrderBelowItsCanvas) {
    RegisterRenderComponents();
    canvas.sortingOrder = 52;
    Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
    LoginEffect& effect = background.AddComponent<LoginEffect>();
    Entity& sparks = Entity::Create("Sparks", &background);
    MeshRenderer& renderer = sparks.AddComponent<MeshRenderer>();
    Entity& embers = Entity::Create("Embers", &sparks);
    MeshRenderer& hidden = embers.AddComponent<MeshRenderer>();
    embers.SetActive(false);
    effect.effect = &sparks;
    // Left over from the start-up, it has started already and sorted by the canvas it was under.
    Step();
    EXPECT_EQ(renderer.sortingOrder, 52);
    // The window comes after the effect has sorted itself, so the renderers must be given a new
    // order: 52 - 1 = 51, for the switched-off one too.
    Entity::Create("Login", &canvas.GetEntity()).AddComponent<LoginUI>();
    TakeErrors();
    Step();
    EXPECT_EQ(renderer.sortingOrder, 51);
    EXPECT_EQ(hidden.sortingOrder, 51);
}

TEST_F(LoginBackground, TheBackgroundStaysBelowTheWindowWhenTheBoxThatItOpenedOverCloses) {
    BuildUiRoot(canvas.GetEntity());
    // Windows stand up to 100000 units in front of the canvas.
    camera.farClipPlane = 2 * BaseWindow::BaseDepth;
    // Red fills the canvas, the green frame covers 60 to 140 on both axes, and the blue box covers
    // 0 to 20. The pixel at (100, 100) therefore tells whether the frame is on top, and the one at
    // (10, 10) whether the background hides the box.
    Entity& background = Entity::Create("LoadEffect");
    background.SetLayer(ELayer::Layer_UI);
    background.AddComponent<LayoutRect>().Stretch();
    background.AddComponent<Graphic>().SetColor(Colors::Red);
    // The login's frame in the middle, as the lost connection's box leads to it.
    Entity& root = Entity::Create("Login", &NBUIGlobals::app->removelayer->GetEntity());
    root.SetLayer(ELayer::Layer_UI);
    root.AddComponent<LayoutRect>().Stretch();
    Graphic& frame = Add<Graphic>({60, 60, 80, 80}, &root.AddComponent<LayoutRect>());
    frame.SetColor(Colors::Green);
    LoginUI& login = root.AddComponent<LoginUI>();
    login.HideOnCreate();
    BaseWindow& box = MakeWindow("Box", Colors::Blue, Rect{0, 0, 20, 20});
    NBWindowManager& windows = NBWindowManager::instance();
    // The box opens first, so the login opens over it and the background has to fit between the
    // two: red, not blue, at (10, 10).
    windows.Open(&box);
    windows.Open(&login);
    TakeErrors();
    Step();
    EXPECT_THAT(PixelAt(Vector2(100, 100)), LooksLike(Colors::Green));
    EXPECT_THAT(PixelAt(Vector2(10, 10)), LooksLike(Colors::Red));

    // Closing the window underneath must not leave the background with an outdated order; it has
    // to remain exactly one below the login's canvas.
    windows.Close(&box);
    Step();
    EXPECT_THAT(PixelAt(Vector2(100, 100)), LooksLike(Colors::Green));
    EXPECT_THAT(PixelAt(Vector2(10, 10)), LooksLike(Colors::Red));
    EXPECT_EQ(background.GetComponent<Canvas>()->sortingOrder, login.mCanvas->sortingOrder - 1);
    // The window manager is shared, so it is reset once the windows of this test are no longer
    // needed.
    ResetWindowFramework();
}

TEST_F(LoginBackground, TheButtonsWaitForTheUpdateTextsAndShowOnlyForTheLiveServers) {
    LanConfig::instance().SetCurLanguage("ko");
    // Takes the starting state of both buttons, so that each case can start from the opposite of
    // what it expects: hidden for the live servers, shown for the test servers.
    const auto make = [this](bool shown) {
        Entity& background = Entity::Create("LoadEffect", &canvas.GetEntity());
        LoginEffect& effect = background.AddComponent<LoginEffect>();
        effect.sendBugBtn = &Add<NBButton>({0, 0, 10, 10}, &canvas);
        effect.chatGMBtn = &Add<NBButton>({20, 0, 10, 10}, &canvas);
        effect.sendBugBtn->GetEntity().SetActive(shown);
        effect.chatGMBtn->GetEntity().SetActive(shown);
        return &effect;
    };
    const auto shown = [](const LoginEffect* effect) {
        return std::pair(effect->sendBugBtn->GetEntity().IsActiveSelf(), effect->chatGMBtn->GetEntity().IsActiveSelf());
    };
    const LoginEffect* live = make(false);
    TakeErrors();
    Step();
    Step();
    // Wired at once, shown only once the texts are there.
    EXPECT_TRUE(live->sendBugBtn->onClickFunc && live->chatGMBtn->onClickFunc);
    EXPECT_EQ(shown(live), std::pair(false, false));
    // The texts are loaded only now, after the frames above have shown that the buttons stay
    // hidden without them.
    CoroutineManager::StartCoroutine(UpdateContentConfig::instance().LoadConfig());
    ASSERT_TRUE(StepUntil([] { return UpdateContentConfig::instance().IsLoadDone(); }, 2));
    // The effect sees the finished load on a later frame, so one more step comes before the check.
    Step();
    EXPECT_EQ(shown(live), std::pair(true, true));
    // The test servers hide them.
    PlatformConfig::instance().ServerType = 1;
    // The texts are loaded by now, so the server type alone decides, and one step is enough to
    // hide the buttons.
    const LoginEffect* test = make(true);
    Step();
    EXPECT_EQ(shown(test), std::pair(false, false));
    // The fixture does not restore the server type, so it goes back to the live value here.
    PlatformConfig::instance().ServerType = 0;
    TakeErrors();
}

} // namespace
} // namespace Nimbus
