/*
 * Checks text with inline sprites and links from tag parsing through layout to pixels and clicks.
 * Setting a text parses it at once into output text, sprite tags and link tags; stepping then lays
 * it out, fills the link boxes and lets the manager's renderer draw the sprites as quads. Atlases
 * made in memory give each animation frame a colour of its own, so a pixel identifies the frame.
 * Further tests cover the manager's atlas index and renderer choice, the memory counter and its
 * overlay, and the two tag parsers alone.
 */
#include "ui/framework/richtext/InlineText.h"
#include "base/Format.h"
#include "platform/assets/Texture.h"
#include "platform/render/Sprite.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/framework/richtext/EmojiRenderGroup.h"
#include "ui/framework/richtext/EmojiTools.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/NBLinkLabel.h"
#include "ui/framework/richtext/ParserTransmit.h"
#include "ui/framework/richtext/UnitRender.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Color Magenta{1, 0, 1};

/// Four frames side by side in a texture, each of one colour, in the order of the quad's corners.
SpriteInfo Frame(int index, int frames) {
    // Frame 1 of 4 spans u from 0.25 to 0.5 over the full height.
    const float left = static_cast<float>(index) / static_cast<float>(frames);
    const float right = static_cast<float>(index + 1) / static_cast<float>(frames);
    return {.uv = {Vector2(left, 1), Vector2(right, 1), Vector2(right, 0), Vector2(left, 0)}};
}

std::shared_ptr<SpriteAsset> Atlas(int id, std::vector<std::pair<std::string, int>> sprites) {
    const std::array colors{Red, Green, Yellow, Magenta};
    auto texture = std::make_shared<Texture>(4, 1, Black);
    // Each frame is a single texel. Point sampling keeps neighbouring colours from blending into
    // it when it is stretched over a sprite.
    texture->SetSampling({TextureFilter::Point, TextureWrap::Clamp});
    for (int x = 0; x < 4; ++x) {
        texture->SetPixel(x, 0, colors[x]);
    }
    auto atlas = std::make_shared<SpriteAsset>();
    atlas->ID = id;
    atlas->AssetName = "emoji" + std::to_string(id);
    atlas->texSource = texture;
    for (const auto& [name, frames] : sprites) {
        auto group = std::make_shared<SpriteInfoGroup>();
        group->tag = name;
        for (int i = 0; i < frames; ++i) {
            // A still sprite shows the last colour, so it never looks like a frame of an animated one.
            group->spritegroups.push_back(Frame(frames == 1 ? 3 : i, 4));
        }
        atlas->listSpriteGroup.push_back(group);
    }
    return atlas;
}

class InlineTextTest : public WidgetTest {
protected:
    // Every test starts with atlas 3 loaded. `manager` is initialised before this body runs, so it
    // already sits on the canvas when the atlas is pushed.
    InlineTextTest() : WidgetTest(300, 200) { manager.PushRenderAtlas(Atlas(3, {{"smile", 1}, {"wink", 4}})); }

    InlineText& AddText(Rect area, std::string text, int fontSize = 20) {
        InlineText& added = Add<InlineText>(area);
        added.SetFontSize(fontSize);
        added.SetColor(White);
        added.SetText(std::move(text));
        return added;
    }

    /// The screen pixel of a point in the text's space.
    Vector2 ScreenOf(const InlineText& text, Vector3 point) const {
        const Vector3 onCanvas = canvas.GetTransform().PointToLocal(text.GetTransform().PointToWorld(point));
        // Canvas space has its origin in the middle, so half of the 300 by 200 screen is added:
        // the point (0, 0) is pixel (150, 100). The offset has to follow the size given in the
        // constructor.
        return Vector2(onCanvas) + Vector2(150, 100);
    }

    // Usable only while the manager draws with the unit renderer; with another one the cast yields
    // null and there is nothing to dereference.
    UnitRender& Render() { return *dynamic_cast<UnitRender*>(manager.Render()); }

    InlineManager& manager = canvas.GetEntity().AddComponent<InlineManager>();
};

