#include "platform/widgets/Canvas.h"

#include "platform/core/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

void Canvas::Describe(Fields& fields) {
    fields.Add("overridesSorting", &Canvas::OverridesSorting, &Canvas::SetOverridesSorting);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("takesHits", &Canvas::takesHits);
    fields.Add("camera", &Canvas::camera);
    fields.Add("planeDistance", &Canvas::planeDistance);
    fields.Add("referenceResolution", &Canvas::referenceResolution);
    fields.Add("matchHeight", &Canvas::matchHeight);
}

void Canvas::SetOverridesSorting(bool overrides) {
    m_overridesSorting = overrides;
    WidgetSystem::TreeChanged();
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    for (const Entity* above = GetEntity().Parent(); above; above = above->Parent()) {
        if (const Canvas* canvas = above->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

Camera* Canvas::ViewCamera() const {
    Camera* own = Root().camera.Get();
    return own ? own : Camera::Main();
}

bool Canvas::FillsItsView() const {
    const Camera* own = Root().camera.Get();
    return own && own->orthographic;
}

void Canvas::Submit(DrawList& list) {
    const Camera* only = Root().camera.Get();
    if (IsSorted() && (!only || only == &list.GetCamera())) {
        m_content.Submit(*this, list);
    }
}

void Canvas::OnEnabled() {
    Drawable::OnEnabled();
    LayoutRect::Of(*this);
    Engine::Get<WidgetSystem>().canvases.Add(*this);
    WidgetSystem::TreeChanged();
    FitToCamera();
}

void Canvas::OnDisabled() {
    Drawable::OnDisabled();
    Engine::Get<WidgetSystem>().canvases.Remove(*this);
    WidgetSystem::TreeChanged();
}

void Canvas::OnDestroyed() {
    // Disabled, it hid what is below it; gone, it hides nothing.
    WidgetSystem::TreeChanged();
}

void Canvas::FitToCamera() {
    if (!camera || !camera->orthographic || &Root() != this) {
        return;
    }
    const Vector2 pixels = glm::max(camera->PixelSize(), Vector2(1));
    m_scaleFactor = 1;
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        const Vector2 ratio = pixels / referenceResolution;
        m_scaleFactor = std::pow(ratio.x, 1 - Clamp01(matchHeight)) * std::pow(ratio.y, Clamp01(matchHeight));
    }
    const Vector2 size = pixels / m_scaleFactor;
    LayoutRect& rect = LayoutRect::Of(*this);
    if (rect.SizeDelta() != size) {
        rect.SetSizeDelta(size);
    }

    // Moved in front of a camera inside it, the canvas would carry the camera along and be moved again at every fit,
    // without end: such a canvas stays where it stands, and only its scale follows the camera.
    const Transform& eye = camera->GetTransform();
    const bool carriesCamera = camera->GetEntity().IsWithin(GetEntity());
    const Vector3 scale(2 * camera->orthographicSize / size.y);
    const Matrix4 pose = carriesCamera
                             ? glm::scale(Matrix4(1), scale)
                             : ComposeMatrix(eye.Position() + eye.Forward() * planeDistance, eye.Rotation(), scale);
    // Setting a pose anew would mark every transform below.
    Transform& transform = GetTransform();
    if (pose != m_fittedPose || transform.Revision() != m_fittedRevision) {
        if (!carriesCamera) {
            transform.SetPosition(Vector3(pose[3]));
            transform.SetRotation(eye.Rotation());
        }
        transform.SetWorldScale(scale);
        m_fittedPose = pose;
        m_fittedRevision = transform.Revision();
    }
}

} // namespace Nimbus
