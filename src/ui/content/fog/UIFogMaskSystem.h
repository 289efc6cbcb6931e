#pragma once

#include "base/Trackable.h"
#include "base/Vector.h"
#include "framework/singleton/Singleton.h"
#include "platform/assets/Texture.h"
#include "platform/core/Object.h"

#include <vector>

namespace Nimbus {

class UIFogMaskItem;

/// The fog over a set of UI images: one 512 x 512 mask whose alpha is 0 under fog and 255 where it is clear, which
/// every item's image samples through its mask material. The scripts lay out the items, fit the mask to them and
/// reveal areas. Its pixels are drawn here and uploaded at most once a frame. Main thread only.
class UIFogMaskSystem final : public NBSingleton<UIFogMaskSystem>, public Trackable {
public:
    static constexpr std::uint32_t MaskMaterialId = 4017;
    /// The side of the buffer and the texture, whatever `pixelSize` says.
    static constexpr int MaskSide = 512;

    UIFogMaskSystem();

    static UIFogMaskSystem& Instance() { return instance(); }

    /// Once; the item gets a copy of the mask material as soon as that has loaded.
    void AddItem(UIFogMaskItem* item);
    void RemoveItem(UIFogMaskItem* item);
    /// Fits the mask around the items; with none it stays as it is.
    void InitInfo();
    /// The next waiting point of every item that is not shown.
    void RefreshMask();
    void RefreshItemMask(UIFogMaskItem* item);
    /// x-min, x-max, y-min, y-max of the item's unrotated rectangle in mask texture coordinates.
    Vector4 GetClipRect(UIFogMaskItem* item) const;
    /// Clears, with a hard edge, the circle whose diameter is the larger side of the item's box.
    void InitItemMask(UIFogMaskItem* item);
    void ClearMaskByPoint(Vector3 pos);
    /// Clear within a third of the squared radius, fading to fog at the radius; never foggier than before.
    void ClearTextureMask(Vector3 curPos, int curRange);
    /// All fog and no items; the fitting stays.
    void Clear();

    const std::shared_ptr<Texture>& MaskTexture() const { return maskTexture; }
    /// The alpha of a buffer pixel, 0 outside.
    std::uint8_t AlphaAt(int x, int y) const;
    const std::vector<Ref<UIFogMaskItem>>& Items() const { return itemList; }

    float scale = 1.5f;
    int fogRange = 100;
    int pixelSize = MaskSide;
    Vector3 offSet{0};

private:
    /// Schedules one upload on the next frame.
    void RefreshTexture();
    void GiveMaterial(UIFogMaskItem& item, const std::shared_ptr<class Material>& material) const;
    /// The side that pixel loops run to: `pixelSize`, within the buffer.
    int Side() const;

    std::shared_ptr<Texture> maskTexture;
    std::vector<Pixel> buffers;
    std::vector<Ref<UIFogMaskItem>> itemList;
    bool isUpdate = false;
};

} // namespace Nimbus
