/*
 * Shows sprites picked by index and scales them to a rectangle, with two helpers that turn
 * textures into sprites. SetImageValue finds or adds the image, sets the sprite and passes it to
 * Fit. The texture variant only fills the same sprite list when it is created, so selection and
 * fitting work unchanged.
 */
#include "ui/content/images/ImageAssets.h"

#include "framework/log/Log.h"
#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/framework/controls/NBImage.h"

namespace Nimbus {

void ImageAssets::Describe(Fields& fields) {
    fields.Add("Assets", &ImageAssets::Assets);
    fields.Add("KeepSize", &ImageAssets::KeepSize);
    fields.Add("UseNativeSize", &ImageAssets::UseNativeSize);
    fields.Add("curAssetValue", &ImageAssets::curAssetValue);
}

LayoutRect* ImageAssets::rect() {
    if (!_rect) {
        _rect = &LayoutRect::Of(*this);
        const Vector2 size = _rect->LocalRect().Size();
        // Measured when the rectangle is first found. The first image() call comes through here
        // before Fit resizes anything, so later sprites are fitted to the original longer side and
        // not to the previous sprite's size.
        range = std::max(size.x, size.y);
    }
    return _rect.Get();
}

Image* ImageAssets::image() {
    if (!_image) {
        _image = rect()->GetEntity().GetComponent<Image>();
    }
    if (!_image) {
        _image = &GetEntity().AddComponent<NBImage>();
        UseNativeSize = true;
    }
    return _image.Get();
}

void ImageAssets::SetImageValue(int value) {
    if (value == curAssetValue) {
        return;
    }
    // Stored before the range check, so repeating a bad index neither logs nor clears again.
    curAssetValue = value;
    Image& shown = *image();
    const int length = static_cast<int>(Assets.size());
    if (value < 0 || value >= length) {
        const Entity* parent = GetEntity().Parent();
        Log::Write(LogLevel::ERROR, "设置的Assets长度为{0} 设置的value值为{1}  不在索引范围内 游戏物体为名{2}/{3}",
                   length, value, parent ? parent->Name() : std::string(), GetEntity().Name());
        shown.SetSprite(nullptr);
        return;
    }
    shown.SetSprite(Assets[static_cast<std::size_t>(value)]);
    Fit(shown);
}

void ImageAssets::Fit(Image& shown) {
    // KeepSize leaves the rectangle's size alone; otherwise the sprite's native size is applied
    // first and kept when UseNativeSize is set.
    if (!shown.GetSprite() || KeepSize) {
        return;
    }
    shown.SetNativeSize();
    if (UseNativeSize) {
        return;
    }
    LayoutRect& area = *rect();
    const Vector3 position = area.GetTransform().LocalPosition();
    const Vector2 native = shown.GetSprite()->rect.Size();
    // Scales the longer side to `range` and keeps the proportions: with range 100, a 200 by 50
    // sprite gets k = 0.5 and becomes 100 by 25.
    const float k = range / std::max(native.x, native.y);
    area.SetSize(0, native.x * k);
    area.SetSize(1, native.y * k);
    area.GetTransform().SetLocalPosition(position);
}

void TextureImageAssets::Describe(Fields& fields) {
    ImageAssets::Describe(fields);
    fields.Add("_TextureAssets", &TextureImageAssets::_TextureAssets);
}

void TextureImageAssets::OnCreated() {
    std::vector<std::shared_ptr<Sprite>> made;
    for (const std::shared_ptr<Texture>& texture : _TextureAssets) {
        // Empty entries are skipped and later ones move up: in a list of A, null, B, texture B
        // gets index 1.
        if (texture) {
            made.push_back(Sprite::FromTexture(texture));
        }
    }
    // Without a usable texture, the sprites already in the list stay.
    if (!made.empty()) {
        Assets = std::move(made);
    }
}

void TextureToSprite::Describe(Fields& fields) {
    fields.Add("mainTexture", &TextureToSprite::mainTexture);
    fields.Add("border", &TextureToSprite::border);
}

void TextureToSprite::OnStarted() {
    image = GetEntity().GetComponent<Image>();
    if (!mainTexture || !image) {
        return;
    }
    std::shared_ptr<Sprite> sprite = Sprite::FromTexture(mainTexture);
    sprite->border = border;
    image->SetSprite(std::move(sprite));
}

} // namespace Nimbus
