/*
 * Runs the loading window against a real UI root, with small pictures and a material installed as
 * test assets. Show opens the window, sets its text and progress and, given a scene row, asks for
 * that scene's picture; Hide closes it and clears the picture. Pictures arrive some frames later,
 * so tests let them settle before looking at a pixel, and several check that a late one is
 * dropped. The last tests cover layers, flag groups, the adaptation mask and creation from a
 * template.
 */
#include "ui/content/loading/LoadingUI.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Template.h"
#include "platform/assets/Texture.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/NBRawImage.h"
#include "tables/records/SceneTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/loading/Registration.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {
namespace {

// The number is the part of the installed file's name before the underscore, here
// 10000010_red.png.
constexpr std::uint32_t RedPicture = 10000010;
constexpr std::uint32_t BluePicture = 10000020;
constexpr float Near = 1e-3f;

// Returns the new entity, so that a caller can chain AddComponent onto it or use it as a parent.
Entity& Part(const char* name, Entity& parent, Vector2 size = {100, 20}) {
    Entity& part = Entity::Create(name, &parent);
    part.AddComponent<LayoutRect>().SetSizeDelta(size);
    return part;
}

CfgSceneInfo Row(std::uint32_t picture) {
    CfgSceneInfo row;
    row.SceneLoadBg = picture;
    return row;
}

class LoadingUITest : public EngineTest {
protected:
    LoadingUITest() {
        RegisterRenderComponents();
        // The assets are in place before the resources start. Each picture has a single colour, so
        // one pixel is enough to tell which one is shown.
        InstallAssets({{"uiresources/10000010_red.png", SolidPng(4, 2, Colors::Red)},
                       {"uiresources/10000020_blue.png", SolidPng(2, 2, Colors::Blue)},
                       {"prefab/4010_adaptmask.json", R"({"type": "Material", "shader": "Nimbus/UI Grey"})"}});
        StartResources();
        // The && holds back the second Init until the first has returned true; both are asked
        // again each frame until they are done.
        EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_UIResMgr()->Init() && ResourceMgr::m_ResMgr()->Init(); }));
        // Has to come before the window is made, because the next line takes its parent from the
        // global application.
        BuildUiRoot(Entity::Create("Canvas"));
        Entity& window = Entity::Create("LoadingUI", &NBUIGlobals::app->removelayer->GetEntity());
        window.AddComponent<LayoutRect>().Stretch();
        Slider& process = Part("Process", window, {600, 16}).AddComponent<Slider>();
        Text& percent = Part("PercentText", window).AddComponent<Text>();
        Text& info = Part("InfoText", window).AddComponent<Text>();
        LayoutRect& box = *Part("ProgressBox", window, {30, 24}).GetComponent<LayoutRect>();
        NBRawImage& picture = Part("Bg", window).AddComponent<NBRawImage>();
        Part("ComunityInfo", Part("LoadSceneUI", window)).AddComponent<Text>();
        // Added after its parts exist. The references are then filled by hand, as a template would
        // do it.
        loading = &window.AddComponent<LoadingUI>();
        loading->Process = process;
        loading->PercentText = percent;
        loading->InfoText = info;
        loading->ProgressBox = box;
        loading->Bg = picture;
        loading->HideOnCreate();
    }
    ~LoadingUITest() override { ResetWindowFramework(); }

    // Clear stands for no picture at all, which no installed picture can be mistaken for.
    Color Shown() const {
        const std::shared_ptr<Texture> texture = loading->Bg->MainTexture();
        return texture ? texture->GetPixel(0, 0) : Colors::Clear;
    }
    /// The pictures load on other threads.
    void Settle(std::initializer_list<std::uint32_t> pictures) {
        for (const std::uint32_t picture : pictures) {
            // The result of FindTexture is used without a check, so a test must have asked for the
            // picture first.
            EXPECT_TRUE(StepUntil([picture] { return ResourceMgr::FindTexture(picture)->IsDone; }));
        }
        // A finished load still has to reach the window, which these extra frames allow for. They
        // also give a picture that should have been dropped the time to show up.
        Step(3);
    }

    LoadingUI* loading = nullptr;
    NBWindowManager& manager = NBWindowManager::instance();
};