TEST_F(InlineTextTest, SpriteAndLinkTagsBecomeTheirOutput) {
    struct Case {
        std::string source;
        std::string output;
        std::size_t sprites;
        std::size_t links;
    };
    InlineText& text = AddText({0, 0, 300, 100}, "");
    const std::string ones(static_cast<std::size_t>(1), '1');
    // Text that does not have the form of a tag stays as it is, such as a letter for the atlas or
    // a target with a space. A well-formed sprite tag whose atlas or name cannot be found vanishes
    // without leaving a sprite. The first closing bracket ends a link's target, and a sprite tag
    // inside a link's label stays plain text.
    const std::vector<Case> cases{
        {"plain", "plain", 0, 0},
        {"[x#smile] stays", "[x#smile] stays", 0, 0},
        {"a[-#smile]b", "ab", 0, 0},
        {"a[9#smile]b", "ab", 0, 0},
        {"a[#smile]b", "ab", 0, 0},
        {"a[3#nobody]b", "ab", 0, 0},
        {"<a href=item_12>Sword</a>!", "Sword!", 0, 1},
        {"<a href=a b>x</a>", "<a href=a b>x</a>", 0, 0},
        {"<a href=a>b>x</a>", "b>x", 0, 1},
        {"<a href=x>[3#smile]</a>", "[3#smile]", 0, 1},
        {"[3#smile", "[3#smile", 0, 0},
        {"<a href=x>open", "<a href=x>open", 0, 0},
    };
    for (const Case& c : cases) {
        text.SetText(c.source);
        // There is no step before these checks: the parsed results must be ready as soon as the
        // text is set.
        EXPECT_EQ(text.OutputText(), c.output) << c.source;
        EXPECT_EQ(text.PopEmojiData().size(), c.sprites) << c.source;
        EXPECT_EQ(text.PopHrefData().size(), c.links) << c.source;
    }
    text.SetText("<a href=item_12>Sword</a>");
    EXPECT_EQ(text.PopHrefData().front().Name, "item_12");
    EXPECT_EQ(text.PopHrefData().front().StartIndex, 0);
    // The end is exclusive: "Sword" covers characters 0 to 4. The positions count in the output
    // text, not in the source with its tags.
    EXPECT_EQ(text.PopHrefData().front().EndIndex, 5);
}

TEST_F(InlineTextTest, ASpriteIsARunOfHiddenPlaceholdersWithTheSpriteOverThem) {
    InlineText& text = AddText({10, 100, 280, 40}, "ab[3#smile]cd");
    const std::vector<SpriteTagInfo>& tags = text.PopEmojiData();
    ASSERT_THAT(tags, SizeIs(1));
    const int count = tags.front().GetFillCnt();
    EXPECT_GE(count, 1);
    EXPECT_EQ(text.OutputText(), "ab" + std::string(static_cast<std::size_t>(count), '1') + "cd");
    EXPECT_EQ(tags.front().ID(), 3);
    // The font size of 20 plus 6, the same in both directions.
    EXPECT_EQ(tags.front().Size, Vector2(20 + 6));
    // Each character has four vertices, and the index names the last vertex of the last
    // placeholder. With two placeholders after "ab" it is (2 + 2) * 4 - 1 = 15.
    EXPECT_EQ(tags.front().GetPositionIdx(), (2 + count) * 4 - 1);
    Step(3);
    // Four letters are drawn, and no placeholder.
    EXPECT_EQ(text.GetMesh().Vertices().size(), 4u * 4u);
    const std::vector<Ref<SpriteGraphic>> graphics = Render().GraphicsOf(text);
    ASSERT_THAT(graphics, SizeIs(1));
    EXPECT_EQ(graphics.front()->GetMesh().Vertices().size(), 4u);
    SaveScreenshot("inline_sprite");
    const std::array<Vector3, 4>& corners = text.PopEmojiData().front().pos();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle of the sprite.
    const Vector3 centre = (corners[0] + corners[2]) / 2.0f;
    EXPECT_THAT(PixelAt(ScreenOf(text, centre)), LooksLike(Magenta));
}

