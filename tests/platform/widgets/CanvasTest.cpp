#include "platform/widgets/Events.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/layout/LayoutGroups.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {
namespace {

using namespace Colors;

class CanvasTest : public WidgetTest {
protected:
    static Entity* HitAt(Vector2 point) {
        const std::vector<Hit> hits = Events::FindHits(point);
        return hits.empty() ? nullptr : hits.front().entity.Get();
    }

    /// In whole screen pixels.
    Rect PlaceOf(const Component& widget) {
        const Rect rect = LayoutRect::Of(widget).RectIn(canvas.GetTransform().WorldToLocal());
        return Rect::FromCorners(glm::round(rect.Min() + 100.0f), glm::round(rect.Max() + 100.0f));
    }

    /// Red, in a blue frame that is two of its eight pixels wide.
    static std::shared_ptr<Sprite> Framed() {
        auto texture = std::make_shared<Texture>(8, 8, Blue);
        texture->SetSampling({TextureFilter::Point, TextureWrap::Clamp});
        for (int i = 0; i < 16; ++i) {
            texture->SetPixel(2 + i % 4, 2 + i / 4, Red);
        }
        auto sprite = Sprite::FromTexture(texture);
        sprite->border = Vector4(2);
        return sprite;
    }
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAndKeepThePoseAskedFor) {
    LayoutRect& outer = AddBox({20, 20, 100, 60}, Grey).GetRect();
    LayoutRect& inner = AddBox({}, Red, &outer).GetRect();
    inner.Stretch(10);
    outer.SetOffsets({0, 0}, {200, 100});
    EXPECT_EQ(PlaceOf(inner), (Rect{10, 10, 180, 80}));
    EXPECT_EQ(PlaceOf(inner.GetEntity().Copy(&canvas.GetEntity()).GetTransform()), (Rect{10, 10, 180, 180}));

    LayoutRect& moved = AddBox({5, 5, 10, 10}, Red).GetRect();
    moved.GetEntity().SetParent(&inner.GetEntity(), KeepPose::World);
    EXPECT_EQ(PlaceOf(moved), (Rect{5, 5, 10, 10}));
    moved.GetEntity().SetParent(&outer.GetEntity(), KeepPose::Local);
    EXPECT_EQ(PlaceOf(moved), (Rect{-5, -5, 10, 10}));
}

TEST_F(CanvasTest, TheRootScalesToItsReferenceAndHitsFollowRotation) {
    canvas.referenceResolution = {100, 50};
    Graphic& bar = AddBox({10, 45, 80, 10}, Red);
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    Step();
    EXPECT_EQ(CountPixels(Red), 160 * 20);
    EXPECT_EQ(HitAt({100, 30}), &bar.GetEntity());
    EXPECT_EQ(HitAt({30, 100}), nullptr);
}

TEST_F(CanvasTest, ACameraInsideItsCanvasLeavesTheCanvasWhereItStands) {
    // Farther back than the fit would put it, as a layout may place a camera.
    camera.GetEntity().SetParent(&canvas.GetEntity(), KeepPose::World);
    camera.GetTransform().SetLocalPosition({0, 0, -500});
    AddBox({30, 20, 40, 10}, Red);
    Step();
    const Vector3 fitted = camera.GetTransform().Position();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
    }
    EXPECT_EQ(camera.GetTransform().Position(), fitted);
    EXPECT_EQ(CountPixels(Red), 40 * 10);
}

TEST_F(CanvasTest, ARootCanvasStandsInFrontOfItsCameraAndTurnsWithIt) {
    canvas.planeDistance = 37.5f;
    camera.GetTransform().SetPosition({3.5f, -2.25f, -10});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    AddBox({30, 20, 40, 10}, Red);
    Step();
    EXPECT_LT(glm::distance(canvas.GetTransform().Position(), Vector3(41, -2.25f, -10)), 1e-3f);
    EXPECT_EQ(CountPixels(Red), 40 * 10);
    // Turned the other way, it would show the box mirrored.
    EXPECT_THAT(PixelAt(35, 25), LooksLike(Red));
    EXPECT_THAT(PixelAt(165, 25), LooksLike(Black));
}

