/*
 * Loads small generated figures into model handles and checks what survives when their content is
 * replaced, hidden, fails to load or is destroyed: pose, layer, materials, animation and
 * attachments. Figure writes the bodies, whose hand height tells them apart, and the fixture
 * installs them under the ids in the asset names. Show requests an id and waits for the model,
 * whereas AwaitResource waits for the resource alone, for cases in which the model may ignore it.
 */
#include "engine/objects/NBAnimationManager.h"
#include "platform/animation/Animation.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/content/TestContent.h"

namespace Nimbus {
namespace {

using namespace testing;
using enum ESkeleton;

enum : std::uint32_t { Tall = 1, Short, Bare, Broken, Red = 11, Blue, Wave = 21, Bow };

// The figure has no mouth bone, which the fallback check needs, and its capsule is given a height
// below its width. Skin and Eyes carry different materials and petrified settings so that mix-ups
// show.
std::string Figure(const std::string& name, float handHeight) {
    return R"({"type": "Template", "name": ")" + name + R"(", "components": [
        {"type": "CharacterController", "center": [0, 1, 0], "radius": 0.6, "height": 1},
        {"type": "Animation", "clips": [{"name": "Idle", "clip": {"asset": "art/idle.json"}},
                                        {"name": "Run", "clip": {"asset": "art/run.json"}}]}],
        "children": [
            {"name": "Bip01 Spine2"}, {"name": "Bip01 Spine1"}, {"name": "Bone_Zuoqi", "position": [0, 0.5, 0]},
            {"name": "Bip01 L Hand", "position": [0, )" +
           std::to_string(handHeight) + R"(, 0]},
            {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer", "materials": [{"asset": "art/a.json"}]},
                                            {"type": "PetrifiedControl"}]},
            {"name": "Eyes", "components": [{"type": "SkinnedMeshRenderer", "materials": [{"asset": "art/b.json"}]},
                                            {"type": "PetrifiedControl", "petrifiedType": 0}]}]})";
}

class Models : public EngineTest {
protected:
    Models() {
        const std::string empty = R"({"type": "Template"})";
        const std::string material = R"({"type": "Material", "shader": "Toon/Mobile"})";
        const std::string clip = R"({"type": "AnimationClip", "wrapMode": 2, "tracks": [
            {"path": "Skin", "property": "localPosition", "times": [0, 1], "values": [[0, 0, 0], [3, 0, 0]]}]})";
        // Besides the ids named above, 2000 is what a hidden model shows and 210000 what it turns
        // to after a failed load.
        InstallAssets({{"prefab/1_tall.json", Figure("tall", 2)},
                       {"prefab/2_short.json", Figure("short", 1)},
                       {"prefab/3_bare.json", empty},
                       {"prefab/4_broken.json", empty},
                       {"prefab/2000_empty.json", empty},
                       {"prefab/210000_fallback.json", empty},
                       {"prefab/11_red.json", material},
                       {"prefab/12_blue.json", material},
                       {"prefab/21_wave.json", clip},
                       {"prefab/22_bow.json", clip},
                       {"art/a.json", material},
                       {"art/b.json", material},
                       {"art/idle.json", clip},
                       {"art/run.json", clip}});
        StartSceneEngine();
        Resource(Broken)->SetMainAsset("absent", "prefab", "absent", 1);
    }

    static ResourcePtr Resource(std::uint32_t id) { return NBEngine::resMgr()->GetResourceById(id); }

    ModelPtr Loaded(std::uint32_t id) {
        ModelPtr model = NBU3dModel::Create("model", 0);
        Show(*model, id);
        return model;
    }

    void Show(NBU3dModel& model, std::uint32_t id) {
        model.RefreshDynObject(id);
        EXPECT_TRUE(StepUntil([&] { return model.isLoaded(); }));
        Step();
    }

    void AwaitResource(std::uint32_t id) {
        EXPECT_TRUE(StepUntil([&] { return Resource(id)->IsDone; }));
    }

    static Renderer& RendererOf(const NBU3dModel& model, std::string_view path) {
        return *model.RealModel()->FindChild(path)->GetComponent<Renderer>();
    }
};

