/*
 * Checks the fog mask pixel by pixel while frames run: a 512 x 512 alpha buffer in which 0 is fog
 * and 255 is clear. Layout positions become mask pixels as (position - offSet) / scale, and
 * InitInfo fits both values to the items. Point reveals write soft circles and shown items write
 * hard-edged ones, both into the buffer first; the texture follows on the next frame. Items and
 * tests share one singleton system, so the fixture asks for it after the resources are ready and
 * destroys it at the end.
 */
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/widgets/WidgetTest.h"
#include "ui/content/fog/Registration.h"
#include "ui/content/fog/UIFogMaskItem.h"
#include "ui/content/fog/UIFogMaskSystem.h"

#include <cmath>
#include <limits>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FogMask : public WidgetTest {
protected:
    /// What resource 4017 is.
    enum class Mask { Material, Missing, Image };

    // The number that starts a file name is the id it is found under, so id 4017 yields a
    // material, a picture or nothing, depending on which file is installed here. Init is stepped
    // to its end before the fog system is first asked for.
    explicit FogMask(Mask mask = Mask::Material) {
        RegisterFogComponents();
        Packer::FileSet assets{{"art/dot.png", SolidPng(2, 2, Colors::White)}};
        if (mask == Mask::Material) {
            assets["prefab/4017_fogmask.json"] = R"({"type": "Material", "shader": "Nimbus/UI Mask"})";
        } else if (mask == Mask::Image) {
            assets["prefab/4017_fogmask.png"] = SolidPng(2, 2, Colors::White);
        }
        InstallAssets(assets);
        StartResources();
        EXPECT_TRUE(StepUntil([] { return ResourceMgr::m_ResMgr()->Init(); }));
        fog = &UIFogMaskSystem::Instance();
    }
    ~FogMask() override { UIFogMaskSystem::DestroyInstance(); }

    /// An item of that size whose layout position is `at`.
    UIFogMaskItem& Item(Vector2 size, Vector3 at, bool show = false) {
        Image& image = Add<Image>({0, 0, size.x, size.y});
        image.SetColor(Colors::Red);
        Entity& entity = image.GetEntity();
        // Adding the component to an inactive entity holds back its activation until isShow is
        // set; on an active one the item would start with the default value.
        entity.SetActive(false);
        auto& item = entity.AddComponent<UIFogMaskItem>();
        item.isShow = show;
        entity.SetActive(true);
        image.GetTransform().SetLocalPosition(at);
        return item;
    }
    /// Made afresh for each test, once routines can run.
    UIFogMaskSystem* fog = nullptr;
};

TEST_F(FogMask, FittingBoxesTheItemsAndARightAngleSwapsTheHalfExtents) {
    UIFogMaskItem& left = Item({100, 100}, {0, 0, 0});
    Item({100, 100}, {400, 0, 0});
    fog->InitInfo();
    // The boxes run from -50 to 450 in x but only from -50 to 50 in y. The larger span, 500, sets
    // the scale, and offSet is the lower left corner.
    EXPECT_FLOAT_EQ(fog->scale, 500.0f / 512 + 0.1f);
    EXPECT_EQ(fog->offSet, Vector3(-50, -50, 0));
    // The order is x min, x max, y min, y max, measured from offSet and divided by the width of
    // the mask in layout units.
    EXPECT_EQ(fog->GetClipRect(&left), Vector4(0, 100, 0, 100) / (fog->scale * 512));

    // Now the height rules: y runs from −50 to 750.
    Item({100, 100}, {0, 700, 0});
    fog->InitInfo();
    EXPECT_FLOAT_EQ(fog->scale, 800.0f / 512 + 0.1f);

    UIFogMaskItem& turned = Item({120, 30}, {7, 3, 0});
    turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(turned.Size().x, 15, 1e-4f);
    EXPECT_NEAR(turned.Size().y, 60, 1e-4f);
    const float k = fog->scale * 512;
    // Size() swaps the half extents for the quarter turn, while the clip rectangle is expected
    // with the unturned 60 in x and 15 in y. The centre (7, 3) lies at (57, 53) from offSet, which
    // has not moved because InitInfo has not run since this item was added.
    const Vector4 clip = fog->GetClipRect(&turned);
    EXPECT_NEAR(clip.x, (57 - 60) / k, 1e-6f);
    EXPECT_NEAR(clip.w, (53 + 15) / k, 1e-6f);
}

