/*
 * Checks the polygon and circle graphics and the helpers for pointer events, mainly by asking what
 * lies under a point. Polygons are configured, marked dirty where a field was set directly, and
 * stepped one frame; after that their outlines, mesh, pixels and hit areas are compared with plain
 * geometry. The other tests send drags and clicks at boxes and look at which callbacks ran. Hit
 * tests look at the whole window, so a shape left over from an earlier round would spoil them.
 */
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/core/Fields.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/framework/controls/NBEventHelpers.h"
#include "ui/framework/controls/NBUIPolygon.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;
using testing::IsEmpty;

class ShapeTest : public ControlTest {
protected:
    /// A 200 by 100 polygon centred on (100, 100).
    NBUIPolygon& AddPolygon() {
        NBUIPolygon& polygon = Add<NBUIPolygon>({0, 50, 200, 100});
        polygon.SetColor(Green);
        return polygon;
    }

    // True for a hit on anything at all, so it speaks for one shape just as long as nothing else
    // lies under the point.
    bool Hits(Vector2 point) { return !Events::FindHits(point).empty(); }
};

TEST_F(ShapeTest, APolygonIsSizedByItsShorterSideAndHasItsCornersOnTheCircle) {
    NBUIPolygon& polygon = AddPolygon();
    polygon.thickness = 80;
    polygon.DrawPolygon(5);
    Step();
    // The size is the shorter side, min(200, 100) = 100. The thickness of 80 is cut to half of
    // that, because a band of 50 already reaches the centre.
    EXPECT_EQ(polygon.size, 100);
    EXPECT_EQ(polygon.thickness, 50);
    // Five sides give six corners: the outline has one more corner than sides, which closes it.
    ASSERT_EQ(polygon.outterVertices.size(), 6u);
    for (const Vector2& corner : polygon.outterVertices) {
        EXPECT_NEAR(glm::length(corner), 50, 1e-3f);
    }
    // The first corner lies half a turn from its angle.
    EXPECT_NEAR(polygon.outterVertices.front().x, -50, 1e-3f);
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Green));
    // 70 from the centre is inside the rectangle but outside the circle of radius 50, so nothing
    // is drawn there.
    EXPECT_THAT(PixelAt(170, 100), LooksLike(Black));
    SaveScreenshot("pentagon");

    // Stretched into a parent narrower than its margins, it has no room left for a band.
    polygon.GetRect().SetSizeDelta({-40, 100});
    Step();
    EXPECT_EQ(polygon.size, -40);
    // Half of -40 would be -20, so the thickness needs a lower limit of zero besides its upper
    // one.
    EXPECT_EQ(polygon.thickness, 0);
}

TEST_F(ShapeTest, APolygonWithoutWidthOrHeightGivesFiniteTextureCoordinates) {
    // One side is zero in each round, so texture coordinates divided by the width or the height
    // would be infinite or NaN. The mesh must not be empty, or the loop below would check nothing.
    for (const Vector2& sizeDelta : {Vector2{0, 100}, Vector2{200, 0}}) {
        NBUIPolygon& polygon = AddPolygon();
        polygon.GetRect().SetSizeDelta(sizeDelta);
        polygon.DrawPolygon(3);
        Step();
        ASSERT_FALSE(polygon.GetMesh().Vertices().empty());
        for (const Vertex& vertex : polygon.GetMesh().Vertices()) {
            EXPECT_TRUE(std::isfinite(vertex.uv.x) && std::isfinite(vertex.uv.y)) << sizeDelta.x << " " << sizeDelta.y;
        }
    }
}