TEST_F(InlineTextTest, TwoSpritesOfOneAtlasShareAGraphicAndAnimatingOneKeepsTheOther) {
    InlineText& text = AddText({10, 100, 280, 40}, "[3#smile]x[3#wink]");
    manager.SetAnimationSpeed(5);
    Step(2);
    // Taken once and reused below, so the animation has to keep refilling this same graphic
    // instead of replacing it.
    const std::vector<Ref<SpriteGraphic>> graphics = Render().GraphicsOf(text);
    ASSERT_THAT(graphics, SizeIs(1));
    EXPECT_EQ(graphics.front()->GetMesh().Vertices().size(), 8u);
    const std::array<Vector3, 4> wink = text.PopEmojiData()[1].pos();
    const Vector2 winkAt = ScreenOf(text, (wink[0] + wink[2]) / 2.0f);
    std::set<std::string> seen;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Eight vertices in every frame mean that the still sprite's quad survives each update of
        // the animated one.
        ASSERT_EQ(graphics.front()->GetMesh().Vertices().size(), 8u);
        const Color color = PixelAt(winkAt);
        // One decimal per channel merges tiny differences, so the set counts frames rather than
        // rendering noise.
        seen.insert(Format("{0:0.#},{1:0.#},{2:0.#}", color.r, color.g, color.b));
    }
    // Red, green, yellow and magenta frames at five a second over a second.
    EXPECT_GE(seen.size(), 4u);
}

TEST_F(InlineTextTest, AnAtlasAddedLaterIsIndexedAndTakingTheTagsAwayEmptiesTheGraphic) {
    // Atlas 8 does not exist yet, so the tag is removed and no sprite takes its place.
    InlineText& text = AddText({10, 100, 280, 40}, "[8#late]");
    EXPECT_EQ(text.OutputText(), "");
    manager.PushRenderAtlas(Atlas(8, {{"late", 1}, {"smile", 1}}));
    // The new atlas also brings a "smile", which clashes with the one in atlas 3; that is the one
    // error.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(manager.CanRendering("late"));
    text.SetText("[8#late]!");
    EXPECT_THAT(text.PopEmojiData(), SizeIs(1));
    Step(2);
    ASSERT_THAT(Render().GraphicsOf(text), SizeIs(1));
    text.SetText("none");
    Step(2);
    // The graphic itself remains; only its quads are gone.
    EXPECT_TRUE(Render().GraphicsOf(text).front()->GetMesh().Vertices().empty());
}

TEST_F(InlineTextTest, AWrappedLineOfChineseAndLatinReportsTheLinkThatWasClicked) {
    InlineText& text =
        AddText({10, 60, 200, 120}, "你好 world [3#wink] 看看<a href=item_12>这把宝剑 Sword of light</a>吧", 18);
    std::vector<std::string> clicked;
    text.onHrefClick.Add([&](const std::string& target) { clicked.push_back(target); });
    Step(2);
    SaveScreenshot("inline_link");
    const HrefTagInfo& link = text.PopHrefData().front();
    // The label breaks across two lines, and each line's part gets its own box. Both must report
    // the same target.
    ASSERT_THAT(link.Boxes, SizeIs(2));
    // Just inside the lower left corner of the text's area, away from the link.
    Click({12, 62});
    EXPECT_THAT(clicked, IsEmpty());
    Click(ScreenOf(text, Vector3(link.Boxes[0].Center(), 0)));
    Click(ScreenOf(text, Vector3(link.Boxes[1].Center(), 0)));
    EXPECT_THAT(clicked, ElementsAre("item_12", "item_12"));
}

