/*
 * Keeps the fog mask in a CPU pixel buffer and copies it to a texture that all item materials
 * share. InitInfo fits the mask to the items by setting offSet and scale; a layout position
 * becomes a mask pixel by subtracting offSet and dividing by scale. The reveal methods use that
 * fitting, so it should be set before they run, as pixels already cleared are not moved by a later
 * one. Each change ends in RefreshTexture, which gathers the changes of a frame into one upload.
 */
#include "ui/content/fog/UIFogMaskSystem.h"

#include "base/Numbers.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/render/Material.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/content/fog/UIFogMaskItem.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

const PropertyId MaskTextureProperty("_MainTex1");
constexpr std::uint8_t Clearest = 255;
/// A point reveal is fully clear where 1 − e/c reaches 2/3.
constexpr float PointBoost = 1.5f;

/// Far beyond the mask on every side, and small enough that its square still fits in 64 bits.
constexpr float FarOutside = 1 << 20;

/// Halves go to the even integer. A script may pass anything: what lies far outside the mask stays far outside it.
int Nearest(float value) {
    // Clamping lets NaN through, and converting NaN to an integer is undefined, so it is caught
    // first.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::nearbyint(std::clamp(value, -FarOutside, FarOutside)));
}

/// The largest d with d² < value, for a value above 0.
int LargestRootBelow(long long value) {
    // The floating-point root is only a first guess, and the loops make it exact. The bound is
    // strict: 25 gives 4, while 26 gives 5.
    auto root = static_cast<long long>(std::sqrt(static_cast<double>(value)));
    while (root * root >= value) {
        --root;
    }
    while ((root + 1) * (root + 1) < value) {
        ++root;
    }
    return static_cast<int>(root);
}

// The weak pointer keeps a waiting upload from prolonging the texture's life; if the texture is
// gone by the next frame, nothing is copied.
Routine UploadNextFrame(std::weak_ptr<Texture> texture, std::function<void(Texture&)> upload) {
    co_await NextFrame();
    if (const std::shared_ptr<Texture> alive = texture.lock()) {
        upload(*alive);
    }
}

} // namespace

UIFogMaskSystem::UIFogMaskSystem() {
    maskTexture = std::make_shared<Texture>(MaskSide, MaskSide, Color(1, 1, 1, 0));
    maskTexture->SetName("UIFogMask");
    maskTexture->SetSampling({.filter = TextureFilter::Bilinear, .wrap = TextureWrap::Clamp});
    // The buffer starts as a copy of the texture's pixels, which gives it the same size and order
    // for later uploads.
    buffers.assign(maskTexture->Pixels().begin(), maskTexture->Pixels().end());
    RefreshTexture();
}

int UIFogMaskSystem::Side() const {
    // pixelSize is public and may hold any number; the clamp keeps the pixel loops inside the
    // buffer.
    return std::clamp(pixelSize, 0, MaskSide);
}

std::uint8_t UIFogMaskSystem::AlphaAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= Side() || y >= Side()) {
        return 0;
    }
    return buffers[static_cast<std::size_t>(x + y * Side())].a;
}

void UIFogMaskSystem::AddItem(UIFogMaskItem* item) {
    // A second call for the same item stops here, so it neither lists the item twice nor loads the
    // material again.
    if (!item || std::ranges::any_of(itemList, [item](const Ref<UIFogMaskItem>& kept) { return kept.Get() == item; })) {
        return;
    }
    itemList.emplace_back(item);
    const ResourcePtr resource = ResourceMgr::m_ResMgr()->GetResourceById(MaskMaterialId);
    if (!resource) {
        Log::Write(LogLevel::ERROR, "找不到Material ID:{0}", MaskMaterialId);
        return;
    }
    // The items of a window register together, before the material has loaded: each gets it once it has.
    const Ref<UIFogMaskItem> target = item;
    // The item may be destroyed while the load runs, so the callback holds a Ref and tests it
    // before use.
    NBResourceManager::Load(resource, false, [this, target](const AssetPtr& asset) {
        const auto material = std::dynamic_pointer_cast<Material>(asset);
        if (target && material) {
            GiveMaterial(*target, material);
        }
    });
}

