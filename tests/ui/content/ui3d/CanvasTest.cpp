/*
 * Tests the canvases that show models, textures and sprites of the 3D world over the UI. A manager
 * makes a canvas with its own camera far from the scene, descriptors are added to it, and the
 * canvas makes an object for a descriptor and hangs it under a screen anchor. Models load over
 * several frames, so those tests wait with AwaitLoaded or StepUntil before they measure, and
 * destroyed objects are checked after a further step. A static count numbers the canvases, and
 * names and positions follow from it. The last fixture shows textures loaded by resource id.
 */
#include "platform/physics/Collider.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/records/ModelTables.h"
#include "tests/support/content/TestContent.h"
#include "tests/ui/content/ui3d/Ui3dFixture.h"
#include "ui/content/ui3d/UI3dComponents.h"
#include "ui/content/ui3d/UI3dObjectCanvas.h"
#include "ui/content/ui3d/UI3dObjects.h"
#include "ui/framework/windows/NBApplication.h"

namespace Nimbus {
namespace {

using namespace testing;
using enum EUIAnchor;
using DataPtr = UI3dObjectCanvas::DataPtr;

// Passes when the distance between the two points is at most the tolerance, and prints the actual
// point on failure.
MATCHER_P2(Near, expected, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(arg, expected) <= tolerance;
}

/// A kind that no constructor of the scripts makes.
class OddData final : public SingleUI3dObjectData {
public:
    OddData() : SingleUI3dObjectData(static_cast<UI3dObjectType>(7), 3, {.anchor = eBottom}) {}
};

class Canvases : public Ui3dTest {
protected:
    Canvases() {
        // The count is static and outlives a test. Without this reset the names and heights
        // expected below would depend on which tests ran before.
        UI3dObjectCanvas::Count = 0;
        // Makes mount 5 the ram, for the tests that set mountId to 5.
        tables.Add(CfgMount{.MountIndex = 5, .ModelId = Sample::Ram, .MountType = 1, .scale = 1});
    }

    static std::shared_ptr<UI3dObjectCameraData> CameraSize(float size) {
        return std::make_shared<UI3dObjectCameraData>(size);
    }

    static std::shared_ptr<SingleModelObjData> Trainer(EUIAnchor anchor = eCenter, Vector3 position = Vector3(0)) {
        return std::make_shared<SingleModelObjData>(Sample::Trainer, anchor, false, position, Vector3(0, 180, 0),
                                                    Vector3(1));
    }

    // Without pixel-perfect sizing, so the given width and height decide how large the texture is
    // drawn.
    std::shared_ptr<SingleTextureObjData> Red(int width, int height, Vector3 position = Vector3(0)) {
        return std::make_shared<SingleTextureObjData>(red, width, height, false, eCenter, false, position, Vector3(0),
                                                      Vector3(1));
    }

    /// A UI root of that size, whose camera is that high.
    void AddUiApplication(Vector2 size, float cameraSize) {
        Entity& root = Entity::Create("UIRoot");
        LayoutRect& rect = root.AddComponent<LayoutRect>();
        // With both anchors in the same corner the size delta is the whole size of the rectangle.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta(size);
        Entity& host = Entity::Create("app");
        // The application must not wake before its root and camera are set, so the host stays
        // inactive until the end.
        host.SetActive(false);
        NBApplication& app = host.AddComponent<NBApplication>();
        app.root = root;
        Camera& uiCamera = Entity::Create("ui camera").AddComponent<Camera>();
        uiCamera.orthographicSize = cameraSize;
        // This camera lends its size to the calculations and draws no layer, so it cannot change
        // the pixels under test.
        uiCamera.cullingMask = 0;
        app.uiCamera = uiCamera;
        host.SetActive(true);
    }

    bool IsUnder(const NBU3dObject& object, const Entity* ancestor) {
        return ancestor && object.GameObject() && object.GameObject()->IsWithin(*ancestor);
    }