TEST_F(Models, AHandleCarriesItsStateAndAttachmentsToANewEntity) {
    NBU3dObject object;
    EXPECT_EQ(object.Name(), std::to_string(object.GameObject()->InstanceId()));
    const Ref<Entity> kept = Entity::Create();
    const Ref<Entity> taken = Entity::Create();
    object.SetLayer(7);
    object.SetVisible(false);
    object.TransForm()->SetPosition({1, 2, 3});
    object.AttachGameObject(kept.Get(), {0, 1, 0});
    object.AttachGameObject(taken.Get());
    // This one is pulled out by hand, so the new entity must not claim it back.
    taken->SetParent(nullptr);
    object.NewGameObject("second");
    Step();
    EXPECT_FALSE(object.Parent() || object.Visible() || taken->Parent());
    EXPECT_EQ(object.GameObject()->Layer(), 7);
    EXPECT_EQ(kept->Parent(), object.GameObject());
    EXPECT_THAT(kept->GetTransform().Position(), IsNear(1, 3, 3));

    object.SetLocalPosition({5, 0, 0});
    object.SetPosition({9, 9, 9});
    object.Destroy();
    Step();
    ASSERT_TRUE(kept);
    object.NewGameObject("third");
    // The destroyed entity's pose is gone: the new one gets the 5 from SetLocalPosition, not the 9
    // that SetPosition wrote later.
    EXPECT_THAT(object.Position(), IsNear(5, 0, 0));
    object.AttachGameObject(kept.Get());
    // The flag decides the fate of attachments: plain Destroy let kept live on, this one takes it
    // along.
    object.Destroy(true);
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(Models, ACopiedEntityTakesTheHandlesStateButNotItsName) {
    NBU3dObject object("handle");
    const Ref<Entity> kept = Entity::Create();
    object.AttachGameObject(kept.Get(), {0, 1, 0});
    object.SetPosition({1, 0, 0});
    object.SetScale(Vector3(2));
    Entity& source = Entity::Create("source");
    source.GetTransform().SetPosition({7, 7, 7});
    Entity::Create("part", &source);
    const Ref<Entity> first = object.GameObject();
    object.CopyGameObject(nullptr);
    EXPECT_EQ(object.GameObject(), first.Get());
    object.CopyGameObject(&source);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(object.Name(), "handle");
    ASSERT_TRUE(object.GameObject()->FindChild("part"));
    // The pose is the one the handle had, not the source's 7, and the source itself isn't moved.
    EXPECT_THAT(object.Position(), IsNear(1, 0, 0));
    EXPECT_THAT(object.TransForm()->LocalScale(), IsNear(2, 2, 2));
    EXPECT_EQ(kept->Parent(), object.GameObject());
    EXPECT_THAT(source.GetTransform().Position(), IsNear(7, 7, 7));
}

TEST_F(Models, WhatIsSetBeforeTheContentArrivesIsAppliedToIt) {
    int reports = 0;
    const ModelPtr model = NBU3dModel::Create("m", Tall, {.LogicDone = [&](const ModelPtr&) { ++reports; }});
    model->SetModelDirection({0, 90, 0});
    model->SetIBehaviourListener(false);
    model->SetBehaviousBoxCtrl(true);
    model->PlayAnimation(EAnimName::Run);
    model->SetScale(Vector3(2));
    Show(*model, Tall);
    const Entity& content = *model->RealModel();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(content.Layer(), ELayer::Layer_GameObject);
    EXPECT_THAT(content.GetTransform().Forward(), IsNear(1, 0, 0));
    EXPECT_FALSE(content.GetComponent<CharacterController>()->Enabled());
    // The radius of 0.6 gives 1.2 across, and the height of 1 is raised to the same, as a capsule
    // can't be lower than its diameter. Half of that above the centre at 1 makes the 1.6 of the
    // capsule top below.
    EXPECT_THAT(content.GetComponent<BoxCollider>()->size, IsNear(1.2f, 1.2f, 1.2f));
    EXPECT_TRUE(content.GetComponent<Animation>()->IsPlaying("Run"));

    EXPECT_EQ(model->GetSkeleton(eChest)->GetEntity().Name(), "Bip01 Spine2");
    EXPECT_THAT(model->GetSkeleton(eCapsuleTop)->LocalPosition(), IsNear(0, 1.6f, 0));
    EXPECT_EQ(model->GetSkeleton(eCount), nullptr);
    // Without such a bone the model's own transform is given, with a warning; eCount is no bone at
    // all and gives null.
    EXPECT_EQ(model->GetSkeleton(eMouth), model->TransForm());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("m:中找不到绑定骨骼点:eMouth")));

    model->SetScale(Vector3(4));
    EXPECT_THAT(model->GetSkeleton(eCameraBind)->WorldScale(), IsNear(2, 2, 2));
    // The camera bone stays at world scale 2, which under a model of 4 takes a local scale of 0.5.
    // No local scale does that under 0, so the way back to 4 must find 0.5 again.
    model->SetScale(Vector3(0));
    model->SetScale(Vector3(4));
    EXPECT_THAT(model->GetSkeleton(eCameraBind)->WorldScale(), IsNear(2, 2, 2));
}

