#pragma once

#include "platform/widgets/Image.h"

namespace Nimbus {

/// A tutorial's veil: an image over its whole rectangle but for a hole over the target element, through which alone
/// the pointer reaches what lies beneath.
class GuideHighlightMask final : public Image, public HitFilter {
public:
    static void Describe(Fields& fields);

    /// Rebuilds the hole once the target has moved or changed its size.
    void DoUpdate();
    /// False inside the target's rectangle, so that the pointer passes there; true elsewhere and without a target.
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera& eventCamera) const;
    bool AcceptsHit(Vector2 screenPoint, const Camera& camera) const override {
        return IsRaycastLocationValid(screenPoint, camera);
    }

    Ref<LayoutRect> arrow;
    /// The target's anchored position and size when they were last looked at.
    Vector2 center{0};
    Vector2 size{10};

protected:
    void OnBuildMesh(Geometry& mesh) override;

private:
    void OnFrame() override { DoUpdate(); }
    /// Where the hole's centre lies in this rectangle's space.
    Vector2 HoleCenter() const;
};

} // namespace Nimbus
