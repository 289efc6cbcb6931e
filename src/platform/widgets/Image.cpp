#include "platform/widgets/Image.h"

#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "platform/widgets/WidgetSystem.h"

namespace Nimbus {

namespace {

/// A part given in shares of the whole.
Rect PartOf(const Rect& whole, const Rect& part) {
    return Rect::FromCorners(whole.Min() + whole.Size() * part.Min(), whole.Min() + whole.Size() * part.Max());
}

void Resize(LayoutRect& rect, Vector2 size) {
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(size);
}

} // namespace

std::shared_ptr<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(sprites, [&](const auto& sprite) { return sprite->Name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", &Image::GetSprite, &Image::SetSprite);
    fields.Add("mode", &Image::Mode, &Image::SetMode);
    fields.Add("fillFrom", &Image::GetFillFrom, &Image::SetFillFrom);
    fields.Add("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    m_sprite = std::move(sprite);
    MarkMeshDirty();
    WidgetSystem::LayoutChanged();
}

void Image::SetMode(ImageMode mode) {
    m_mode = mode;
    MarkMeshDirty();
}

void Image::SetFillFrom(FillFrom from) {
    m_fillFrom = from;
    MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
    m_fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    MarkMeshDirty();
}

void Image::SetNativeSize() {
    if (m_sprite) {
        Resize(GetRect(), m_sprite->rect.Size());
    }
}

SizeWish Image::Wish(int axis) {
    if (!m_sprite) {
        return {};
    }
    const float borders = m_sprite->border[axis] + m_sprite->border[axis + 2];
    return {.preferred = m_mode == ImageMode::Sliced ? borders : m_sprite->rect.Size()[axis]};
}

void Image::OnBuildMesh(Geometry& mesh) {
    const Rect& rect = GetRect().LocalRect();
    const Rect uv = m_sprite ? m_sprite->UvRect() : Rect{0, 0, 1, 1};
    if (m_mode == ImageMode::Sliced && m_sprite && m_sprite->rect.width > 0 && m_sprite->rect.height > 0) {
        BuildSliced(mesh, rect, uv);
    } else if (m_mode != ImageMode::Filled) {
        AddRect(mesh, rect, uv, GetColor());
    } else if (m_fillFrom < FillFrom::Clockwise) {
        BuildBar(mesh, rect, uv);
    } else {
        BuildSector(mesh, rect, uv);
    }
}

void Image::BuildSliced(Geometry& mesh, const Rect& rect, const Rect& uv) const {
    const Vector2 low(m_sprite->border.x, m_sprite->border.y);
    const Vector2 high(m_sprite->border.z, m_sprite->border.w);
    // Borders that do not fit shrink together.
    const Vector2 fit = glm::clamp(rect.Size() / glm::max(low + high, Vector2(1e-3f)), 0.0f, 1.0f);
    const Vector2 uvPerPixel = uv.Size() / m_sprite->rect.Size();
    const Vector2 edges[] = {rect.Min(), rect.Min() + low * fit, rect.Max() - high * fit, rect.Max()};
    const Vector2 uvEdges[] = {uv.Min(), uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel, uv.Max()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vector2* of) {
                return Rect::FromCorners({of[x].x, of[y].y}, {of[x + 1].x, of[y + 1].y});
            };
            if (const Rect part = cell(edges); part.width > 0 && part.height > 0) {
                AddRect(mesh, part, cell(uvEdges), GetColor());
            }
        }
    }
}

void Image::BuildBar(Geometry& mesh, const Rect& rect, const Rect& uv) const {
    const float amount = m_fillAmount;
    const Rect part = m_fillFrom == FillFrom::Right    ? Rect{1 - amount, 0, amount, 1}
                      : m_fillFrom == FillFrom::Bottom ? Rect{0, 0, 1, amount}
                      : m_fillFrom == FillFrom::Top    ? Rect{0, 1 - amount, 1, amount}
                                                       : Rect{0, 0, amount, 1};
    AddRect(mesh, PartOf(rect, part), PartOf(uv, part), GetColor());
}

void Image::BuildSector(Geometry& mesh, const Rect& rect, const Rect& uv) const {
    const auto at = [&](Vector2 fromCenter) {
        const Vector2 share = fromCenter * 0.5f + 0.5f;
        return Vertex{Vector3(rect.Min() + rect.Size() * share, 0), GetColor(), uv.Min() + uv.Size() * share};
    };
    const auto onRim = [&](float degrees) {
        const float angle = (m_fillFrom == FillFrom::Clockwise ? degrees : -degrees) * DegreesToRadians;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        return at(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // A quad for each quarter, with the rectangle's corner in the middle of its rim.
    const float end = m_fillAmount * 360;
    for (float start = 0; start < end; start += 90) {
        mesh.AddQuad(at({0, 0}), onRim(start), onRim(std::min(start + 45, end)), onRim(std::min(start + 90, end)));
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("texture", &RawImage::MainTexture, &RawImage::SetTexture);
    fields.Add("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::SetUvRect(Rect uvRect) {
    m_uvRect = uvRect;
    MarkMeshDirty();
}

void RawImage::SetNativeSize() {
    if (m_texture) {
        Resize(GetRect(), Vector2(m_texture->Width(), m_texture->Height()) * m_uvRect.Size());
    }
}

void RawImage::OnBuildMesh(Geometry& mesh) {
    AddRect(mesh, GetRect().LocalRect(), m_uvRect, GetColor());
}

} // namespace Nimbus
