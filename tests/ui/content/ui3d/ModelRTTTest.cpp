/*
 * Drives off-screen model views from creation to teardown through one manager, and checks both the
 * object graph and the drawn pixels. A unit gets its camera entity and, if it renders to one, its
 * texture when it is built; once the model is loaded, placement puts it under that entity and
 * binds the texture to the raw image. The tests therefore await the load, and often step a frame,
 * before they read results. Building and placing both take numbers from one counter, on which the
 * expected names and x positions depend.
 */
#include "platform/animation/Animation.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "tables/records/CharacterTables.h"
#include "tables/records/ModelTables.h"
#include "tests/ui/content/ui3d/Ui3dFixture.h"
#include "ui/content/tweens/AutoAdjustCamSize.h"
#include "ui/content/ui3d/ModelRTTMgr.h"

namespace Nimbus {
namespace {

using namespace testing;

// With a camera size of 1 the view is 2 units high, so one unit covers 64 rows of this texture.
constexpr int Side = 128;

/// The trainer's capsule is 1.7 high with a radius of 0.35: fitted to 0.7 it stands 1.4 high, feet at its origin.
const ModelRTTMgr::Placement Facing{.cameraSize = 1, .pos = {0, -0.7f, 3}, .rotate = {0, 180, 0}};

class ModelRTT : public Ui3dTest {
protected:
    ModelRTTMgr& mgr = ModelRTTMgr::mgr();
};

TEST_F(ModelRTT, DrawsTheTrainerWholeAndCentredOnAClearTextureThatTheImageShows) {
    RawImage& image = AddImage();
    const auto unit = mgr.AddModelRTT(Sample::Trainer, &image, Side, Facing);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    // On the model layer, but in front of the camera: what the texture must not show.
    MeshRenderer& stray = AddShape(CubeMesh(), ColoredMaterial(Colors::Red), {10.8f, 0.8f, 3}, Vector3(0.3f));
    // Frames have to pass after the load so that the texture holds a drawn picture when its pixels
    // are read below.
    Step(2);

    // The 0 in both names holds only if the unit counter stands at zero when the test begins.
    EXPECT_EQ(unit->RTTGo()->Name(), "ModelRTTGo0");
    EXPECT_EQ(unit->Texture()->Name(), "RTTTexture0");
    EXPECT_TRUE(unit->RTTGo()->IsActive());
    // Built as number 0, then placed as number 1.
    EXPECT_EQ(unit->RTTGo()->GetTransform().LocalPosition(), Vector3(10, 0, 0));
    // The camera draws the single layer 12. The stray cube is on layer 0, as checked below, so it
    // is left out although it stands inside the view.
    EXPECT_EQ(unit->GetCamera()->cullingMask, 1 << 12);
    EXPECT_EQ(image.MainTexture(), unit->Texture());
    EXPECT_EQ(unit->ObjectModel()->Layer(), ELayer::Layer_ModelRTT);
    EXPECT_EQ(stray.GetEntity().Layer(), 0);

    const OpaqueArea area = FindOpaque(*unit->Texture());
    // Feet at y -0.7 of a view from -1 to 1, row 19.2; the top of the capsule at 0.7, row 108.8.
    EXPECT_NEAR(area.bottom, 19.2f, 2);
    // The cube would show up here: it sits 0.8 above the camera's axis and is 0.3 wide, so its top
    // edge at 0.95 would be row 124.8, well past the tolerance.
    EXPECT_NEAR(area.top, 108.8f, 2.5f);
    EXPECT_NEAR(area.CentreX(), 63.5f, 5);
    EXPECT_GT(area.left, 8);
    EXPECT_LT(area.right, Side - 8);
    SaveScreenshot("model-rtt");
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

class Units : public ModelRTT {
protected:
    /// A raw image that no canvas draws, for what only binds.
    RawImage& image = Entity::Create("image").AddComponent<RawImage>();
    std::shared_ptr<RenderTexture> earlier = RenderTexture::Create({});

    Units() {
        // The rows cover the branches of the lookups: mount 5 has a known type, mount 6 the
        // unknown type 9, and mount 7 no model. NPC 99 and mount 8 are left out on purpose by the
        // tests that need a missing row.
        tables.Add(CfgNpcBase{.id = 41, .modelId = Sample::Trainer},
                   CfgMount{.MountIndex = 5, .ModelId = Sample::Ram, .MountType = 1, .scale = 1.3f},
                   CfgMount{.MountIndex = 6, .ModelId = Sample::Ram, .MountType = 9, .scale = 1.6f},
                   CfgMount{.MountIndex = 7, .ModelId = 0, .MountType = 1, .scale = 1});
        // A texture set beforehand lets the tests tell an image that was never bound, which still
        // shows this one, from an image that was bound and then cleared, which shows null.
        image.SetTexture(earlier);
    }

    // Answers false for a null ancestor and for a model without a game object, so it can be asked
    // about a unit or model that is not ready.
    bool IsUnder(const NBU3dObject& object, const Entity* ancestor) {
        return ancestor && object.GameObject() && object.GameObject()->IsWithin(*ancestor);
    }
};

TEST_F(Units, AHeadCentredModelHasItsHeadLevelWithTheCamera) {
    const auto unit = mgr.AddSingleModel(Sample::Trainer, &image);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    Step();

    const NBU3dModel& model = *unit->ObjectModel();
    EXPECT_EQ(model.Name(), "ModelRTT_NPC");
    EXPECT_EQ(model.CurAnimName, EAnimName::Idle);
    EXPECT_EQ(model.CurAnimSpeed, 1);
    const Transform& cameraObject = unit->RTTGo()->GetTransform();
    // The head is measured in the camera entity's own space, where y 0 is the middle of the view,
    // so the unit's offset in the world plays no part.
    const Vector3 head = cameraObject.PointToLocal(model.GetSkeleton(ESkeleton::eHeadCenter)->Position());
    // Read before the idle pose moves the head a little.
    EXPECT_NEAR(head.y, 0, 0.02f);
    EXPECT_NEAR(model.LocalPosition().z, 1, 1e-4f);
    // Read early: this unit also carries the camera fit, which moves the size away from 0.8 within
    // the following frames.
    EXPECT_EQ(unit->GetCamera()->orthographicSize, 0.8f);
    EXPECT_EQ(unit->GetCamera()->nearClipPlane, 0.01f);
    EXPECT_EQ(image.MainTexture(), unit->Texture());
    EXPECT_EQ(mgr.SingleModelRtt(), unit);
    // The single unit is held in its own slot and not in the list, which is why the list stays
    // empty.
    EXPECT_THAT(mgr.RTTList(), IsEmpty());
    // The head fills the middle of the view.
    const OpaqueArea area = FindOpaque(*unit->Texture());
    EXPECT_LT(area.bottom, 256);
    EXPECT_GT(area.top, 256);
}

TEST_F(Units, TheNextCurrentUnitTearsDownTheLastOneEvenWithoutAModel) {
    // No row has id 99, so the unit is built and remembers the id but never gets a model. Without
    // a model there is no placement, and the image keeps its earlier texture.
    const auto missing = mgr.AddNpcRTT(99, &image);
    Step();
    EXPECT_EQ(missing->mNPCID, 99u);
    EXPECT_EQ(missing->ObjectModel(), nullptr);
    EXPECT_EQ(image.MainTexture(), earlier);

    const auto first = mgr.AddNpcRTT(41, &image);
    ASSERT_TRUE(AwaitLoaded(first->ObjectModel()));
    // A unit that never had a model is replaced like any other when the next current one is made.
    EXPECT_FALSE(missing->RTTGo());
    // This extra reference keeps the model object alive after the unit lets go of it, so that
    // IsExist can still be asked at the end.
    const std::shared_ptr<NBU3dModel> firstModel = first->ObjectModel();
    EXPECT_EQ(firstModel->Name(), "ModelRTT_NPC");
    EXPECT_EQ(first->GetCamera()->orthographicSize, 0.8f);
    Entity* firstCamera = first->RTTGo();
    ASSERT_NE(firstCamera, nullptr);

    RawImage& other = Entity::Create("other").AddComponent<RawImage>();
    const auto second = mgr.AddSingleModel(Sample::Trainer, &other);
    // The old image is unbound and the old unit drops its model and texture within the call
    // itself. The entity and the model are checked only after a further step.
    EXPECT_EQ(image.MainTexture(), nullptr);
    EXPECT_EQ(first->ObjectModel(), nullptr);
    EXPECT_EQ(first->Texture(), nullptr);
    ASSERT_TRUE(AwaitLoaded(second->ObjectModel()));
    Step();
    EXPECT_FALSE(first->RTTGo());
    EXPECT_FALSE(firstModel->IsExist());
    EXPECT_EQ(other.MainTexture(), second->Texture());
    // Built as 0, 1 and 3: the placement of the first took 2, and this one's takes 4.
    EXPECT_EQ(second->RTTGo()->Name(), "ModelRTTGo3");
    EXPECT_EQ(second->Texture()->Name(), "RTTTexture3");
    // The x position is ten times the number taken at placement: 4 * 10 = 40. The unit without a
    // model was never placed and so used up only one number.
    EXPECT_EQ(second->RTTGo()->GetTransform().LocalPosition(), Vector3(40, 0, 0));
}

TEST_F(Units, AHeadCentredModelNeedsNoCapsuleAndTheWholeBodyStandsFurtherOff) {
    // The hat has no capsule. Centring on the head does not ask for one, so the unit stays active,
    // unlike the capsule placement in the next test.
    const auto hat = mgr.AddSingleModel(Sample::Hat, &image);
    ASSERT_TRUE(AwaitLoaded(hat->ObjectModel()));
    EXPECT_TRUE(hat->RTTGo()->IsActiveSelf());

    const auto whole = mgr.AddSingleModelWhole(Sample::Trainer, &image);
    ASSERT_TRUE(AwaitLoaded(whole->ObjectModel()));
    EXPECT_TRUE(whole->bIsWhole);
    EXPECT_EQ(whole->GetCamera()->orthographicSize, 0.8f);
    EXPECT_TRUE(whole->bUseRTT);
    EXPECT_EQ(whole->Texture()->Width(), 512);
    EXPECT_EQ(whole->TexturePos, Vector3(0, -20.8f, 5));
    // The whole body is placed at z 5, where the head-centred view uses z 1.
    EXPECT_NEAR(whole->ObjectModel()->LocalPosition().z, 5, 1e-4f);
    // The whole-body unit joins the list and leaves the single slot alone, so the hat's unit is
    // still the current one.
    EXPECT_EQ(mgr.RTTList().back(), whole);
    EXPECT_EQ(mgr.SingleModelRtt(), hat);
}

TEST_F(Units, AModelWithoutACapsuleIsNotPlaced) {
    // The three loose numbers are kept as the texture position, even though this model is never
    // put there.
    const auto unit = mgr.AddModelRTT(Sample::Hat, &image, 1.5f, -0.3f, 2);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    Step();
    // Without a capsule the placement stops: the unit's entity is inactive, the model stays
    // outside it and the image is not rebound. The texture and camera exist all the same, and the
    // unit remains in the list.
    EXPECT_FALSE(unit->RTTGo()->IsActiveSelf());
    EXPECT_FALSE(IsUnder(*unit->ObjectModel(), unit->RTTGo()));
    EXPECT_EQ(image.MainTexture(), earlier);
    EXPECT_EQ(unit->TexturePos, Vector3(1.5f, -0.3f, 2));
    EXPECT_EQ(unit->Texture()->Width(), 512);
    EXPECT_EQ(unit->GetCamera()->clearMode, ClearMode::Color);
    EXPECT_EQ(mgr.RTTList().back(), unit);
}

TEST_F(Units, AFullPlacementLiftsAndFitsTheCapsuleAndPlaysItsAnimationThenIdle) {
    const ModelRTTMgr::Placement placement{.defaultAnim = EAnimName::Run,
                                           .cameraSize = 1.25f,
                                           .pos = {0.2f, -0.6f, 4},
                                           .rotate = {0, 150, 0},
                                           .scale = {1, 1, 1}};
    // The last argument is the base for the capsule fit, here 1.2 in place of the default 0.7.
    const auto unit = mgr.AddModelRTTNewByBase(Sample::Trainer, &image, true, 64, placement, 1.2f);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    Step();

    const NBU3dModel& model = *unit->ObjectModel();
    EXPECT_EQ(unit->GetCamera()->orthographicSize, 1.25f);
    EXPECT_LT(glm::distance(model.LocalPosition(), Vector3(0.2f, -0.6f, 4)), 1e-5f);
    EXPECT_NEAR(model.Direction().y, 150, 1e-3f);
    // Half-height 0.85 above 0.35 and above 1.2? No: 0.85 < 1.2, so 1.2 / max(0.85, 0.6).
    const Transform& capsule = model.RealModel()->GetTransform();
    EXPECT_NEAR(capsule.LocalScale().x, 1.2f / 0.85f, 1e-5f);
    // Half-height minus centre height is 0 for this capsule, because its centre is 0.85 up and its
    // feet are already at the origin.
    EXPECT_NEAR(capsule.LocalPosition().y, 0, 1e-5f);
    const Animation& animation = *model.RealModel()->GetComponent<Animation>();
    // The current name alone would not show that Run is playing, because it already names the
    // queued Idle, so the animation component is asked.
    EXPECT_TRUE(animation.IsPlaying("Run"));
    EXPECT_EQ(animation.FindState("Run")->speed, 1);
    // Idle is queued to follow.
    EXPECT_EQ(model.CurAnimName, EAnimName::Idle);
    EXPECT_EQ(mgr.RTTList().back(), unit);
}

TEST_F(Units, TheCameraIsFittedToHeadCentredModelsAndToFullPlacementsThatAskForIt) {
    // A copy of the plain placement that differs only in asking for the camera fit, so cases 2 and
    // 3 below differ by this flag alone.
    ModelRTTMgr::Placement fitted = Facing;
    fitted.useCameraCom = true;
    struct Case {
        std::shared_ptr<SingleModelRTT> unit;
        bool fits;
        bool isWhole;
        bool isCareZ;
    };
    // All five units have to live side by side. Only the first takes the single slot, and the
    // others go into the list, so none tears down another.
    const Case cases[] = {
        {mgr.AddSingleModel(Sample::Trainer, &image), true, false, false},
        {mgr.AddSingleModelWhole(Sample::Trainer, &image), true, true, false},
        {mgr.AddModelRTTNew(Sample::Trainer, &image, true, 64, fitted), true, true, true},
        {mgr.AddModelRTTNew(Sample::Trainer, &image, true, 64, Facing), false, false, false},
        {mgr.AddModelRTT(Sample::Trainer, &image, 0, -20.8f, 1), false, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(AwaitLoaded(c.unit->ObjectModel()));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit->RTTGo()->Name());
        const auto* fit = c.unit->RTTGo()->GetComponent<AutoAdjustCamSize>();
        // The component must be present exactly when a fit is expected; the cases without one have
        // nothing further to compare.
        ASSERT_EQ(fit != nullptr, c.fits);
        if (!fit) {
            continue;
        }
        EXPECT_EQ(fit->m_camera.Get(), c.unit->GetCamera());
        EXPECT_EQ(fit->m_Xmodel, c.unit->ObjectModel());
        EXPECT_EQ(fit->m_bIsWhole, c.isWhole);
        EXPECT_EQ(fit->m_bIsCareZ, c.isCareZ);
    }
    // The fit measures on the frames after the first, and then holds the size.
    Step(20);
    // The fitted cameras have left their starting sizes of 0.8 and 1, while the last check shows
    // that the same placement without the flag still has exactly 1.
    EXPECT_NE(cases[0].unit->GetCamera()->orthographicSize, 0.8f);
    EXPECT_NE(cases[2].unit->GetCamera()->orthographicSize, 1.0f);
    EXPECT_EQ(cases[3].unit->GetCamera()->orthographicSize, 1.0f);
}

TEST_F(Units, WithoutAdaptiveScalingTheModelKeepsItsSize) {
    const auto unit = mgr.AddModelRTTNew(Sample::Trainer, &image, false, 64, Facing);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    // With adaptive scaling on and a base of 0.7 the factor would be 0.7 / 0.85, about 0.82. Off,
    // the scale stays 1 and the model is still placed.
    EXPECT_EQ(unit->ObjectModel()->RealModel()->GetTransform().LocalScale(), Vector3(1));
    EXPECT_TRUE(unit->RTTGo()->IsActiveSelf());
}

TEST_F(Units, ACameraThatDrawsToTheScreenWaitsToBeEnabledAndKeepsWhatIsThere) {
    RawImage& shown = AddImage();
    AddBox({150, 150, 50, 50}, Colors::Red);
    const auto unit = mgr.AddModelNoRTT(Sample::Trainer, &shown, 64, Facing);
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    Step();
    Camera& camera = *unit->GetCamera();
    // The camera stays disabled after the load and placement, and nothing is bound to the image,
    // because this unit has no target texture.
    EXPECT_FALSE(camera.Enabled());
    EXPECT_EQ(camera.clearMode, ClearMode::DepthOnly);
    EXPECT_EQ(camera.targetTexture, nullptr);
    EXPECT_EQ(shown.MainTexture(), nullptr);
    // Counted while the camera is still off, so the drop measured below can only come from
    // enabling it.
    const int blackBefore = CountPixels(Colors::Black);

    unit->SetCameraEnabled(true);
    Step();
    // This pixel lies in the red box. It stays red because the camera clears only depth and leaves
    // the colours already on the screen.
    EXPECT_THAT(PixelAt(190, 190), LooksLike(Colors::Red));
    // The trainer now covers part of the black.
    EXPECT_LT(CountPixels(Colors::Black), blackBefore - 1000);
}

TEST_F(Units, SwitchingRenderingIntoTheTextureBindsAtTheNextPlacement) {
    const auto unit = mgr.AddModelNoRTT(Sample::Hat, &image, 64, Facing);
    // The switch changes the flag and the clear mode at once. The target stays null because
    // binding is left to a placement, and the hat, having no capsule, does not get one.
    unit->SetRTTEnabled(true);
    EXPECT_TRUE(unit->bUseRTT);
    EXPECT_EQ(unit->GetCamera()->clearMode, ClearMode::Color);
    EXPECT_FALSE(unit->GetCamera()->Enabled());
    EXPECT_EQ(unit->GetCamera()->targetTexture, nullptr);
    unit->SetRTTEnabled(false);
    EXPECT_EQ(unit->GetCamera()->clearMode, ClearMode::DepthOnly);
}

TEST_F(Units, TurningAModel) {
    const auto unit = mgr.AddModelRTT(Sample::Trainer, &image, 64, Facing);
    // Before the model is loaded the direction reads as zero, not as the 180 that the placement
    // will give it.
    EXPECT_EQ(unit->ModelGetDir(), Vector3(0));
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    unit->RotLeft();
    unit->RotLeft();
    unit->RotRight();
    // Each turn is 5 degrees, left adding and right subtracting: 180 + 5 + 5 - 5 = 185.
    EXPECT_NEAR(unit->ModelGetDir().y, 185, 1e-3f);
    unit->ModelResetDir(0, 32.5f, 0);
    unit->RotRight();
    // The reset replaces the angle instead of adding to it: 32.5 - 5 = 27.5.
    EXPECT_NEAR(unit->ModelGetDir().y, 27.5f, 1e-3f);
    unit->ModelPlayAnimation(EAnimName::Run);
    EXPECT_EQ(unit->ObjectModel()->CurAnimName, EAnimName::Run);
    EXPECT_EQ(unit->ObjectModel()->CurAnimSpeed, 1);
}

TEST_F(Units, AUnitWithoutAModelDoesNothingWithIt) {
    // Built directly and not through the manager, so no model is ever requested and each call on
    // it has to cope with a null model.
    SingleModelRTT unit(32, true);
    unit.RotLeft();
    unit.ModelResetDir(1, 2, 3);
    unit.ModelPlayAnimation(EAnimName::Run);
    unit.RefreshDynObject(Sample::Trainer);
    EXPECT_EQ(unit.ModelGetDir(), Vector3(0));
    EXPECT_EQ(unit.ObjectModel(), nullptr);
    EXPECT_EQ(unit.RTTGo()->Name(), "ModelRTTGo0");
    EXPECT_EQ(unit.GetCamera()->backgroundColor, Colors::Clear);
    EXPECT_TRUE(unit.GetCamera()->orthographic);
    EXPECT_EQ(unit.Texture()->Width(), 32);
    EXPECT_TRUE(unit.Texture()->GetFormat().depth);
}

TEST_F(Units, AHiddenObjectModelIsPlacedByItsCapsuleAndStaysHidden) {
    const ModelPtr owned = NBU3dModel::Create("hidden", Sample::Trainer);
    ASSERT_TRUE(AwaitLoaded(owned));
    owned->GameObject()->SetActive(false);
    // The model is already loaded, so the placement happens inside this call; the checks that
    // follow need no step.
    const auto unit = mgr.AddObjectRTT(owned, &image, Facing);
    EXPECT_TRUE(unit->RTTGo()->IsActiveSelf());
    EXPECT_TRUE(IsUnder(*owned, unit->RTTGo()));
    EXPECT_EQ(image.MainTexture(), unit->Texture());
    // Placement must work from the capsule of an inactive object without switching that object on.
    EXPECT_FALSE(owned->GameObject()->IsActiveSelf());
}

TEST_F(Units, LeavingAnotherPartsModelKeepsItWhereItStands) {
    const ModelPtr owned = NBU3dModel::Create("owned", Sample::Trainer);
    ASSERT_TRUE(AwaitLoaded(owned));
    const auto unit = mgr.AddObjectRTT(owned, &image, Facing);
    Step();
    ASSERT_TRUE(IsUnder(*owned, unit->RTTGo()));
    EXPECT_EQ(unit->GetCamera()->orthographicSize, Facing.cameraSize);
    EXPECT_EQ(unit->Texture()->Width(), 512);
    // This is the world position. The unit's entity stands away from the origin, so moving the
    // model to another parent must convert its local position to keep this value.
    const Vector3 standing = owned->Position();

    // Takes down the camera entity and the texture but leaves the model alive under the object
    // root. The unit still points to the model afterwards.
    unit->DestoryNotModel();
    Step();
    EXPECT_TRUE(owned->IsExist());
    EXPECT_EQ(owned->Parent(), NBEngine::objRoot());
    EXPECT_NEAR(glm::distance(owned->Position(), standing), 0, 1e-4f);
    EXPECT_FALSE(unit->RTTGo());
    EXPECT_EQ(unit->ObjectModel(), owned);
    EXPECT_EQ(unit->Texture(), nullptr);
    EXPECT_EQ(image.MainTexture(), nullptr);
}

TEST_F(Units, ARiderIsSeatedOnItsMountAndGoesWithIt) {
    // The id 0x30005 reaches row 5, so the 0x30000 part does not count in the lookup. The first
    // flag asks for the rider to be handed over to the mount.
    const auto unit = mgr.AddHorseModelRTT(Sample::Trainer, 0x30005, &image, true, 64, Facing, 0.7f);
    ASSERT_NE(unit, nullptr);
    const ModelPtr rider = unit->RoleModel();
    ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
    ASSERT_TRUE(AwaitLoaded(rider));
    // Seating needs both models, which load separately, so the test steps until the rider is found
    // under the mount.
    ASSERT_TRUE(StepUntil([&] { return IsUnder(*rider, unit->ObjectModel()->GameObject()); }));
    EXPECT_EQ(rider->Layer(), ELayer::Layer_ModelRTT);
    // A seated rider has scale 1, not the 1.3 of the mount's row, and type 1 makes it stand idle.
    EXPECT_EQ(rider->Scale(), Vector3(1));
    EXPECT_EQ(rider->CurAnimName, EAnimName::Idle);
    EXPECT_NEAR(rider->ModelDirection().y, 180, 1e-3f);
    EXPECT_TRUE(unit->bUseRTT);
    ASSERT_NE(unit->Texture(), nullptr);
    EXPECT_EQ(unit->GetCamera()->targetTexture, unit->Texture());
    EXPECT_EQ(image.MainTexture(), unit->Texture());

    unit->DestoryModelRtt();
    Step();
    // The unit owns the rider as well as the mount, so the rider is destroyed even though the test
    // still holds a pointer to it.
    EXPECT_FALSE(rider->IsExist());
    EXPECT_EQ(unit->RoleModel(), nullptr);
}

// Without the hand-over the rider rides idle whatever its row says: type 1 alone would stand idle.
TEST_F(Units, ARiderLeftOffItsMountRidesIdleAndStillGoesWithIt) {
    struct Case {
        std::uint32_t mount;
        float scale;
        bool logged;
    };
    // Mount 6 has the unknown type 9 and logs an error, while mount 5 has a known type and logs
    // none; both riders end in the same animation.
    for (const Case test : {Case{6, 1.6f, true}, Case{5, 1.3f, false}}) {
        const auto unit = mgr.AddHorseModelRTT(Sample::Trainer, test.mount, &image, false, 64, Facing, 0.7f);
        ASSERT_NE(unit, nullptr);
        const ModelPtr rider = unit->RoleModel();
        ASSERT_TRUE(AwaitLoaded(unit->ObjectModel()));
        ASSERT_TRUE(AwaitLoaded(rider));
        Step(3);
        EXPECT_FALSE(IsUnder(*rider, unit->ObjectModel()->GameObject())) << test.mount;
        EXPECT_EQ(rider->CurAnimName, EAnimName::RideIdle) << test.mount;
        // Left off the mount, the rider carries the scale of the mount's row itself: 1.6 for mount
        // 6 and 1.3 for mount 5.
        EXPECT_EQ(rider->Scale(), Vector3(test.scale)) << test.mount;
        // Taken once and kept, since reading the errors also clears them; otherwise those of mount
        // 6 would be counted against mount 5.
        const std::vector<std::string> errors = TakeErrors();
        if (test.logged) {
            EXPECT_THAT(errors, Contains(HasSubstr("mount type 9")));
        } else {
            EXPECT_THAT(errors, IsEmpty()) << test.mount;
        }

        unit->DestoryModelRtt();
        Step();
        EXPECT_FALSE(rider->IsExist()) << test.mount;
    }
}

TEST_F(Units, AMountWithoutARowOrModelMakesNothing) {
    const std::size_t units = mgr.RTTList().size();
    // Mount 8 has no row, and mount 7 has a row whose model id is 0. Both are turned down with
    // null.
    EXPECT_EQ(mgr.AddHorseModelRTT(Sample::Trainer, 8, &image, true, 64, Facing, 0.7f), nullptr);
    EXPECT_EQ(mgr.AddHorseModelRTT(Sample::Trainer, 7, &image, true, 64, Facing, 0.7f), nullptr);
    EXPECT_EQ(mgr.RTTList().size(), units);
    // The counter has not moved, so the refusal comes before any unit is built and leaves no
    // entity or number behind.
    EXPECT_EQ(SingleModelRTT::Count, 0u);
}

TEST_F(Units, ThePresetSpotLightTakesItsValuesAndLightsOnlyTheModelLayer) {
    Entity& parent = Entity::Create("lights");
    const Light& light = *mgr.AddSpotLight(&parent.GetTransform());
    const Transform& transform = light.GetTransform();
    EXPECT_EQ(light.GetEntity().Name(), "SpotLight");
    EXPECT_EQ(light.GetEntity().Parent(), &parent);
    EXPECT_EQ(transform.LocalPosition(), Vector3(-1.64f, 0.36f, 19.83f));
    EXPECT_THAT(transform.LocalEulerAngles().x, FloatNear(15, 1e-3f));
    EXPECT_THAT(transform.LocalEulerAngles().y, FloatNear(73.7f, 1e-3f));
    // The angle of -3.6 reads back as 356.4, because the z angle comes back here as a positive
    // turn.
    EXPECT_THAT(transform.LocalEulerAngles().z, FloatNear(360 - 3.6f, 1e-3f));
    EXPECT_EQ(light.type, LightType::Spot);
    // The same single layer that the model cameras draw, so the light reaches the models and
    // nothing on layer 0.
    EXPECT_EQ(light.cullingMask, 1 << 12);
    EXPECT_EQ(light.color, Color(0, 0.3372549f, 1, 1));
    EXPECT_EQ(light.spotAngle, 68);
    EXPECT_EQ(light.range, 10);
    EXPECT_EQ(light.intensity, 8);
}

} // namespace
} // namespace Nimbus