TEST_F(CanvasTest, ACanvasShownAgainIsSizedAtOnce) {
    // The window is 200 pixels square; a reference that is zero on either axis means a unit to a pixel.
    const std::tuple<Vector2, float, float> cases[] = {
        {{80, 50}, 0.5f, 63.246f}, {{120, 0}, 0.5f, 200}, {{80, 50}, 0, 80}, {{0, 0}, 0.25f, 200}};
    for (const auto& [reference, matchHeight, side] : cases) {
        canvas.referenceResolution = reference;
        canvas.matchHeight = matchHeight;
        canvas.SetEnabled(false);
        canvas.SetEnabled(true);
        const Vector2 size = LayoutRect::Of(canvas).SizeDelta();
        EXPECT_NEAR(size.x, side, 1e-3f) << reference.x << " " << reference.y << " " << matchHeight;
        EXPECT_NEAR(size.y, side, 1e-3f) << reference.x << " " << reference.y << " " << matchHeight;
    }
}

TEST_F(CanvasTest, ACopyKeepsEverySettingOfItsCanvas) {
    canvas.SetOverridesSorting(true);
    canvas.sortingOrder = 7;
    canvas.takesHits = false;
    canvas.planeDistance = 37.5f;
    canvas.referenceResolution = {310, 170};
    canvas.matchHeight = 0.35f;
    const Canvas& copy = *canvas.GetEntity().Copy().GetComponent<Canvas>();
    EXPECT_TRUE(copy.OverridesSorting());
    EXPECT_EQ(copy.sortingOrder, 7);
    EXPECT_FALSE(copy.takesHits);
    EXPECT_EQ(copy.camera.Get(), &camera);
    EXPECT_EQ(copy.planeDistance, 37.5f);
    EXPECT_EQ(copy.referenceResolution, Vector2(310, 170));
    EXPECT_EQ(copy.matchHeight, 0.35f);
}

TEST_F(CanvasTest, AnInnerCanvasIsARectangleThatHidesWhatIsBelowIt) {
    // On a bare entity, with the size that any rectangle starts with.
    Canvas& inner = Entity::Create("inner", &canvas.GetEntity()).AddComponent<Canvas>();
    Graphic& box = AddBox({}, Green, &inner);
    box.GetRect().Stretch();
    const auto expectShown = [&](bool shown) {
        Step();
        EXPECT_EQ(CountPixels(Green), shown ? 100 * 100 : 0);
        EXPECT_EQ(HitAt({100, 100}), shown ? &box.GetEntity() : nullptr);
    };
    expectShown(true);
    inner.SetEnabled(false);
    expectShown(false);
    inner.SetEnabled(true);
    expectShown(true);
}

TEST_F(CanvasTest, WhatADisabledInnerCanvasHidShowsOnceTheCanvasIsDestroyed) {
    Canvas& inner = Entity::Create("inner", &canvas.GetEntity()).AddComponent<Canvas>();
    Graphic& box = AddBox({}, Green, &inner);
    box.GetRect().Stretch();
    // One that sorts itself still hides with what lies above it.
    Canvas& sorted = Entity::Create("sorted", &inner.GetEntity()).AddComponent<Canvas>();
    sorted.SetOverridesSorting(true);
    sorted.sortingOrder = 1;
    AddBox({0, 0, 10, 10}, Red, &sorted);
    inner.SetEnabled(false);
    Step();
    EXPECT_EQ(CountPixels(Green) + CountPixels(Red), 0);
    inner.DestroyNow();
    Step();
    EXPECT_EQ(CountPixels(Green), 100 * 100 - 10 * 10);
    EXPECT_EQ(CountPixels(Red), 10 * 10);
    EXPECT_EQ(HitAt({100, 100}), &box.GetEntity());
}

