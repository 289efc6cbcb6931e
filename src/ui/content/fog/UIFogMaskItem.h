#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Image;
class Material;

/// An image drawn through the fog mask. It registers when it awakes, and clears its own circle on the first frame in
/// which it is shown and not locked.
class UIFogMaskItem final : public Component {
public:
    static void Describe(Fields& fields);

    /// The cached layout position; an item at the origin reads its transform every time.
    Vector3 Position();
    /// About z, in degrees, with the image's own turn when it sits on another object.
    float angle() const;
    /// Half extents of the turned rectangle.
    Vector2 Size();
    /// Half the size of the item's own rectangle, not turned.
    Vector2 HalfRect() const;
    bool Show() const { return isShow; }
    /// Nothing is drawn until a reveal.
    void SetShow(bool show) { isShow = show; }
    bool Lock() const { return isLock; }
    std::shared_ptr<Material> material() const;
    void SetMaterial(std::shared_ptr<Material> material);

    /// The mask parameters now, or once a material arrives.
    void Refresh();
    /// Reveals the item's position plus that offset.
    void AddPos(Vector3 pos);
    void SetMaskParams();

    std::shared_ptr<Material> m;
    Ref<Image> image;
    bool isShow = false;
    bool isLock = false;
    std::vector<Vector3> posList;
    bool needRefresh = false;
    float curAngle = 0;
    bool needInit = true;
    Vector2 curPos{0};
    Vector2 curSize{0};
    Vector3 localPos{0};

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
};

} // namespace Nimbus
