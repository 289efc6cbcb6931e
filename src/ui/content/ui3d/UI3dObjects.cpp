/*
 * Builds the objects that show a texture or a sprite in the world, each on a child entity with its
 * own canvas. Each Create takes one of two paths, chosen by the descriptor's flag: use a source
 * that is already there, or request it by id and finish in a callback. Size settings are copied
 * from the descriptor first, because that callback may need them after the descriptor is out of
 * reach. Callbacks hold weak pointers, so a pending load does not keep an object alive.
 */
#include "ui/content/ui3d/UI3dObjects.h"

#include "platform/assets/Texture.h"
#include "platform/core/EngineLog.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "resources/loading/ResourceMgr.h"
#include "ui/content/ui3d/UI3dObjectData.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

#include <string>

namespace Nimbus {

namespace {

/// A child that stands in the world with its own canvas, carrying one widget.
template <class Widget>
Widget& AddWidget(Entity& owner) {
    // A new child stands at its parent's origin, at scale 1.
    Entity& child = Entity::Create(owner.Name(), &owner);
    child.AddComponent<Canvas>();
    return child.AddComponent<Widget>();
}

// The size lives on the layout rectangle, which is added if the widget's entity has none.
void SetSize(Graphic& widget, int width, int height) {
    widget.GetEntity().GetOrAddComponent<LayoutRect>().SetSizeDelta(
        {static_cast<float>(width), static_cast<float>(height)});
}

} // namespace

// The object exists before its source is checked, so each failing path destroys it before
// returning null. A load that fails later cannot return null any more: it is logged and the object
// stays without a picture.
std::shared_ptr<UI3dObjectTexture> UI3dObjectTexture::Create(const SingleTextureObjData& data) {
    std::shared_ptr<UI3dObjectTexture> made(new UI3dObjectTexture());
    made->m_width = data.width;
    made->m_height = data.height;
    made->m_isMakePixelPerfect = data.isMakePixelPerfect;
    if (data.isUseResoureTexture) {
        if (!data.texture) {
            EngineLog::Error("UI3dObjectTexture 引用空对象");
            made->Destroy();
            return nullptr;
        }
        made->SetName("UI3dObjectTexture_" + data.texture->Name());
        made->SetTexture(data.texture);
        return made;
    }
    made->m_nId = data.resId();
    const ResourcePtr resource = ResourceMgr::m_ResMgr()->GetResourceById(data.resId());
    if (!resource) {
        EngineLog::Error("没有资源 ResourceTexture:{0}", data.resId());
        made->Destroy();
        return nullptr;
    }
    made->SetName("UI3dObjectTexture_" + std::to_string(data.resId()));
    // An asset that is not a texture becomes null in the cast and so ends in the same error branch
    // as a failed load.
    const auto take = [weak = std::weak_ptr(made)](const AssetPtr& asset) {
        if (const auto self = weak.lock()) {
            self->SetTexture(std::dynamic_pointer_cast<Nimbus::Texture>(asset));
        }
    };
    // A resource that is already loaded is shown at once, before Create returns; otherwise the
    // same function runs as the load callback.
    if (resource->IsDone) {
        take(resource->Res());
    } else {
        resource->Load(false, take);
    }
    return made;
}

// The parameter type is written as Nimbus::Texture because the class has a method named Texture,
// which hides the plain name. A null texture leaves the current picture in place.
void UI3dObjectTexture::SetTexture(const std::shared_ptr<Nimbus::Texture>& texture) {
    if (!texture) {
        EngineLog::Error("ResourceTexture 资源加载失败 id:{0}", m_nId);
        return;
    }
    // The entity may be gone by the time a load finishes, and then there is nothing to attach to.
    Entity* owner = GameObject();
    if (!owner) {
        return;
    }
    // Removes the whole child, canvas included, so that a second call replaces the picture and
    // does not stack another on it.
    if (m_texture) {
        m_texture->GetEntity().DestroyNow();
    }
    RawImage& image = AddWidget<RawImage>(*owner);
    image.SetTexture(texture);
    if (m_isMakePixelPerfect) {
        image.SetNativeSize();
    } else {
        SetSize(image, m_width, m_height);
    }
    m_texture = image;
}

// The source widget is checked before anything is built, so failures here need no clean-up.
std::shared_ptr<UI3dObjectSprite> UI3dObjectSprite::Create(const SingleSpriteObjData& data) {
    std::shared_ptr<UI3dObjectSprite> made;
    if (data.isUseResoureSprite) {
        const Image* source = data.sprite.Get();
        if (!source) {
            EngineLog::Error("UI3dObjectSprite 引用空对象");
            return nullptr;
        }
        if (!source->GetSprite() || !source->GetSprite()->texture) {
            EngineLog::Info("UI3dObjectSprite 引用无效的UISprite");
            return nullptr;
        }
        made.reset(new UI3dObjectSprite("UI3dObjectSprite_" + source->GetEntity().Name()));
        made->Configure(data);
        // The sprite is set before Size, since the native size depends on it.
        made->AddImage().SetSprite(source->GetSprite());
        made->Size();
        return made;
    }
    made.reset(new UI3dObjectSprite(Format("UI3dObjectSprite_{0}_{1}", data.resId(), data.spriteName)));
    made->Configure(data);
    Image& image = made->AddImage();
    // For an atlas sprite, sizing waits for the atlas to report back, as the native size needs the
    // sprite.
    const auto size = [weak = std::weak_ptr(made)] {
        if (const auto self = weak.lock()) {
            self->Size();
        }
    };
    UIDynamicAtlas::instance().SetSprite(&image, static_cast<int>(data.resId()), data.spriteName, size);
    return made;
}

void UI3dObjectSprite::Configure(const SingleSpriteObjData& data) {
    m_width = data.width;
    m_height = data.height;
    m_isMakePixelPerfect = data.isMakePixelPerfect;
}

Image& UI3dObjectSprite::AddImage() {
    Image& image = AddWidget<Image>(*GameObject());
    m_sprite = image;
    return image;
}

// The image may have been destroyed before the atlas calls back, hence the check.
void UI3dObjectSprite::Size() {
    if (!m_sprite) {
        return;
    }
    if (m_isMakePixelPerfect) {
        m_sprite->SetNativeSize();
    } else {
        SetSize(*m_sprite, m_width, m_height);
    }
}

} // namespace Nimbus
