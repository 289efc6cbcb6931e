#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Nimbus {

class Image;
class NBImage;
class NBRawImage;
class Sprite;
class SpriteRenderer;
class Texture;

/// Shows a UI texture by resource id in the sprite renderer, image and raw image beside it, while it is enabled. Only
/// its latest load shows; a disable or `RecycleMemory` drops what is still on its way.
class TextureAssets final : public Component {
public:
    static constexpr std::uint32_t DefaultTexture = 10000004;

    static void Describe(Fields& fields);

    /// 0 falls back to `commonId`; with that 0 too, only frees what is shown.
    void SetResourceId(std::uint32_t id, Action callback = {});
    void ClearResouceId() { resourceId = 0; }
    void Load(Action callback = {});
    /// Frees the sprite that it made, and takes it off the targets.
    void RecycleMemory();
    int Width() const { return width; }

    std::uint32_t commonId = 0;
    std::uint32_t resourceId = 0;
    std::uint32_t defaultId = DefaultTexture;
    float StandWidth = 1280;
    float standScale = 1;
    Ref<SpriteRenderer> ren;
    Ref<NBImage> img;
    Ref<NBRawImage> raw;
    std::shared_ptr<Sprite> curSprite;
    bool isGetAttrib = false;
    bool isLoad = false;
    int width = 0;
    bool ChangeScale = true;

private:
    enum class Target { Renderer, Image, RawImage };

    void OnEnabled() override { Load(); }
    void OnDisabled() override { RecycleMemory(); }

    void FindTargets();
    void Request(Target target, std::uint32_t id, bool fallback, Action callback);
    /// False when the asset is of the wrong kind for the target.
    bool Show(Target target, const std::shared_ptr<Texture>& texture, bool isTexture);
    void Free();
    void SetScaleInfo(int textureWidth);
    void ClearScaleInfo();

    unsigned m_request = 0;
};

} // namespace Nimbus