    UI3dObjectCanvasMgr& mgr = UI3dObjectCanvasMgr::Instance();
    std::shared_ptr<Texture> red = std::make_shared<Texture>(4, 4, Colors::Red);
};

TEST_F(Canvases, EachCanvasStandsFifteenAboveTheLastWithACameraOnTheModelLayer) {
    auto data = CameraSize(240);
    data->depth = 57;
    const auto first = mgr.NewObjectCanvas(data);
    const auto second = mgr.NewObjectCanvas(CameraSize(320));
    EXPECT_EQ(first->m_mainGo()->Name(), "UI3dObjectCanvas_0");
    EXPECT_EQ(second->m_mainGo()->Name(), "UI3dObjectCanvas_1");
    // The height is 15 times the canvas's number, 0 and 15 here, which keeps the canvases apart in
    // the world.
    EXPECT_EQ(first->m_mainGo()->GetTransform().Position(), Vector3(10000, 0, 0));
    EXPECT_EQ(second->m_mainGo()->GetTransform().Position(), Vector3(10000, 15, 0));
    // Halfway to the camera's far plane at 10000.
    EXPECT_EQ(first->m_objectNode()->GetTransform().LocalPosition(), Vector3(0, 0, 5000));
    const Camera& camera = *first->m_cam();
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.orthographicSize, 240);
    EXPECT_EQ(camera.depth, 57);
    // Bit 12 alone, so the camera draws a single layer; objects of a canvas have to be on it to be
    // seen.
    EXPECT_EQ(camera.cullingMask, 1 << 12);
    EXPECT_EQ(camera.clearMode, ClearMode::DepthOnly);
    EXPECT_EQ(camera.farClipPlane, 10000);
    EXPECT_EQ(UI3dObjectCanvas::Count, 2u);
    // Without a UI camera positions are taken as they are.
    EXPECT_EQ(UI3dObjectCanvas::UICameraToCanvasScale(640), 1);
    // Anchors keep their own size on a scaled node.
    second->SetScale(2);
    second->InitAnchor(eTop);
    EXPECT_EQ(second->m_objectNode()->GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(second->m_anchorObject(eTop)->LocalScale(), Vector3(1));
}

TEST_F(Canvases, AnchorsSitAtTheScreensCornersEdgesAndCentreAtTheNodesDepth) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(320));
    // The checks use the second canvas so that its height of 15 is part of the expected positions:
    // the top is at 15 + 320 = 335 and the bottom at 15 - 320 = -305.
    const auto second = mgr.NewObjectCanvas(CameraSize(320));
    struct Expected {
        EUIAnchor anchor;
        Vector2 at;
    };
    // A square window: the view is 640 wide and high around (10000, 15).
    const Expected cases[] = {{eTop_Left, {9680, 335}},     {eTop, {10000, 335}},     {eTop_Right, {10320, 335}},
                              {eLeft, {9680, 15}},          {eCenter, {10000, 15}},   {eRight, {10320, 15}},
                              {eBottom_Left, {9680, -305}}, {eBottom, {10000, -305}}, {eBottom_Right, {10320, -305}}};
    for (const Expected& expected : cases) {
        second->InitAnchor(expected.anchor);
        const Transform* anchor = second->m_anchorObject(expected.anchor);
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->GetEntity().Name(), AnchorName(expected.anchor));
        EXPECT_THAT(anchor->Position(), Near(Vector3(expected.at, 5000), 1e-2f)) << AnchorName(expected.anchor);
    }
    // The windows anchor is not tied to the view: though it is a child of the object node, it
    // stands at the world's origin.
    canvas->InitAnchor(eWindows);
    const Transform* windows = canvas->m_anchorObject(eWindows);
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->GetEntity().Parent(), canvas->m_objectNode());
    EXPECT_EQ(windows->Position(), Vector3(0));
    // A value past the named ones is named by its number.
    const auto beyond = static_cast<EUIAnchor>(12);
    canvas->InitAnchor(beyond);
    ASSERT_NE(canvas->m_anchorObject(beyond), nullptr);
    EXPECT_EQ(canvas->m_anchorObject(beyond)->GetEntity().Name(), "12");
}

