/*
 * Sizes an orthographic camera to the skinned meshes of a model. OnFrame counts frames while both
 * camera and model are set and calls Fit during a limited run of them. Fit measures the bounds
 * anew each time and applies the largest half height found so far, so a pose that briefly reaches
 * further still fits.
 */
#include "ui/content/tweens/AutoAdjustCamSize.h"

#include "engine/objects/NBU3dModel.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace Nimbus {

namespace {

constexpr float SmallestBounds = 0.1f;

} // namespace

void AutoAdjustCamSize::Describe(Fields& fields) {
    fields.Add("m_camera", &AutoAdjustCamSize::m_camera);
    fields.Add("m_fDistanceTotal", &AutoAdjustCamSize::m_fDistanceTotal);
    fields.Add("m_uiComFrameCount", &AutoAdjustCamSize::m_uiComFrameCount);
    fields.Add("m_bIsWhole", &AutoAdjustCamSize::m_bIsWhole);
    fields.Add("m_bIsCareZ", &AutoAdjustCamSize::m_bIsCareZ);
}

void AutoAdjustCamSize::camera(Camera* value) {
    m_camera = value;
}

void AutoAdjustCamSize::OnFrame() {
    if (!m_camera || !m_Xmodel) {
        return;
    }
    // The counter stands still until camera and model are both there. The first counted frame is 0
    // and is skipped; Fit then runs on 1 to 18.
    const int counted = currentFrame++;
    if (counted >= FirstMeasuredFrame && counted <= LastMeasuredFrame) {
        Fit();
    }
}

void AutoAdjustCamSize::Fit() {
    Entity* body = m_Xmodel->GameObject();
    if (!body) {
        return;
    }
    Transform& bodyTransform = body->GetTransform();
    // Starts as a small box at the body's position, so that a model without skinned meshes still
    // has a size.
    Bounds bounds{bodyTransform.Position(), Vector3(SmallestBounds)};
    for (SkinnedMeshRenderer* renderer : body->GetComponentsInChildren<SkinnedMeshRenderer>()) {
        bounds.Include(renderer->WorldBounds());
    }
    float halfWidth = bounds.size.x / 2;
    if (m_bIsCareZ) {
        halfWidth = std::max(halfWidth, bounds.size.z / 2);
    }
    if (m_bIsWhole) {
        const Vector3 local = bodyTransform.LocalPosition();
        bodyTransform.SetLocalPosition({local.x, -bounds.size.y / 2, local.z});
    }
    Camera& camera = *m_camera;
    // An orthographic size is half the view's height, so the half width is divided by the aspect:
    // 2 at an aspect of 2 needs 1. If the model's top is 1.5 above the camera, 1.5 wins.
    const float halfHeight = std::max(bounds.Max().y - camera.GetTransform().Position().y, halfWidth / camera.Aspect());
    m_fHalfHight = std::max(halfHeight, m_fHalfHight);
    camera.orthographicSize = m_fHalfHight;
}

} // namespace Nimbus
