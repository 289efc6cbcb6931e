/*
 * Shows 3D models, effects, textures and sprites for the UI on a canvas with its own camera,
 * placed far along x. Adding a descriptor records it, makes its object and hangs that on an anchor
 * at an edge, corner or the centre of the camera's view. Models are placed once when made and
 * again when loaded, when the camera may also be resized to them. A mounted model becomes two
 * loads, and whichever ends last seats the rider. Removal takes entries off the lists before
 * destroying their objects, and the manager at the end creates filled or empty canvases.
 */
#include "ui/content/ui3d/UI3dObjectCanvas.h"

#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBU3dModel.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/log/Log.h"
#include "platform/core/EngineLog.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"
#include "ui/content/ui3d/CapsuleFit.h"
#include "ui/content/ui3d/UI3dObjects.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr float CanvasX = 10000;
// With the counter at 3 a canvas stands at y = 45. Canvas cameras look at the same layer, so
// position is what keeps their objects apart.
constexpr std::uint64_t CanvasSpacing = 15;
// Must stay below the far plane, or the camera would cut off what hangs under the node.
constexpr float NodeDistance = 5000;
constexpr float FarPlane = 10000;
constexpr Vector3 RiderDirection{0, 180, 0};

/// Moves the objects of that descriptor from the list to `gone`.
template <class Object>
void TakeOut(std::vector<std::pair<UI3dObjectCanvas::DataPtr, Object>>& list, const UI3dObjectCanvas::DataPtr& data,
             std::vector<UI3dObjectCanvas::ObjectPtr>& gone) {
    for (auto it = list.begin(); it != list.end();) {
        if (it->first == data) {
            gone.push_back(it->second);
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

std::string ModelName(std::uint32_t id) {
    return "NBU3dModel_" + std::to_string(id);
}

} // namespace

std::string AnchorName(EUIAnchor anchor) {
    static constexpr const char* Names[] = {"eTop_Left",     "eTop",     "eTop_Right",   "eLeft",
                                            "eCenter",       "eRight",   "eBottom_Left", "eBottom",
                                            "eBottom_Right", "eWindows", "eUnknow",      "eCount"};
    const auto index = static_cast<std::size_t>(anchor);
    // A value past the end of the table gives its number as text, so 12 becomes "12".
    return index < std::size(Names) ? Names[index] : std::to_string(index);
}

/// A mount and its rider, seated once both have loaded.
struct UI3dObjectCanvas::Seat {
    ModelPtr rider;
    // Weak because the mount's load callback holds this seat; a strong pointer here could keep the
    // mount alive through its own callback.
    std::weak_ptr<NBU3dModel> mount;
    float baseNum = CapsuleFit::DefaultBase;
    // Both load callbacks try to seat, and this lets one of them succeed.
    bool done = false;
};

std::shared_ptr<UI3dObjectCanvas> UI3dObjectCanvas::Create(CameraDataPtr camData) {
    std::shared_ptr<UI3dObjectCanvas> canvas(new UI3dObjectCanvas());
    canvas->Init(std::move(camData));
    return canvas;
}

float UI3dObjectCanvas::UICameraToCanvasScale(float canvasCameraSize) {
    const Camera* uiCamera = NBUIGlobals::app ? NBUIGlobals::app->uiCamera.Get() : nullptr;
    // Turns UI offsets into canvas offsets. A canvas size of 10 against a UI camera size of 5
    // gives 2, so an offset of 100 becomes 200. Without a UI camera offsets stay as they are.
    return uiCamera ? canvasCameraSize / uiCamera->orthographicSize : 1;
}

void UI3dObjectCanvas::Init(CameraDataPtr camData) {
    m_cameraData = std::move(camData);
    if (!m_main) {
        Entity& main = Entity::Create("UI3dObjectCanvas_" + std::to_string(Count));
        NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(main);
        main.GetTransform().SetLocalPosition({CanvasX, static_cast<float>(Count * CanvasSpacing), 0});
        m_main = main;
    }
    if (!m_node) {
        Entity& node = Entity::Create("ObjectNode", m_main.Get());
        node.GetTransform().SetLocalPosition({0, 0, NodeDistance});
        node.GetTransform().SetLocalScale(Vector3(1));
        m_node = node;
    }
    // With null camera data this logs an error and the canvas has no camera; anchors are then made
    // but not moved to the view's edges.
    SetCamera(m_cameraData);
    // Raised last, so that the name and the position above use the same number.
    Count += 1;
}

// Can be called again: the camera is added once and then reused. The data is applied but not
// stored, so m_cameraData, from which AdaptCameraSize works, stays as it was.
void UI3dObjectCanvas::SetCamera(const CameraDataPtr& data) {
    if (!data) {
        EngineLog::Error("UI3dObjectCanvas.SetCamera 参数不能为空");
        return;
    }
    if (!m_main) {
        EngineLog::Error("UI3dObjectCanvas.SetCamera object已销毁");
        return;
    }
    if (!m_camera) {
        m_camera = m_main->AddComponent<Camera>();
    }
    m_camera->orthographic = true;
    m_camera->orthographicSize = data->size;
    m_camera->depth = static_cast<float>(data->depth);
    m_camera->cullingMask = 1 << (ELayer::Layer_ModelRTT % 32);
    m_camera->clearMode = ClearMode::DepthOnly;
    m_camera->farClipPlane = FarPlane;
}

// Scales the node, and with it the anchors and objects beneath.
void UI3dObjectCanvas::SetScale(float scale) {
    if (m_node) {
        m_node->GetTransform().SetLocalScale(Vector3(scale));
    }
}

void UI3dObjectCanvas::SetParent(Transform* parent) {
    if (m_main && parent && !parent->IsDestroyed()) {
        m_main->SetParent(&parent->GetEntity());
    }
}

Transform* UI3dObjectCanvas::m_anchorObject(EUIAnchor anchor) const {
    const auto found = m_anchors.find(anchor);
    return found == m_anchors.end() ? nullptr : found->second.Get();
}

// Creates the anchor on first use and recomputes the position of an existing one, which is needed
// after the camera's size has changed.
void UI3dObjectCanvas::InitAnchor(EUIAnchor anchor) {
    if (!m_main) {
        EngineLog::Error("UI3dObjectCanvas.InitAnchor object已销毁");
        return;
    }
    Transform* transform = m_anchorObject(anchor);
    if (!transform) {
        transform = &Entity::Create(AnchorName(anchor)).GetTransform();
        m_anchors[anchor] = transform;
    }
    transform->GetEntity().SetParent(m_node.Get());
    transform->SetLocalScale(Vector3(1));
    if (!m_camera) {
        return;
    }
    const Vector3 node = m_node->GetTransform().Position();
    // The screen corners are turned back into world points at the node's depth, which gives the
    // rectangle the camera sees there.
    const float depth = m_camera->WorldToScreen(node).z;
    const Vector2 screen = m_camera->PixelSize();
    const Vector3 low = m_camera->ScreenToWorld({0, 0, depth});
    const Vector3 high = m_camera->ScreenToWorld({screen.x, screen.y, depth});
    const float midX = low.x + (high.x - low.x) * 0.5f;
    const float midY = low.y + (high.y - low.y) * 0.5f;
    const float xs[] = {low.x, midX, high.x};
    // Listed from high to low because the first row of anchors is the top one.
    const float ys[] = {high.y, midY, low.y};
    const auto index = static_cast<int>(anchor);
    // Anchors after eBottom_Right have no cell in the three by three grid, and would index past
    // the arrays; they keep the position they have under the node.
    if (index < 0 || index > static_cast<int>(EUIAnchor::eBottom_Right)) {
        return;
    }
    // The remainder picks the column and the quotient the row: index 5 gives column 2 and row 1,
    // the middle of the right edge.
    transform->SetPosition({xs[index % 3], ys[index / 3], node.z});
}

void UI3dObjectCanvas::EnsureAnchor(EUIAnchor anchor) {
    if (!m_anchorObject(anchor)) {
        InitAnchor(anchor);
    }
}

// The anchor must exist before the object is parented to it, and the local values are set
// afterwards because they are relative to it. Offsets marked as UI positions are scaled by the
// camera's current size, so a later resize requires placing again.
void UI3dObjectCanvas::Place(NBU3dObject& object, const SingleUI3dObjectData& data) {
    EnsureAnchor(data.anchor());
    object.SetParent(m_anchorObject(data.anchor()));
    const float scale = data.isUIPos() && m_camera ? UICameraToCanvasScale(m_camera->orthographicSize) : 1;
    object.MoveToLocal(data.localPos() * scale);
    object.SetLocalDirection(data.localDir());
    object.SetScale(data.localScale());
    object.SetLayer(ELayer::Layer_ModelRTT);
}

UI3dObjectCanvas::ObjectPtr UI3dObjectCanvas::AddSingleObject(const DataPtr& data) {
    if (!data) {
        EngineLog::Error("UI3dObjectCanvas.AddSingleObject 参数不能为空");
        return nullptr;
    }
    // Descriptors are compared by pointer, so two separate descriptors with equal contents are
    // both accepted.
    if (std::ranges::find(m_data, data) != m_data.end()) {
        EngineLog::Error("UI3dObjectCanvas.AddSingleObject 不允许重复添加对象");
        return nullptr;
    }
    if (!m_main) {
        EngineLog::Error("UI3dObjectCanvas.AddSingleObject object已销毁");
        return nullptr;
    }
    // Recorded before the object is made and kept even if none results. The descriptor can then
    // still be found by name, and must be removed before it can be added again.
    m_data.push_back(data);
    ObjectPtr made;
    switch (data->objType()) {
    case UI3dObjectType::kModel:
        made = MakeModel(data);
        break;
    case UI3dObjectType::kEffect:
        made = NBU3dEffect::Create(data->resId());
        break;
    case UI3dObjectType::kTexture:
        // The cast relies on objType matching the descriptor's real class, as do the sprite and
        // model casts.
        made = UI3dObjectTexture::Create(static_cast<const SingleTextureObjData&>(*data));
        break;
    case UI3dObjectType::kSprite:
        made = UI3dObjectSprite::Create(static_cast<const SingleSpriteObjData&>(*data));
        break;
    }
    EnsureAnchor(data->anchor());
    if (made) {
        // Places the object at once, even a model still loading; ModelLoaded repeats this when the
        // load ends. For a mounted model the object here is the mount.
        Place(*made, *data);
        m_shown.emplace_back(data, made);
    }
    return made;
}

UI3dObjectCanvas::ObjectPtr UI3dObjectCanvas::MakeModel(const DataPtr& data) {
    const auto& model = static_cast<const SingleModelObjData&>(*data);
    const CfgMount* row = nullptr;
    if (model.mountId != 0) {
        row = DBConfigManager::Instance().cfgMountMgr().GetConfig(model.mountId);
        // Checked before a load starts, so an unknown mount shows nothing, not even the rider. A
        // mount id of 0 means an unmounted model.
        if (!row) {
            return nullptr;
        }
    }
    OnModelLoadDone done(this, [this, data](const ModelPtr& loaded) { ModelLoaded(data, loaded); });
    ModelPtr shown = NBU3dModel::Create(ModelName(model.resId()), model.resId(), {.LogicDone = std::move(done)});
    if (!row) {
        return shown;
    }
    // The list of shown objects will hold the mount for this descriptor, so the rider is kept
    // apart for removal to find and destroy it too.
    m_riders.emplace_back(data, shown);
    return ShowMonut(row->ModelId, model.localScale(), 0, model.mountBaseNum, shown);
}

void UI3dObjectCanvas::ModelLoaded(const DataPtr& data, const ModelPtr& model) {
    const auto& descriptor = static_cast<const SingleModelObjData&>(*data);
    if (descriptor.mountId != 0) {
        // Looked up again because the load may end long after the request; a row no longer found
        // counts as mount type 0.
        const CfgMount* row = DBConfigManager::Instance().cfgMountMgr().GetConfig(descriptor.mountId);
        model->SetModelDirection(RiderDirection);
        model->PlayAnimation(CapsuleFit::RiderAnimation(row ? row->MountType : 0), model->CurAnimSpeed);
    } else {
        model->PlayAnimation(descriptor.startAnim, 1);
        if (const CharacterController* capsule =
                model->GameObject() ? CapsuleFit::Find(*model->GameObject()) : nullptr) {
            // The larger of capsule height and radius stands for the model's size. Riders do not
            // resize the camera.
            AdaptCameraSize(capsule->height > capsule->radius ? capsule->height : capsule->radius, model.get(), data);
        }
    }
    // Follows the resize, so that UI offsets are scaled by the new camera size.
    Place(*model, descriptor);
    if (descriptor.localEnd) {
        // Runs last, so the caller's callback finds the model already placed.
        descriptor.localEnd();
    }
}

UI3dObjectCanvas::ModelPtr UI3dObjectCanvas::ShowMonut(std::uint32_t mountModelId, Vector3 scale,
                                                       std::uint32_t /*effectGroupID*/, float baseNum,
                                                       ModelPtr roleModel) {
    auto seat = std::make_shared<Seat>(Seat{.rider = std::move(roleModel), .baseNum = baseNum});
    OnModelLoadDone done([seat, scale](const ModelPtr& mount) {
        mount->SetScale(scale);
        seat->mount = mount;
        TrySeat(seat);
    });
    if (seat->rider) {
        // The rider is seated after its own load-done has placed it, whichever of the two loads last.
        OnModelLoadDone own = std::move(seat->rider->SendLoadDone);
        // The wrapper holds the seat weakly because the seat owns the rider; a strong pointer
        // would close a ring from the rider through its callback back to itself.
        seat->rider->SendLoadDone = [own, weak = std::weak_ptr(seat)](const ModelPtr& rider) {
            own(rider);
            if (const auto pending = weak.lock()) {
                TrySeat(pending);
            }
        };
    }
    ModelPtr mount = NBU3dModel::Create(ModelName(mountModelId), mountModelId, {.LogicDone = std::move(done)});
    if (!mount->IsExist()) {
        // A missing mount is logged, but the object is still returned and handled like any other.
        Log::Write(LogLevel::ERROR, "模型不存在 id：{0}", mountModelId);
    }
    return mount;
}

// Called at the end of either load and returns until both are ready. If the rider loads first, the
// mount pointer is still empty; if the mount loads first, the rider is not loaded yet. A destroyed
// rider counts as none, so the mount's capsule is still fitted.
void UI3dObjectCanvas::TrySeat(const std::shared_ptr<Seat>& seat) {
    const ModelPtr mount = seat->mount.lock();
    if (seat->done || !mount || !mount->isLoaded() || !mount->IsExist()) {
        return;
    }
    const ModelPtr rider = seat->rider && seat->rider->IsExist() ? seat->rider : nullptr;
    if (rider && !rider->isLoaded()) {
        return;
    }
    // Set before the attaching, so that a call made from within it cannot seat the pair twice.
    seat->done = true;
    EAnimName riderAnimation = EAnimName::RideIdle;
    if (CharacterController* capsule = CapsuleFit::Find(*mount->GameObject())) {
        if (rider) {
            // The mount already carries the descriptor's scale, so the rider's own goes back to 1.
            rider->SetScale(Vector3(1));
            // Remembered before the attaching so it can be played again afterwards; without a
            // capsule the rider is not attached and gets the riding idle.
            riderAnimation = rider->CurAnimName;
            mount->AttachRideModel(ESkeleton::eRealModel, rider.get(), ESkeleton::eRealModel);
        }
        CapsuleFit::Apply(*capsule, seat->baseNum);
    }
    if (rider) {
        rider->PlayAnimation(riderAnimation, rider->CurAnimSpeed);
    }
}

void UI3dObjectCanvas::AdaptCameraSize(float modelSize, NBU3dObject* obj, const DataPtr& data) {
    if (!m_cameraData || !m_cameraData->isAdaptModel || !m_camera || !data) {
        return;
    }
    // A camera size of 5 designed for models of size 2 becomes 7.5 for a model of size 3. It
    // starts from the stored size, not the current one, so repeated calls do not build up and the
    // last model to load decides. designModelSize must not be zero.
    m_camera->orthographicSize = m_cameraData->size * (modelSize / m_cameraData->designModelSize);
    // The view's edges have moved with the size, so the anchor is recomputed before the object is
    // moved relative to it.
    InitAnchor(data->anchor());
    if (obj) {
        obj->SetParent(m_anchorObject(data->anchor()));
        const float scale = data->isUIPos() ? UICameraToCanvasScale(m_camera->orthographicSize) : 1;
        obj->MoveToLocal(data->localPos() * scale);
    }
}

UI3dObjectCanvas::DataPtr UI3dObjectCanvas::GetSingleObjectData(const std::string& objName) const {
    // Names need not be unique; the first descriptor added under a name is returned.
    const auto found = std::ranges::find_if(m_data, [&](const DataPtr& data) { return data->objName == objName; });
    return found == m_data.end() ? nullptr : *found;
}

// Looks up by descriptor pointer. Gives the mount for a mounted model, and null when no object was
// made.
UI3dObjectCanvas::ObjectPtr UI3dObjectCanvas::GetNBU3dObject(const DataPtr& objData) const {
    const auto found = std::ranges::find(m_shown, objData, &std::pair<DataPtr, ObjectPtr>::first);
    return found == m_shown.end() ? nullptr : found->second;
}

void UI3dObjectCanvas::ActiveAllObject(bool active, UI3dObjectType objType) {
    // Walks a copy, so a change to the list during the calls cannot upset the loop.
    for (const DataPtr& data : std::vector(m_data)) {
        if (data->objType() == objType) {
            SetSingleObjectActive(data, active);
        }
    }
}

void UI3dObjectCanvas::SetSingleObjectActive(const DataPtr& data, bool active) {
    if (const ObjectPtr object = GetNBU3dObject(data)) {
        object->SetVisible(active);
    }
}

void UI3dObjectCanvas::RemoveTypeObject(UI3dObjectType objType) {
    // Collected first because each removal erases from the list being searched.
    std::vector<DataPtr> found;
    std::ranges::copy_if(m_data, std::back_inserter(found),
                         [objType](const DataPtr& data) { return data->objType() == objType; });
    for (const DataPtr& data : found) {
        RemoveSingleObject(data);
    }
}

// An unknown descriptor matches nothing and changes nothing. After removal the same descriptor may
// be added again.
void UI3dObjectCanvas::RemoveSingleObject(const DataPtr& data) {
    if (!data) {
        return;
    }
    std::erase(m_data, data);
    Forget(data);
}

void UI3dObjectCanvas::Forget(const DataPtr& data) {
    // Taken out first: destroying may call back into the canvas.
    std::vector<ObjectPtr> gone;
    TakeOut(m_shown, data, gone);
    TakeOut(m_riders, data, gone);
    for (const ObjectPtr& object : gone) {
        object->Destroy();
    }
}

void UI3dObjectCanvas::RemoveAllObject() {
    // The lists are emptied before anything is destroyed, so a call back into the canvas finds no
    // dying objects. Camera and anchors stay, and the canvas can be filled again.
    std::vector<std::pair<DataPtr, ObjectPtr>> shown = std::exchange(m_shown, {});
    std::vector<std::pair<DataPtr, ModelPtr>> riders = std::exchange(m_riders, {});
    m_data.clear();
    for (const auto& [data, object] : shown) {
        object->Destroy();
    }
    for (const auto& [data, rider] : riders) {
        rider->Destroy();
    }
}

void UI3dObjectCanvas::Destroy() {
    // Objects go before the main entity they hang under, and tweens on its transform are stopped
    // before it is destroyed.
    RemoveAllObject();
    if (m_main) {
        KillTweensOf(m_main->GetTransform());
        m_main->Destroy();
    }
    m_anchors.clear();
}

UI3dObjectCanvasMgr& UI3dObjectCanvasMgr::Instance() {
    static UI3dObjectCanvasMgr instance;
    return instance;
}

UI3dObjectCanvasMgr::CanvasPtr
UI3dObjectCanvasMgr::NewObjectCanvas(const std::vector<UI3dObjectCanvas::DataPtr>& objDatas,
                                     UI3dObjectCanvas::CameraDataPtr camData) {
    // The manager keeps no reference here, so the canvas belongs to the caller. A descriptor that
    // is refused or yields no object does not stop the rest.
    CanvasPtr canvas = UI3dObjectCanvas::Create(std::move(camData));
    for (const UI3dObjectCanvas::DataPtr& data : objDatas) {
        canvas->AddSingleObject(data);
    }
    return canvas;
}

UI3dObjectCanvasMgr::CanvasPtr UI3dObjectCanvasMgr::NewObjectCanvas(UI3dObjectCanvas::CameraDataPtr camData) {
    return NewObjectCanvas({}, std::move(camData));
}

UI3dObjectCanvas::ObjectPtr UI3dObjectCanvasMgr::AddUI3dObject(const CanvasPtr& oc,
                                                               const UI3dObjectCanvas::DataPtr& data) {
    // A null canvas or descriptor gives null without the error that the canvas itself would log.
    return oc && data ? oc->AddSingleObject(data) : nullptr;
}

} // namespace Nimbus
