/*
 * Loads a model's content and swaps it in under a root that stays the same. A request for an id
 * leads through the resource manager to a template, which is copied under the root; the skeleton,
 * colliders, attached objects, materials and animation are then set up again on the copy. Loads
 * finish later, so two counters, one for models and one for materials, mark answers that a newer
 * request has overtaken. Attached things are parked before the old content goes and put back once
 * the new skeleton is ready.
 */
#include "engine/objects/NBU3dModel.h"

#include "engine/objects/NBAnimationManager.h"
#include "framework/log/Log.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/animation/Animation.h"
#include "platform/assets/Template.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

/// This model's box has a centre of its own.
constexpr std::uint32_t ModelWithOwnBoxCenter = 100165;

/// Lets a model that its maker has forgotten go on filling its root.
class ModelKeeper final : public Component {
public:
    // The component sits on the model's own root, so the model stays alive while this pointer is
    // held.
    ModelPtr model;
};

} // namespace

ModelPtr NBU3dModel::Create(const std::string& strName, std::uint32_t modelId, ModelOptions options) {
    const ModelPtr model(new NBU3dModel());
    model->Start(strName, modelId, std::move(options));
    return model;
}

void NBU3dModel::Start(const std::string& strName, std::uint32_t modelId, ModelOptions options) {
    Initialize(strName);
    m_resMgr = options.resMgr ? std::move(options.resMgr) : NBEngine::resMgr();
    SendLoadDone = std::move(options.LogicDone);
    m_visibleModel = options.bVisibleModel;
    m_mountModelType = options.mountType;
    SetParent(options.parent);
    // Comes last, since it reads the visibility flag and the manager set above and starts the
    // load.
    RefreshDynObject(modelId, std::move(options.mats));
}

void NBU3dModel::Initialize(const std::string& name) {
    SetName(name);
    if (Layer() == ELayer::Layer_Default) {
        SetLayer(ELayer::Layer_GameObject);
    }
    // Needs a `shared_ptr` that already holds the model, so this cannot run in the constructor.
    GameObject()->AddComponent<ModelKeeper>().model = SharedFrom(this);
    m_skeleton = std::make_unique<NBSkeleton>(*GameObject());
}

// The map replaces the former one whole, so a call without one drops the overrides. While the
// model is hidden, a new id is only remembered: the shown id remains `EmpytModel`, and nothing is
// loaded.
void NBU3dModel::RefreshDynObject(std::uint32_t id, MaterialOverrides mats) {
    m_nId = id;
    m_mats = std::move(mats);
    const std::uint32_t shown = m_visibleModel ? id : EmpytModel;
    if (shown == m_showID) {
        RefreshMaterial();
        return;
    }
    m_showID = shown;
    LoadShownModel();
}

void NBU3dModel::LoadShownModel() {
    m_bDone = false;
    // Materials still loading were meant for the content about to be replaced.
    ++m_materialRequest;
    const unsigned request = ++m_modelRequest;
    m_dynObject = m_resMgr ? m_resMgr->GetResourceById(m_showID) : nullptr;
    // The present content stays, and no completion is reported.
    if (!m_dynObject) {
        Log::Write(LogLevel::ERROR, "cant find Model ID {0}", m_showID);
        return;
    }
    const auto loaded = [this, request](const AssetPtr& item) {
        if (request == m_modelRequest) {
            LoadCompleted(item);
        }
    };
    const auto failed = [this, request](EDownLoadError, const std::string&) {
        // The check on the id ends the chain when the fallback model itself fails to load.
        if (request == m_modelRequest && m_nId != FallbackModel) {
            RefreshDynObject(FallbackModel);
        }
    };
    NBResourceManager::Load(ResourcePtr(m_dynObject), true, {this, loaded}, {this, failed});
}

void NBU3dModel::LoadCompleted(const std::shared_ptr<Asset>& item) {
    if (const auto source = std::dynamic_pointer_cast<Template>(item)) {
        LoadCompleted(source->Root());
    }
}

void NBU3dModel::LoadCompleted(const Entity& item) {
    if (m_destroy || m_bDone || !IsExist()) {
        return;
    }
    // Keeps the model alive through the swap and the callback, either of which may release other
    // owners.
    const ModelPtr self = SharedFrom(this);
    // Set before the swap, so that a completion arriving during it is ignored.
    m_bDone = true;
    SetContent(item);
    SendLoadDone(self);
}

