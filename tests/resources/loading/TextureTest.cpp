/*
 * Follows textures from a request by id to the image that shows them, through the user interface
 * and language managers. Requests are answered in later frames, so the tests step the engine until
 * a callback or a finished load is seen, then check the image, the use count and the asset held.
 * Counted images add a use that must be given back, while plain ones only show the texture. The
 * fixture's single counter tells how many answers arrived.
 */
#include "platform/assets/Texture.h"
#include "base/Files.h"
#include "platform/assets/BundleFile.h"
#include "platform/core/Entity.h"
#include "resources/loading/NBRawImage.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {
namespace {

using namespace ResourceMgr;
using testing::HasSubstr;

// Equals type 1 joined to number 10, so a call with the pair 1, 10 and a call with this id reach
// the same texture.
constexpr std::uint32_t Red = 10000010;
constexpr std::uint32_t Blue = 20;
constexpr std::uint32_t Word = 30;

TEST(TypedIds, JoinTheTypeToTheNumberInSevenDigits) {
    // The number is padded to at least seven digits and written after the type: 17 and 1200 give
    // 17 0001200. A longer number is not cut or added in, so 4 and 12345678 give 412345678, not
    // 52345678.
    const std::tuple<std::uint32_t, std::uint32_t, std::uint32_t> cases[] = {
        {1, 10, 10000010}, {17, 1200, 170001200}, {0, 45, 45}, {4, 12345678, 412345678}, {42, 0, 420000000}};
    for (const auto& [type, number, id] : cases) {
        EXPECT_EQ(ChangeToRealID(type, number), id) << type << " " << number;
    }
    // Joined, these would be 4295000000 and 5999999999, both above 4294967295, the largest 32-bit
    // id, so they must throw rather than wrap.
    EXPECT_THROW(ChangeToRealID(429, 5000000), std::invalid_argument);
    EXPECT_THROW(ChangeToRealID(5, 999999999), std::invalid_argument);
}

// The inspector's language list is emptied once, on the first call; what is listed after that stays.
TEST(LanguageByInspector, IsEmptiedOnlyByTheFirstCall) {
    // The flag and the list are shared by the whole process, so the test first puts them back to
    // the state before any call.
    mInitLanguageByInspector = false;
    mLanguageListByInspector = {{413, "before"}};
    InitLanguageByInspector();
    EXPECT_TRUE(mInitLanguageByInspector);
    EXPECT_TRUE(mLanguageListByInspector.empty());
    mLanguageListByInspector[2906] = "after";
    InitLanguageByInspector();
    InitLanguageByInspector();
    EXPECT_TRUE(mInitLanguageByInspector);
    EXPECT_THAT(mLanguageListByInspector, testing::ElementsAre(testing::Pair(2906, "after")));
    // Leaves no entry behind for the tests that run later in the same process.
    mLanguageListByInspector.clear();
}

class Textures : public EngineTest {
protected:
    Textures() {
        // The number before the underscore in a file name is the id. Red is 4 by 2 and Blue 2 by
        // 2, so a width alone tells them apart.
        InstallAssets({{"uiresources/10000010_red.png", SolidPng(4, 2, Colors::Red)},
                       {"uiresources/20_blue.png", SolidPng(2, 2, Colors::Blue)},
                       {"zlanguage/zh_cn/30_word.png", SolidPng(2, 2, Colors::Green)}});
        StartResources();
        // The language manager is first asked once the other is ready, as && stops at a false.
        // EXPECT is used because a fatal ASSERT cannot return from a constructor.
        EXPECT_TRUE(StepUntil([] { return m_UIResMgr()->Init() && m_LanResMgr()->Init(); }));
    }

    static NBRawImage& NewImage() { return Entity::Create().AddComponent<NBRawImage>(); }

    // Reads through the result of FindTexture without a check, so the id must be one that a
    // manager knows.
    static std::uint32_t Uses(std::uint32_t id) { return FindTexture(id)->referenceCount; }
    /// The resource still holds its asset, so that the next image to ask gets it without a load.
    static bool Holds(std::uint32_t id) { return FindTexture(id)->Res() != nullptr; }

    /// Counts the images told that their texture arrived.
    Action Heard() {
        // The action points at the fixture, so it must run only while the test lives. All actions
        // raise the same counter.
        return [this] { ++heard; };
    }

