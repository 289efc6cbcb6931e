/*
 * Loads a texture by id and shows it on the sprite renderer, image or raw image of the same
 * entity. SetResourceId picks the id, Load issues one request per target found, and the arriving
 * texture goes through Show, which frees the old sprite first. A request counter shared by these
 * steps makes answers to superseded loads drop out.
 */
#include "ui/content/images/TextureAssets.h"

#include "platform/assets/Texture.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/framework/controls/NBImage.h"

namespace Nimbus {

void TextureAssets::Describe(Fields& fields) {
    fields.Add("commonId", &TextureAssets::commonId);
    fields.Add("resourceId", &TextureAssets::resourceId);
    fields.Add("defaultId", &TextureAssets::defaultId);
    fields.Add("StandWidth", &TextureAssets::StandWidth);
    fields.Add("standScale", &TextureAssets::standScale);
    fields.Add("ChangeScale", &TextureAssets::ChangeScale);
}

void TextureAssets::SetResourceId(std::uint32_t id, Action callback) {
    // An id of 0 selects the common picture; if that is 0 too, the current sprite is released and
    // the callback is not run.
    resourceId = id != 0 ? id : commonId;
    if (resourceId == 0) {
        RecycleMemory();
        return;
    }
    Load(std::move(callback));
}

void TextureAssets::FindTargets() {
    if (isGetAttrib) {
        return;
    }
    // The search is done once, so a target component added to the entity later is not picked up.
    isGetAttrib = true;
    ren = GetEntity().GetComponent<SpriteRenderer>();
    img = GetEntity().GetComponent<NBImage>();
    raw = GetEntity().GetComponent<NBRawImage>();
}

void TextureAssets::Load(Action callback) {
    FindTargets();
    width = 0;
    // Answers carrying an older number are ignored from here on.
    ++m_request;
    const std::pair<Target, bool> targets[] = {
        {Target::Renderer, bool(ren)}, {Target::Image, bool(img)}, {Target::RawImage, bool(raw)}};
    for (const auto& [target, present] : targets) {
        if (present && resourceId != 0 && ResourceMgr::m_UIResMgr()->GetResourceById(resourceId)) {
            // Each target gets its own copy of the callback, so it can run once for every target
            // present.
            Request(target, resourceId, true, callback);
        }
    }
}

void TextureAssets::Request(Target target, std::uint32_t id, bool fallback, Action callback) {
    const Ref<TextureAssets> self = this;
    const unsigned request = m_request;
    const auto arrived = [self, request, target, callback](const AssetPtr& asset) {
        if (!self || self->m_request != request) {
            return;
        }
        auto texture = std::dynamic_pointer_cast<Texture>(asset);
        // A texture that can't be shown ends here, without the callback and without setting
        // isLoad.
        if (!self->Show(target, texture, texture != nullptr)) {
            return;
        }
        if (callback) {
            callback();
        }
        self->isLoad = true;
    };
    const auto failed = [self, request, target, callback, fallback](EDownLoadError, const std::string&) {
        // The default picture is requested with `fallback` false, so if it fails as well the chain
        // stops instead of repeating.
        if (fallback && self && self->m_request == request) {
            self->Request(target, self->defaultId, false, callback);
        }
    };
    ResourceMgr::m_UIResMgr()->Load(id, true, arrived, failed);
}

bool TextureAssets::Show(Target target, const std::shared_ptr<Texture>& texture, bool isTexture) {
    switch (target) {
    case Target::Renderer:
        if (!isTexture || !ren) {
            return false;
        }
        // The previous texture's factor must be divided out before SetScaleInfo multiplies in the
        // new one, or the factors would pile up.
        ClearScaleInfo();
        width = texture->Width();
        Free();
        curSprite = Sprite::FromTexture(texture);
        ren->sprite = curSprite;
        SetScaleInfo(texture->Width());
        return true;
    case Target::Image:
        if (!isTexture || !img) {
            return false;
        }
        width = texture->Width();
        Free();
        curSprite = Sprite::FromTexture(texture);
        img->SetSprite(curSprite);
        return true;
    case Target::RawImage:
        // Unlike the other targets, a raw image also accepts a null texture.
        if (!raw) {
            return false;
        }
        Free();
        raw->SetTexture(texture);
        return true;
    }
    return false;
}

void TextureAssets::RecycleMemory() {
    // Moving the counter on keeps a load still under way from showing its picture after the
    // release.
    ++m_request;
    Free();
}

void TextureAssets::Free() {
    if (!curSprite) {
        return;
    }
    // Lets go of the sprite here and in the targets, so that none of them keeps it in use.
    curSprite.reset();
    if (ren) {
        ren->sprite = nullptr;
    }
    if (img) {
        img->SetSprite(nullptr);
    }
    if (raw) {
        raw->SetTexture(nullptr);
    }
}

void TextureAssets::SetScaleInfo(int textureWidth) {
    if (textureWidth == 0 || !ChangeScale) {
        return;
    }
    // Brings differing textures to one displayed width: with StandWidth 512, a texture 1024 wide
    // gives 0.5, and a local scale of 1 becomes 0.5. ClearScaleInfo later divides by 0.5 and
    // returns it to 1.
    standScale = StandWidth / static_cast<float>(textureWidth);
    GetTransform().SetLocalScale(GetTransform().LocalScale() * standScale);
}

void TextureAssets::ClearScaleInfo() {
    if (!ChangeScale) {
        return;
    }
    GetTransform().SetLocalScale(GetTransform().LocalScale() / standScale);
    // Reset to 1 so that clearing twice, or after a texture of width 0, changes nothing.
    standScale = 1;
}

} // namespace Nimbus