TEST_F(InlineTextTest, ALongTextPlacesASpritePastTwoHundredAndFiftyCharacters) {
    const std::string filler(300, 'x');
    InlineText& text = AddText({0, 0, 300, 100}, filler + "[3#smile]", 4);
    const SpriteTagInfo& tag = text.PopEmojiData().front();
    // With two placeholders this is (300 + 2) * 4 - 1 = 1207, far more than one byte can hold.
    EXPECT_EQ(tag.GetPositionIdx(), (300 + tag.GetFillCnt()) * 4 - 1);
    EXPECT_EQ(tag.GetTagIndex(), 0);
    // Position and tag index are both above 255, so either would come back changed if it were
    // stored in a byte.
    const SpriteTagInfo big(5000, 1200, 7);
    EXPECT_EQ(big.GetPositionIdx(), 5000);
    EXPECT_EQ(big.GetTagIndex(), 1200);
    EXPECT_EQ(big.GetFillCnt(), 7);
}

TEST_F(InlineTextTest, ATextSetWhileInactiveIsParsedWhenShownAndItsWidthFollowsTheText) {
    InlineText& text = AddText({0, 0, 300, 100}, "");
    text.GetEntity().SetActive(false);
    text.SetText("<a href=t>go</a>");
    // While the entity is inactive the source comes back unparsed, tags included. Activating it
    // does the parsing, without a step.
    EXPECT_EQ(text.OutputText(), "<a href=t>go</a>");
    text.GetEntity().SetActive(true);
    EXPECT_EQ(text.OutputText(), "go");
    const float go = text.PreferredWidth();
    EXPECT_GT(go, 0);
    text.SetText("go go go");
    // Three words and two spaces must be wider than two words, so a width remembered from the
    // earlier text would fail here.
    EXPECT_GT(text.PreferredWidth(), 2 * go);
    text.SetText("");
    EXPECT_EQ(text.PreferredWidth(), 0);
}

