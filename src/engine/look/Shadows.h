#pragma once

#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace Nimbus {

class LightProjector;
class MeshShadowReceiver;
class MeshTree;

/// The planar shadow that a character's skinned materials cast along a light, while the shadow level is not
/// simple. It also turns the character by the input axes, relative to the main camera.
class PlayerShadow final : public Component {
public:
    static void Describe(Fields& fields);

    Ref<Light> m_light;
    MaterialList m_matList;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Turn();
    void ShowShadow();
};

/// Lets the scene's meshes receive a light's real-time shadows, through a receiver and a projector of their own.
class ShadowRecieverControl final : public Component {
public:
    static void Describe(Fields& fields);

    /// Once, until `DeleteShadow`.
    void StartShadow(Light* light, Transform* target);
    void ShadowControl(Vector3 center, float farClipPlane);
    /// `bounds` are the extents.
    void ShadowBounds(Vector3 center, Vector3 bounds);
    void DeleteShadow(Light* light);
    void EnableShadow(Light* light);
    void DisableShadow(Light* light);

    std::shared_ptr<MeshTree> meshTree;
    std::shared_ptr<Material> meshRecievermat;
    bool isShow = false;
    Ref<MeshShadowReceiver> meshReciever;
    Ref<LightProjector> lightProjector;
    bool bEnabled = true;

private:
    void OnStarted() override;
    void GiveMaterial();
    /// The receiver's and the projector's objects, and the light's shadows.
    void Show(Light* light, bool shown);
};

} // namespace Nimbus