TEST_F(Models, UnknownFailedHiddenAndSupersededIds) {
    const ModelPtr model = NBU3dModel::Create("m", Tall);
    model->RefreshDynObject(Broken);
    model->RefreshDynObject(99);
    AwaitResource(Tall);
    AwaitResource(Broken);
    // Both earlier resources are done by now, but the last request was for 99 and they must not be
    // shown in its place.
    EXPECT_FALSE(model->isLoaded());
    EXPECT_EQ(model->ID(), 99u);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cant find Model ID 99")));

    Show(*model, Broken);
    // A failed load moves the model to the fallback's id, whereas the unknown id above was kept.
    EXPECT_EQ(model->ID(), 210000u);
    TakeErrors();

    Show(*model, Tall);
    model->SetVisibleModel(false);
    Show(*model, Short);
    // Short was asked for, but a hidden model gets the empty content instead.
    EXPECT_EQ(model->GetObjectType(), 2000u);
    // The old content's bones are forgotten.
    EXPECT_EQ(model->GetSkeleton(eLeftHand), model->TransForm());
    model->SetVisibleModel(true);
    Show(*model, Short);
    EXPECT_EQ(model->ResourceName(), "short");
}

TEST_F(Models, OverridesTakeTheSecondMaterialAndLooksAreRestored) {
    const ModelPtr model = Loaded(Tall);
    Renderer& skin = RendererOf(*model, "Skin");
    Renderer& eyes = RendererOf(*model, "Eyes");
    const auto skinMaterial = skin.SharedMaterial();
    const auto eyeMaterial = eyes.SharedMaterial();
    Resource(Blue)->Load(true);
    AwaitResource(Blue);
    model->RefreshDynObject(Tall, {{"Skin", Red}});
    // Red is still loading when Blue, loaded beforehand, replaces it. Its late arrival must not
    // overwrite Blue, which is why Red is awaited before the check.
    model->RefreshDynObject(Tall, {{"Nose", Red}, {"Eyes", 98}, {"Skin", Blue}});
    AwaitResource(Red);
    EXPECT_THAT(skin.SharedMaterials(), ElementsAre(skinMaterial, Resource(Blue)->Res()));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("模型:tall中未找到"), HasSubstr("cant find Mat ID 98")));

    model->CloseShader();
    EXPECT_FALSE(skin.SharedMaterial());
    model->OriginalShader();
    EXPECT_EQ(skin.SharedMaterial(), skinMaterial);
    EXPECT_EQ(eyes.SharedMaterial(), eyeMaterial);

    model->FadeOut(0.25f);
    model->SetPetrified(true);
    // Fading out by 0.25 leaves an alpha of 0.75. The change is made on another material than the
    // shared original, which still has 1 below.
    EXPECT_EQ(skin.SharedMaterial()->GetColor().a, 0.75f);
    EXPECT_TRUE(skin.SharedMaterial()->HasKeyword("_PETRIFIED"));
    // Its petrified type 0 hides Eyes where Skin gets the keyword.
    EXPECT_FALSE(eyes.GetEntity().IsActive());
    EXPECT_EQ(skinMaterial->GetColor().a, 1);
}