void UIFogMaskSystem::GiveMaterial(UIFogMaskItem& item, const std::shared_ptr<Material>& material) const {
    // Each item needs its own copy because the clip rectangle and angle differ per item; only the
    // mask texture is shared.
    std::shared_ptr<Material> copy = material->Clone();
    copy->SetTexture(MaskTextureProperty, maskTexture);
    item.SetMaterial(std::move(copy));
}

void UIFogMaskSystem::RemoveItem(UIFogMaskItem* item) {
    // Entries whose item has been destroyed go as well.
    std::erase_if(itemList, [item](const Ref<UIFogMaskItem>& kept) { return !kept || kept.Get() == item; });
}

void UIFogMaskSystem::InitInfo() {
    if (itemList.empty()) {
        return;
    }
    float maxX = -1000;
    float minX = 1000;
    float maxY = -1000;
    float minY = 1000;
    for (const Ref<UIFogMaskItem>& item : std::vector(itemList)) {
        if (!item) {
            continue;
        }
        const Vector3 p = item->Position();
        const Vector2 s = item->Size();
        maxX = std::max(maxX, p.x + s.x);
        minX = std::min(minX, p.x - s.x);
        maxY = std::max(maxY, p.y + s.y);
        minY = std::min(minY, p.y - s.y);
    }
    // The longer side sets one scale for both axes, so circles stay round. Items spanning 900 x
    // 600 over 512 pixels give about 1.76 + 0.1 = 1.86 units per pixel. As offSet is the lower
    // corner, the extra 0.1 leaves a margin of 51.2 units at the upper end.
    scale = std::max(maxX - minX, maxY - minY) / static_cast<float>(pixelSize) + 0.1f;
    offSet = Vector3(minX, minY, 0);
    // The clip rectangles depend on scale and offSet, so the items refresh only after both are
    // set.
    for (const Ref<UIFogMaskItem>& item : std::vector(itemList)) {
        if (item) {
            item->Refresh();
        }
    }
}

void UIFogMaskSystem::RefreshMask() {
    for (const Ref<UIFogMaskItem>& item : std::vector(itemList)) {
        if (item && !item->Show()) {
            RefreshItemMask(item.Get());
        }
    }
    RefreshTexture();
}

void UIFogMaskSystem::RefreshItemMask(UIFogMaskItem* item) {
    if (!item || item->posList.empty()) {
        return;
    }
    const Vector3 offset = item->posList.front();
    // A point is used up by its reveal, so repeated calls work through the list from the oldest
    // on.
    item->posList.erase(item->posList.begin());
    ClearMaskByPoint(item->Position() + offset);
}

Vector4 UIFogMaskSystem::GetClipRect(UIFogMaskItem* item) const {
    if (!item) {
        return Vector4(0);
    }
    // The mask's side in layout units. With scale 1.5 and 512 pixels it is 768, so an item 384
    // from offSet with half width 96 spans 0.375 to 0.625.
    const float k = scale * static_cast<float>(pixelSize);
    const Vector3 p = item->Position() - offSet;
    const Vector2 half = item->HalfRect();
    return {(p.x - half.x) / k, (p.x + half.x) / k, (p.y - half.y) / k, (p.y + half.y) / k};
}

