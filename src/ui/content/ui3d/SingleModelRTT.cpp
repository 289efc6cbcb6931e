/*
 * Builds a texture, a camera object and a camera when constructed, then shows one model through
 * them in a window's raw image. A show call stores the image and position and starts a load; the
 * load callback hangs the model under the camera object, binds the texture and switches the object
 * on. The head-centred calls place the model by its head bone, while full placements and
 * ready-made models go through one shared step that needs a capsule. Units share one running
 * counter that names them and spaces their cameras along x. Teardown either destroys the models or
 * first moves them out from under the camera object.
 */
#include "ui/content/ui3d/SingleModelRTT.h"

#include "engine/objects/NBU3dModel.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/core/Wait.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/widgets/Image.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "ui/content/tweens/AutoAdjustCamSize.h"
#include "ui/content/ui3d/CapsuleFit.h"

#include <string>

namespace Nimbus {

namespace {

// Cameras of different units look at the same layer, so their distance along x is what keeps one
// from seeing another's model.
constexpr float CameraSpacing = 10;
constexpr float HeadCentredCameraSize = 0.8f;
constexpr float HeadCentredNearPlane = 0.01f;
constexpr float TurnStep = 5;
constexpr const char* NpcModelName = "ModelRTT_NPC";
constexpr const char* ModelName = "ModelRTT_Model";

/// Waits for the rider to load and to play what it plays, then seats it on the mount.
Routine SeatRider(std::shared_ptr<NBU3dModel> rider, std::weak_ptr<NBU3dModel> mount, Ref<Entity> cameraObject) {
    // The loop also ends when the rider is destroyed, so the check after it must tell the two
    // outcomes apart. The camera object can have gone during the wait as well.
    while (rider->IsExist() && !rider->isLoaded()) {
        co_await NextFrame();
    }
    if (!rider->IsExist() || !cameraObject) {
        co_return;
    }
    rider->SetScale(Vector3(1));
    // Read before the rider is moved, so that the same animation can be played again under the
    // camera object and waited for.
    const EAnimName animation = rider->CurAnimName;
    rider->SetLayer(ELayer::Layer_ModelRTT);
    Transform* home = rider->Parent();
    rider->SetParent(&cameraObject->GetTransform());
    rider->MoveToLocal(Vector3(0));
    rider->PlayAnimation(animation, rider->CurAnimSpeed);
    bool started = false;
    // Capturing a local by reference works here because the coroutine's frame keeps it alive while
    // the routine is suspended.
    const auto onStarted = [&started](bool playing) { started = playing; };
    co_await rider->WaitAnimPlay(animation, onStarted);
    // The mount is held weakly, so this wait does not keep it alive. If it has gone, or the
    // animation did not start, the rider stays under the camera object.
    const std::shared_ptr<NBU3dModel> seat = mount.lock();
    if (!started || !rider->IsExist() || !seat || !seat->IsExist()) {
        co_return;
    }
    if (home) {
        rider->SetParent(home);
    }
    rider->ResetSkeletonPoint();
    seat->AttachRideModel(ESkeleton::eMount, rider.get(), ESkeleton::eMountZuo);
}

} // namespace

// The number is taken before the counter rises: with the counter at 0, the names are RTTTexture0
// and ModelRTTGo0, and the counter becomes 1.
SingleModelRTT::SingleModelRTT(int size, bool busertt) {
    const std::string number = std::to_string(Count);
    Count += 1;
    m_rt = RenderTexture::Create({.width = size, .height = size, .depth = true, .pixels = PixelFormat::Bytes});
    m_rt->SetName("RTTTexture" + number);

    Entity& cameraObject = Entity::Create("ModelRTTGo" + number, EntityOf(NBEngine::objRoot()));
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = CameraSize;
    camera.backgroundColor = Colors::Clear;
    XUtil::SetLayer(cameraObject, ELayer::Layer_ModelRTT);
    // A mask with the single bit of the model layer; the remainder keeps the shift within 32 bits.
    camera.cullingMask = 1 << (ELayer::Layer_ModelRTT % 32);
    m_RTTGo = cameraObject;
    m_camera = camera;
    // Must follow the assignment of the camera, because without one the call stores the flag and
    // leaves the clear mode unset.
    SetRTTEnabled(busertt);
    cameraObject.GetTransform().SetLocalPosition(Vector3(0));
    // Stays off until a model has been placed, so an empty unit draws nothing.
    cameraObject.SetActive(false);
}

void SingleModelRTT::ShowSingleNPCModel(std::uint32_t npcID, RawImage* texture, float x, float y, float z) {
    // Stored even when the table has no such row; in that case nothing is loaded and the current
    // model stays.
    mNPCID = npcID;
    const CfgNpcBase* row = DBConfigManager::Instance().cfgNpcBaseMgr().GetConfig(npcID);
    if (!row) {
        return;
    }
    LoadHeadCentred(row->modelId, texture, {x, y, z}, NpcModelName, true);
}

void SingleModelRTT::ShowSingleModel(std::uint32_t modelID, RawImage* texture, float x, float y, float z) {
    LoadHeadCentred(modelID, texture, {x, y, z}, NpcModelName, true);
}

void SingleModelRTT::ShowSingleModelWhole(std::uint32_t modelID, RawImage* texture, float x, float y, float z) {
    // Set before the load starts, because the load callback reads it when it sets up the camera
    // fit.
    bIsWhole = true;
    LoadHeadCentred(modelID, texture, {x, y, z}, NpcModelName, true);
}

void SingleModelRTT::ShowModel(std::uint32_t modelID, RawImage* texture, float x, float y, float z) {
    LoadHeadCentred(modelID, texture, {x, y, z}, ModelName, false);
}

// Image and position are stored before the model is created, since the callback uses both and may
// run before the creating call returns.
void SingleModelRTT::LoadHeadCentred(std::uint32_t modelID, RawImage* texture, Vector3 position,
                                     const std::string& name, bool fitCamera) {
    mTempTexture = texture;
    TexturePos = position;
    OnModelLoadDone done(this, [this, fitCamera](const ModelPtr& loaded) { PlaceHeadCentred(loaded, fitCamera); });
    m_ObjectModel = NBU3dModel::Create(name, modelID, {.LogicDone = std::move(done)});
}

void SingleModelRTT::PlaceHeadCentred(const std::shared_ptr<NBU3dModel>& loaded, bool fitCamera) {
    // Covers a callback that runs inside the creating call, when the member has not been assigned
    // yet.
    if (!m_ObjectModel) {
        m_ObjectModel = loaded;
    }
    Entity* model = loaded->GameObject();
    if (!m_RTTGo || !model) {
        return;
    }
    // The short form shows only what has a capsule; the others count on a head.
    if (!fitCamera && !CapsuleFit::Find(*model)) {
        return;
    }
    const Transform* head = loaded->GetSkeleton(ESkeleton::eHeadCenter);
    // Measured before the model is moved, as moving it would change the head's world height. A
    // head at 1.7 puts the model at -1.7 in the camera object's space, which brings the head of a
    // model that stood at height 0 level with the camera. Without a head the offset is 0. The y
    // passed by the caller plays no part.
    const float headHeight = head ? head->Position().y : 0;
    Transform& cameraTransform = m_RTTGo->GetTransform();
    loaded->SetParent(&cameraTransform);
    loaded->SetLayer(ELayer::Layer_ModelRTT);
    loaded->SetPosition(cameraTransform.PointToWorld({TexturePos.x, -headHeight, TexturePos.z}));
    loaded->PlayAnimation(EAnimName::Idle, 1);
    BindTexture();
    if (fitCamera) {
        FitCamera(loaded, bIsWhole, false, m_RTTGo->AddComponent<AutoAdjustCamSize>());
        // Set on the camera alone, so the CameraSize member keeps its own value.
        m_camera->orthographicSize = HeadCentredCameraSize;
        m_camera->nearClipPlane = HeadCentredNearPlane;
    }
    m_RTTGo->SetActive(true);
    // The model is already a child of the camera object and moves with it, so the framing is
    // unchanged.
    MoveAlong();
}

// The rider is stored before the load starts because the callback decides by it. The placement is
// captured by value, since the caller's copy may be gone when the load ends. The effect group is
// not used.
void SingleModelRTT::ShowModel(std::uint32_t modelID, RawImage* texture, const Placement& placement, bool doAdaptive,
                               std::uint32_t /*effectGroupID*/, std::shared_ptr<NBU3dModel> roleModel, float baseNum) {
    mTempTexture = texture;
    TexturePos = placement.pos;
    SetCameraSize(placement.cameraSize);
    m_roleModel = std::move(roleModel);
    OnModelLoadDone done(this, [this, placement, doAdaptive, baseNum](const ModelPtr& loaded) {
        PlaceFull(loaded, placement, doAdaptive, baseNum);
    });
    m_ObjectModel = NBU3dModel::Create(ModelName, modelID, {.LogicDone = std::move(done)});
}

void SingleModelRTT::PlaceFull(const std::shared_ptr<NBU3dModel>& loaded, const Placement& placement, bool doAdaptive,
                               float baseNum) {
    m_ObjectModel = loaded;
    loaded->SetScale(placement.scale);
    CharacterController* capsule = loaded->GameObject() ? CapsuleFit::Find(*loaded->GameObject()) : nullptr;
    // A rider is seated by the coroutine when the mount has a capsule and adapting was asked for.
    // Otherwise a rider, if given, gets its riding idle and is not moved here.
    const bool handOver = capsule && doAdaptive && m_roleModel;
    if (capsule && doAdaptive) {
        CapsuleFit::Apply(*capsule, baseNum);
    }
    // Comes before the hand-over because it switches the camera object on, and the rider is put
    // under that object to play its animation.
    Place(loaded, placement.rotate, placement.useCameraCom, placement.defaultAnim);
    if (handOver) {
        HandOverRider(loaded);
    } else if (m_roleModel) {
        m_roleModel->PlayAnimation(EAnimName::RideIdle, m_roleModel->CurAnimSpeed);
    }
}

void SingleModelRTT::HandOverRider(const std::shared_ptr<NBU3dModel>& mount) {
    if (m_RTTGo) {
        // The coroutine shares ownership of the rider, but takes the mount as a weak pointer and
        // the camera object as a Ref, so it can notice that either has gone.
        CoroutineManager::StartCoroutine(SeatRider(m_roleModel, mount, m_RTTGo));
    }
}

// Needs no load, so the model is placed before the call returns. A null model still replaces the
// stored image, size and position, and drops the former model pointer.
void SingleModelRTT::ShowObjModel(std::shared_ptr<NBU3dModel> objmodel, RawImage* texture, const Placement& placement) {
    mTempTexture = texture;
    SetCameraSize(placement.cameraSize);
    TexturePos = placement.pos;
    m_ObjectModel = std::move(objmodel);
    if (!m_ObjectModel) {
        return;
    }
    m_ObjectModel->SetScale(placement.scale);
    Place(m_ObjectModel, placement.rotate, placement.useCameraCom, EAnimName::Idle);
}

void SingleModelRTT::Place(const std::shared_ptr<NBU3dModel>& model, Vector3 rotate, bool useCameraCom,
                           EAnimName defaultAnim) {
    if (!m_ObjectModel) {
        m_ObjectModel = model;
    }
    Entity* go = model->GameObject();
    if (!go || !m_RTTGo) {
        return;
    }
    // Only an active tree is searched, so the model is woken for the look and put back as it was.
    const bool wasActive = go->IsActiveSelf();
    go->SetActive(true);
    const bool hasCapsule = CapsuleFit::Find(*go) != nullptr;
    go->SetActive(wasActive);
    if (!hasCapsule) {
        return;
    }
    MoveAlong();
    model->SetParent(&m_RTTGo->GetTransform());
    model->SetLayer(ELayer::Layer_ModelRTT);
    model->MoveToLocal(TexturePos);
    model->SetDirection(rotate);
    model->PlayAnimation(defaultAnim, 1);
    // Idle is requested a second time after any other default, with the extra flag set; an Idle
    // default needs no follow-up.
    if (defaultAnim != EAnimName::Idle) {
        model->PlayAnimation(EAnimName::Idle, 1, true);
    }
    // The target is bound before the object goes active, so the camera does not start without it.
    BindTexture();
    m_RTTGo->SetActive(true);
    if (useCameraCom) {
        // Reuses the component on a repeated placement instead of stacking a second one.
        FitCamera(model, true, true, m_RTTGo->GetOrAddComponent<AutoAdjustCamSize>());
    }
}

void SingleModelRTT::FitCamera(const std::shared_ptr<NBU3dModel>& model, bool whole, bool careZ,
                               AutoAdjustCamSize& fit) {
    fit.camera(m_camera.Get());
    fit.model(model);
    fit.isWhole(whole);
    fit.isCareZ(careZ);
}

// Camera target and image are set together, so both hold the unit's texture or both hold none. The
// image may have been destroyed since it was passed in, hence the check.
void SingleModelRTT::BindTexture() {
    m_camera->targetTexture = bUseRTT ? m_rt : nullptr;
    if (mTempTexture) {
        mTempTexture->SetTexture(bUseRTT ? m_rt : nullptr);
    }
}

// The counter rises for constructions and placements alike, so a place is not reused. The first
// unit takes 0 when built and its first placement lands at x = 10; a second unit built next takes
// 2 and is placed at x = 30. The camera object must exist.
void SingleModelRTT::MoveAlong() {
    m_RTTGo->GetTransform().SetLocalPosition({static_cast<float>(Count) * CameraSpacing, 0, 0});
    Count += 1;
}

// Switching off also disables the camera, while switching on leaves its enabled state alone;
// SetCameraEnabled changes that. The texture binding follows the flag at the next placement.
void SingleModelRTT::SetRTTEnabled(bool benable) {
    bUseRTT = benable;
    if (!m_camera) {
        return;
    }
    m_camera->clearMode = benable ? ClearMode::Color : ClearMode::DepthOnly;
    if (!benable) {
        m_camera->SetEnabled(false);
    }
}

void SingleModelRTT::SetCameraSize(float size) {
    CameraSize = size;
    if (m_camera) {
        m_camera->orthographicSize = size;
    }
}

void SingleModelRTT::SetCameraEnabled(bool active) {
    if (m_camera) {
        m_camera->SetEnabled(active);
    }
}

void SingleModelRTT::ModelPlayAnimation(EAnimName aniName) {
    if (m_ObjectModel) {
        m_ObjectModel->PlayAnimation(aniName, 1);
    }
}

void SingleModelRTT::ModelResetDir(float x, float y, float z) {
    if (m_ObjectModel) {
        m_ObjectModel->SetDirection({x, y, z});
    }
}

// Gives zero without a model, which looks the same as a model whose direction is zero.
Vector3 SingleModelRTT::ModelGetDir() const {
    return m_ObjectModel ? m_ObjectModel->Direction() : Vector3(0);
}

void SingleModelRTT::RotLeft() {
    if (m_ObjectModel) {
        // Turns about y by one step: from 90, left gives 95 and right gives 85.
        m_ObjectModel->SetDirection(m_ObjectModel->Direction() + Vector3(0, TurnStep, 0));
    }
}

void SingleModelRTT::RotRight() {
    if (m_ObjectModel) {
        m_ObjectModel->SetDirection(m_ObjectModel->Direction() - Vector3(0, TurnStep, 0));
    }
}

void SingleModelRTT::RefreshDynObject(std::uint32_t modelId) {
    if (m_ObjectModel) {
        m_ObjectModel->RefreshDynObject(modelId);
    }
}

// Models go first, while the camera object that may carry them still exists. The image is cleared
// before the unit lets go of the texture it shows.
void SingleModelRTT::DestoryModelRtt() {
    if (m_ObjectModel) {
        m_ObjectModel->Destroy();
    }
    // A rider that was never seated is not destroyed with its mount.
    if (m_roleModel) {
        m_roleModel->Destroy();
    }
    DestroyCameraObject();
    ClearImage();
    m_rt.reset();
    m_ObjectModel.reset();
    m_roleModel.reset();
}

void SingleModelRTT::DestoryNotModel() {
    // The model belongs to someone else, and must not go with the camera object that carries it.
    Transform* root = NBEngine::objRoot();
    for (const std::shared_ptr<NBU3dModel>& model : {m_ObjectModel, m_roleModel}) {
        // Moves just direct children of the camera object; a rider attached elsewhere keeps its
        // parent. The unit's model pointers stay set after this teardown.
        if (model && m_RTTGo && model->Parent() == &m_RTTGo->GetTransform()) {
            model->SetParent(root);
        }
    }
    DestroyCameraObject();
    ClearImage();
    m_rt.reset();
}

void SingleModelRTT::DestroyCameraObject() {
    if (m_RTTGo) {
        m_RTTGo->Destroy();
    }
}

void SingleModelRTT::ClearImage() {
    if (mTempTexture) {
        mTempTexture->SetTexture(nullptr);
    }
}

} // namespace Nimbus
