#pragma once

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace Nimbus {

class Image;
class LayoutRect;
class Texture;

/// Shows one sprite of a fixed list, chosen by index, and fits it to the rectangle that the layout gave it.
class ImageAssets : public Component {
public:
    static void Describe(Fields& fields);

    /// A repeated index does nothing; one out of range is logged and clears the image.
    void SetImageValue(int value);
    /// On the rectangle's entity; one is added when there is none, and then sprites keep their native size.
    Image* image();
    LayoutRect* rect();

    std::vector<std::shared_ptr<Sprite>> Assets;
    bool KeepSize = false;
    bool UseNativeSize = false;
    int curAssetValue = -1;
    /// The larger side of the rectangle as first found.
    float range = 0;

private:
    void Fit(Image& shown);

    Ref<Image> _image;
    Ref<LayoutRect> _rect;
};

/// An `ImageAssets` whose sprites are made from textures when it awakes.
class TextureImageAssets final : public ImageAssets {
public:
    static void Describe(Fields& fields);

    std::vector<std::shared_ptr<Texture>> _TextureAssets;

private:
    void OnCreated() override;
};

/// Shows a texture in the image beside it, as a sprite with borders.
class TextureToSprite final : public Component {
public:
    static void Describe(Fields& fields);

    Ref<Image> image;
    std::shared_ptr<Texture> mainTexture;
    /// Left, bottom, right, top, in pixels.
    Vector4 border;

private:
    void OnStarted() override;
};

} // namespace Nimbus
