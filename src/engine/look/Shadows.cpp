/*
 * Drives two kinds of shadow, both by the shadow level in the quality settings. The character's
 * component gathers its materials once and then, frame by frame, turns the character and writes
 * position, light direction and fade values into those materials. The scene's component builds a
 * projector and a receiver on `StartShadow`, switches them on and off together with the light's
 * shadows, and drops them on `DeleteShadow`. Its receiver material arrives by an asynchronous
 * load, which may end before or after the receiver exists.
 */
#include "engine/look/Shadows.h"

#include "engine/look/QualitySettings.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shadows.h"
#include "resources/loading/ResourceMgr.h"

#include <algorithm>

namespace Nimbus {
namespace {

constexpr std::uint32_t SimpleShadows = 1;
constexpr std::uint32_t RealTimeShadows = 2;
// Detail limits for the character's shaders: the lower one is set at the simple shadow level, the
// higher one when the shadow is drawn.
constexpr int ShadowPassOff = 800;
constexpr int ShadowPassOn = 1000;
constexpr float AxisDeadZone = 0.01f;
constexpr float TurnDegreesPerSecond = 180 * 5;
constexpr std::uint32_t ReceiverMaterialId = 4012;
constexpr Vector3 ProjectedCenter{0, 1, 0};
constexpr Vector3 ProjectedExtents{40, 0, 40};
constexpr float ProjectedDepth = 10;

const PropertyId WorldPos("_WorldPos");
const PropertyId ShadowProjDir("_ShadowProjDir");
const PropertyId ShadowPlane("_ShadowPlane");
const PropertyId ShadowFadeParams("_ShadowFadeParams");
const PropertyId ShadowFalloff("_ShadowFalloff");
constexpr Vector4 GroundPlane{0, 1, 0, 0.1f};
constexpr Vector4 FadeParams{0, 1.5f, 0.7f, 0};
constexpr float Falloff = 1.35f;

std::uint32_t ShadowLevel() {
    using namespace QualitySetting;
    return GameQualitySettings::instance().GetQualityByType(QualitySettingType::Shadows);
}

/// The world scene's main light.
Light* SceneLight() {
    // Null when there is no root, no such child or no light on it. `OnFrame` then skips the
    // shadow.
    const Transform* root = NBEngine::objRoot();
    const Entity* holder = root ? root->GetEntity().FindChild("DefaultLigth/Directional light") : nullptr;
    return holder ? holder->GetComponent<Light>() : nullptr;
}

} // namespace

void PlayerShadow::Describe(Fields& fields) {
    fields.Add("m_light", &PlayerShadow::m_light);
}

void PlayerShadow::OnCreated() {
    for (SkinnedMeshRenderer* renderer : GetEntity().GetComponentsInChildren<SkinnedMeshRenderer>()) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            // Empty slots are left out here, so the loops over `m_matList` can use its entries
            // without a check.
            if (material) {
                m_matList.push_back(material);
            }
        }
    }
    // A light given by content wins; the scene's main light is only the fallback.
    if (!m_light) {
        m_light = SceneLight();
    }
}

void PlayerShadow::OnFrame() {
    if (ShadowLevel() == SimpleShadows) {
        for (const std::shared_ptr<Material>& material : m_matList) {
            // Held by value, so the shader stays alive while it is set on its own material again.
            if (const std::shared_ptr<Shader> shader = material->GetShader()) {
                shader->SetMaximumDetail(ShadowPassOff);
                material->SetShader(shader);
            }
        }
        return;
    }
    Turn();
    if (m_light) {
        ShowShadow();
    }
}

// Turns the character towards the stick's direction at no more than 900 degrees a second, without
// moving it. The axes are taken relative to the main camera's yaw, or to the world when there is
// no main camera.
void PlayerShadow::Turn() {
    const Vector3 axes(Input::AxisValue("Horizontal"), 0, Input::AxisValue("Vertical"));
    if (std::abs(axes.x) < AxisDeadZone && std::abs(axes.z) < AxisDeadZone) {
        return;
    }
    const Camera* camera = Camera::Main();
    const float yaw = camera ? camera->GetTransform().EulerAngles().y : 0;
    const Vector3 direction = AroundAxis(Axis::Up, yaw) * axes;
    Transform& transform = GetTransform();
    const Vector3 forward = transform.Forward();
    const float angle = AngleBetween(forward, direction);
    // Already facing the right way. Leaving here also keeps the division by `angle` below from
    // dividing by zero.
    if (angle <= 0) {
        return;
    }
    // The part of the angle covered in this frame. With a delta of 0.02 s the limit is 18 degrees:
    // an angle of 90 gives a share of 0.2, while an angle of 10 gives 1.8, which is cut to 1 so
    // that the turn does not overshoot.
    const float share = std::min(1.0f, Time::Delta() * TurnDegreesPerSecond / angle);
    Vector3 axis = glm::cross(forward, direction);
    // Opposite directions have a zero cross product and so give no axis; the half turn then goes
    // around the up axis.
    if (glm::length(axis) <= 0) {
        axis = Axis::Up;
    }
    const Vector3 turned = AroundAxis(axis, angle * share) * forward;
    transform.LookAt(transform.Position() + turned);
}

