/*
 * Puts textures on UI images when their loads finish, and drops answers that a newer request has
 * overtaken. A request finds its resource, takes a number and goes through `Fill`, whose callback
 * runs a `show` function that checks the number before it touches the image. Plain images have
 * their numbers in one table keyed by address; an `NBRawImage` carries its own, along with the id
 * of the texture whose use it holds.
 */
#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "resources/loading/NBRawImage.h"
#include "resources/loading/ResourceMgr.h"

#include <unordered_map>

namespace Nimbus {

void NBRawImage::Describe(Fields& fields) {
    RawImage::Describe(fields);
    fields.Add("idResource", &NBRawImage::idResource);
}

/// Numbers the requests of an image, so that a slow answer cannot overwrite a newer one.
struct TextureRequests {
    static unsigned Next(NBRawImage& image) { return ++image.m_textureRequest; }
    static bool IsLatest(const NBRawImage& image, unsigned request) { return image.m_textureRequest == request; }
};

namespace ResourceMgr {

namespace {

/// The number of each target's latest `SetTexture`; a target leaves once that is answered or cancelled.
class LatestRequests {
public:
    unsigned Next(const Graphic& target) {
        // One counter serves all targets, so a number is not handed out again when a target leaves
        // the table and returns. If an image's request 1 is cancelled and it then asks again as 2,
        // the late answer to 1 does not match. The same protects a new image that happens to lie
        // at a destroyed one's address.
        m_latest[&target] = ++m_last;
        return m_last;
    }
    /// True once, for the latest request of the target.
    bool Take(const Graphic& target, unsigned request) {
        const auto found = m_latest.find(&target);
        // Suppose an image asks for 1 and then 2. If 1 arrives first, the table holds 2 and
        // refuses it; if 2 arrives first, its entry is erased, and 1 finds nothing.
        if (found == m_latest.end() || found->second != request) {
            return false;
        }
        m_latest.erase(found);
        return true;
    }
    void Cancel(const Graphic& target) { m_latest.erase(&target); }

private:
    std::unordered_map<const Graphic*, unsigned> m_latest;
    unsigned m_last = 0;
};

LatestRequests& Latest() {
    static LatestRequests requests;
    return requests;
}

std::shared_ptr<Texture> AsTexture(const AssetPtr& asset) {
    return std::dynamic_pointer_cast<Texture>(asset);
}

/// Loads the texture queued, and hands its asset to `show` while the image lives.
template <class Target>
ResourcePtr Fill(Target* texture, ResourcePtr resource, std::function<bool(Target&, const AssetPtr&)> show,
                 Action ResLoadEvent) {
    if (!resource) {
        return nullptr;
    }
    // No failure callback is passed, so a failed load leaves both the image and `ResLoadEvent`
    // alone.
    NBResourceManager::Load(resource, true, [target = Ref<Target>(texture), show, ResLoadEvent](AssetPtr asset) {
        // A false from `show` also holds back `ResLoadEvent`, so an overtaken request does not
        // report that it is done.
        if (!target || !show(*target, asset)) {
            return;
        }
        if (ResLoadEvent) {
            ResLoadEvent();
        }
    });
    return resource;
}

/// As `Fill`, for the target's latest request only.
template <class Target>
ResourcePtr FillLatest(Target* texture, ResourcePtr resource, std::function<bool(Target&, const AssetPtr&)> show,
                       Action ResLoadEvent) {
    // Without a live image no load is started, but the caller still gets the resource.
    if (!resource || !Ref<Target>(texture)) {
        return resource;
    }
    // The number is entered before the load starts, so that even an answer within the `Load` call
    // finds it.
    const unsigned request = Latest().Next(*texture);
    const auto latest = [request, show](Target& target, const AssetPtr& asset) {
        // `Take` must come first: it both checks the number and uses it up, so an overtaken answer
        // never reaches `show`.
        return Latest().Take(target, request) && show(target, asset);
    };
    return Fill<Target>(texture, std::move(resource), latest, std::move(ResLoadEvent));
}

} // namespace

void CancelTexture(const Graphic* texture) {
    if (texture) {
        Latest().Cancel(*texture);
    }
}

ResourcePtr SetTexture(RawImage* texture, std::uint32_t resType, std::uint32_t resID, Action ResLoadEvent) {
    // `ChangeToRealID` can throw; no number has been taken by then, so the image's earlier request
    // still stands.
    return SetTexture(texture, ChangeToRealID(resType, resID), std::move(ResLoadEvent));
}

ResourcePtr SetTexture(RawImage* texture, std::uint32_t resID, Action ResLoadEvent) {
    const auto show = [](RawImage& image, const AssetPtr& asset) {
        // Without an asset the image keeps its picture, yet the event is still called. An asset
        // that is no texture takes the picture off.
        if (asset) {
            image.SetTexture(AsTexture(asset));
        }
        return true;
    };
    return FillLatest<RawImage>(texture, FindTexture(resID), show, std::move(ResLoadEvent));
}

ResourcePtr SetTexture(Image* texture, std::uint32_t resType, std::uint32_t resID, Action ResLoadEvent) {
    return SetTexture(texture, ChangeToRealID(resType, resID), std::move(ResLoadEvent));
}

ResourcePtr SetTexture(Image* texture, std::uint32_t resID, Action ResLoadEvent) {
    const auto show = [](Image& image, const AssetPtr& asset) {
        if (asset) {
            const std::shared_ptr<Texture> picture = AsTexture(asset);
            // A failed cast clears the sprite, and `FromTexture` is not asked to work on null.
            image.SetSprite(picture ? Sprite::FromTexture(picture) : nullptr);
        }
        return true;
    };
    return FillLatest<Image>(texture, FindTexture(resID), show, std::move(ResLoadEvent));
}

ResourcePtr SetTextureAddReference(NBRawImage* texture, std::uint32_t resType, std::uint32_t resID,
                                   Action ResLoadEvent) {
    return SetTextureAddReference(texture, ChangeToRealID(resType, resID), std::move(ResLoadEvent));
}

ResourcePtr SetTextureAddReference(NBRawImage* texture, std::uint32_t resID, Action ResLoadEvent) {
    const ResourcePtr resource = FindTexture(resID);
    if (!resource || !Ref<NBRawImage>(texture)) {
        return resource;
    }
    // This number lives in the image and not in the table, so `CancelTexture` has no effect on it;
    // a newer request or `RemoveTextureSubReference` outdates it.
    const unsigned request = TextureRequests::Next(*texture);
    // The weak pointer keeps the callback from owning the resource. If the resource is gone by the
    // time of the answer, no use is counted.
    const auto show = [resID, request, counted = std::weak_ptr(resource)](NBRawImage& image, const AssetPtr& asset) {
        if (!TextureRequests::IsLatest(image, request)) {
            return false;
        }
        // Nothing is shown, so the counts and `idResource` stay as they are; the event is still
        // called.
        if (!asset) {
            return true;
        }
        // The new use is counted first, so that showing the same texture again does not free it in between.
        if (const ResourcePtr resource = counted.lock()) {
            ++resource->referenceCount;
        }
        // Showing the same texture again at a count of 1 goes to 2 and back to 1, so nothing is
        // unloaded. An `idResource` of 0 means that the image holds no use to give back.
        if (const std::uint32_t former = std::exchange(image.idResource, resID); former != 0) {
            UnLoadNoReference(former);
        }
        image.SetTexture(AsTexture(asset));
        return true;
    };
    return Fill<NBRawImage>(texture, resource, show, std::move(ResLoadEvent));
}

void RemoveTextureSubReference(NBRawImage* texture, std::uint32_t, std::uint32_t) {
    if (!Ref<NBRawImage>(texture)) {
        return;
    }
    // An answer still on its way is older than this.
    TextureRequests::Next(*texture);
    if (texture->MainTexture()) {
        // The image lets go of the texture before the use is given back, since giving back the
        // last use unloads the assets.
        texture->SetTexture(nullptr);
        if (texture->idResource != 0) {
            UnLoadNoReference(texture->idResource);
        }
    }
    // Zero records that no use is held, so a second removal, or the next texture shown, does not
    // give the same one back twice.
    texture->idResource = 0;
}

} // namespace ResourceMgr
} // namespace Nimbus