TEST_F(CanvasTest, ACanvasThatSortsItselfBelowTheRootIsDrawnBeneathIt) {
    Graphic& beneath = AddBox({0, 0, 50, 50}, Red);
    Graphic& over = AddBox({0, 0, 50, 50}, Green);
    Canvas& own = over.GetEntity().AddComponent<Canvas>();
    own.sortingOrder = -3;
    const auto expectOnTop = [&](const Graphic& graphic) {
        Step();
        EXPECT_THAT(PixelAt(9, 9), LooksLike(graphic.GetColor()));
        EXPECT_EQ(HitAt({9, 9}), &graphic.GetEntity());
    };
    expectOnTop(over);
    own.SetOverridesSorting(true);
    expectOnTop(beneath);
    own.SetOverridesSorting(false);
    expectOnTop(over);
}

TEST_F(CanvasTest, WhatIsDrawnOnTopTakesTheHit) {
    Graphic& first = AddBox({0, 0, 50, 50}, Red);
    Graphic& second = AddBox({0, 0, 50, 50}, Green);
    const auto expectOnTop = [&](const Graphic& graphic) {
        Step();
        EXPECT_THAT(PixelAt(9, 9), LooksLike(graphic.GetColor()));
        EXPECT_EQ(HitAt({9, 9}), &graphic.GetEntity());
    };
    expectOnTop(second);
    second.GetEntity().SetSiblingIndex(0);
    expectOnTop(first);
    Canvas& own = second.GetEntity().AddComponent<Canvas>();
    own.sortingOrder = 5;
    expectOnTop(first);
    own.SetOverridesSorting(true);
    expectOnTop(second);
    own.GetEntity().SetLayer(Canvas::HiddenLayer);
    expectOnTop(first);
    own.GetEntity().SetLayer(0);
    own.SetEnabled(false);
    expectOnTop(first);
    first.GetEntity().DestroyNow();
    EXPECT_EQ(HitAt({9, 9}), nullptr);
}

TEST_F(CanvasTest, GroupsAndClipsAddUp) {
    WidgetGroup& group = Add<WidgetGroup>({0, 0, 200, 200});
    RectClip& outer = Add<RectClip>({0, 0, 60, 200}, &group);
    RectClip& inner = Add<RectClip>({40, 0, 100, 10}, &outer);
    Graphic& box = AddBox({-40, 0, 200, 200}, White, &inner);
    group.alpha = 0.5f;
    inner.GetEntity().AddComponent<WidgetGroup>().alpha = 0.5f;
    Step();
    EXPECT_EQ(CountPixels(White * 0.25f), 20 * 10);
    EXPECT_EQ(HitAt({50, 5}), &box.GetEntity());
    EXPECT_EQ(HitAt({70, 5}), nullptr);
    group.takesHits = false;
    EXPECT_EQ(HitAt({50, 5}), nullptr);
}

TEST_F(CanvasTest, ImagesAreSlicedAndFilled) {
    Image& image = Add<Image>({0, 0, 80, 80});
    image.SetSprite(Framed());
    Step();
    EXPECT_EQ(CountPixels(Red), 40 * 40);
    image.SetMode(ImageMode::Sliced);
    Step();
    EXPECT_EQ(CountPixels(Red), 76 * 76);

    image.SetMode(ImageMode::Filled);
    image.SetFillAmount(0.3f);
    const std::tuple<FillFrom, Vector2, Vector2> cases[] = {
        {FillFrom::Left, {5, 40}, {30, 5}},        {FillFrom::Right, {75, 40}, {50, 5}},
        {FillFrom::Bottom, {40, 5}, {5, 30}},      {FillFrom::Top, {40, 75}, {5, 50}},
        {FillFrom::Clockwise, {75, 35}, {75, 20}}, {FillFrom::Anticlockwise, {5, 75}, {45, 75}}};
    for (const auto& [from, shown, hidden] : cases) {
        image.SetFillFrom(from);
        Step();
        EXPECT_THAT(PixelAt(shown), LooksLike(Blue)) << static_cast<int>(from);
        EXPECT_THAT(PixelAt(hidden), LooksLike(Black)) << static_cast<int>(from);
    }
}