TEST_F(Models, OnlyComingToAStandCrossFades) {
    const ModelPtr model = Loaded(Tall);
    const Animation& player = *model->RealModel()->GetComponent<Animation>();
    model->PlayAnimation(EAnimName::Idle);
    model->PlayAnimation(EAnimName::Run);
    Step();
    EXPECT_FALSE(player.IsPlaying("Idle"));
    model->PlayAnimation(EAnimName::Idle);
    Step();
    // Coming to Idle blends, so both clips run for a while; the change to Run above cut Idle off
    // within a frame.
    EXPECT_TRUE(player.IsPlaying("Run") && player.IsPlaying("Idle"));
    model->PlayAnimation(static_cast<EAnimName>(9999));
    model->PlayAnimation(EAnimName::Run);
    model->SetVisible(false);
    model->SetVisible(true);
    EXPECT_TRUE(player.IsPlaying("Run"));

    model->StopAnimation();
    // Plays Run from frame 0 to 15, half of the one-second clip, and holds there: Skin is at half
    // of its 3 units although 20 frames pass.
    NBAnimationManager::AttachToAnimation(model->RealModel(), player.GetClip("Run"), 0, 15, false, 0,
                                          LoopType::Restart);
    Step(20);
    EXPECT_THAT(RendererOf(*model, "Skin").GetTransform().LocalPosition(), IsNear(1.5f, 0, 0));
}

TEST_F(Models, APartPlaysTheClipThatWasAskedForLast) {
    const auto avatar = std::make_shared<NBAvatar>(nullptr, nullptr);
    const PartDataPtr body = Part(NBAvatarPartType::CLOTH, Tall);
    body->AnimResDic = {{EAnimName::Win, Wave}, {EAnimName::Sit, Bow}};
    const AvatarPartPtr part = avatar->AddAvatarPart(body);
    // Asked for before body or clip is there; it has to start once both have arrived.
    avatar->PlayAnimation(EAnimName::Win);
    AwaitResource(Wave);
    AwaitResource(Tall);
    EXPECT_TRUE(part->RealModel()->GetComponent<Animation>()->IsPlaying("Win"));
    avatar->PlayAnimation(EAnimName::Sit);
    // Run is asked for while Sit's clip is still loading, so Bow arrives too late and must not
    // take over.
    avatar->PlayAnimation(EAnimName::Run);
    AwaitResource(Bow);
    EXPECT_EQ(part->CurAnimName, EAnimName::Run);
}

TEST_F(Models, AttachmentsHoldThroughChangesOfEitherSide) {
    const ModelPtr carrier = Loaded(Tall);
    const ModelPtr rider = Loaded(Tall);
    const ModelPtr ride = Loaded(Bare);
    const ModelPtr follower = Loaded(Bare);
    const Ref<Entity> prop = Entity::Create();
    carrier->AttachGameObject(eLeftHand, prop.Get(), {1, 0, 0});
    carrier->AttachU3dModel(eLeftHand, rider.get(), eMountZuo);
    carrier->AttachRideModel(eLeftHand, ride.get(), eMainObject);
    follower->SyncSkeleton(carrier.get(), eLeftHand);
    // Rider already hangs on carrier; the reverse would close a circle and is refused with an
    // error.
    rider->AttachU3dModel(eLeftHand, carrier.get(), eMountZuo);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot hang on")));

    // New content brings new bones, so attachments have to move to the new left hand, at height 1
    // now and at 2 when Tall returns.
    Show(*carrier, Short);
    Show(*rider, Short);
    Show(*ride, Short);
    EXPECT_THAT(prop->GetTransform().Position(), IsNear(1, 1, 0));
    EXPECT_THAT(follower->GetSkeleton(eLeftHand)->Position(), IsNear(0, 1, 0));
    // The mounting bone is lifted out of the rider's figure and placed above the rider, so it is
    // the parent of the model it came from. After the release below it is back at its first place.
    EXPECT_EQ(rider->Parent(), rider->GetSkeleton(eMountZuo));
    Show(*carrier, Tall);
    EXPECT_THAT(rider->Position(), IsNear(0, 2, 0));
    EXPECT_THAT(ride->Position(), IsNear(0, 2, 0));

    // Moves the prop from the carrier's hand to the rider's chest, which has to happen before the
    // carrier is destroyed.
    rider->SyncChildObject(carrier.get(), eLeftHand, eChest);
    carrier->Destroy();
    Step();
    // The ridden model goes with its carrier, while the one hung on with AttachU3dModel is just
    // let go.
    EXPECT_FALSE(ride->IsExist() || rider->Parent());
    EXPECT_EQ(prop->Parent(), rider->RealModel()->FindChild("Bip01 Spine2"));
    EXPECT_THAT(rider->RealModel()->FindChild("Bone_Zuoqi")->GetTransform().LocalPosition(), IsNear(0, 0.5f, 0));
}

} // namespace
} // namespace Nimbus