TEST_F(LoadingUITest, TheBoxGrowsWithTheBarFromThirtyUpToNinetyWithNoLowerBound) {
    loading->Show(nullptr, "0%", 0, nullptr);
    ASSERT_NEAR(loading->m_processWidth, 600, Near);
    // The width is 30 + 600 * value, capped at 90: 0.04 gives 30 + 24 = 54 and 0.1 just reaches
    // 90. Nothing stops it below, so -1 gives 30 - 600 = -570.
    const std::pair<float, float> cases[] = {{0, 30}, {0.04f, 54}, {0.1f, 90}, {0.35f, 90}, {1, 90}, {-1, -570}};
    for (const auto& [value, width] : cases) {
        loading->UpdateLoading("37%", value);
        EXPECT_NEAR(loading->ProgressBox->LocalRect().width, width, Near) << value;
        EXPECT_NEAR(loading->ProgressBox->LocalRect().height, 24, Near);
    }
    EXPECT_EQ(loading->PercentText->GetText(), "37%");
    // The last case passed -1; unlike the box, the slider stops at 0.
    EXPECT_NEAR(loading->Process->Value(), 0, Near);
    loading->UpdateLoading("62%", 0.62f);
    EXPECT_NEAR(loading->Process->Value(), 0.62f, Near);
}

TEST_F(LoadingUITest, TheFirstShowClearsTheFirstLoadFlagAndShowsTheScenesPicture) {
    EXPECT_TRUE(loading->FirstLoad);
    const CfgSceneInfo row = Row(RedPicture);
    // Set so that the empty tip expected below proves the text was replaced, not just never
    // filled.
    loading->InfoText->SetText("old tip");
    loading->Show(&row, "5%", 0.05f, nullptr);
    EXPECT_FALSE(loading->FirstLoad);
    // With a row the tip rolls on; without rolling texts loaded the next one is empty.
    EXPECT_EQ(loading->InfoText->GetText(), "");
    EXPECT_TRUE(manager.IsContains(loading));
    Settle({RedPicture});
    EXPECT_EQ(Shown(), Colors::Red);

    loading->Hide();
    EXPECT_FALSE(manager.IsWindowOpened(loading));
    EXPECT_FALSE(loading->Bg->MainTexture());
    // Without a row the picture stays as the hide left it, and so does the tip.
    loading->InfoText->SetText("tip");
    loading->Show(nullptr, "5%", 0.05f, nullptr);
    Step(3);
    EXPECT_FALSE(loading->Bg->MainTexture());
    EXPECT_EQ(loading->InfoText->GetText(), "tip");
}

TEST_F(LoadingUITest, ThePictureAskedForLastWinsAndAHideDropsOneStillOnItsWay) {
    const CfgSceneInfo red = Row(RedPicture);
    const CfgSceneInfo blue = Row(BluePicture);
    loading->Show(&red, "", 0, nullptr);
    loading->Show(&blue, "", 0, nullptr);
    // Waits for both, so the result does not depend on which load finishes first.
    Settle({RedPicture, BluePicture});
    EXPECT_EQ(Shown(), Colors::Blue);

    loading->Hide();
    // Makes the picture load again, so that the hide comes while it is still on its way.
    ResourceMgr::FindTexture(RedPicture)->UnloadAssets();
    loading->Show(&red, "", 0, nullptr);
    loading->Hide();
    Settle({RedPicture});
    EXPECT_FALSE(loading->Bg->MainTexture());

    // Switched off without a hide, it drops what is on its way too.
    ResourceMgr::FindTexture(RedPicture)->UnloadAssets();
    loading->Show(&red, "", 0, nullptr);
    loading->GetEntity().SetActive(false);
    Settle({RedPicture});
    EXPECT_FALSE(loading->Bg->MainTexture());
}

TEST_F(LoadingUITest, TheGivenLayerIsUsedButTheGenericWindowAlwaysTakesThePopupLayer) {
    DisplayObjectContainer* alerts = NBUIGlobals::app->alertlayer.Get();
    loading->Show(nullptr, "", 0, alerts);
    EXPECT_TRUE(manager.IsContains(loading, alerts));
    loading->Hide();

    Entity& plain = Entity::Create("LoadingBase", &NBUIGlobals::app->removelayer->GetEntity());
    plain.AddComponent<LayoutRect>();
    LoadingBase& generic = plain.AddComponent<LoadingBase>();
    generic.HideOnCreate();
    generic.Show(nullptr, "", 0, alerts);
    // LoadingBase was given the alert layer too, but this check names no layer, unlike the one for
    // the loading window above.
    EXPECT_TRUE(manager.IsContains(&generic));
    generic.Hide();
    EXPECT_FALSE(manager.IsWindowOpened(&generic));
}

