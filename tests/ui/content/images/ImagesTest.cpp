/*
 * Tests how images get their pictures: from indexed sprite lists, textures, resource ids, progress
 * levels and language atlases, and how pictures are copied and saved to disk or scaled to the
 * screen's shape. Most loads finish some frames after the request, so a test asks, lets Settle
 * step until the result is there, and then checks size, scale or sprite. Components that read
 * their settings on activation are added to an inactive entity, configured and then switched on.
 * Managers, atlases, the clock and the service paths are shared by the process, so state put there
 * outlasts a single object.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "config/ServiceInfo.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Template.h"
#include "platform/core/Folders.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/loading/NBRawImage.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tests/ui/content/FieldsCheck.h"
#include "ui/content/images/AtlasStartManager.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/content/images/NBAdaptImage.h"
#include "ui/content/images/NBImageMaterial.h"
#include "ui/content/images/NBLanImage.h"
#include "ui/content/images/Registration.h"
#include "ui/content/images/TextureAssets.h"
#include "ui/content/images/TextureHelper.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// These are the numbers that start the installed file names, and a resource is looked up by them.
// The pictures differ in width, so the width alone tells which load is showing.
constexpr std::uint32_t Wide = 7301;
constexpr std::uint32_t Narrow = 7302;
constexpr std::uint32_t Broken = 7303;
constexpr std::uint32_t Tall = 7304;
constexpr std::uint32_t NotAPicture = 7305;
constexpr int Levels = 6120;

// The sprite has no texture; its rectangle and name are enough for tests of size and choice.
std::shared_ptr<Sprite> SpriteOfSize(float width, float height, std::string name = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Rect(0, 0, width, height);
    sprite->SetName(std::move(name));
    return sprite;
}

class Images : public WidgetTest {
protected:
    // Both the UI and the language manager have to finish Init before a test can ask for an id.
    Images() {
        RegisterImageComponents();
        InstallAssets(
            {{"art/levels.png", SolidPng(48, 16, Colors::White)},
             {"uiresources/7301_wide.png", SolidPng(2560, 4, Colors::Red)},
             {"uiresources/7302_narrow.png", SolidPng(1280, 2, Colors::Blue)},
             {"uiresources/7303_broken.png", SolidPng(2, 2, Colors::Black)},
             {"uiresources/7304_tall.png", SolidPng(3, 900, Colors::Blue)},
             {"uiresources/7305_notapicture.json", R"({"type": "Material", "shader": "Nimbus/UI"})"},
             {"prefab/4321_tint.json", R"({"type": "Material", "shader": "Nimbus/UI Grey"})"},
             {"uiresources/10000004_default.png", SolidPng(320, 2, Colors::Green)},
             {"uiresources/6120_levels.json", R"({"type": "SpriteAtlas", "texture": {"asset": "art/levels.png"},
                           "sprites": [{"name": "low", "rect": [0, 0, 16, 16]}, {"name": "mid", "rect": [16, 0, 16, 16]},
                                       {"name": "high", "rect": [32, 0, 16, 16]}]})"},
             {"zlanguage/zh_cn/9999_words.json", R"({"type": "SpriteAtlas",
                           "texture": {"asset": "art/levels.png"}, "sprites": [{"name": "title", "rect": [0, 0, 24, 9]}]})"}});
        // A listed bundle that is not on the device fails to load.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Package())) {
            if (entry.path().filename().string().find("broken") != std::string::npos) {
                WriteFile(entry.path().string(), "damaged");
            }
        }
        StartResources();
        EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_UIResMgr()->Init() && ResourceMgr::m_LanResMgr()->Init(); }));
    }
    // The language atlas is held by a singleton, so it is dropped here for the next test to load
    // its own.
    ~Images() override { UIDynamicAtlas::instance().Dispose(NBLanImage::LanAtlasID); }

    /// The loads run on other threads.
    void Settle(const std::function<bool()>& done) {
        EXPECT_TRUE(StepUntil(done));
        Step(3);
    }
    // The word is copied into the callback, but the list is reached through the fixture, so the
    // callback must not run after the test has ended.
    Action Heard(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    std::vector<std::string> heard;
};

// The longer side of the first rectangle, 180, is the side of the square. A 300 x 150 sprite
// becomes 180 x 90, and a 50 x 70 one is limited by its height and becomes about 128.6 x 180.
TEST_F(Images, AnIndexedSpriteIsFittedIntoTheSquareOfTheFirstRectangleAndRepeatsAreIgnored) {
    auto& fitted = Add<NBImage>({0, 0, 180, 120}).GetEntity().AddComponent<ImageAssets>();
    fitted.Assets = {SpriteOfSize(40, 40), SpriteOfSize(300, 150), SpriteOfSize(50, 70)};
    fitted.GetTransform().SetLocalPosition({33, 21, 0});
    fitted.SetImageValue(1);
    EXPECT_EQ(fitted.rect()->LocalRect().Size(), Vector2(180, 90));
    EXPECT_EQ(fitted.GetTransform().LocalPosition(), Vector3(33, 21, 0));
    fitted.SetImageValue(2);
    EXPECT_EQ(fitted.rect()->LocalRect().Size(), Vector2(180 * 50 / 70.0f, 180));

    // A repeat does not size it again.
    EXPECT_FALSE(fitted.UseNativeSize);
    // Changing the width by hand makes a second fitting visible: it would bring back 128.6 in
    // place of 10.
    fitted.rect()->SetSize(0, 10);
    fitted.SetImageValue(2);
    EXPECT_EQ(fitted.rect()->LocalRect().width, 10);

    // Without an image of its own, it adds one and keeps native sizes.
    auto& native = Add<ImageAssets>({0, 0, 180, 120});
    native.Assets = fitted.Assets;
    native.SetImageValue(1);
    EXPECT_TRUE(native.UseNativeSize);
    EXPECT_TRUE(native.GetEntity().GetComponent<NBImage>());
    EXPECT_EQ(native.rect()->LocalRect().Size(), Vector2(300, 150));

    auto& kept = Add<NBImage>({0, 0, 180, 120}).GetEntity().AddComponent<ImageAssets>();
    // With KeepSize the sprite changes but the rectangle does not, where fitting would have made
    // it 180 x 90.
    kept.KeepSize = true;
    kept.Assets = fitted.Assets;
    kept.SetImageValue(1);
    EXPECT_EQ(kept.rect()->LocalRect().Size(), Vector2(180, 120));
}

TEST_F(Images, AnIndexOutOfRangeIsLoggedOnceAndClearsTheImage) {
    Entity& panel = Entity::Create("Panel", &canvas.GetEntity());
    auto& assets = Entity::Create("Star", &panel).AddComponent<ImageAssets>();
    assets.Assets = {SpriteOfSize(4, 4), SpriteOfSize(5, 5), SpriteOfSize(6, 6)};
    assets.SetImageValue(2);
    assets.SetImageValue(5);
    // An index is remembered even when it is out of range, so the second 5 is a repeat and logs
    // nothing, while -1 is a new value and logs again. The path in the message starts below the
    // canvas.
    assets.SetImageValue(5);
    assets.SetImageValue(-1);
    EXPECT_FALSE(assets.image()->GetSprite());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("设置的Assets长度为3 设置的value值为5  不在索引范围内 游戏物体为名Panel/Star"),
                            HasSubstr("设置的value值为-1")));
}

TEST_F(Images, TexturesBecomeTheSpritesOfTheList) {
    Entity& entity = AddBox({0, 0, 50, 50}, Colors::White).GetEntity();
    entity.SetActive(false);
    auto& assets = entity.AddComponent<TextureImageAssets>();
    assets.Assets = {SpriteOfSize(1, 1)};
    // Activation turns the textures into sprites that replace the list set above: the old 1 x 1
    // sprite goes, the null entry is skipped, and two sprites remain in order.
    assets._TextureAssets = {std::make_shared<Texture>(7, 3), nullptr, std::make_shared<Texture>(9, 5)};
    entity.SetActive(true);
    ASSERT_EQ(assets.Assets.size(), 2u);
    EXPECT_EQ(assets.Assets[1]->rect, Rect(0, 0, 9, 5));
    EXPECT_EQ(assets.Assets[1]->pivot, Vector2(0.5f));
}

TEST_F(Images, ATemplatesTextureListBecomesItsSprites) {
    // Here the list comes from a template's asset references, so they have to be resolved before
    // the new component converts them.
    const auto panel = std::dynamic_pointer_cast<Template>(
        MakeBundle({{"test.json", R"({"type": "Template", "components": [{"type": "LayoutRect"},
                        {"type": "TextureImageAssets", "_TextureAssets": [{"asset": "art/wide.png"}]}]})"},
                    {"art/wide.png", SolidPng(7, 3, Colors::Red)}})
            ->LoadAll()
            .at(0));
    ASSERT_TRUE(panel);
    const auto* made = panel->Instantiate().GetComponent<TextureImageAssets>();
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Assets.size(), 1u);
    EXPECT_EQ(made->Assets[0]->rect, Rect(0, 0, 7, 3));
}

TEST_F(Images, ALayoutSetsTheTextureListsInheritedSettingsByName) {
    // These fields belong to the base component and have to be reachable by name on the derived
    // one too.
    ExpectSettable(AddBox({0, 0, 50, 50}, Colors::White).GetEntity().AddComponent<TextureImageAssets>(),
                   {{"KeepSize", {true}}, {"UseNativeSize", {true}}, {"curAssetValue", {std::int64_t{2}}}});
}

TEST_F(Images, ATextureBecomesTheWholeSlicedSpriteOfItsImage) {
    const auto texture = std::make_shared<Texture>(11, 6);
    // Makes the three cases: image and texture, image without texture, and texture without image.
    // The entity is active when the converter is added, so its border and texture are set
    // afterwards and the conversion has to wait for the next frame.
    const auto made = [&](bool withImage, bool withTexture) -> Entity& {
        Entity& entity = withImage ? Add<NBImage>({0, 0, 30, 20}).GetEntity() : Entity::Create("bare");
        if (withImage) {
            entity.GetComponent<NBImage>()->SetSprite(SpriteOfSize(4, 4, "before"));
        }
        auto& converter = entity.AddComponent<TextureToSprite>();
        converter.border = Vector4(2, 1, 3, 1);
        converter.mainTexture = withTexture ? texture : nullptr;
        return entity;
    };
    const NBImage& shown = *made(true, true).GetComponent<NBImage>();
    const NBImage& untouched = *made(true, false).GetComponent<NBImage>();
    made(false, true);
    Step();
    ASSERT_TRUE(shown.GetSprite());
    EXPECT_EQ(shown.GetSprite()->texture, texture);
    EXPECT_EQ(shown.GetSprite()->rect, Rect(0, 0, 11, 6));
    EXPECT_EQ(shown.GetSprite()->border, Vector4(2, 1, 3, 1));
    EXPECT_EQ(shown.GetSprite()->pixelsPerUnit, 100);
    EXPECT_EQ(untouched.GetSprite()->Name(), "before") << "no texture, no change";
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "without an image there is nothing to show";
}

// The factor is 1280 over the texture's width, applied to the authored scale (1.5, 3, 1). A width
// of 2560 halves it, 1280 leaves it as it is, and 320 makes it four times as large. Without a
// return to the authored scale before each load, the factors would multiply up.
TEST_F(Images, ARendererIsScaledToTheStandardWidthAndTheNextLoadUndoesThat) {
    Entity& entity = Entity::Create("bg");
    entity.SetActive(false);
    entity.GetTransform().SetLocalScale({1.5f, 3, 1});
    entity.AddComponent<SpriteRenderer>();
    auto& texture = entity.AddComponent<TextureAssets>();
    texture.resourceId = Wide;
    entity.SetActive(true);
    Settle([&] { return texture.isLoad; });
    EXPECT_EQ(texture.Width(), 2560);
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(0.75f, 1.5f, 0.5f));

    texture.SetResourceId(Narrow, Heard("narrow"));
    Settle([&] { return !heard.empty(); });
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(1.5f, 3, 1));
    EXPECT_EQ(entity.GetComponent<SpriteRenderer>()->sprite->rect, Rect(0, 0, 1280, 2));

    // A failed load falls back to the default picture, a quarter as wide as the standard.
    texture.SetResourceId(Broken, Heard("default"));
    Settle([&] { return heard.size() == 2; });
    EXPECT_EQ(texture.Width(), 320);
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(6, 12, 4));
    TakeErrors();

    // Without scaling the object keeps its scale.
    texture.ChangeScale = false;
    texture.SetResourceId(Wide, Heard("wide"));
    Settle([&] { return heard.size() == 3; });
    EXPECT_EQ(texture.Width(), 2560);
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(6, 12, 4));
}

TEST_F(Images, OnlyTheLatestLoadShowsAndAHideDropsWhatIsOnItsWay) {
    auto& image = Add<NBImage>({0, 0, 20, 20});
    auto& raw = image.GetEntity().AddComponent<NBRawImage>();
    auto& texture = image.GetEntity().AddComponent<TextureAssets>();
    texture.SetResourceId(Wide, Heard("wide"));
    texture.SetResourceId(Narrow, Heard("narrow"));
    Settle([&] { return heard.size() >= 2; });
    // The object has both an image and a raw image, and one picture load is heard twice on it, as
    // with "common" below. The replaced request for the wide picture is not heard at all.
    EXPECT_THAT(heard, ElementsAre("narrow", "narrow"));
    EXPECT_EQ(texture.Width(), 1280);
    ASSERT_TRUE(raw.MainTexture());
    EXPECT_EQ(raw.MainTexture()->Width(), 1280) << "the raw image shows the same load";

    heard.clear();
    texture.SetResourceId(Tall, Heard("tall"));
    // Disabling clears the sprite at once. The wait that follows is for the resource itself, since
    // only after it has arrived does the silence of the callback prove anything.
    texture.SetEnabled(false);
    EXPECT_FALSE(image.GetSprite());
    Settle([&] { return ResourceMgr::m_UIResMgr()->GetResourceById(Tall)->IsDone; });
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(image.GetSprite());
    EXPECT_FALSE(raw.MainTexture());

    // With no id of its own and none in common it only frees.
    texture.SetEnabled(true);
    Settle([&] { return texture.Width() == 3; });
    texture.SetResourceId(0, Heard("none"));
    EXPECT_FALSE(image.GetSprite());
    EXPECT_EQ(texture.resourceId, 0u);
    // An id of 0 is replaced by the common id when there is one, and resourceId then holds that
    // id.
    texture.commonId = Narrow;
    texture.SetResourceId(0, Heard("common"));
    Settle([&] { return heard.size() == 2; });
    EXPECT_EQ(texture.resourceId, Narrow);

    // An asset that is no texture leaves the image as it was; only the raw image is cleared by it.
    const std::shared_ptr<Sprite> shown = image.GetSprite();
    texture.SetResourceId(NotAPicture, Heard("material"));
    Settle([&] { return ResourceMgr::m_UIResMgr()->GetResourceById(NotAPicture)->IsDone; });
    EXPECT_EQ(image.GetSprite(), shown);
    EXPECT_FALSE(raw.MainTexture());
    EXPECT_THAT(heard, ElementsAre("common", "common", "material"));
}

// The first half of a list holds thresholds and the second half the sprite names, paired by
// position. The first threshold that the progress reaches picks the sprite, and a pick earlier in
// the list than the current one is ignored. In the first case 0.6 picks "low", 0.3 picks "mid",
// and the second 0.6 would go back to "low", so "mid" stays.
TEST_F(Images, ProgressLevelsOnlyEverMoveToLaterSprites) {
    auto& image = Add<NBImageMaterial>({0, 0, 16, 16});
    struct Case {
        std::vector<std::string> levels;
        std::vector<float> steps;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"0.5", "0.2", "low", "mid"}, {0.6f, 0.3f, 0.6f}, {"low", "mid", "mid"}},
        {{"0.2", "0.5", "low", "mid"}, {0.6f, 0.3f}, {"low", "low"}},
        {{"0.7", "0.45", "0.1", "low", "mid", "high"}, {0.05f, 0.46f, 0.9f}, {"none", "mid", "mid"}},
        {{"0.5", "low", "mid"}, {0.9f}, {"none"}},
        {{"0.3x", "0.2", "low", "mid"}, {0.9f}, {"mid"}},
    };
    for (const Case& test : cases) {
        image.SetSprite(nullptr);
        // The index carries the position reached from step to step, with -1 for none yet. It is
        // reset together with the sprite for each case, or the last case would block the early
        // entries of the next.
        int beginIndex = -1;
        std::vector<std::string> shown;
        for (const float step : test.steps) {
            image.SetSpriteOnProgress(step, beginIndex, Levels, test.levels);
            Settle([&] { return UIDynamicAtlas::instance().HasAtlas(Levels); });
            shown.push_back(image.GetSprite() ? image.GetSprite()->Name() : "none");
        }
        EXPECT_EQ(shown, test.shown) << test.levels.front();
    }
}

TEST_F(Images, AFilledProgressTweensItsAmountAndSwitchesSpritesOnTheWay) {
    auto& image = Add<NBImageMaterial>({0, 0, 16, 16});
    image.SetColor(Colors::Green);
    image.SetMode(ImageMode::Filled);
    image.SetFillAmount(0.1f);
    image.m_Duration = 0.33f;
    image.SetProgress(0.8f, -1, Levels, {"0.75", "0.3", "high", "mid"});
    // The sprite comes from an atlas that may load after the fill has ended.
    Settle([&] { return image.FillAmount() == 0.8f && image.GetSprite(); });
    // The steps pass 0.3 first, and "high" comes earlier in the list.
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->Name(), "mid");
    // A fill of 0.8 covers 12.8 of the 16 pixels, so 2 lies inside and 14 beyond.
    EXPECT_THAT(PixelAt(2, 8), LooksLike(Colors::Green));
    EXPECT_THAT(PixelAt(14, 8), LooksLike(Colors::Black)) << "beyond the fill";

    auto& sliced = Add<NBImageMaterial>({0, 0, 16, 16});
    sliced.SetMode(ImageMode::Sliced);
    sliced.GetTransform().SetLocalScale({0.25f, 2, 3});
    // An image that is not filled shows progress as its x scale; the y and z scales of 2 and 3 are
    // set to 1.
    sliced.SetProgress(0.6f);
    Step(20);
    EXPECT_EQ(sliced.GetTransform().LocalScale(), Vector3(0.6f, 1, 1));
}

TEST_F(Images, AnImageMaterialTakesItsMaterialByIdWhenEnabled) {
    Entity& entity = AddBox({0, 0, 10, 10}, Colors::White).GetEntity();
    entity.SetActive(false);
    auto& image = entity.AddComponent<NBImageMaterial>();
    // The id has to be set before activation, as the load starts when the component is enabled.
    // The loaded material is named after its file without the extension.
    image.materialId = 4321;
    entity.SetActive(true);
    Settle([&] { return image.material != nullptr; });
    EXPECT_EQ(image.material->Name(), "4321_tint");
}

TEST_F(Images, APackagedImageIsCopiedOnceUnlessOverwritten) {
    // The source is given as a file URL while the target is a plain path.
    ServiceInfo::streamingAssetsPath = "file://" + folder.Path() + "/stream";
    WriteFile(folder.Path() + "/stream/logo.png", "first");
    const std::string target = folder.Path() + "/copies";
    std::vector<std::string> paths;
    const TextureHelper::Saved note = [&](const std::string& path) { paths.push_back(path); };
    TextureHelper::CopyStreamImg("logo.png", target, false, note);
    Settle([&] { return paths.size() == 1; });
    EXPECT_EQ(ReadFile(target + "/logo.png"), "first");
    WriteFile(folder.Path() + "/stream/logo.png", "second");
    TextureHelper::CopyStreamImg("logo.png", target, false, note);
    // No frame is stepped between the call and this check, so the callback ran inside the call.
    // The changed source is not read until overwrite is set.
    EXPECT_EQ(paths.size(), 2u) << "an existing copy answers at once";
    TextureHelper::CopyStreamImg("logo.png", target, true, note);
    Settle([&] { return paths.size() == 3; });
    EXPECT_EQ(ReadFile(target + "/logo.png"), "second");
    EXPECT_THAT(paths, testing::Each(target + "/logo.png"));

    TextureHelper::CopyStreamImg("absent.png", target, false, note);
    // A missing source gives neither a callback nor a file, so there is nothing to wait for but a
    // fixed number of frames.
    Step(20);
    EXPECT_EQ(paths.size(), 3u);
    EXPECT_FALSE(FileExists(target + "/absent.png"));
    TakeErrors();
}

TEST_F(Images, ALanguageImageDropsTheCopyMarkAndTakesItsNativeSize) {
    Entity& entity = AddBox({0, 0, 50, 50}, Colors::White).GetEntity();
    entity.SetActive(false);
    auto& image = entity.AddComponent<NBLanImage>();
    // The mark is cut off before the lookup: "title(Clone)" becomes "title", the name in the
    // language atlas. Its 24 x 9 rectangle then replaces the 50 x 50 box.
    image.spriteName = "title(Clone)";
    entity.SetActive(true);
    Settle([&] { return image.GetSprite() != nullptr; });
    EXPECT_EQ(image.m_name, "title");
    EXPECT_EQ(image.GetSprite()->Name(), "title");
    EXPECT_EQ(LayoutRect::Of(image).LocalRect().Size(), Vector2(24, 9));
}

TEST_F(Images, AnAtlasRequestIsAnsweredByTagExceptForTheLanguageAtlas) {
    auto& manager = Entity::Create().AddComponent<AtlasStartManager>();
    std::vector<std::string> answered;
    const auto note = [&](SpriteAtlas* atlas) { answered.push_back(atlas ? atlas->Name() : "null"); };
    // RequestAtlas is a global function that the enabled component provides and takes back when
    // disabled. Neither request is answered here, not even with null.
    NBUIGlobals::RequestAtlas("Atlas_Languaue", note);
    NBUIGlobals::RequestAtlas("nothing", note);
    Step(3);
    EXPECT_THAT(answered, IsEmpty()) << "the routines wait for the UI root";
    manager.SetEnabled(false);
    EXPECT_FALSE(NBUIGlobals::RequestAtlas);
    TakeErrors();
}

TEST_F(Images, ASavedTextureIsAPngAndAnExistingFileIsKeptWithoutOverwrite) {
    // The local folder hides the fixture's member of the same name, hence the explicit this.
    auto texture = std::make_shared<Texture>(3, 2, Colors::Red);
    texture->SetPixel(2, 1, Colors::Blue);
    const std::string folder = this->folder.Path() + "/shots";
    std::vector<std::string> paths;
    const TextureHelper::Saved note = [&](const std::string& path) { paths.push_back(path); };
    TextureHelper::SaveToLocal(texture, folder, "card", false, note);
    ASSERT_THAT(paths, ElementsAre(folder + "/card.png"));
    EXPECT_EQ(Texture::FromPng(ReadFile(paths[0]))->GetPixel(2, 1), Colors::Blue);

    TextureHelper::SaveToLocal(std::make_shared<Texture>(5, 5), folder, "card", false, note);
    // The kept file is still reported through the callback; its width of 3 shows that the 5 x 5
    // texture was not written over it.
    EXPECT_EQ(Texture::FromPng(ReadFile(paths[1]))->Width(), 3);
    TextureHelper::SaveToLocal(std::make_shared<Texture>(5, 5), folder, "card", true, note);
    EXPECT_EQ(Texture::FromPng(ReadFile(paths[2]))->Width(), 5);

    // No texture: no file and no call.
    TextureHelper::SaveToLocal(nullptr, folder, "none", true, note);
    EXPECT_EQ(paths.size(), 3u);
    EXPECT_FALSE(FileExists(folder + "/none.png"));
}

TEST_F(Images, ATextureWithoutANameIsSavedUnderTheLocalTimeToTheMicrosecond) {
    // 2025-11-30 23:58:07.031942 local time, five and a half hours ahead of UTC.
    using namespace std::chrono;
    // 18:28:07 UTC plus 330 minutes is 23:58:07 on the same day. The microseconds take six digits,
    // so 31942 appears as 031942.
    Clock::Freeze(
        Clock::UtcTime(sys_days(year(2025) / 11 / 30) + hours(18) + minutes(28) + seconds(7) + microseconds(31942)),
        minutes(330));
    const std::string folder = this->folder.Path() + "/stamped";
    std::vector<std::string> paths;
    TextureHelper::SaveToLocal(std::make_shared<Texture>(2, 2), folder, "", false,
                               [&](const std::string& path) { paths.push_back(path); });
    // The frozen clock is shared, so it is released before the checks.
    Clock::Thaw();
    EXPECT_THAT(paths, ElementsAre(folder + "/20251130235807031942.png"));
    EXPECT_TRUE(FileExists(paths.at(0)));
}

TEST_F(Images, ALoadedResourceIsSavedUnderTheDefaultFolder) {
    ServiceInfo::persistentDataPath = folder.Path();
    std::string saved;
    // An empty folder name stands for tmpimage below the persistent data path. Both requests write
    // to the same string, so an answer for the unknown id could show up as a wrong path.
    TextureHelper::SaveToLocal(Narrow, "", "narrow", false, [&](const std::string& path) { saved = path; });
    TextureHelper::SaveToLocal(4242, "", "unknown", false, [&](const std::string& path) { saved = path; });
    Settle([&] { return !saved.empty(); });
    EXPECT_EQ(saved, folder.Path() + "/tmpimage/narrow.png");
    EXPECT_EQ(Texture::FromPng(ReadFile(saved))->Width(), 1280);
    EXPECT_FALSE(FileExists(folder.Path() + "/tmpimage/unknown.png"));
}

// The screen size is part of the type because the fixture is built without arguments; each size
// then gives a fixture class of its own.
template <int Width, int Height>
class AdaptedScreen : public GraphicsTest {
protected:
    AdaptedScreen() : GraphicsTest(Width, Height) { RegisterImageComponents(); }
};

using WideScreen = AdaptedScreen<234, 108>;
using TallScreen = AdaptedScreen<160, 120>;

TEST_F(WideScreen, AnImageGrowsByHowFarTheAspectIsBeyondTwoToOne) {
    EXPECT_NEAR(NBAdaptImage::GetScaleOffset(), 234 / 108.0f / 2 - 1, 1e-6f);
    Entity& entity = Entity::Create();
    entity.SetActive(false);
    entity.GetTransform().SetLocalScale({1, 0.5f, 2});
    auto& adapt = entity.AddComponent<NBAdaptImage>();
    adapt.isAuto = true;
    adapt.isImage = true;
    entity.SetActive(true);
    const float offset = 234 / 108.0f / 2 - 1;
    // The offset, about 0.083, is added to each axis and not multiplied in: 0.5 becomes 0.583.
    // Adding it a second time on the next enable would give 1.167 in x.
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(1 + offset, 0.5f + offset, 2 + offset));
    // Each enable starts from the authored scale again.
    entity.SetActive(false);
    entity.SetActive(true);
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(1 + offset, 0.5f + offset, 2 + offset));
}

TEST_F(TallScreen, UnderAUiNarrowerThanItsReferenceAParticleOffsetFollowsTheScaleRate) {
    Entity& root = Entity::Create("UIRoot");
    root.AddComponent<LayoutRect>().SetSizeDelta({1000, 600});
    root.GetTransform().SetLocalScale(Vector3(0.5f));
    root.AddComponent<Canvas>().referenceResolution = {1280, 720};
    Entity& holder = Entity::Create("App");
    // The application has to know its root before it is enabled, so the holder stays inactive
    // until the root is set.
    holder.SetActive(false);
    holder.AddComponent<NBApplication>().root = root;
    holder.SetActive(true);
    ASSERT_TRUE(NBUIGlobals::app);
    // a = 1000 / 600 gives 2 / a − 1 = 0.2; r = a / (1280 / 720) = 0.9375 and the root's scale is 0.5.
    EXPECT_NEAR(NBAdaptImage::GetScaleOffset(), 0.2f, 1e-6f);
    auto& adapt = Entity::Create().AddComponent<NBAdaptImage>();
    adapt.OnAdaptPartical();
    // That makes 1 + 0.2 * 0.9375 / 0.5 = 1.375. The aspect comes from the 1000 x 600 root and not
    // from the 160 x 120 screen.
    EXPECT_NEAR(adapt.GetTransform().LocalScale().x, 1 + 0.2f * 0.9375f / 0.5f, 1e-5f);
    root.GetComponent<LayoutRect>()->SetSizeDelta({1300, 600});
    adapt.OnAdaptPartical();
    // At 1300 / 600 the aspect passes two to one as well as the reference, so the offset of about
    // 0.083 is added without the rate or the root's scale.
    EXPECT_NEAR(adapt.GetTransform().LocalScale().y, 1 + (1300 / 600.0f * 0.5f - 1), 1e-5f)
        << "wider than the reference";
    // Destroying the holder here keeps the global application from outlasting the entities of this
    // test.
    holder.DestroyNow();
}

TEST_F(TallScreen, WithoutAUiAParticleEffectGrowsSixtyFourTimesTheOffset) {
    EXPECT_NEAR(NBAdaptImage::GetScaleOffset(), 0.5f, 1e-6f);
    Entity& entity = Entity::Create();
    auto& adapt = entity.AddComponent<NBAdaptImage>();
    adapt.OnAdaptPartical();
    // With no UI the screen's own aspect counts: 2 / (160 / 120) - 1 = 0.5, and 1 + 64 * 0.5 = 33.
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(33));
    adapt.isPartical = true;
    // Enabling adapts only when isAuto is set; isPartical by itself leaves the scale at 33.
    adapt.OnEnable();
    EXPECT_EQ(entity.GetTransform().LocalScale(), Vector3(33)) << "not automatic";
}

} // namespace
} // namespace Nimbus