TEST_F(FogMask, WithoutItemsTheFittingStaysAndRevealsStillLand) {
    fog->scale = 0.75f;
    fog->offSet = Vector3(10, 20, 0);
    fog->InitInfo();
    EXPECT_EQ(fog->scale, 0.75f);
    EXPECT_EQ(fog->offSet, Vector3(10, 20, 0));
    // The point (160, 245) leads back to pixel (200, 300): 150 / 0.75 and 225 / 0.75.
    fog->ClearMaskByPoint({10 + 0.75f * 200, 20 + 0.75f * 300, 0});
    EXPECT_EQ(fog->AlphaAt(200, 300), 255);
}

// Scale 1.5 and range 100 give a radius of 66: clear within r / √3 ≈ 38.1, soft out to 66.
TEST_F(FogMask, APointRevealIsClearInsideAThirdOfItsSquareAndNeverFogsAgain) {
    // The radius is 100 / 1.5 cut to 66. At 38 pixels the formula gives 255.7, capped at 255; at
    // 39 it gives 248 and at 50, the (30, 40) offset, 162.
    fog->ClearMaskByPoint({1.5f * 100, 1.5f * 200, 0});
    EXPECT_EQ(fog->AlphaAt(100 + 38, 200), 255);
    const int e = 39 * 39;
    EXPECT_EQ(fog->AlphaAt(100 + 39, 200), static_cast<int>((1 - e / 4356.0f) * 255 * 1.5f));
    EXPECT_EQ(fog->AlphaAt(100 + 30, 200 + 40), static_cast<int>((1 - 2500 / 4356.0f) * 255 * 1.5f));
    EXPECT_EQ(fog->AlphaAt(100 + 66, 200), 0);
    EXPECT_EQ(fog->AlphaAt(100, 200 - 66), 0);
    EXPECT_GT(fog->AlphaAt(100, 200 - 65), 0);

    // A weaker reveal nearby lowers nothing.
    const std::uint8_t before = fog->AlphaAt(100 + 50, 200);
    // Ten pixels from its centre this circle of radius 12 would give (1 - 100 / 144) * 382.5, cut
    // to 116. The 162 already there is larger and stays.
    fog->ClearTextureMask({100 + 60, 200, 0}, 12);
    EXPECT_EQ(fog->AlphaAt(100 + 50, 200), before);
    EXPECT_EQ(fog->AlphaAt(100 + 60, 200), 255);

    // Cut at the edges of the mask.
    fog->ClearTextureMask({-3, 510, 0}, 20);
    EXPECT_EQ(fog->AlphaAt(0, 511), 255);
}

// Halves go to the even integer: (100.5, 200.5) centres on (100, 200) and (101.5, 300.5) on (102, 300). At a
// squared distance of 81 in a radius of 10 the alpha is (1 − 0.81) × 255 × 1.5 = 72.675, cut to 72.
TEST_F(FogMask, ARevealCentreRoundsHalvesToEven) {
    fog->ClearTextureMask({100.5f, 200.5f, 0}, 10);
    // Checking both sides pins the centre: were it 101, pixel 109 would be 8 away and read 137.
    EXPECT_EQ(fog->AlphaAt(109, 200), 72);
    EXPECT_EQ(fog->AlphaAt(91, 200), 72);
    EXPECT_EQ(fog->AlphaAt(100, 191), 72);
    fog->ClearTextureMask({101.5f, 300.5f, 0}, 10);
    EXPECT_EQ(fog->AlphaAt(111, 300), 72);
    EXPECT_EQ(fog->AlphaAt(93, 300), 72);
}

// A script may hand over any number: what lies far off stays far off, and a scale of 0 reveals no pixel twice.
TEST_F(FogMask, RevealsFarOffOrNotANumberLeaveTheMaskAsItWas) {
    fog->ClearTextureMask({3e38f, -3e38f, 0}, 20);
    fog->ClearTextureMask({std::nanf(""), 200, 0}, 0);
    // Centre minus radius is -2150483640 here, below the range of a 32-bit int.
    fog->ClearTextureMask({-3e6f, 0, 0}, std::numeric_limits<int>::max() - 7);
    fog->scale = 0;
    fog->ClearMaskByPoint({5e37f, 5e37f, 0});
    for (const int y : {0, 200, 511}) {
        for (const int x : {0, 200, 511}) {
            EXPECT_EQ(fog->AlphaAt(x, y), 0) << x << ", " << y;
        }
    }
}

