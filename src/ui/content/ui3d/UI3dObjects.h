#pragma once

#include "engine/objects/NBU3dDynObject.h"

#include <memory>

namespace Nimbus {

class Image;
class RawImage;
class SingleSpriteObjData;
class SingleTextureObjData;
class Texture;

/// A texture shown in front of a canvas camera: its raw image sits on a child with a canvas of its own.
class UI3dObjectTexture final : public NBU3dDynObject {
public:
    /// Null, logged, when there is nothing to show.
    static std::shared_ptr<UI3dObjectTexture> Create(const SingleTextureObjData& data);

    RawImage* Texture() const { return m_texture.Get(); }

    int m_width = 0;
    int m_height = 0;
    bool m_isMakePixelPerfect = false;

private:
    UI3dObjectTexture() = default;

    void SetTexture(const std::shared_ptr<Nimbus::Texture>& texture);

    Ref<RawImage> m_texture;
};

/// A sprite shown in front of a canvas camera, copied from an image widget or taken from an atlas.
class UI3dObjectSprite final : public NBU3dObject {
public:
    /// Null, logged, when there is nothing to show.
    static std::shared_ptr<UI3dObjectSprite> Create(const SingleSpriteObjData& data);

    Image* Sprite() const { return m_sprite.Get(); }

    int m_width = 0;
    int m_height = 0;
    bool m_isMakePixelPerfect = false;

private:
    explicit UI3dObjectSprite(std::string name) : NBU3dObject(std::move(name)) {}

    void Configure(const SingleSpriteObjData& data);
    Image& AddImage();
    void Size();

    Ref<Image> m_sprite;
};

} // namespace Nimbus
