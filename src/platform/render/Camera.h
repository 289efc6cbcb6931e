#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Shapes.h"

#include <cstdint>
#include <memory>

namespace Nimbus {

class RenderTexture;

enum class ClearMode { Color, DepthOnly, Nothing };

/// Draws what lies along its entity's +z axis. Screen points are pixels from the bottom left of its target, viewport
/// points run from 0 to 1, and the z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";
    static constexpr int AllLayers = -1;

    static void Describe(Fields& fields);

    /// The oldest live camera whose entity has `MainTag`, or null.
    static Camera* Main();
    /// The live ones, in drawing order.
    static std::vector<Camera*> All();

    bool Sees(int layer) const { return (static_cast<std::uint32_t>(cullingMask) >> layer) & 1; }
    Vector2 PixelSize() const;
    float Aspect() const;
    /// The transform's scale does not count.
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewport(Vector3 point) const;
    Vector3 ViewportToWorld(Vector3 point) const;
    Vector3 ScreenToViewport(Vector3 point) const { return point / Vector3(PixelSize(), 1); }
    Vector3 ViewportToScreen(Vector3 point) const { return point * Vector3(PixelSize(), 1); }
    Vector3 WorldToScreen(Vector3 point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vector3 ScreenToWorld(Vector3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
    /// Both start on the near plane.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const { return ViewportRay(point / PixelSize()); }

    /// Draws now, enabled or not. Throws while another camera is drawing.
    void Render();

    /// Lower ones draw first.
    float depth = 0;
    ClearMode clearMode = ClearMode::Color;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    int cullingMask = AllLayers;
    bool orthographic = false;
    /// Half the height of the view.
    float orthographicSize = 5;
    /// Vertical.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// Lets transparent shaders read the depth of the opaque scene.
    bool depthTexture = false;
    /// Whether the level's fog reaches what this camera draws. A UI camera sees its models from far off, unfogged.
    bool allowFog = true;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Of the view at that distance.
    Vector2 HalfSize(float distance) const;
};

/// Switches the depth texture of the camera on the same entity.
class CameraDepth final : public Component {
public:
    void SetRenderDepth(bool render);
};

/// For live components on a camera's entity, in their order.
class CameraHooks {
public:
    /// The camera's target may still be changed here.
    virtual void OnPreRender() {}
    /// Before the image effects. `Graphics::Draw` lands on what the camera drew to.
    virtual void OnPostRender() {}

protected:
    virtual ~CameraHooks() = default;
};

/// For live components on a camera's entity: each is given the image of the one before. One that does not write its
/// destination leaves the image as it was.
class ImageEffect {
public:
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) = 0;

protected:
    virtual ~ImageEffect() = default;
};

} // namespace Nimbus
