#pragma once

#include "platform/render/Sprite.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/layout/Layout.h"

namespace Nimbus {

/// Named sprites of one texture.
class SpriteAtlas final : public Asset {
public:
    /// Null if there is none.
    std::shared_ptr<Sprite> Find(std::string_view name) const;

    std::vector<std::shared_ptr<Sprite>> sprites;
};

enum class ImageMode { Simple, Sliced, Filled };
/// Where the shown part of a filled image grows from. The two turns start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// Shows a sprite, one of its pixels to a unit at its native size.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Fields& fields);

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageMode Mode() const { return m_mode; }
    void SetMode(ImageMode mode);
    FillFrom GetFillFrom() const { return m_fillFrom; }
    void SetFillFrom(FillFrom from);
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    void SetNativeSize();

    std::shared_ptr<Texture> MainTexture() const override { return m_sprite ? m_sprite->texture : nullptr; }
    SizeWish Wish(int axis) override;

protected:
    void OnBuildMesh(Geometry& mesh) override;

private:
    void BuildSliced(Geometry& mesh, const Rect& rect, const Rect& uv) const;
    void BuildBar(Geometry& mesh, const Rect& rect, const Rect& uv) const;
    void BuildSector(Geometry& mesh, const Rect& rect, const Rect& uv) const;

    std::shared_ptr<Sprite> m_sprite;
    ImageMode m_mode = ImageMode::Simple;
    FillFrom m_fillFrom = FillFrom::Left;
    float m_fillAmount = 1;
};

/// Shows a part of any texture.
class RawImage : public Graphic {
public:
    static void Describe(Fields& fields);

    std::shared_ptr<Texture> MainTexture() const override { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    Rect UvRect() const { return m_uvRect; }
    void SetUvRect(Rect uvRect);
    void SetNativeSize();

protected:
    void OnBuildMesh(Geometry& mesh) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

} // namespace Nimbus