TEST_F(ShapeTest, ARingIsHitOnItsBandButNotInItsHole) {
    NBUIPolygon& polygon = AddPolygon();
    polygon.DrawPolygon(6);
    polygon.fill = false;
    polygon.thickness = 20;
    // The fields were assigned directly, so a rebuild has to be requested for the next frame to
    // pick them up.
    polygon.MarkMeshDirty();
    Step();
    // With a radius of 50 and a band of 20 the hole reaches 30 from the centre. The three points
    // lie 0, 40 and 80 away: in the hole, on the band and outside.
    EXPECT_FALSE(Hits({100, 100}));
    EXPECT_TRUE(Hits({60, 100}));
    EXPECT_FALSE(Hits({20, 100}));
    EXPECT_THAT(PixelAt(60, 100), LooksLike(Green));
    EXPECT_THAT(PixelAt(100, 100), LooksLike(Black));
    SaveScreenshot("hexagon_ring");
    // The outlines and the size are fields, which scripts and templates reach by name.
    using Outline = FieldCodec<std::vector<Vector2>>;
    ASSERT_EQ(polygon.innerVertices.size(), 7u);
    EXPECT_EQ(Outline::Decode(polygon.GetField("innerVertices")), polygon.innerVertices);
    EXPECT_EQ(Outline::Decode(polygon.GetField("outterVertices")), polygon.outterVertices);
    EXPECT_EQ(FieldCodec<float>::Decode(polygon.GetField("size")), 100);

    polygon.fill = true;
    polygon.MarkMeshDirty();
    Step();
    EXPECT_TRUE(Hits({100, 100}));
    // Without the cut the whole rectangle takes hits. (10, 60) is inside the 200 by 100 box but
    // far outside the hexagon. No new mesh is needed for this.
    polygon.cutRaycast = false;
    EXPECT_TRUE(Hits({10, 60}));
}

TEST_F(ShapeTest, ShareAndSidesOutsideTheirRangeDrawNothingOrStopAtTheFullOutline) {
    struct Case {
        int sides;
        float fillPercent;
        std::size_t corners;
        bool lowerHalf;
        bool upperHalf;
    };
    // Half of six sides is three, which need four corners; they start at the left and run through
    // the lower half. A share of 2.5 stops at the seven corners of the full outline, and zero or
    // negative sides give none.
    const Case cases[] = {{6, 0, 0, false, false},  {6, 0.5f, 4, true, false}, {6, 1, 7, true, true},
                          {6, 2.5f, 7, true, true}, {0, 1, 0, false, false},   {-3, 1, 0, false, false}};
    for (const Case& test : cases) {
        NBUIPolygon& polygon = AddPolygon();
        polygon.DrawPolygon(test.sides);
        polygon.fillPercent = test.fillPercent;
        polygon.MarkMeshDirty();
        Step();
        EXPECT_EQ(polygon.outterVertices.size(), test.corners) << test.sides << " " << test.fillPercent;
        EXPECT_EQ(Hits({100, 80}), test.lowerHalf) << test.sides << " " << test.fillPercent;
        EXPECT_EQ(Hits({100, 120}), test.upperHalf) << test.sides << " " << test.fillPercent;
        // Otherwise this polygon would still answer the hit tests of the next case.
        polygon.GetEntity().DestroyNow();
    }
}

TEST_F(ShapeTest, ACornerAtDistanceZeroPullsTheOutlineToTheCentre) {
    NBUIPolygon& polygon = AddPolygon();
    // Four sides take five distances, the last one for the closing corner. A distance of 0 puts
    // the corner at the centre, while 1 leaves it on the circle.
    polygon.DrawPolygon(4, {1, 1, 0, 1, 1}, 0);
    Step();
    EXPECT_NEAR(glm::length(polygon.outterVertices[2]), 0, 1e-4f);
    // Corner 2 lies at angle 180, so half a turn away on the right: the right half is cut in.
    EXPECT_FALSE(Hits({140, 100}));
    EXPECT_TRUE(Hits({60, 100}));

    // Distances that do not match the sides become all ones.
    polygon.DrawPolygon(4, {0.5f}, 45);
    Step();
    EXPECT_EQ(polygon.VerticesDistances, (std::vector<float>{1, 1, 1, 1, 1}));
}

