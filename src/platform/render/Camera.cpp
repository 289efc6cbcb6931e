/*
 * Converts between world, viewport and clip space, and answers which cameras are live. HalfSize
 * gives half the view's width and height at a distance; the projection, the point conversions and
 * the perspective rays build on it, so they agree on where a point lands. View space looks along
 * +z. A camera joins the RenderSystem's list when it is enabled and leaves it when disabled, and
 * Main picks from that list.
 */
#include "platform/render/Camera.h"

#include "platform/core/Device.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>

namespace Nimbus {

namespace {

/// What stands in for a size or distance of 0, which has no projection.
constexpr float Least = 1e-4f;

float AwayFromZero(float value) {
    return std::abs(value) > Least ? value : Least;
}

} // namespace

void Camera::Describe(Fields& fields) {
    fields.Add("depth", &Camera::depth);
    fields.Add("clearMode", &Camera::clearMode);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("depthTexture", &Camera::depthTexture);
    fields.Add("allowFog", &Camera::allowFog);
    fields.Add("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main() {
    Camera* oldest = nullptr;
    for (Camera* camera : RenderSystem::Get().cameras.Items()) {
        if (camera->GetEntity().Tag() == MainTag && (!oldest || camera->InstanceId() < oldest->InstanceId())) {
            oldest = camera;
        }
    }
    return oldest;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> all;
    RenderSystem::Get().SortCameras(all);
    return all;
}

Vector2 Camera::PixelSize() const {
    if (targetTexture) {
        return {targetTexture->Width(), targetTexture->Height()};
    }
    const ScreenInfo screen = Device::Screen();
    // A window without size counts as one pixel, so that Aspect does not divide by zero.
    return {std::max(screen.width, 1), std::max(screen.height, 1)};
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    const Quaternion unturn = Inverse(GetTransform().Rotation());
    // The inverse of the camera's pose: at (0, 0, -10) and unturned, it moves the world by +10
    // along z, so the origin lies 10 in front.
    return ComposeMatrix(unturn * -GetTransform().Position(), unturn, Vector3(1));
}

Matrix4 Camera::ProjectionMatrix() const {
    const float near = orthographic ? nearClipPlane : std::max(nearClipPlane, Least);
    // Keeps far beyond near by a gap that grows with near, as large floats have coarser steps:
    // near 1000 needs at least 1000.1.
    const float far = std::max(farClipPlane, near + Least * std::max(std::abs(near), 1.0f));
    const Vector2 half = HalfSize(near);
    if (orthographic) {
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far);
    }
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // The returned z stays signed and unadjusted. Behind a perspective camera it is negative and x
    // and y come out mirrored, so test z first.
    return {Vector2(local) / HalfSize(AwayFromZero(local.z)) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorld(Vector3 point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSize(point.z), point.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Ray Camera::ViewportRay(Vector2 point) const {
    // In perspective the offset at distance 1 is the slope; the view's middle, (0.5, 0.5), gives
    // (0, 0, 1). Orthographic rays are parallel.
    const Vector2 slope = orthographic ? Vector2(0) : (point * 2.0f - 1.0f) * HalfSize(1);
    return {ViewportToWorld({point, nearClipPlane}), GetTransform().DirectionToWorld(Normalized(Vector3(slope, 1)))};
}

void Camera::Render() {
    RenderSystem::Get().Render(*this);
}

void Camera::OnEnabled() {
    RenderSystem::Get().cameras.Add(*this);
}

void Camera::OnDisabled() {
    RenderSystem::Get().cameras.Remove(*this);
}

Vector2 Camera::HalfSize(float distance) const {
    // The clamp keeps half the angle above 0 and below 90 degrees, where the tangent has no bound.
    // At 60 degrees and distance 10 the half height is 10 * tan(30 degrees), about 5.77. An
    // orthographic view ignores both angle and distance.
    const float opening = Clamp(fieldOfView, 0.01f, 179.0f) * DegreesToRadians;
    const float height = orthographic ? AwayFromZero(orthographicSize) : distance * std::tan(opening / 2);
    return {height * Aspect(), height};
}

void CameraDepth::SetRenderDepth(bool render) {
    if (auto* camera = GetEntity().GetComponent<Camera>()) {
        camera->depthTexture = render;
    }
}

} // namespace Nimbus