TEST_F(Canvases, ADescriptorIsAddedOnceAndOneOfAnotherKindStaysWithoutAnObject) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(100));
    const auto texture = Red(10, 10);
    const auto shown = canvas->AddSingleObject(texture);
    ASSERT_NE(shown, nullptr);
    // The second add is refused with an error, and the descriptor stays linked to the object made
    // first.
    EXPECT_EQ(canvas->AddSingleObject(texture), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("不允许重复添加对象")));
    EXPECT_EQ(canvas->GetNBU3dObject(texture), shown);

    const auto odd = std::make_shared<OddData>();
    // No object can be made for this kind, yet the descriptor is kept and its anchor is created. A
    // null result therefore does not mean that nothing was stored.
    EXPECT_EQ(canvas->AddSingleObject(odd), nullptr);
    EXPECT_THAT(canvas->m_objectData(), ElementsAre(texture, odd));
    EXPECT_NE(canvas->m_anchorObject(eBottom), nullptr);
    EXPECT_EQ(canvas->AddSingleObject(nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("参数不能为空")));
    // A missing canvas or descriptor gives null without an error here, unlike the canvas's own
    // method just above.
    EXPECT_EQ(mgr.AddUI3dObject(nullptr, texture), nullptr);
    EXPECT_EQ(mgr.AddUI3dObject(canvas, nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Canvases, ATextureShowsOverTheUiAtItsAnchor) {
    // 100 units on each side of a 200-pixel window: a unit is a pixel.
    const auto canvas = mgr.NewObjectCanvas({Red(60, 40, {30, -20, 0})}, CameraSize(100));
    Step(2);
    // The object is looked up through the descriptor that the canvas stored when it was made with
    // a list.
    const auto shown = std::static_pointer_cast<UI3dObjectTexture>(canvas->GetNBU3dObject(canvas->m_objectData()[0]));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "UI3dObjectTexture_" + red->Name());
    EXPECT_EQ(shown->Layer(), ELayer::Layer_ModelRTT);
    // Centred at (130, 80): from x 100 to 160 and y 60 to 100.
    EXPECT_THAT(PixelAt(130, 80), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(102, 62), LooksLike(Colors::Red));
    EXPECT_THAT(PixelAt(97, 80), LooksLike(Colors::Black));
    EXPECT_THAT(PixelAt(130, 103), LooksLike(Colors::Black));
    EXPECT_THAT(PixelAt(163, 80), LooksLike(Colors::Black));
    EXPECT_EQ(CountPixels(Colors::Red), 60 * 40);
}

TEST_F(Canvases, UiPositionsAreScaledByTheCanvasCameraOverTheUiCamera) {
    AddUiApplication({1280, 640}, 320);
    // The canvas view of 640 over the UI camera's 320 gives 2.
    EXPECT_EQ(UI3dObjectCanvas::UICameraToCanvasScale(640), 2);
    const auto canvas = mgr.NewObjectCanvas(CameraSize(640));
    // The flag after the anchor marks the position as one in UI units, so (10, 20) becomes (20,
    // 40). The scale of the descriptor is not multiplied.
    const auto data = std::make_shared<SingleTextureObjData>(red, 4, 4, false, eLeft, true, Vector3(10, 20, 0),
                                                             Vector3(0), Vector3(3, 3, 1));
    const auto shown = canvas->AddSingleObject(data);
    EXPECT_EQ(shown->LocalPosition(), Vector3(20, 40, 0));
    EXPECT_EQ(shown->Scale(), Vector3(3, 3, 1));
    EXPECT_EQ(shown->Parent(), canvas->m_anchorObject(eLeft));
}