TEST_F(LoadingUITest, WithoutALayerTheWindowGoesOnTopOfThePopupLayer) {
    Entity& other = Entity::Create("Other", &NBUIGlobals::app->removelayer->GetEntity());
    other.AddComponent<LayoutRect>();
    BaseWindow& below = other.AddComponent<BaseWindow>();
    below.HideOnCreate();
    // Opened first, so the loading window has to get a higher sibling index to lie on top.
    manager.Open(&below);
    loading->Show(nullptr, "", 0, nullptr);
    EXPECT_TRUE(manager.IsContains(loading, NBUIGlobals::app->popuplayer.Get()));
    EXPECT_GT(loading->GetEntity().SiblingIndex(), other.SiblingIndex());
    // It belongs to flag group 0, so closing another group leaves it up.
    manager.CloseByFlag(1, false);
    EXPECT_TRUE(manager.IsContains(loading));
    manager.CloseByFlag(0, false);
    EXPECT_FALSE(manager.IsContains(loading));
}

TEST_F(LoadingUITest, AWindowThatUsesAnAdaptationMaskGetsMaterial4010InWhite) {
    // Set before Show, which is when the mask is asked for.
    loading->isAdaptMask = true;
    loading->Show(nullptr, "", 0, nullptr);
    // The synchronous flag, as the resources read it, queues the read.
    ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(loading->adaptMask); }));
    const Image* mask = loading->adaptMask->GetComponent<Image>();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->material);
    EXPECT_EQ(mask->GetColor(), Colors::White);
}

TEST_F(LoadingUITest, ATemplateNamesTheWindowsParts) {
    // The template refers to components by type name, so each type it uses has to be registered
    // before it is instantiated.
    RegisterWidgetComponents();
    RegisterLoadingComponents();
    ComponentType::Register<NBRawImage>();
    // A reference names a child object, and the field's type picks the component on it: "Bar"
    // gives Process its Slider. FirstLoad is true by default, so false here proves that the value
    // was read.
    const auto panel = AssetFromJson<Template>(R"({"type": "Template", "components": [
        {"type": "LayoutRect"}, {"type": "LoadingUI", "isFullScreen": false, "FirstLoad": false,
         "InfoText": {"object": "Tip"}, "PercentText": {"object": "Percent"}, "ProgressBox": {"object": "Box"},
         "Process": {"object": "Bar"}, "Bg": {"object": "Picture"}}],
        "children": [{"name": "Tip", "components": [{"type": "LayoutRect"}, {"type": "Text"}]},
                     {"name": "Percent", "components": [{"type": "LayoutRect"}, {"type": "Text"}]},
                     {"name": "Box", "components": [{"type": "LayoutRect"}]},
                     {"name": "Bar", "components": [{"type": "LayoutRect"}, {"type": "Slider"}]},
                     {"name": "Picture", "components": [{"type": "LayoutRect"}, {"type": "NBRawImage"}]}]})");
    const Entity& window = panel->Instantiate();
    const auto* made = window.GetComponent<LoadingUI>();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isFullScreen);
    EXPECT_FALSE(made->FirstLoad);
    EXPECT_EQ(made->InfoText.Get(), window.FindChild("Tip")->GetComponent<Text>());
    EXPECT_EQ(made->PercentText.Get(), window.FindChild("Percent")->GetComponent<Text>());
    EXPECT_EQ(made->ProgressBox.Get(), window.FindChild("Box")->GetComponent<LayoutRect>());
    EXPECT_EQ(made->Process.Get(), window.FindChild("Bar")->GetComponent<Slider>());
    EXPECT_EQ(made->Bg.Get(), window.FindChild("Picture")->GetComponent<NBRawImage>());
}

TEST_F(LoadingUITest, TheCommunityLineIsHiddenWhileTheScriptsAreNotReady) {
    loading->Show(nullptr, "", 0, nullptr);
    Step();
    // Looks at the entity's own flag, so a hidden parent could not make this pass.
    EXPECT_FALSE(loading->GetEntity().FindChild("LoadSceneUI/ComunityInfo")->IsActiveSelf());
}

} // namespace
} // namespace Nimbus
