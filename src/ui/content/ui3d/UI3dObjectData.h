/*
 * Describes what a UI canvas should show: a base descriptor holds the kind, resource id, anchor
 * and local pose, and derived classes add what a model, effect, texture or sprite needs. Kind and
 * placement are fixed at construction and read through getters, while the name, the load callback
 * and the derived fields stay writable. Textures and sprites can come from a resource id or from
 * something that already exists, and a flag set by the constructor records which. The factories in
 * UI3dObjects.cpp read that flag before they touch the source.
 */
#pragma once

#include "base/Delegate.h"
#include "base/EAnimName.h"
#include "base/Shared.h"
#include "base/Vector.h"
#include "platform/core/Object.h"
#include "platform/widgets/Image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

class Texture;

// Numbering starts at 1, so a zeroed value matches no kind.
enum class UI3dObjectType { kModel = 1, kEffect, kTexture, kSprite };

// The first nine values form a 3 by 3 grid, row by row from the top left, which puts eCenter at 4.
// eCount must stay last: it equals the number of values before it, 11.
enum class EUIAnchor {
    eTop_Left,
    eTop,
    eTop_Right,
    eLeft,
    eCenter,
    eRight,
    eBottom_Left,
    eBottom,
    eBottom_Right,
    eWindows,
    eUnknow,
    eCount
};

/// The enumerator's name, which names an anchor object.
std::string AnchorName(EUIAnchor anchor);

/// How a canvas camera is set up.
class UI3dObjectCameraData final : public Shared {
public:
    UI3dObjectCameraData() = default;
    // Changes the size alone; depth and the rest keep their defaults. It is explicit so that a
    // bare number does not turn into camera data by accident.
    explicit UI3dObjectCameraData(float size) : size(size) {}

    float size = 320;
    float designModelSize = 0.7f;
    bool isAdaptModel = false;
    int depth = 50;
    /// Kept for the scripts.
    bool adaptUI = true;
};

/// What a canvas shows, where and how. Descriptors are compared by identity; the kinds' constructors set the rest.
class SingleUI3dObjectData : public Shared {
public:
    // There are no setters for these, so a different kind, id or placement needs a new descriptor.
    UI3dObjectType objType() const { return m_objType; }
    std::uint32_t resId() const { return m_resId; }
    EUIAnchor anchor() const { return m_anchor; }
    bool isUIPos() const { return m_isUIPos; }
    Vector3 localPos() const { return m_localPos; }
    Vector3 localDir() const { return m_localDir; }
    Vector3 localScale() const { return m_localScale; }

    std::string objName;
    /// Called each time a model of this descriptor has loaded and been placed.
    Delegate<void()> localEnd;

protected:
    // Bundles the placement so that the constructors below can pass it as one braced list. The
    // braces fill the fields by position: swapping localPos and localDir here would still compile,
    // but would exchange position and direction in each kind.
    struct Where {
        EUIAnchor anchor = EUIAnchor::eCenter;
        bool isUIPos = false;
        Vector3 localPos{0};
        Vector3 localDir{0};
        Vector3 localScale{1};
    };

    // Protected, so a descriptor is made through a derived class, and each one below passes its
    // own type tag along with its id.
    SingleUI3dObjectData(UI3dObjectType type, std::uint32_t resId, const Where& where)
        : m_objType(type),
          m_resId(resId),
          m_anchor(where.anchor),
          m_isUIPos(where.isUIPos),
          m_localPos(where.localPos),
          m_localDir(where.localDir),
          m_localScale(where.localScale) {}

private:
    UI3dObjectType m_objType;
    std::uint32_t m_resId;
    EUIAnchor m_anchor;
    bool m_isUIPos;
    Vector3 m_localPos;
    Vector3 m_localDir;
    Vector3 m_localScale;
};

class SingleModelObjData final : public SingleUI3dObjectData {
public:
    // The model id becomes resId(); the mount and animation fields start at their defaults and can
    // be set afterwards.
    SingleModelObjData(std::uint32_t modelId, EUIAnchor anchor, bool isUIPos, Vector3 localPos, Vector3 localDir,
                       Vector3 localScale)
        : SingleUI3dObjectData(UI3dObjectType::kModel, modelId, {anchor, isUIPos, localPos, localDir, localScale}) {}