// Needs `m_light`, which `OnFrame` checks. Position and light direction are written again on each
// call because both can move.
void PlayerShadow::ShowShadow() {
    const Vector3 position = GetTransform().Position();
    const Vector3 along = m_light->GetTransform().Forward();
    for (const std::shared_ptr<Material>& material : m_matList) {
        if (const std::shared_ptr<Shader>& shader = material->GetShader()) {
            shader->SetMaximumDetail(ShadowPassOn);
        }
        material->SetVector(WorldPos, Vector4(position, 0));
        material->SetVector(ShadowProjDir, Vector4(along, 0));
        material->SetVector(ShadowPlane, GroundPlane);
        material->SetVector(ShadowFadeParams, FadeParams);
        material->SetFloat(ShadowFalloff, Falloff);
    }
}

void ShadowRecieverControl::Describe(Fields& fields) {
    fields.Add("meshTree", &ShadowRecieverControl::meshTree);
    fields.Add("bEnabled", &ShadowRecieverControl::bEnabled);
}

void ShadowRecieverControl::OnStarted() {
    const ResourceManagerPtr& manager = ResourceMgr::m_ResMgr();
    if (!manager) {
        return;
    }
    // The component may be gone when the load answers, so the callback holds a `Ref` and tests it
    // before use.
    const Ref<ShadowRecieverControl> self = this;
    manager->Load(ReceiverMaterialId, true, [self](const AssetPtr& asset) {
        auto material = std::dynamic_pointer_cast<Material>(asset);
        if (self && material) {
            self->meshRecievermat = std::move(material);
            self->GiveMaterial();
        }
    });
}

// Called both when the material has loaded and when the receiver has been made. Whichever comes
// second finds both present and does the work; the earlier call does nothing.
void ShadowRecieverControl::GiveMaterial() {
    MeshRenderer* renderer = meshReciever ? meshReciever->GetEntity().GetComponent<MeshRenderer>() : nullptr;
    if (renderer && meshRecievermat) {
        renderer->SetSharedMaterial(meshRecievermat);
    }
}

void ShadowRecieverControl::StartShadow(Light* light, Transform* target) {
    if (isShow) {
        return;
    }
    isShow = true;
    if (!meshTree) {
        return;
    }
    // The projector comes first because the receiver is given a reference to it.
    if (!lightProjector) {
        lightProjector = Entity::Create("LightProjector").AddComponent<LightProjector>();
        lightProjector->light = light;
        lightProjector->target = target;
        // The bounds take a full size, hence the doubling: extents of 40, 0, 40 become a size of
        // 80, 0, 80.
        lightProjector->targetBounds = {ProjectedCenter, ProjectedExtents * 2.0f};
        lightProjector->farClipPlane = ProjectedDepth;
    }
    if (!meshReciever) {
        Entity& holder = Entity::Create("MeshShadowReceiver");
        MeshShadowReceiver& receiver = holder.AddComponent<MeshShadowReceiver>();
        receiver.meshTree = meshTree;
        receiver.meshTransform = GetTransform();
        receiver.projector = lightProjector;
        holder.SetLayer(ELayer::Layer_MainPlayer);
        meshReciever = receiver;
    }
    EngineLog::Info("light : {0}", light ? light->GetEntity().Name() : std::string());
    GiveMaterial();
    // The objects are made at any shadow level, but start out active only at the real-time one.
    Show(light, ShadowLevel() == RealTimeShadows);
}

// Has an effect only while a projector exists. Values sent before `StartShadow` are dropped, and a
// new projector begins with the default bounds and depth.
void ShadowRecieverControl::ShadowControl(Vector3 center, float farClipPlane) {
    if (lightProjector) {
        lightProjector->targetBounds.center = center;
        lightProjector->farClipPlane = farClipPlane;
    }
}

void ShadowRecieverControl::ShadowBounds(Vector3 center, Vector3 bounds) {
    if (lightProjector) {
        lightProjector->targetBounds = {center, bounds * 2.0f};
    }
}

void ShadowRecieverControl::DeleteShadow(Light* light) {
    isShow = false;
    if (light) {
        light->shadows = LightShadows::None;
    }
    for (Component* part :
         {static_cast<Component*>(meshReciever.Get()), static_cast<Component*>(lightProjector.Get())}) {
        if (part) {
            part->GetEntity().Destroy();
        }
    }
    // With both references cleared, the next `StartShadow` builds new objects. The loaded material
    // is kept and given to the new receiver.
    meshReciever = nullptr;
    lightProjector = nullptr;
}

void ShadowRecieverControl::EnableShadow(Light* light) {
    if (isShow) {
        Show(light, true);
    }
}

void ShadowRecieverControl::DisableShadow(Light* light) {
    if (isShow) {
        Show(light, false);
    }
}

// A null light is left out, but the receiver and projector are still switched.
void ShadowRecieverControl::Show(Light* light, bool shown) {
    if (light) {
        light->shadows = shown ? LightShadows::Soft : LightShadows::None;
    }
    for (Component* part :
         {static_cast<Component*>(meshReciever.Get()), static_cast<Component*>(lightProjector.Get())}) {
        if (part) {
            part->GetEntity().SetActive(shown);
        }
    }
}

} // namespace Nimbus