void NBU3dModel::SetContent(const Entity& source) {
    // Whatever hangs on the old content must leave it first, or it would be destroyed along with
    // it.
    ParkChildObjects();
    ParkModels(m_childModel);
    ParkModels(m_rideModel);
    ReturnAnchor();
    // Content is authored for the quaternion's own x and z being taken as degrees.
    const Quaternion turn = source.GetTransform().LocalRotation();
    // A template turned by 90 degrees about x has a quaternion x of about 0.707, so the copy is
    // turned by 0.707 degrees. A direction set by `SetModelDirection` is kept instead.
    if (!m_isRotChanged) {
        m_modelRotation = {turn.x, 0, turn.z};
    }
    if (m_realModel) {
        m_realModel->Destroy();
    }
    m_skinnedMeshs.clear();
    m_realModel = XUtil::Instantiate(&source, GameObject(), Vector3(0), m_modelRotation);
    // Components that woke meanwhile may have destroyed the model or the copy.
    if (m_destroy || !m_realModel) {
        // `Destroy` may have run before `m_realModel` was assigned, so it could not reach this
        // copy.
        if (Entity* orphan = DetachObject()) {
            orphan->Destroy();
        }
        return;
    }
    Entity& content = *m_realModel;
    content.GetTransform().SetLocalScale(source.GetTransform().LocalScale());

    m_animation = content.GetComponent<Animation>();
    content.GetOrAddComponent<NBAnimation>();
    m_boxCtrl = content.GetComponent<BoxCollider>();
    m_charCtrl = content.GetComponent<CharacterController>();
    m_skeleton->SetTarget(*GameObject(), m_charCtrl.Get(), content, m_boxCtrl.Get());
    // Applies the remembered flag to the new controller. The box is switched on only where the
    // controller is off.
    SetIBehaviourListener(CharCtrlEnable);
    if (m_charCtrl && !CharCtrlEnable && BoxCtrlEnable) {
        SetBehaviousBoxCtrl(true);
    }

    // Follows `SetTarget`, because attached things look up their slots in the new skeleton.
    ReattachChildren();
    RefreshMaterial();
    XUtil::SetLayer(content, Layer());
    ResumeAnimation(true);
    ReattachToFather();
    ReAddBehaviour(content);
}

void NBU3dModel::Destroy(bool bDestroyAll) {
    m_destroy = true;
    // Raising both counters makes loads still under way arrive as outdated.
    ++m_modelRequest;
    ++m_materialRequest;
    if (!bDestroyAll) {
        ParkChildObjects();
    }
    ParkModels(m_childModel);
    // The list is emptied before the loop, so a ride that changes it while being destroyed cannot
    // disturb the iteration.
    for (const ChildModel& ride : std::exchange(m_rideModel, {})) {
        if (ride.m_tgtModel) {
            ride.m_tgtModel->Destroy(true);
        }
    }
    ReturnAnchor();
    ForgetContent();
    NBU3dDynObject::Destroy(bDestroyAll);
}

void NBU3dModel::ForgetContent() {
    CurAnimName = EAnimName::Idle;
    CharCtrlEnable = true;
    BoxCtrlEnable = false;
    m_animation = nullptr;
    m_crossFadeState = nullptr;
    m_charCtrl = nullptr;
    m_skeleton = nullptr;
    m_realModel = nullptr;
    m_skinnedMeshs.clear();
    m_childObject.clear();
    m_childModel.clear();
    m_childSkeleton.clear();
    m_fatherSkeleton.clear();
}

void NBU3dModel::SetVisibleModel(bool visible) {
    if (std::exchange(m_visibleModel, visible) != visible) {
        RefreshDynObject(m_nId);
    }
}

// The caller takes over the content, which no longer has a parent; null if there was none.
Entity* NBU3dModel::DetachObject() {
    Entity* content = std::exchange(m_realModel, nullptr).Get();
    if (content) {
        content->SetParent(nullptr);
    }
    return content;
}

Transform* NBU3dModel::GetSkeleton(ESkeleton ske) const {
    return IsExist() && m_skeleton ? m_skeleton->GetPoint(ske) : TransForm();
}

void NBU3dModel::ResetSkeletonPoint() {
    if (m_skeleton) {
        m_skeleton->ResetPoint();
    }
}

void NBU3dModel::SetVisible(bool visible) {
    const bool wasVisible = Visible();
    NBU3dDynObject::SetVisible(visible);
    if (visible && !wasVisible) {
        ResumeAnimation(false);
    }
}

