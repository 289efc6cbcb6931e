/*
 * Turns a rectangle of a texture into a quad that can be drawn. Sprite converts its pixel
 * rectangle into texture coordinates and into a rectangle in world units around the pivot.
 * SpriteRenderer builds its quad from both, keeps it between frames, and submits it with the
 * entity's matrix when it is in view.
 */
#include "platform/render/Sprite.h"

#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"

namespace Nimbus {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    if (texture) {
        sprite->SetName(texture->Name());
        // Reads the size before the pointer is moved away below.
        sprite->rect = Rect::FromCorners({0, 0}, {texture->Width(), texture->Height()});
        sprite->texture = std::move(texture);
    }
    return sprite;
}

Rect Sprite::UvRect() const {
    if (!texture) {
        return {0, 0, 1, 1};
    }
    const Vector2 size(texture->Width(), texture->Height());
    return Rect::FromCorners(rect.Min() / size, rect.Max() / size);
}

Rect Sprite::LocalRect() const {
    // A scale of zero or less gives an empty rectangle instead of a division by zero.
    const Vector2 size = pixelsPerUnit > 0 ? rect.Size() / pixelsPerUnit : Vector2(0);
    // For 100 by 50 pixels at 100 pixels per unit and a central pivot, this runs from -0.5, -0.25
    // to 0.5, 0.25.
    return Rect::FromCorners(-pivot * size, (1.0f - pivot) * size);
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
}

Bounds SpriteRenderer::WorldBounds() {
    const Rect area = sprite ? sprite->LocalRect() : Rect();
    return Bounds{{area.Center(), 0}, {area.Size(), 0}}.Transformed(GetTransform().LocalToWorld());
}

void SpriteRenderer::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (!sprite || !list.IsVisible(bounds)) {
        return;
    }
    const Rect area = sprite->LocalRect();
    const Rect uv = sprite->UvRect();
    // Refilling the quad would have GlDevice upload it again, so it is left alone while colour,
    // rectangle and texture coordinates stay the same. Movement needs no refill, as the matrix
    // goes with the call.
    if (m_quad.Vertices().empty() || m_quad.Vertices().front().color != color || m_builtRect != area ||
        m_builtUv != uv) {
        const auto corner = [&](Vector2 share) {
            return Vertex{{area.Min() + share * area.Size(), 0}, color, uv.Min() + share * uv.Size()};
        };
        m_quad.Clear();
        m_quad.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
        m_builtRect = area;
        m_builtUv = uv;
    }
    DrawCall call = NewCall();
    call.geometry = &m_quad;
    call.material = SharedMaterial().get();
    call.texture = sprite->texture.get();
    call.localToWorld = GetTransform().LocalToWorld();
    list.Add(call, bounds.center);
}

} // namespace Nimbus