TEST_F(ShapeTest, ACircleImageTakesOnlyTheHitsInsideItsCircle) {
    Add<NBCircleImage>({50, 50, 100, 100});
    Step();
    EXPECT_TRUE(Hits({100, 100}));
    // The circle has radius 50 around (100, 100). This point is 45 away, while (55, 55) is about
    // 64 away and misses although it lies inside the image's rectangle.
    EXPECT_TRUE(Hits({100, 145}));
    EXPECT_FALSE(Hits({55, 55}));
}

TEST_F(ShapeTest, TheCheckThroughRaycastDropsOnlyMarkedEntities) {
    Graphic& plain = AddBox({0, 0, 100, 100}, Red);
    Graphic& marked = AddBox({0, 0, 100, 100}, Blue);
    Graphic& unmarked = AddBox({0, 0, 100, 100}, Grey);
    marked.GetEntity().AddComponent<RaycastThrough>();
    // Having the component is not enough to be dropped: with `_isThrough` off the entity stays in
    // the results.
    unmarked.GetEntity().AddComponent<RaycastThrough>().SetField("_isThrough", FieldValue(false));
    Step();
    std::vector<Hit> results;
    PointerEvent event;
    event.position = {50, 50};
    NBEventSystemExt::RaycastAllCheckThrough(event, results);
    std::vector<Entity*> entities;
    for (const Hit& hit : results) {
        entities.push_back(hit.entity.Get());
    }
    // The results run from front to back, and the box added last is in front. The marked one in
    // the middle is left out without disturbing the order.
    EXPECT_THAT(entities, ElementsAre(&unmarked.GetEntity(), &plain.GetEntity()));
}

// When both drag callbacks are set, the plain one runs and the other is passed over. The end of
// the drag has just the version with the transform here, so that one must be called.
TEST_F(ShapeTest, ADragCallsThePlainCallbackInPlaceOfTheOneWithTheTransform) {
    Graphic& handle = AddBox({0, 0, 50, 50}, Red);
    NBDrag& drag = handle.GetEntity().AddComponent<NBDrag>();
    drag.onDrag = [this](Vector2) { heard.push_back("plain drag"); };
    drag.onDragWithTrans = [this](Vector2, Transform*) { heard.push_back("drag with transform"); };
    drag.onEndDragWithTrans = [&](Vector2 point, Transform* transform) {
        EXPECT_EQ(transform, &handle.GetTransform());
        EXPECT_NEAR(point.x, 150, 1);
        heard.push_back("end");
    };
    Drag({10, 10}, {150, 150});
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "end");
    EXPECT_EQ(std::ranges::count(heard, "drag with transform"), 0);
    EXPECT_GT(std::ranges::count(heard, "plain drag"), 0);
}

TEST_F(ShapeTest, TriggerListenersCallTheirCallbacksAndTriggersTheirEntries) {
    Graphic& box = AddBox({0, 0, 50, 50}, Red);
    NBEventTriggerListener& listener = NBEventTriggerListener::Get(box.GetTransform());
    // Asking twice must give the same listener, not add a second component. Otherwise callbacks
    // set through one reference would be missing from the other.
    EXPECT_EQ(&NBEventTriggerListener::Get(box.GetTransform()), &listener);
    listener.onDown = [this] { heard.push_back("down"); };
    listener.onUp = [this] { heard.push_back("up"); };
    listener.onClick = [this] { heard.push_back("click"); };
    Click({10, 10});
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));

    Graphic& other = AddBox({100, 100, 50, 50}, Blue);
    int clicks = 0;
    NBEventTriggerListener::AddTriggersListener(other.GetEntity(), EventTriggerType::PointerClick,
                                                [&](const PointerEvent& data) {
                                                    EXPECT_NEAR(data.position.x, 110, 1);
                                                    ++clicks;
                                                });
    Click({110, 110});
    EXPECT_EQ(clicks, 1);
    // `AddTriggersListener` was given a bare entity, so it has to supply the `EventTrigger` itself
    // and put exactly one entry into it.
    EXPECT_THAT(other.GetEntity().GetComponent<EventTrigger>()->triggers, testing::SizeIs(1));
}

} // namespace
} // namespace Nimbus