TEST_F(InlineTextTest, SizesAndSpeedsOutOfRangeDropTheTagOrHoldTheFrame) {
    auto broken = Atlas(5, {{"nan", 1}, {"negative", 1}});
    // NaN compares false with everything, so a test for negative sizes alone would let it pass.
    // Both sizes must be set before the tags are parsed.
    broken->listSpriteGroup[0]->size = std::numeric_limits<float>::quiet_NaN();
    broken->listSpriteGroup[1]->size = -1e30f;
    manager.PushRenderAtlas(broken);
    InlineText& text = AddText({10, 100, 280, 40}, "a[5#nan]b[5#negative]c");
    EXPECT_EQ(text.OutputText(), "abc");
    EXPECT_THAT(text.PopEmojiData(), IsEmpty());
    text.SetText("[3#wink]");
    // A copy, so that it keeps the first frame's coordinates whatever the animation does to the
    // tag.
    const std::array<Vector2, 4> first = text.PopEmojiData().front().uv();
    // 1e30 is finite, so checking for infinity and NaN alone would not catch it.
    for (const float speed : {1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        manager.SetAnimationSpeed(speed);
        Step(3);
        EXPECT_EQ(text.PopEmojiData().front().uv(), first) << speed;
    }
}

TEST_F(InlineTextTest, BrokenCharactersAroundALinkKeepItsLabelCovered) {
    // The first byte of a character before the link, the rest inside its label.
    InlineText& text = AddText({10, 100, 280, 40}, "\xE4<a href=t>\xB8\xAD</a>");
    Step(2);
    const HrefTagInfo& link = text.PopHrefData().front();
    EXPECT_LE(link.EndIndex, static_cast<int>(CountCharacters(text.OutputText())));
    EXPECT_THAT(link.Boxes, SizeIs(1));
}

TEST_F(InlineTextTest, ATextDestroyedWithoutItsEntityTakesItsSpritesAlong) {
    InlineText& text = AddText({10, 100, 280, 40}, "[3#smile]");
    Step(2);
    const Ref<SpriteGraphic> graphic = Render().GraphicsOf(text).front();
    // Without quads here, the empty mesh at the end would prove nothing.
    ASSERT_FALSE(graphic->GetMesh().Vertices().empty());
    // Only the component goes. Its entity and the graphic live on, so the quads have to be cleared
    // explicitly.
    text.Destroy();
    Step(2);
    ASSERT_TRUE(graphic);
    EXPECT_TRUE(graphic->GetMesh().Vertices().empty());
}

/// Loads the atlases that the test names instead of bundle files.
class FileFreeManager : public InlineManager {
public:
    std::vector<std::string> asked;

protected:
    std::shared_ptr<SpriteAsset> InstantiateSpriteAsset(const std::string& path) override {
        asked.push_back(path);
        // The ids follow the order of the requests: 11 for the first path and 12 for the second.
        // Both atlases hold "smile", which provokes the clash.
        return Atlas(static_cast<int>(asked.size()) + 10, {{"smile", 1}});
    }
};

TEST_F(InlineTextTest, PreparedAtlasesLoadByFileNameAndAClashIsLoggedOnce) {
    Entity& holder = Entity::Create("holder", &canvas.GetEntity());
    // The holder is inactive while the component is added, so the list can be filled in before
    // activation loads it.
    holder.SetActive(false);
    FileFreeManager& prepared = holder.AddComponent<FileFreeManager>();
    prepared.PreparedAtlas = {"emoji/first.asset", "second"};
    holder.SetActive(true);
    // Folder and extension are dropped and ".ab" is appended, so "emoji/first.asset" is requested
    // as "first.ab".
    EXPECT_THAT(prepared.asked, ElementsAre("first.ab", "second.ab"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("already exist :smile")));
    std::shared_ptr<SpriteAsset> atlas;
    prepared.FindSpriteGroup("smile", atlas);
    // Id 12 belongs to the second path: the later atlas wins the shared name.
    EXPECT_EQ(atlas->ID, 12);
}

TEST_F(InlineTextTest, OneNameInTwoAtlasesLogsAndTheLaterWins) {
    auto second = Atlas(4, {{"smile", 1}});
    manager.PushRenderAtlas(second);
    EXPECT_EQ(TakeErrors().size(), 1u);
    std::shared_ptr<SpriteAsset> holder;
    manager.FindSpriteGroup("smile", holder);
    // Compares pointers, so it has to be the very atlas that was pushed last.
    EXPECT_EQ(holder, second);
    manager.SetRenderType(EmojiRenderType::RenderUnit);
    EXPECT_TRUE(manager.Enabled());
    manager.SetRenderType(EmojiRenderType::RenderBoth);
    // The combined type is rejected: the manager disables itself and logs one error.
    EXPECT_FALSE(manager.Enabled());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

class LinkLabelTest : public WidgetTest {};

TEST_F(LinkLabelTest, AClickOnALinkReportsItsIdAndAMissingFontIsLogged) {
    Entity& entity = Entity::Create("label", &canvas.GetEntity());
    LayoutRect& rect = entity.AddComponent<LayoutRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets({0, 0}, {200, 40});
    NBLinkLabel& label = entity.AddComponent<NBLinkLabel>();
    // Adding the label logs the missing font at once, before it has any text.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("10003")));
    label.SetFontSize(20);
    label.SetText("<a href=item_7>wide label</a> plain");
    std::vector<std::string> clicked;
    label.onHrefClick.Add([&](const std::string& id) { clicked.push_back(id); });
    Step(2);
    Click({10, 30});
    // To the right of the link's label, so it adds no second entry.
    Click({195, 30});
    EXPECT_THAT(clicked, ElementsAre("item_7"));
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

TEST(EmojiTools, TheDumpNamesTheShareInTheLargestFittingUnit) {
    // The counter is shared by the whole process. Its value is kept here and put back at the end
    // for the tests that follow.
    const std::size_t before = EmojiTools::enginememorysize();
    EmojiTools::AddEngineMemory(3 * 1024 * 1024 + 512 * 1024);
    EXPECT_THAT(EmojiTools::DumpDebugInfo(), testing::HasSubstr("emoji: " + Format("{0:0.##} MB", 3.5)));
    // Removes 2 to the power of 40 bytes, far more than was added. The unsigned counter must stop
    // at zero instead of wrapping round to a huge value.
    EmojiTools::RemoveEngineMemory(std::size_t{1} << 40);
    EXPECT_EQ(EmojiTools::enginememorysize(), 0u);
    EmojiTools::AddEngineMemory(before);
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

TEST_F(InlineTextTest, TheDumpOverlayShowsInRedUntilItIsEndedAndComesBack) {
    // The line's digits follow the heap, so only its presence is compared.
    constexpr int SomeText = 20;
    EmojiTools::StartDumpGUI();
    Step();
    EXPECT_GT(CountPixels(Red, 0.2f), SomeText);
    EmojiTools::EndDumpGUI();
    Step();
    EXPECT_EQ(CountPixels(Red, 0.2f), 0);
    EmojiTools::StartDumpGUI();
    Step();
    EXPECT_GT(CountPixels(Red, 0.2f), SomeText);
}

TEST_F(InlineTextTest, TheGroupRendererSharesOneGraphicForACanvasAndFollowsMovedTexts) {
    InlineText& first = AddText({10, 150, 280, 40}, "[3#smile] a");
    InlineText& second = AddText({10, 50, 280, 40}, "b [3#wink]");
    Step(2);
    manager.SetRenderType(EmojiRenderType::RenderGroup);
    Step(2);
    const auto* group = dynamic_cast<const EmojiRenderGroup*>(manager.Render());
    ASSERT_NE(group, nullptr);
    // One task serves both texts, and its eight vertices are one quad for each sprite.
    ASSERT_EQ(group->GraphicTasks().size(), 1u);
    const SpriteGraphic& shared = *group->GraphicTasks().front().graphic;
    EXPECT_EQ(shared.GetMesh().Vertices().size(), 8u);
    EXPECT_THAT(PixelAt(ScreenOf(first, (first.PopEmojiData()[0].pos()[0] + first.PopEmojiData()[0].pos()[2]) / 2.0f)),
                LooksLike(Magenta));
    // Vertices 4 to 7 are the second text's quad. The position is copied, because the mesh is
    // rebuilt after the move.
    const Vector3 before = shared.GetMesh().Vertices()[4].position;
    // Only the transform changes, not the text, so the renderer has to notice the movement by
    // itself.
    second.GetTransform().SetLocalPosition(second.GetTransform().LocalPosition() + Vector3(0, 20, 0));
    Step(2);
    EXPECT_NEAR(shared.GetMesh().Vertices()[4].position.y, before.y + 20, 0.01f);
    // The graphics of the unit renderer it replaced are left empty.
    for (const SpriteGraphic* old : first.GetEntity().GetComponentsInChildren<SpriteGraphic>(Inactive::Include)) {
        EXPECT_TRUE(old->GetMesh().Vertices().empty());
    }
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

std::string Repeated(std::string_view piece, std::size_t times) {
    std::string text;
    // Reserving the full length avoids repeated reallocation while millions of pieces are
    // appended.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(InlineParsers, TagsThatNeverCloseAreScannedOnce) {
    // Looking for the closing mark again at every opening one would not end within the test's time.
    constexpr std::size_t Times = 2'000'000;
    // The input is 4 million characters long. Searching to its end from each of the 2 million
    // openings would take about 4 * 10^12 steps.
    EXPECT_THAT(EmojiParser().Matches(Repeated("[#", Times)), IsEmpty());
    EXPECT_THAT(HrefParser().Matches(Repeated("<a href=x>", Times / 5)), IsEmpty());
    // A closing mark further on still ends the first tag that it can.
    const std::vector<TagMatch> sprites = EmojiParser().Matches("[x#a] [#b]] [1#c] [2#");
    ASSERT_THAT(sprites, SizeIs(2));
    EXPECT_EQ(sprites[0].second, "b");
    EXPECT_EQ(sprites[1].first, "1");
    EXPECT_EQ(sprites[1].second, "c");
    // The first link has an empty target and the last is never closed, so only the middle one
    // counts.
    const std::vector<TagMatch> links = HrefParser().Matches("<a href=>no</a><a href=t>yes</a><a href=u>");
    ASSERT_THAT(links, SizeIs(1));
    EXPECT_EQ(links[0].first, "t");
    EXPECT_EQ(links[0].second, "yes");
}

} // namespace
} // namespace Nimbus