TEST_F(CanvasTest, DrawCallsAreMergedOnlyWhereNothingIsCovered) {
    const std::shared_ptr<Sprite> sprite = Framed();
    for (int i = 0; i < 200; ++i) {
        Image& image = Add<Image>({static_cast<float>(i % 10 * 20), static_cast<float>(i / 10 * 10), 20, 10});
        image.SetSprite(sprite);
        Text& label = Add<Text>({1, 0, 18, 10}, &image);
        label.SetFontSize(7);
        label.SetText(std::to_string(i));
    }
    Step();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
    Add<Image>({0, 0, 200, 200}).SetSprite(sprite);
    Step();
    EXPECT_EQ(CountPixels(Red), 100 * 100);
}

TEST_F(CanvasTest, AnUnchangedWindowRebuildsAndAllocatesNothing) {
    GridGroup& grid = Add<GridGroup>({0, 0, 200, 200});
    grid.cellSize = {6, 6};
    for (int i = 0; i < 500; ++i) {
        Add<Text>({}, &Add<Image>({}, &grid)).SetText("x");
    }
    const auto builds = [&] {
        std::uint32_t sum = 0;
        for (const Graphic* graphic : grid.GetEntity().GetComponentsInChildren<Graphic>()) {
            sum += graphic->MeshRevision();
        }
        return sum;
    };
    Step(3);
    const std::uint32_t built = builds();
    const std::size_t allocations = AllocationCount();
    Step(3);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(builds(), built);
    EXPECT_EQ(Graphics::Statistics().uploads, 0);
}

TEST_F(CanvasTest, ARowSharesItsRoomAmongItsActiveMembers) {
    HorizontalGroup& row = Add<HorizontalGroup>({0, 0, 200, 50});
    row.padding = Vector4(5);
    row.spacing = 10;
    row.setsWidths = true;
    row.alignment = Alignment::Left;
    LayoutElement* members[3];
    for (LayoutElement*& member : members) {
        member = &Add<LayoutElement>({0, 0, 1, 20}, &row);
        member->preferred.x = 30;
    }
    members[1]->flexible.x = 1;
    Step();
    EXPECT_EQ(PlaceOf(*members[1]), (Rect{45, 15, 110, 20}));
    EXPECT_EQ(PlaceOf(*members[2]), (Rect{165, 15, 30, 20}));
    members[1]->GetEntity().SetActive(false);
    Step();
    EXPECT_EQ(PlaceOf(*members[2]), (Rect{45, 15, 30, 20}));
}

TEST_F(CanvasTest, FittersAndGroupsSettleWithinOneFrame) {
    VerticalGroup& column = Add<VerticalGroup>({0, 0, 100, 200});
    GridGroup& grid = Add<GridGroup>({0, 0, 100, 1}, &column);
    grid.cellSize = {30, 20};
    grid.spacing = {5, 5};
    grid.GetEntity().AddComponent<SizeFitter>().vertical = FitMode::Preferred;
    Graphic* cell = nullptr;
    for (int i = 0; i < 5; ++i) {
        cell = &AddBox({}, Red, &grid);
    }
    AspectFitter& below = Add<AspectFitter>({0, 0, 80, 1}, &column);
    below.ratio = 4;
    Step();
    EXPECT_EQ(PlaceOf(*cell), (Rect{35, 155, 30, 20}));
    EXPECT_EQ(PlaceOf(below), (Rect{0, 135, 80, 20}));
}

} // namespace
} // namespace Nimbus