TEST_F(Canvases, AModelZoomsTheCameraToItsCapsuleAndEndsPlacedAtItsAnchor) {
    auto camera = CameraSize(320);
    // Asks the canvas to fit its camera to the model, which needs the model's capsule and so can
    // be checked only after loading.
    camera->isAdaptModel = true;
    const auto canvas = mgr.NewObjectCanvas(camera);
    const auto trainer = Trainer(eTop_Left, {3, -4, 0});
    trainer->SetStartAnim(EAnimName::Run);
    // Counts the calls, as the descriptor's end callback must come once even though placing the
    // model and zooming both follow the load.
    int ended = 0;
    trainer->localEnd = [&ended] { ++ended; };
    const auto model = std::static_pointer_cast<NBU3dModel>(canvas->AddSingleObject(trainer));
    ASSERT_TRUE(AwaitLoaded(model));
    // The trainer's capsule is 1.7 high: 320 × 1.7 / 0.7.
    EXPECT_FLOAT_EQ(canvas->m_cam()->orthographicSize, 320 * (1.7f / 0.7f));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(model->Name(), "NBU3dModel_210000");
    EXPECT_EQ(model->Parent(), canvas->m_anchorObject(eTop_Left));
    EXPECT_EQ(model->LocalPosition(), Vector3(3, -4, 0));
    EXPECT_EQ(model->Layer(), ELayer::Layer_ModelRTT);
    EXPECT_EQ(model->CurAnimName, EAnimName::Run);
    EXPECT_EQ(model->CurAnimSpeed, 1);
    const float half = 320 * (1.7f / 0.7f);
    // The anchor was made for a view of 320 and has to follow the zoom to about 777: the corner
    // moves to about (9223, 777).
    EXPECT_THAT(canvas->m_anchorObject(eTop_Left)->Position(), Near(Vector3(10000 - half, half, 5000), 0.05f));
}

TEST_F(Canvases, ZoomingToAModelMovesTheAnchorsAndTheModelWithThem) {
    AddUiApplication({1280, 640}, 320);
    auto camera = CameraSize(320);
    camera->isAdaptModel = true;
    const auto canvas = mgr.NewObjectCanvas(camera);
    const auto data = std::make_shared<SingleTextureObjData>(red, 4, 4, false, eRight, true, Vector3(10, 20, 0),
                                                             Vector3(0), Vector3(1));
    const auto shown = canvas->AddSingleObject(data);
    // Taken off its anchor on purpose, to show that the zoom hangs the object there again.
    shown->SetParent(nullptr);
    // A height of 1.4 gives 320 × 1.4 / 0.7 = 640. The UI factor grows from 1 to 2, so the
    // position has to be worked out again from the descriptor.
    canvas->AdaptCameraSize(1.4f, shown.get(), data);
    EXPECT_EQ(canvas->m_cam()->orthographicSize, 640);
    EXPECT_EQ(shown->Parent(), canvas->m_anchorObject(eRight));
    // Twice the UI camera's size now.
    EXPECT_EQ(shown->LocalPosition(), Vector3(20, 40, 0));
    EXPECT_THAT(canvas->m_anchorObject(eRight)->Position(), Near(Vector3(10640, 0, 5000), 0.01f));
}

TEST_F(Canvases, AMountedModelSeatsItsRiderAndBothGoWithTheDescriptor) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(3));
    const auto rider = Trainer();
    rider->mountId = 5;
    // For a descriptor with a mount the returned object is the mount; the rider is a second model
    // that has to be searched for by name.
    const auto mount = std::static_pointer_cast<NBU3dModel>(canvas->AddSingleObject(rider));
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->Name(), "NBU3dModel_230001");
    ASSERT_TRUE(AwaitLoaded(mount));
    const Entity* seated = nullptr;
    // Rider and mount load on their own, so this steps until the rider is found somewhere below
    // the mount.
    ASSERT_TRUE(StepUntil([&] {
        for (const Transform* transform : Entity::FindAll<Transform>()) {
            const Entity& entity = transform->GetEntity();
            if (entity.Name() == "NBU3dModel_210000" && entity.IsWithin(*mount->GameObject())) {
                seated = &entity;
            }
        }
        return seated != nullptr;
    }));
    Step(2);
    // Still on the mount, whichever loaded last.
    EXPECT_TRUE(seated->IsWithin(*mount->GameObject()));

    // The descriptor is the handle for both models: removing it ends the mount and the rider, and
    // one step later neither is left.
    canvas->RemoveSingleObject(rider);
    Step();
    EXPECT_FALSE(mount->IsExist());
    EXPECT_THAT(canvas->m_objectData(), IsEmpty());
    EXPECT_EQ(Entity::Find("NBU3dModel_210000"), nullptr);
}