// The buffer stays 512 x 512 whatever pixelSize says, so point reveals, item reveals and AlphaAt
// have to keep to its real size.
TEST_F(FogMask, ALargerPixelSizeFromAScriptStillWritesOnlyInsideTheBuffer) {
    fog->pixelSize = 4096;
    fog->ClearTextureMask({505, 505, 0}, 300);
    EXPECT_EQ(fog->AlphaAt(511, 511), 255);
    UIFogMaskItem& item = Item({4000, 4000}, {0, 0, 0}, true);
    fog->scale = 1;
    fog->offSet = Vector3(-2000, -2000, 0);
    fog->InitItemMask(&item);
    EXPECT_EQ(fog->AlphaAt(5, 7), 0) << "outside the circle of radius 2000 around (2000, 2000)";
    EXPECT_EQ(fog->AlphaAt(-1, 0), 0);
    EXPECT_EQ(fog->AlphaAt(0, 512), 0) << "one row past the buffer";
    EXPECT_EQ(fog->AlphaAt(512, 0), 0);
}

TEST_F(FogMask, AShownItemClearsItsCircleOnItsFirstFrameOnlyOnce) {
    UIFogMaskItem& item = Item({120, 80}, {33, 21, 0}, true);
    UIFogMaskItem& locked = Item({40, 40}, {300, 21, 0}, true);
    // A locked item is passed over by the start-up reveal and keeps needInit set, unlike the shown
    // one beside it.
    locked.isLock = true;
    UIFogMaskItem& hidden = Item({40, 40}, {400, 21, 0});
    fog->InitInfo();
    Step();
    // scale = 480 / 512 + 0.1; the item's centre and half sides in pixels lie at 60 / scale and 40 / scale.
    const float scale = 480.0f / 512 + 0.1f;
    // 60 / 1.0375 is 57.8 and 40 / 1.0375 is 38.6, so the centre is pixel (58, 39).
    const int cx = static_cast<int>(std::nearbyint(60 / scale));
    const int cy = static_cast<int>(std::nearbyint(40 / scale));
    EXPECT_EQ(fog->AlphaAt(cx, cy), 255);
    EXPECT_EQ(fog->AlphaAt(0, 0), 0) << "the corner lies outside the circle";
    EXPECT_FALSE(item.needInit);
    EXPECT_TRUE(locked.needInit);
    const int hiddenX = static_cast<int>((400 - (33 - 60)) / scale);
    EXPECT_EQ(fog->AlphaAt(hiddenX, cy), 0);

    // Clearing wipes the pixels and drops the hidden item, but does not set needInit again, so
    // further frames reveal nothing.
    fog->Clear();
    Step(2);
    EXPECT_EQ(fog->AlphaAt(cx, cy), 0) << "the start-up reveal does not run again";
    hidden.SetShow(true);
    EXPECT_EQ(fog->AlphaAt(hiddenX, cy), 0) << "hidden items were dropped by the clear";
}

TEST_F(FogMask, AnAddedPointRevealsASoftCircleAroundTheItem) {
    UIFogMaskItem& item = Item({30, 30}, {150, 300, 0});
    // AddPos takes an offset from the item: (150, 300) / 1.5 is pixel (100, 200). The buffer
    // changes within the call, and no point is left waiting in posList.
    item.AddPos({0, 0, 0});
    EXPECT_EQ(fog->AlphaAt(100, 200), 255);
    const std::uint8_t soft = fog->AlphaAt(100 + 50, 200);
    EXPECT_GT(soft, 0);
    EXPECT_LT(soft, 255);
    item.AddPos({0, 0, 0});
    EXPECT_EQ(fog->AlphaAt(100 + 50, 200), soft);
    EXPECT_TRUE(item.posList.empty());
    EXPECT_EQ(fog->MaskTexture()->GetPixel(100, 200).a, 0) << "uploaded on the next frame";
    Step();
    EXPECT_EQ(fog->MaskTexture()->GetPixel(100, 200).a, 1);

    // A refresh reveals waiting points of items that are not shown.
    item.posList = {{90, 0, 0}};
    fog->RefreshMask();
    EXPECT_EQ(fog->AlphaAt(160, 200), 255);
    EXPECT_LT(fog->MaskTexture()->GetPixel(160, 200).a, 1);
    Step();
    EXPECT_EQ(fog->MaskTexture()->GetPixel(160, 200).a, 1) << "every later change is uploaded too";
}