    int heard = 0;
};

TEST_F(Textures, AUseIsCountedPerImageAndTheLastFreesTheTexture) {
    NBRawImage& first = NewImage();
    NBRawImage& second = NewImage();
    SetTextureAddReference(&first, Red, Heard());
    SetTextureAddReference(&second, 1, 10, Heard());
    ASSERT_TRUE(StepUntil([&] { return heard == 2; }));
    // A weak pointer, so that the test itself does not keep the texture alive and can see at the
    // end that it was really freed.
    const std::weak_ptr<Texture> shown = first.MainTexture();
    EXPECT_EQ(second.MainTexture(), shown.lock());
    EXPECT_EQ(Uses(Red), 2u);
    EXPECT_EQ(first.idResource, Red);

    // The same texture again keeps its asset, and the use is still one per image.
    SetTextureAddReference(&first, Red, Heard());
    ASSERT_TRUE(StepUntil([&] { return heard == 3; }));
    EXPECT_EQ(first.MainTexture(), shown.lock());
    EXPECT_EQ(Uses(Red), 2u);
    EXPECT_TRUE(Holds(Red));

    // The call passes 0 and 0 and yet Red loses a use, so the texture given back is the one the
    // image itself remembers.
    RemoveTextureSubReference(&first, 0, 0);
    EXPECT_FALSE(first.MainTexture());
    EXPECT_EQ(Uses(Red), 1u);
    EXPECT_TRUE(Holds(Red)) << "a use is left";

    // A cleared image gives no use back, and only forgets its id.
    second.SetTexture(nullptr);
    RemoveTextureSubReference(&second, 0, 0);
    EXPECT_EQ(second.idResource, 0u);
    EXPECT_EQ(Uses(Red), 1u);
    // The use of the cleared image is still counted here. Two calls for that one use must leave
    // the count at 0, since an unsigned count taken below 0 would wrap to a huge number.
    UnLoadNoReference(Red);
    UnLoadNoReference(Red);
    EXPECT_EQ(Uses(Red), 0u);
    EXPECT_FALSE(Holds(Red));
    EXPECT_TRUE(shown.expired());
}

TEST_F(Textures, OnlyAnImagesLatestRequestApplies) {
    NBRawImage& image = NewImage();
    SetTextureAddReference(&image, Red, Heard());
    SetTextureAddReference(&image, Blue, Heard());
    // Waits for both loads, not just the newer one, so that the outdated answer for Red has had
    // its chance to be applied by mistake. The extra frames let late callbacks run.
    ASSERT_TRUE(StepUntil([&] { return FindTexture(Red)->IsDone && FindTexture(Blue)->IsDone; }));
    Step(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(image.idResource, Blue);
    // A width of 2 is Blue; Red would give 4.
    EXPECT_EQ(image.MainTexture()->Width(), 2);
    EXPECT_EQ(Uses(Red), 0u);
    EXPECT_EQ(Uses(Blue), 1u);

    // A removal is newer than an answer still on its way.
    SetTextureAddReference(&image, Red, Heard());
    RemoveTextureSubReference(&image, 0, 0);
    // Red is already loaded by now, so its answer could come within a few frames; the removal has
    // to win over it.
    Step(5);
    EXPECT_FALSE(image.MainTexture());
    EXPECT_EQ(Uses(Red), 0u);
    EXPECT_EQ(Uses(Blue), 0u);
}

TEST_F(Textures, APlainImageShowsItsLatestRequestAndACancelDropsWhatIsPending) {
    auto& raw = Entity::Create().AddComponent<RawImage>();
    auto& sprite = Entity::Create().AddComponent<Image>();
    // A counter of its own for the one request that may be answered. The replaced and the
    // cancelled request both use Heard, whose count must stay 0.
    int blue = 0;
    SetTexture(&raw, Red, Heard());
    SetTexture(&raw, Blue, [&] { ++blue; });
    SetTexture(&sprite, Blue, Heard());
    CancelTexture(&sprite);
    ASSERT_TRUE(StepUntil([&] { return FindTexture(Red)->IsDone && FindTexture(Blue)->IsDone; }));
    Step(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(raw.MainTexture()->GetPixel(1, 1), Colors::Blue);
    EXPECT_FALSE(sprite.GetSprite());

    // A request after the cancel applies again, and one answered cannot be answered twice.
    SetTexture(&sprite, Red, Heard());
    ASSERT_TRUE(StepUntil([&] { return heard == 1; }));
    // Further frames would show a second call of the same callback as a count of 2.
    Step(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(sprite.GetSprite()->rect, Rect(0, 0, 4, 2));
}

TEST_F(Textures, AnImageGoneBeforeItsTextureGetsNothing) {
    NBRawImage& counted = NewImage();
    auto& plain = Entity::Create().AddComponent<RawImage>();
    SetTextureAddReference(&counted, Red, Heard());
    SetTexture(&plain, Red, Heard());
    // Both images go while the load is still running. The load itself goes on to its end, but
    // neither callback may run and no use may be left counted.
    counted.GetEntity().DestroyNow();
    plain.GetEntity().DestroyNow();
    ASSERT_TRUE(StepUntil([&] { return FindTexture(Red)->IsDone; }));
    Step(2);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(Uses(Red), 0u);
}

TEST_F(Textures, FillImagesFromEitherManager) {
    auto& sprite = Entity::Create().AddComponent<Image>();
    auto& raw = Entity::Create().AddComponent<RawImage>();
    NBRawImage& counted = NewImage();
    EXPECT_TRUE(SetTexture(&sprite, 1, 10, Heard()));
    EXPECT_TRUE(SetTexture(&raw, Word, Heard()));
    EXPECT_TRUE(SetTextureAddReference(&counted, Word, Heard()));
    std::shared_ptr<Texture> loaded;
    // Fetches the texture without an image, to compare it with the one inside the sprite. Pointers
    // are compared, so the sprite must share the loaded texture and not hold a copy.
    LoadTexture(Red, [&](std::shared_ptr<Texture> texture) { loaded = std::move(texture); });
    ASSERT_TRUE(StepUntil([&] { return heard == 3 && loaded; }));

    const Sprite& shown = *sprite.GetSprite();
    EXPECT_EQ(shown.texture, loaded);
    // The sprite made for the image covers the whole 4 by 2 texture and has its pivot in the
    // middle.
    EXPECT_EQ(shown.rect, Rect(0, 0, 4, 2));
    EXPECT_EQ(shown.pivot, Vector2(0.5f));
    EXPECT_EQ(raw.MainTexture()->GetPixel(0, 0), Colors::Green);

    // A use of a language texture is given back to the language manager.
    EXPECT_EQ(Uses(Word), 1u);
    RemoveTextureSubReference(&counted, 0, 0);
    EXPECT_EQ(Uses(Word), 0u);
}

TEST_F(Textures, ALoadThatEndsWithoutAnAssetStillCallsBackAndCountsNoUse) {
    // A bundle whose one entry is a level, which loads as no asset at all.
    constexpr std::uint32_t Scene = 41;
    const std::vector<BundleEntry> entries{{"scene.json", R"({"type": "Level"})", "{}", true}};
    // The file name comes from the manifest row below: its name, an underscore and its version, so
    // "scene" at version 1 is scene_1.asset.
    WriteFile(folder / "package/resource/texture/scene_1.asset", BundleFile::Write(entries));
    const RoutineHandle read = Start(m_UIResMgr()->InitConfigByText(
        R"(<AssetList><A Id="41" Version="1" Name="scene" Level="1" Size="10" AssetType="Texture"/></AssetList>)",
        "uiresources", 7, false));
    // The id is known only once the manifest has been read to its end, so no image may ask before
    // that.
    ASSERT_TRUE(StepUntil([&] { return !read.IsRunning(); }));
    auto& sprite = Entity::Create().AddComponent<Image>();
    auto& raw = Entity::Create().AddComponent<RawImage>();
    NBRawImage& counted = NewImage();
    EXPECT_TRUE(SetTexture(&sprite, Scene, Heard()));
    EXPECT_TRUE(SetTexture(&raw, Scene, Heard()));
    EXPECT_TRUE(SetTextureAddReference(&counted, Scene, Heard()));
    // All three callbacks must run even without a texture, or a caller waiting for one would wait
    // forever.
    ASSERT_TRUE(StepUntil([&] { return heard == 3; }));
    EXPECT_EQ(sprite.GetSprite(), nullptr);
    EXPECT_EQ(raw.MainTexture(), nullptr);
    EXPECT_EQ(counted.MainTexture(), nullptr);
    EXPECT_EQ(counted.idResource, 0u);
    EXPECT_EQ(Uses(Scene), 0u);
}

TEST_F(Textures, AnUnknownIdIsLoggedAndFillsNothing) {
    NBRawImage& image = NewImage();
    EXPECT_FALSE(SetTextureAddReference(&image, 77, Heard()));
    UnLoadNoReference(77);
    const std::vector<std::string> errors = TakeErrors();
    // Fatal, because the next lines index the list. The first error comes from the request and the
    // second from the unload, told apart by the word "Old" in it.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("ResourceTexture中未找到配置为77"));
    EXPECT_THAT(errors[1], HasSubstr("ResourceTexture中未找到Old配置为77"));
}

} // namespace
} // namespace Nimbus