TEST_F(Canvases, AScaledRiderSitsOnItsMountAtItsOwnSize) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(3));
    const auto rider = std::make_shared<SingleModelObjData>(Sample::Trainer, eCenter, false, Vector3(0),
                                                            Vector3(0, 180, 0), Vector3(1.6f));
    rider->mountId = 5;
    const auto mount = std::static_pointer_cast<NBU3dModel>(canvas->AddSingleObject(rider));
    ASSERT_TRUE(AwaitLoaded(mount));
    Entity* seated = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        seated = Entity::Find("NBU3dModel_210000");
        return seated && seated->IsWithin(*mount->GameObject());
    }));
    Step(2);
    // The descriptor's scale sizes the mount; the rider, placed at that scale by its own load, is set back to 1 on it.
    // Setting it back also undoes the 1 / 1.6 that the first scaling gave the camera-bind point to keep its size.
    EXPECT_EQ(mount->Scale(), Vector3(1.6f));
    EXPECT_EQ(seated->GetTransform().LocalScale(), Vector3(1));
    const Entity* cameraBind = seated->FindChild("CameraBind");
    ASSERT_NE(cameraBind, nullptr);
    EXPECT_THAT(cameraBind->GetTransform().LocalScale(), Near(Vector3(1), 1e-5f));
}

TEST_F(Canvases, ARiderRemovedBeforeItsMountLoadsGoesToo) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(3));
    const auto rider = Trainer();
    rider->mountId = 5;
    const auto mount = canvas->AddSingleObject(rider);
    // Removed with no frame in between, so the rider is not seated yet and cannot go merely as a
    // child of the mount.
    canvas->RemoveSingleObject(rider);
    Step();
    EXPECT_FALSE(mount->IsExist());
    EXPECT_EQ(Entity::Find("NBU3dModel_210000"), nullptr);
}

TEST_F(Canvases, AMountWithoutARiderIsShownAlone) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(3));
    // Without a rider the mount takes exactly the three scales given here, and the null rider is
    // no error.
    const auto mount = canvas->ShowMonut(Sample::Ram, Vector3(1.25f, 1.5f, 0.75f), 0, 1.2f, nullptr);
    ASSERT_TRUE(AwaitLoaded(mount));
    EXPECT_TRUE(mount->IsExist());
    EXPECT_EQ(mount->Scale(), Vector3(1.25f, 1.5f, 0.75f));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Canvases, RemovingAKindCollectsItsDescriptorsFirst) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(100));
    const auto a = Red(4, 4);
    const auto b = Red(4, 4);
    const auto odd = std::make_shared<OddData>();
    const auto c = Red(4, 4);
    // The odd descriptor stands between textures, and two textures are neighbours. A removal that
    // changed the list while walking it could skip one of them.
    for (const DataPtr& data : std::initializer_list<DataPtr>{a, b, odd, c}) {
        canvas->AddSingleObject(data);
    }
    // The test keeps its own pointer, so it can still ask the object whether it exists after the
    // canvas has let go of it.
    const auto bObject = canvas->GetNBU3dObject(b);
    a->objName = "a";
    // Two descriptors share a name; the search returns the one that was added first.
    c->objName = "a";
    EXPECT_EQ(canvas->GetSingleObjectData("a"), a);
    canvas->ActiveAllObject(false, UI3dObjectType::kTexture);
    EXPECT_FALSE(bObject->Visible());

    canvas->RemoveTypeObject(UI3dObjectType::kTexture);
    EXPECT_THAT(canvas->m_objectData(), ElementsAre(odd));
    // Empty although one descriptor is left, because the odd one has no object.
    EXPECT_THAT(canvas->m_objects(), IsEmpty());
    Step();
    EXPECT_FALSE(bObject->IsExist());
    EXPECT_EQ(canvas->GetSingleObjectData("a"), nullptr);
}