void NBU3dModel::SetScale(Vector3 scale) {
    Transform* bind = GetSkeleton(ESkeleton::eCameraBind);
    // Keeps the camera point's world size. If doubling the scale takes its world x from 1 to 2,
    // the factor is 2 and the local scale is halved. Only x is measured. A missing point or a zero
    // scale gives factor 0, which `isnormal` rejects along with infinity and NaN.
    const float before = bind ? bind->WorldScale().x : 0;
    NBU3dDynObject::SetScale(scale);
    if (const float factor = before != 0 ? bind->WorldScale().x / before : 0; std::isnormal(factor)) {
        bind->SetLocalScale(bind->LocalScale() / factor);
    }
}

Vector3 NBU3dModel::ModelDirection() const {
    if (m_realModel) {
        // Stores the live angles, so the last direction read is still known once the content is
        // gone.
        m_modelRotation = m_realModel->GetTransform().LocalEulerAngles();
    }
    return m_modelRotation;
}

void NBU3dModel::SetModelDirection(Vector3 angles) {
    if (angles == m_modelRotation) {
        return;
    }
    m_modelRotation = angles;
    // From now on new content takes this direction and not the template's.
    m_isRotChanged = true;
    if (m_realModel) {
        m_realModel->GetTransform().SetLocalEulerAngles(angles);
    }
}

float NBU3dModel::Radius() const {
    return m_charCtrl ? m_charCtrl->radius * Scale().x : 0;
}

void NBU3dModel::SetIBehaviourListener(bool b) {
    CharCtrlEnable = b;
    if (m_charCtrl) {
        m_charCtrl->SetEnabled(b);
    }
}

void NBU3dModel::SetBehaviousBoxCtrl(bool b) {
    // Remembered even if no box can be made yet; `SetContent` tries again with the next content.
    BoxCtrlEnable = b;
    if (m_boxCtrl) {
        m_boxCtrl->SetEnabled(b);
        return;
    }
    if (!m_charCtrl || !m_realModel || m_realModel->GetComponent<BoxCollider>()) {
        return;
    }
    m_boxCtrl = m_realModel->AddComponent<BoxCollider>();
    const float width = 2 * m_charCtrl->radius;
    // The box is never lower than it is wide: radius 0.5 and height 0.6 give 1 by 1 by 1.
    m_boxCtrl->size = {width, std::max(m_charCtrl->height, width), width};
    if (m_nId != ModelWithOwnBoxCenter) {
        m_boxCtrl->center = m_charCtrl->center;
    }
}

void NBU3dModel::RefreshMaterial() {
    ++m_materialRequest;
    // Loops over a copy, so the iteration stays valid if `m_mats` is replaced meanwhile. An id of
    // 0 means no override.
    for (const auto& [path, matId] : MaterialOverrides(m_mats)) {
        if (!m_realModel || matId == 0) {
            continue;
        }
        const Entity* node = m_realModel->FindChild(path);
        if (!node) {
            Log::Write(LogLevel::ERROR, "模型:{0}中未找到要设置皮肤的结点路径", m_realModel->Name());
        } else if (Renderer* render = node->GetComponent<Renderer>(); render && render->SharedMaterial()) {
            OverrideMaterial(*render, matId);
        }
    }
}

void NBU3dModel::OverrideMaterial(Renderer& render, std::uint32_t matId) {
    const ResourcePtr resource = m_resMgr ? m_resMgr->GetResourceById(matId) : nullptr;
    if (!resource) {
        Log::Write(LogLevel::ERROR, "cant find Mat ID {0}", matId);
        return;
    }
    // The request number is captured by value, and the renderer through `Ref`, since its content
    // may be gone when the material arrives.
    const auto apply = [this, request = m_materialRequest, target = Ref<Renderer>(render)](const AssetPtr& asset) {
        auto material = std::dynamic_pointer_cast<Material>(asset);
        if (request != m_materialRequest || !target || !material) {
            return;
        }
        constexpr std::size_t OverrideSlot = 1;
        MaterialList materials = target->SharedMaterials();
        // Grows a shorter list to two entries and leaves a longer one as it is; the first material
        // is kept.
        materials.resize(std::max(materials.size(), OverrideSlot + 1));
        materials[OverrideSlot] = std::move(material);
        target->SetSharedMaterials(std::move(materials));
    };
    resource->Load(true, {this, apply});
}

} // namespace Nimbus