    void SetStartAnim(EAnimName anim) { startAnim = anim; }

    float mountBaseNum = 0.7f;
    std::uint32_t mountId = 0;
    EAnimName startAnim = EAnimName::Idle;
    /// These two are kept for the scripts.
    std::uint32_t mountEffectId = 0;
    bool isAnimPush = true;
};

class SingleEffectObjData final : public SingleUI3dObjectData {
public:
    SingleEffectObjData(std::uint32_t effectId, EUIAnchor anchor, bool isUIPos, Vector3 localPos, Vector3 localDir,
                        Vector3 localScale)
        : SingleUI3dObjectData(UI3dObjectType::kEffect, effectId, {anchor, isUIPos, localPos, localDir, localScale}) {}
};

class SingleTextureObjData final : public SingleUI3dObjectData {
public:
    // Shows a texture resource: texId becomes resId(), and the flag stays false so that the
    // texture is looked up by that id.
    SingleTextureObjData(std::uint32_t texId, int width, int height, bool isMakePixelPerfect, EUIAnchor anchor,
                         bool isUIPos, Vector3 localPos, Vector3 localDir, Vector3 localScale)
        : SingleUI3dObjectData(UI3dObjectType::kTexture, texId, {anchor, isUIPos, localPos, localDir, localScale}),
          width(width),
          height(height),
          isMakePixelPerfect(isMakePixelPerfect) {}
    // Shows a texture that the caller already has. The id is 0 here and is not used for a lookup,
    // because the flag sends UI3dObjectTexture::Create to the pointer instead. The descriptor
    // shares ownership of the texture.
    SingleTextureObjData(std::shared_ptr<Texture> texture, int width, int height, bool isMakePixelPerfect,
                         EUIAnchor anchor, bool isUIPos, Vector3 localPos, Vector3 localDir, Vector3 localScale)
        : SingleUI3dObjectData(UI3dObjectType::kTexture, 0, {anchor, isUIPos, localPos, localDir, localScale}),
          width(width),
          height(height),
          isMakePixelPerfect(isMakePixelPerfect),
          texture(std::move(texture)),
          isUseResoureTexture(true) {}

    // Width and height apply only when isMakePixelPerfect is false; otherwise the widget takes its
    // native size.
    int width;
    int height;
    bool isMakePixelPerfect;
    std::shared_ptr<Texture> texture;
    bool isUseResoureTexture = false;
};

class SingleSpriteObjData final : public SingleUI3dObjectData {
public:
    // Here resId() is the atlas id, and spriteName picks the sprite within that atlas.
    SingleSpriteObjData(std::uint32_t atlasId, std::string spriteName, int width, int height, bool isMakePixelPerfect,
                        EUIAnchor anchor, bool isUIPos, Vector3 localPos, Vector3 localDir, Vector3 localScale)
        : SingleUI3dObjectData(UI3dObjectType::kSprite, atlasId, {anchor, isUIPos, localPos, localDir, localScale}),
          width(width),
          height(height),
          isMakePixelPerfect(isMakePixelPerfect),
          spriteName(std::move(spriteName)) {}
    // Takes the sprite from an existing image widget. The widget is read when the object is
    // created, not here, so it must still exist and carry a sprite by then.
    SingleSpriteObjData(Image* sprite, int width, int height, bool isMakePixelPerfect, EUIAnchor anchor, bool isUIPos,
                        Vector3 localPos, Vector3 localDir, Vector3 localScale)
        : SingleUI3dObjectData(UI3dObjectType::kSprite, 0, {anchor, isUIPos, localPos, localDir, localScale}),
          width(width),
          height(height),
          isMakePixelPerfect(isMakePixelPerfect),
          sprite(sprite),
          isUseResoureSprite(true) {}

    int width;
    int height;
    bool isMakePixelPerfect;
    Ref<Image> sprite;
    bool isUseResoureSprite = false;
    std::string spriteName;
};

} // namespace Nimbus