TEST_F(Canvases, DestroyingACanvasEndsItsRig) {
    const auto canvas = mgr.NewObjectCanvas({Red(4, 4)}, CameraSize(100));
    const auto shown = canvas->m_objects().front().second;
    canvas->Destroy();
    Step();
    EXPECT_FALSE(canvas->m_mainGo());
    EXPECT_FALSE(shown->IsExist());
    // Its descriptors and objects are removed first, not only destroyed with the rig.
    EXPECT_THAT(canvas->m_objects(), IsEmpty());
    EXPECT_THAT(canvas->m_objectData(), IsEmpty());
    EXPECT_EQ(canvas->m_anchorObject(eCenter), nullptr);
    // After Destroy the canvas object still exists, and its methods must do nothing but report the
    // call. The three errors come in the order of the calls.
    canvas->SetCamera(CameraSize(1));
    canvas->InitAnchor(eTop);
    EXPECT_EQ(canvas->AddSingleObject(Red(4, 4)), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SetCamera object已销毁"), HasSubstr("InitAnchor object已销毁"),
                                          HasSubstr("AddSingleObject object已销毁")));
    // The argument is checked before the state: on a destroyed canvas a null camera is still
    // reported as a missing argument.
    canvas->SetCamera(nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SetCamera 参数不能为空")));
}

TEST_F(Canvases, DestroyingACanvasStopsItsMoveBeforeTheMoveCanEnd) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(100));
    int ended = 0;
    int stopped = 0;
    Tweens::Move(canvas->m_mainGo()->GetTransform(), Vector3(10000, 40, 0), 0.3f)
        ->OnComplete([&ended] { ++ended; })
        .OnKill([&stopped] { ++stopped; });
    // 8 × 0.033 = 0.264 of the 0.3 seconds, so the move is close to its end but not over.
    Step(8, 0.033f);
    canvas->Destroy();
    EXPECT_EQ(stopped, 1) << "stopped by the destroy itself";
    // The rig goes at the end of the next frame, in which the move would have reached its end.
    Step(1, 0.1f);
    Step(2, 0.033f);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(Canvases, MissingTexturesAndSpritesMakeNothing) {
    const auto canvas = mgr.NewObjectCanvas(CameraSize(100));
    const auto none = std::make_shared<SingleTextureObjData>(nullptr, 4, 4, false, eCenter, false, Vector3(0),
                                                             Vector3(0), Vector3(1));
    EXPECT_EQ(canvas->AddSingleObject(none), nullptr);
    // The unsigned number selects the constructor that takes a resource id; no resource has this
    // one.
    const auto unknown = std::make_shared<SingleTextureObjData>(987654u, 4, 4, false, eCenter, false, Vector3(0),
                                                                Vector3(0), Vector3(1));
    EXPECT_EQ(canvas->AddSingleObject(unknown), nullptr);
    const auto noWidget =
        std::make_shared<SingleSpriteObjData>(nullptr, 4, 4, false, eCenter, false, Vector3(0), Vector3(0), Vector3(1));
    EXPECT_EQ(canvas->AddSingleObject(noWidget), nullptr);
    // Images with no sprite, or with a sprite of no texture, make nothing either.
    Image& blank = Entity::Create("Blank").AddComponent<Image>();
    Image& hollow = Entity::Create("Hollow").AddComponent<Image>();
    hollow.SetSprite(std::make_shared<Sprite>());
    // Both images exist but offer no texture. They give null without an error, which is why five
    // attempts leave three messages.
    for (Image* image : {&blank, &hollow}) {
        const auto data = std::make_shared<SingleSpriteObjData>(image, 4, 4, false, eCenter, false, Vector3(0),
                                                                Vector3(0), Vector3(1));
        EXPECT_EQ(canvas->AddSingleObject(data), nullptr) << image->GetEntity().Name();
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("UI3dObjectTexture 引用空对象"), HasSubstr("没有资源 ResourceTexture:987654"),
                            HasSubstr("UI3dObjectSprite 引用空对象")));
}

