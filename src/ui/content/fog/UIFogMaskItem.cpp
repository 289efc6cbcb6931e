/*
 * Connects one UI image to the shared fog mask. On creation the item registers with
 * UIFogMaskSystem, which later hands it a material through SetMaterial. The material's clip
 * rectangle comes from the system's current fitting, so Refresh has to run again whenever that
 * changes. A Refresh that comes before the material is remembered in needRefresh and made up for
 * when the material arrives.
 */
#include "ui/content/fog/UIFogMaskItem.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/content/fog/UIFogMaskSystem.h"

#include <cmath>

namespace Nimbus {

namespace {

const PropertyId ClipProperty("_UV");
const PropertyId AngleProperty("_Angle");

} // namespace

void UIFogMaskItem::Describe(Fields& fields) {
    fields.Add("m", &UIFogMaskItem::m);
    fields.Add("image", &UIFogMaskItem::image);
    fields.Add("isShow", &UIFogMaskItem::isShow);
    fields.Add("isLock", &UIFogMaskItem::isLock);
    fields.Add("posList", &UIFogMaskItem::posList);
}

Vector3 UIFogMaskItem::Position() {
    // Zero stands for "not read yet". Once another position is cached, later moves of the
    // transform are not seen.
    if (localPos == Vector3(0)) {
        localPos = GetTransform().LocalPosition();
    }
    return localPos;
}

float UIFogMaskItem::angle() const {
    float turn = GetTransform().LocalEulerAngles().z;
    // An image on the item's own object shares its transform, so adding its turn would count the
    // same angle twice.
    if (image && &image->GetEntity() != &GetEntity()) {
        turn += image->GetTransform().LocalEulerAngles().z;
    }
    return turn;
}

Vector2 UIFogMaskItem::HalfRect() const {
    const LayoutRect* rect = GetEntity().GetComponent<LayoutRect>();
    return rect ? rect->LocalRect().Size() * 0.5f : Vector2(0);
}

Vector2 UIFogMaskItem::Size() {
    const float turn = angle();
    // Only a changed angle renews the cache; a rectangle resized at the same angle keeps its old
    // extents.
    if (turn == curAngle && curSize != Vector2(0)) {
        return curSize;
    }
    curAngle = turn;
    const Vector2 size = HalfRect() * 2.0f;
    const float radians = turn * std::numbers::pi_v<float> / 180;
    const float cosine = std::abs(std::cos(radians));
    const float sine = std::abs(std::sin(radians));
    // A 100 x 50 rectangle turned by 90 degrees gives half extents of 25 x 50.
    curSize =
        Vector2(std::abs((size.x * cosine + size.y * sine) * 0.5f), std::abs((size.y * cosine + size.x * sine) * 0.5f));
    return curSize;
}

std::shared_ptr<Material> UIFogMaskItem::material() const {
    return image ? image->material : nullptr;
}

void UIFogMaskItem::SetMaterial(std::shared_ptr<Material> material) {
    if (!image || IsDestroyed()) {
        return;
    }
    image->material = std::move(material);
    if (needRefresh) {
        SetMaskParams();
        needRefresh = false;
    }
}

void UIFogMaskItem::Refresh() {
    if (material()) {
        SetMaskParams();
    } else {
        needRefresh = true;
    }
}

void UIFogMaskItem::SetMaskParams() {
    const std::shared_ptr<Material> shown = material();
    if (!shown || !shown->HasProperty(ClipProperty)) {
        return;
    }
    shown->SetVector(ClipProperty, UIFogMaskSystem::Instance().GetClipRect(this));
    shown->SetFloat(AngleProperty, -angle());
}

void UIFogMaskItem::AddPos(Vector3 pos) {
    posList.push_back(pos);
    // This reveals the front of the list, so with older points still waiting the new one stays
    // queued.
    UIFogMaskSystem::Instance().RefreshItemMask(this);
}

void UIFogMaskItem::OnCreated() {
    if (!image) {
        image = GetEntity().GetComponentInChildren<Image>();
    }
    UIFogMaskSystem::Instance().AddItem(this);
}

void UIFogMaskItem::OnFrame() {
    if (isLock || !needInit || !isShow) {
        return;
    }
    needInit = false;
    UIFogMaskSystem::Instance().InitItemMask(this);
}

void UIFogMaskItem::OnDestroyed() {
    UIFogMaskSystem::Instance().RemoveItem(this);
    if (image && image->material) {
        image->material = nullptr;
    }
}

} // namespace Nimbus