void UIFogMaskSystem::InitItemMask(UIFogMaskItem* item) {
    if (!item) {
        return;
    }
    const Vector2 s = item->Size() / scale;
    const Vector3 centre = (item->Position() - offSet) / scale;
    const int cx = Nearest(centre.x);
    const int cy = Nearest(centre.y);
    const auto from = [](float half, int middle) {
        return half < static_cast<float>(middle) ? Nearest(middle - half) : 0;
    };
    const auto to = [this](float half, int middle) {
        return half + static_cast<float>(middle) > static_cast<float>(pixelSize) ? pixelSize : Nearest(half + middle);
    };
    const int side = Side();
    const int x0 = std::max(from(s.x, cx), 0);
    const int x1 = std::min(to(s.x, cx), side);
    const int y0 = std::max(from(s.y, cy), 0);
    const int y1 = std::min(to(s.y, cy), side);
    const long long larger = std::max(to(s.x, cx) - from(s.x, cx), to(s.y, cy) - from(s.y, cy));
    // The squared radius, from half the longer side of the box. A half extent of 40 around pixel
    // 100 runs from 60 to 140, so the side is 80 and reach is 1600, or 40 squared.
    const long long reach = larger * larger / 4;
    if (item->Show()) {
        for (int j = y0; j < y1; ++j) {
            // The pixels of this row with (cx − i)² < reach − (cy − j)² lie within cx ± span.
            const long long room = reach - static_cast<long long>(cy - j) * (cy - j);
            if (room <= 0) {
                continue;
            }
            const int span = LargestRootBelow(room);
            Pixel* row = buffers.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(side);
            // One is added because the end is exclusive; the pixel at cx + span still belongs to
            // the circle.
            const int last = std::min(x1, cx + span + 1);
            for (int i = std::max(x0, cx - span); i < last; ++i) {
                row[i].a = Clearest;
            }
        }
    }
    RefreshTexture();
}

void UIFogMaskSystem::ClearMaskByPoint(Vector3 pos) {
    const Vector3 point = (pos - offSet) / scale;
    // The range is in layout units: 100 at scale 1.5 becomes a radius of 66 pixels.
    const int radius = Truncate<int>(std::clamp(static_cast<float>(fogRange) / scale, -FarOutside, FarOutside));
    ClearTextureMask(point, radius);
}

void UIFogMaskSystem::ClearTextureMask(Vector3 curPos, int curRange) {
    curRange = std::clamp(curRange, 0, static_cast<int>(FarOutside));
    const int a = Nearest(curPos.x);
    const int b = Nearest(curPos.y);
    const long long c = static_cast<long long>(curRange) * curRange;
    const int side = Side();
    const int x0 = std::max(a - curRange, 0);
    const int x1 = std::min(a + curRange, side);
    const int y0 = std::max(b - curRange, 0);
    const int y1 = std::min(b + curRange, side);
    for (int j = y0; j < y1; ++j) {
        Pixel* row = buffers.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(side);
        for (int i = x0; i < x1; ++i) {
            const long long e = static_cast<long long>(a - i) * (a - i) + static_cast<long long>(b - j) * (b - j);
            // This also covers a radius of 0, where c is 0 and the division below must not be
            // reached.
            if (e >= c) {
                continue;
            }
            // Halfway to the squared radius this gives 0.5 * 255 * 1.5 = 191.25, stored as 191.
            // Overlapping reveals keep the higher alpha.
            const float f = (1 - static_cast<float>(e) / static_cast<float>(c)) * 255 * PointBoost;
            if (f >= 255) {
                row[i].a = Clearest;
            } else if (f > row[i].a) {
                row[i].a = static_cast<std::uint8_t>(f);
            }
        }
    }
    RefreshTexture();
}

void UIFogMaskSystem::Clear() {
    buffers.assign(maskTexture->Pixels().begin(), maskTexture->Pixels().end());
    for (Pixel& pixel : buffers) {
        pixel.a = 0;
    }
    RefreshTexture();
    // A material load still under way is not cancelled; its item gets the material although it is
    // no longer listed.
    itemList.clear();
}

void UIFogMaskSystem::RefreshTexture() {
    // One waiting upload is enough: it copies the whole buffer when it runs, so it includes
    // changes made after it was scheduled.
    if (isUpdate) {
        return;
    }
    isUpdate = true;
    const RoutineHandle upload =
        CoroutineManager::StartCoroutine(UploadNextFrame(maskTexture, [this](Texture& texture) {
            if (!isUpdate) {
                return;
            }
            std::ranges::copy(buffers, texture.EditPixels().begin());
            isUpdate = false;
        }));
    // Before the routine host exists the next change tries again.
    if (!upload) {
        isUpdate = false;
    }
}

} // namespace Nimbus