TEST_F(Canvases, ASpriteIsCopiedFromAnImageAtItsOwnSize) {
    Image& source = Entity::Create("Badge").AddComponent<Image>();
    // The sprite is 6 by 10, unlike the 7 by 9 of the descriptor, so the drawn size tells which of
    // the two was used.
    source.SetSprite(Sprite::FromTexture(std::make_shared<Texture>(6, 10, Colors::Red)));
    const auto canvas = mgr.NewObjectCanvas(CameraSize(100));
    const auto data =
        std::make_shared<SingleSpriteObjData>(&source, 7, 9, true, eCenter, false, Vector3(0), Vector3(0), Vector3(1));
    const auto shown = std::static_pointer_cast<UI3dObjectSprite>(canvas->AddSingleObject(data));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), "UI3dObjectSprite_Badge");
    EXPECT_EQ(shown->Sprite()->GetSprite(), source.GetSprite());
    // The given size is kept in the object even though pixel-perfect sizing draws the sprite at
    // its own.
    EXPECT_EQ(shown->m_width, 7);
    EXPECT_EQ(shown->m_height, 9);
    EXPECT_TRUE(shown->m_isMakePixelPerfect);
    Step(2);
    // A unit is a pixel.
    EXPECT_EQ(CountPixels(Colors::Red), 6 * 10);
}

TEST_F(Canvases, SingleUvOffsetsItsRenderersOwnTextureEveryFrame) {
    MeshRenderer& textured = AddShape(QuadMesh(), ColoredMaterial(Colors::White));
    textured.SharedMaterial()->SetTexture(Properties::MainTexture, red);
    // Kept for comparison: the offset must go to the renderer's own material, or other renderers
    // with this shared one would move too.
    const std::shared_ptr<Material> shared = textured.SharedMaterial();
    auto& uv = textured.GetEntity().AddComponent<SingleUV>();
    MeshRenderer& plain = AddShape(QuadMesh(), ColoredMaterial(Colors::White));
    // This renderer has no main texture to offset, so its component turns itself off.
    auto& idle = plain.GetEntity().AddComponent<SingleUV>();
    Step();
    uv.mainTextureOffset = {0.25f, 0.625f};
    Step();
    EXPECT_EQ(textured.OwnMaterial()->TextureOffset(), Vector2(0.25f, 0.625f));
    EXPECT_EQ(shared->TextureOffset(), Vector2(0));
    // A second change proves that the offset is applied again in later frames and not just once at
    // the start.
    uv.mainTextureOffset = {0.5f, 0};
    Step();
    EXPECT_EQ(textured.OwnMaterial()->TextureOffset(), Vector2(0.5f, 0));
    EXPECT_FALSE(idle.Enabled());
    EXPECT_TRUE(uv.Enabled());
}

// A way of following the UI root, the size of that root and the factors expected for x and y.
struct AdjustCase {
    FollowType follow;
    Vector2 root;
    Vector2 factors;
};

class AutoAdjust : public Canvases, public WithParamInterface<AdjustCase> {};

TEST_P(AutoAdjust, ScalesItsEntityToTheUiRootOnce) {
    AddUiApplication(GetParam().root, 320);
    Entity& entity = Entity::Create("adjusted");
    entity.GetTransform().SetLocalScale({1.5f, 0.5f, 3});
    auto& adjust = entity.AddComponent<UI3DAutoAjust>();
    adjust.follow = GetParam().follow;
    // Two frames show that the scaling happens once: a factor of 2 applied in both would give 4.
    Step(2);
    // The factors multiply the scale the entity already had, and z keeps its 3.
    EXPECT_THAT(entity.GetTransform().LocalScale(),
                Near(Vector3(1.5f * GetParam().factors.x, 0.5f * GetParam().factors.y, 3), 1e-5f));
    EXPECT_EQ(adjust.OriSize, GetParam().root);
}

