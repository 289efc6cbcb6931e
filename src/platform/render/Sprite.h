#pragma once

#include "platform/core/Asset.h"
#include "platform/render/Geometry.h"
#include "platform/render/Renderer.h"

namespace Nimbus {

/// A named rectangle of a texture.
class Sprite final : public Asset {
public:
    /// The whole texture, with the pivot in the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    /// `rect` in texture coordinates.
    Rect UvRect() const;
    /// In world units around the pivot.
    Rect LocalRect() const;

    static void Describe(auto& fields) {
        fields.Add("texture", &Sprite::texture);
        fields.Add("rect", &Sprite::rect);
        fields.Add("pivot", &Sprite::pivot);
        fields.Add("border", &Sprite::border);
        fields.Add("pixelsPerUnit", &Sprite::pixelsPerUnit);
    }

    std::shared_ptr<Texture> texture;
    /// In pixels from the bottom left.
    Rect rect;
    /// As a share of the rectangle.
    Vector2 pivot{0.5f};
    /// What slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 border;
    float pixelsPerUnit = 100;
};

/// Draws a sprite in the entity's xy plane; without a material, with the plain interface one.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(Fields& fields);

    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
    bool CastsShadows() const override { return false; }

    std::shared_ptr<Sprite> sprite;
    Color color = Colors::White;

private:
    Geometry m_quad;
    Rect m_builtRect;
    Rect m_builtUv;
};

} // namespace Nimbus