TEST_F(FogMask, TheImageIsDrawnThroughTheMaskOnlyWhereItIsClear) {
    Image& image = Add<Image>({40, 50, 120, 80});
    image.SetColor(Colors::Red);
    auto& item = image.GetEntity().AddComponent<UIFogMaskItem>();
    ASSERT_TRUE(StepUntil([&] { return item.material() != nullptr; }));
    fog->InitInfo();
    item.SetShow(true);
    Step(3);
    SaveScreenshot("fog_mask");
    // scale = 120 / 512 + 0.1: the centre (179.4, 119.6) rounds to (179, 120), the box is [0, 358) x [0, 240), and
    // R = 358² / 4 = 32041.
    const std::pair<std::array<int, 2>, int> pixels[] = {{{0, 120}, 0},   {{1, 120}, 255},   {{357, 120}, 255},
                                                         {{179, 0}, 255}, {{179, 239}, 255}, {{179, 240}, 0},
                                                         {{20, 20}, 0},   {{60, 60}, 255}};
    // A pixel is clear when its squared distance is below R and it lies in the box. At (0, 120)
    // the distance 179 gives exactly 32041, so it stays fogged; at (1, 120) it gives 31684. (179,
    // 240) is near enough but outside the box.
    for (const auto& [pixel, alpha] : pixels) {
        EXPECT_EQ(fog->AlphaAt(pixel[0], pixel[1]), alpha) << pixel[0] << "," << pixel[1];
    }
    EXPECT_THAT(PixelAt(40 + 60, 50 + 40), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(40 + 3, 50 + 40), LooksLike(Colors::Red)) << "the middle of the left edge";
    EXPECT_THAT(PixelAt(40 + 3, 50 + 3), LooksLike(Colors::Black)) << "a corner stays under fog";
    EXPECT_THAT(PixelAt(40 + 116, 50 + 76), LooksLike(Colors::Black));
}

TEST_F(FogMask, AnItemDrawsThroughTheMaskFromTheFrameItIsShownIn) {
    const Image& image = Add<Image>({40, 50, 120, 80});
    const auto& item = image.GetEntity().AddComponent<UIFogMaskItem>();
    // No frame is stepped after adding the component, so the material and its mask texture have to
    // be in place already.
    ASSERT_TRUE(item.material());
    EXPECT_EQ(item.material()->GetTexture(PropertyId("_MainTex1")), fog->MaskTexture());
}

TEST_F(FogMask, AnItemGoneBeforeTheMaterialArrivesGetsNothing) {
    UIFogMaskItem& item = Item({20, 20}, {10, 10, 0}, true);
    item.GetEntity().DestroyNow();
    // Waiting for the load itself, and then two more frames, gives a late answer the chance to
    // reach the destroyed item.
    ASSERT_TRUE(StepUntil([] { return ResourceMgr::m_ResMgr()->GetResourceById(4017)->IsDone; }));
    Step(2);
    EXPECT_TRUE(fog->Items().empty());
}

class FogMaskWithoutMaterial : public FogMask {
protected:
    FogMaskWithoutMaterial() : FogMask(Mask::Missing) {}
};

class FogMaskOfAnImage : public FogMask {
protected:
    FogMaskOfAnImage() : FogMask(Mask::Image) {}
};

// The load succeeds with the wrong type of asset: no material is set, nothing is logged and the
// item stays registered.
TEST_F(FogMaskOfAnImage, AMaskResourceThatIsNoMaterialLeavesTheItemAsItWas) {
    UIFogMaskItem& item = Item({20, 20}, {10, 10, 0}, true);
    ASSERT_TRUE(StepUntil([] { return ResourceMgr::m_ResMgr()->GetResourceById(4017)->IsDone; }));
    Step(2);
    EXPECT_FALSE(item.material());
    EXPECT_EQ(fog->Items().size(), 1U);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// With nothing installed under the id, exactly one error is logged, naming the id.
TEST_F(FogMaskWithoutMaterial, AnItemIsLoggedAndDrawsWithoutMask) {
    UIFogMaskItem& item = Item({20, 20}, {10, 10, 0}, true);
    EXPECT_FALSE(item.material());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("找不到Material ID:4017")));
}

} // namespace
} // namespace Nimbus