// The factors compare the root with 1280 × 640. For 2560 × 960 the ratios are 2 and 1.5: Adapt
// uses the larger for both axes, and All divides both by 1.5. For 640 × 480 the ratios are below 1
// and Adapt stays at 1. The last case, a value cast from 2, takes each ratio as it is: 1.5 and
// 1.25.
INSTANTIATE_TEST_SUITE_P(Follows, AutoAdjust,
                         Values(AdjustCase{FollowType::Adapt, {1280, 640}, {1, 1}},
                                AdjustCase{FollowType::Adapt, {2560, 960}, {2, 2}},
                                AdjustCase{FollowType::Adapt, {640, 480}, {1, 1}},
                                AdjustCase{FollowType::All, {2560, 960}, {2 / 1.5f, 1}},
                                AdjustCase{static_cast<FollowType>(2), {1920, 800}, {1.5f, 1.25f}}));

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

/// A texture among the general resources, and nothing else.
class ResourceTextures : public WidgetTest {
protected:
    ResourceTextures() {
        // The number before the underscore is the resource id used below. The second asset is a
        // template, there to be asked for as a texture.
        InstallAssets({{"prefab/77_red.png", SolidPng(6, 4, Colors::Red)},
                       {"prefab/78_plan.json", R"({"type": "Template", "name": "Plan"})"}});
        StartSceneEngine();
        // The fixture's camera draws before the canvas camera and leaves out the model layer, so
        // what is counted in the window comes from the canvas.
        camera.depth = -1;
        camera.cullingMask = ~(1 << ELayer::Layer_ModelRTT);
    }

    // Returns before the resource has loaded, so a caller must wait for Texture() before it looks
    // at pixels.
    std::shared_ptr<UI3dObjectTexture> Show(std::uint32_t id, bool perfect) {
        const auto data = std::make_shared<SingleTextureObjData>(id, 30, 20, perfect, EUIAnchor::eCenter, false,
                                                                 Vector3(0), Vector3(0), Vector3(1));
        return std::static_pointer_cast<UI3dObjectTexture>(canvas->AddSingleObject(data));
    }

    std::shared_ptr<UI3dObjectCanvas> canvas =
        UI3dObjectCanvasMgr::Instance().NewObjectCanvas(std::make_shared<UI3dObjectCameraData>(100));
};

TEST_F(ResourceTextures, ATextureResourceIsShownAtTheGivenOrItsOwnSize) {
    const auto sized = Show(77, false);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(sized->Name(), "UI3dObjectTexture_77");
    EXPECT_EQ(sized->ID(), 77u);
    ASSERT_TRUE(StepUntil([&] { return sized->Texture() != nullptr; }));
    Step(2);
    EXPECT_EQ(CountPixels(Colors::Red), 30 * 20);

    // Gone before the second one is shown, or its 600 red pixels would be counted as well.
    sized->Destroy();
    const auto native = Show(77, true);
    ASSERT_TRUE(StepUntil([&] { return native->Texture() != nullptr; }));
    Step(2);
    // The given 30 by 20 is ignored in favour of the picture's own size, 24 pixels in all.
    EXPECT_EQ(CountPixels(Colors::Red), 6 * 4);
}

TEST_F(ResourceTextures, AResourceThatIsNoTextureShowsNothing) {
    const auto plan = Show(78, false);
    // The object is made before the load has shown what the resource is, so it exists even here
    // and simply stays without a texture.
    ASSERT_NE(plan, nullptr);
    const ResourcePtr resource = ResourceMgr::m_ResMgr()->GetResourceById(78);
    // Waits on the resource itself, as waiting for a texture would not end.
    ASSERT_TRUE(StepUntil([&] { return resource->IsDone; }));
    Step();
    EXPECT_EQ(plan->Texture(), nullptr);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("ResourceTexture 资源加载失败 id:78")));
}

} // namespace
} // namespace Nimbus
