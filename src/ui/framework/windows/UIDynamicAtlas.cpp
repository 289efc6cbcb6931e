/*
 * Puts sprites from atlases loaded on demand onto images and sprite renderers. A request takes a
 * ticket for its target, Fetch finds the atlas among those entered or loads it, and Put sets the
 * sprite if that ticket is still the latest. Loads may finish in any order, and the tickets decide
 * which result counts; grey materials work the same way with a table of their own. The window
 * class at the end loads its atlas on entering the stage and disposes of it on leaving.
 */
#include "ui/framework/windows/UIDynamicAtlas.h"

#include "framework/log/Log.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "resources/loading/ResourceMgr.h"

namespace Nimbus {

bool NBAtlas::Load(std::shared_ptr<SpriteAtlas> atlas) {
    // A missing or empty atlas is refused and the one held before stays in place.
    if (!atlas || atlas->sprites.empty()) {
        return false;
    }
    _altasName = atlas->Name();
    _altas = std::move(atlas);
    return true;
}

std::shared_ptr<Sprite> NBAtlas::GetSprite(std::string_view name) const {
    return _altas ? _altas->Find(name) : nullptr;
}

void NBAtlasImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("spriteAtlas", &NBAtlasImage::spriteAtlas, &NBAtlasImage::SetSpriteAtlas);
    fields.Add("spriteName", &NBAtlasImage::spriteName, &NBAtlasImage::SetSpriteName);
}

void NBAtlasImage::SetSpriteAtlas(std::shared_ptr<SpriteAtlas> atlasAsset) {
    _spriteAtlas = std::move(atlasAsset);
    // Null does not reach `atlas`, which keeps its former content; SetImage tests `_spriteAtlas`
    // and so shows nothing from it.
    if (_spriteAtlas) {
        atlas.Load(_spriteAtlas);
    }
}

void NBAtlasImage::SetSpriteName(std::string name) {
    _spriteName = std::move(name);
    // The sprite is looked up at this moment, so the atlas has to be set before the name. An empty
    // name is stored but leaves the shown sprite as it is.
    if (!_spriteName.empty()) {
        SetImage(_spriteName);
    }
}

void NBAtlasImage::SetImage(std::string_view name) {
    if (name.empty() || !_spriteAtlas) {
        return;
    }
    if (auto sprite = atlas.GetSprite(name)) {
        SetSprite(std::move(sprite));
    }
}

void UIDynamicAtlas::SetSprite(Image* image, int atlasId, std::string spriteName, Done callback) {
    if (!image || image->IsDestroyed()) {
        return;
    }
    // Taken before the atlas is fetched, so that a later call for the same image overtakes this
    // one. If the first call holds ticket 1 and the second ticket 2, the first finds 2 in the
    // table when its load ends and leaves the image alone.
    const unsigned ticket = NewTicket(m_spriteTickets, *image);
    Fetch({image, atlasId, std::move(spriteName), std::move(callback), -1, ticket});
}

void UIDynamicAtlas::SetPreAtlasSprite(Image* image, int fallbackAtlasId, int preferredAtlasId, std::string spriteName,
                                       Done callback) {
    if (!image || image->IsDestroyed()) {
        return;
    }
    const unsigned ticket = NewTicket(m_spriteTickets, *image);
    // The preferred atlas is asked first; the other waits in the request's fallback field, where
    // -1 stands for none.
    Fetch({image, preferredAtlasId, std::move(spriteName), std::move(callback), fallbackAtlasId, ticket});
}

void UIDynamicAtlas::SetSpriteRender(SpriteRenderer* renderer, int atlasId, std::string spriteName, Done callback) {
    if (!renderer || renderer->IsDestroyed()) {
        return;
    }
    const unsigned ticket = NewTicket(m_spriteTickets, *renderer);
    Fetch({renderer, atlasId, std::move(spriteName), std::move(callback), -1, ticket});
}

void UIDynamicAtlas::Load(int atlasId, Done callback) {
    // An atlas already entered calls back before this method returns, a loaded one when its load
    // ends. A failure is logged and the callback is not run.
    if (HasAtlas(atlasId)) {
        if (callback) {
            callback();
        }
        return;
    }
    const ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(static_cast<std::uint32_t>(atlasId));
    if (!resource) {
        ReportNoResource(atlasId);
        return;
    }
    LoadAtlas(atlasId, resource, [callback](const std::shared_ptr<NBAtlas>&) {
        if (callback) {
            callback();
        }
    });
}

void UIDynamicAtlas::SetSprite(Image* image, std::uint32_t spriteId) {
    if (!image || image->IsDestroyed()) {
        return;
    }
    const ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(spriteId);
    auto sprite = resource ? std::dynamic_pointer_cast<Sprite>(resource->Res()) : nullptr;
    if (sprite) {
        // The new ticket makes requests still loading for this image out of date. It is taken only
        // once a sprite is at hand, so a failed lookup does not cancel them.
        NewTicket(m_spriteTickets, *image);
        image->SetSprite(std::move(sprite));
    }
}

void UIDynamicAtlas::SetGrey(Graphic* image, bool grey) {
    if (!image || image->IsDestroyed()) {
        return;
    }
    // Taken for clearing as well: a grey material still loading would otherwise arrive afterwards
    // and turn the image grey again.
    const unsigned ticket = NewTicket(m_materialTickets, *image);
    if (!grey) {
        image->material = nullptr;
        return;
    }
    const Ref<Component> target = image;
    const auto missing = [] { Log::Write(LogLevel::ERROR, "找不到Material ID:{0}", GreyMaterialId); };
    ResourceMgr::m_ResMgr()->Load(
        GreyMaterialId, true,
        [this, target, ticket, missing](const AssetPtr& asset) {
            if (!asset) {
                missing();
                return;
            }
            auto material = std::dynamic_pointer_cast<Material>(asset);
            // The asset may be of another type, and the image may have been destroyed or given a
            // newer ticket during the load; in each case nothing is set.
            if (material && IsLatest(m_materialTickets, target, ticket)) {
                target.As<Graphic>()->material = std::move(material);
            }
        },
        [missing](EDownLoadError, const std::string&) { missing(); });
}

void UIDynamicAtlas::Dispose(int atlasId) {
    const auto entered = _atlasDict.find(atlasId);
    if (entered == _atlasDict.end()) {
        return;
    }
    entered->second->Clear();
    _atlasDict.erase(entered);
    if (const ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(static_cast<std::uint32_t>(atlasId))) {
        resource->Unload(false);
    }
}

void UIDynamicAtlas::ReportNoResource(int atlasId) {
    Log::Write(LogLevel::ERROR, "找不到图集的NBResourceBase对象,ID:{0}", atlasId);
}

unsigned UIDynamicAtlas::NewTicket(Tickets& tickets, Component& target) {
    // Dead targets are dropped each time the table reaches a power of two, which keeps the sweeps rare.
    static constexpr std::size_t SweepFloor = 64;
    const std::size_t size = tickets.size();
    // A power of two shares no bit with the number below it: 64 & 63 is 0 and sweeps, 65 & 64 is
    // 64 and does not. The floor spares small tables.
    if (size >= SweepFloor && (size & (size - 1)) == 0) {
        std::erase_if(tickets, [](const auto& entry) { return !entry.second.first; });
    }
    const Ref<Component> handle = &target;
    // One counter serves both tables. Writing the entry replaces the target's earlier ticket,
    // which is what makes older requests stale.
    tickets[handle.Identity()] = {handle, ++m_lastTicket};
    return m_lastTicket;
}

bool UIDynamicAtlas::IsLatest(const Tickets& tickets, const Ref<Component>& target, unsigned ticket) {
    const auto found = tickets.find(target.Identity());
    return target && found != tickets.end() && found->second.second == ticket;
}

void UIDynamicAtlas::Fetch(Request request) {
    if (const auto entered = _atlasDict.find(request.atlasId); entered != _atlasDict.end()) {
        Put(std::move(request), *entered->second);
        return;
    }
    const auto id = static_cast<std::uint32_t>(request.atlasId);
    // The UI resources are searched first and `m_LanResMgr` only when they do not know the id.
    ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(id);
    if (!resource) {
        resource = ResourceMgr::m_LanResMgr()->GetResourceById(id);
    }
    if (!resource) {
        ReportNoResource(request.atlasId);
        return;
    }
    const int atlasId = request.atlasId;
    // The request is captured by value, since the load may end after this method has returned.
    LoadAtlas(atlasId, resource, [this, request](const std::shared_ptr<NBAtlas>& atlas) { Put(request, *atlas); });
}

void UIDynamicAtlas::Put(Request request, const NBAtlas& atlas) {
    std::shared_ptr<Sprite> sprite = atlas.GetSprite(request.spriteName);
    if (sprite && request.target) {
        if (IsLatest(m_spriteTickets, request.target, request.ticket)) {
            if (auto image = request.target.As<Image>()) {
                image->SetSprite(std::move(sprite));
            } else if (auto renderer = request.target.As<SpriteRenderer>()) {
                renderer->sprite = std::move(sprite);
            }
        }
        // An overtaken call still reports.
        if (request.callback) {
            request.callback();
        }
        return;
    }
    // Reached when the atlas lacks the sprite or the target is gone. The exchange uses the
    // fallback up: with atlas 7 and fallback 3, a miss in 7 fetches 3 with fallback -1, and a miss
    // there ends the request without a callback.
    if (request.fallback != -1) {
        request.atlasId = std::exchange(request.fallback, -1);
        Fetch(std::move(request));
    }
}

void UIDynamicAtlas::LoadAtlas(int atlasId, const ResourcePtr& resource, Loaded loaded) {
    const auto missing = [atlasId] { Log::Write(LogLevel::ERROR, "找不到图集ID:{0}", atlasId); };
    NBResourceManager::Load(
        resource, true,
        [this, atlasId, loaded, missing](const AssetPtr& asset) {
            if (!asset) {
                missing();
                return;
            }
            auto atlas = std::make_shared<NBAtlas>();
            // The cast gives null for an asset of another type, which NBAtlas::Load refuses just
            // like an empty atlas. `loaded` therefore runs only with a usable one.
            if (!atlas->Load(std::dynamic_pointer_cast<SpriteAtlas>(asset))) {
                Log::Write(LogLevel::ERROR, "找不到图集ID:{0}的资源", atlasId);
                return;
            }
            // A request that finished first keeps its entry; this one still serves its own caller.
            _atlasDict.try_emplace(atlasId, atlas);
            loaded(atlas);
        },
        [missing](EDownLoadError, const std::string&) { missing(); });
}

void NBBaseWindow::Describe(Fields& fields) {
    NBLuaWindow::Describe(fields);
    fields.Add("m_atlasId", &NBBaseWindow::m_atlasId);
}

void NBBaseWindow::OnAddStage(DisplayObject* node) {
    NBLuaWindow::OnAddStage(node);
    // Zero means that the window has no atlas of its own. The load is started without a callback,
    // after the script has had its "onAddStage".
    if (m_atlasId != 0) {
        UIDynamicAtlas::instance().Load(m_atlasId);
    }
}

void NBBaseWindow::OnRemoveStage(DisplayObject* node) {
    // The script hears "onRemoveStage" while the atlas is still entered; the disposal comes after
    // it.
    NBLuaWindow::OnRemoveStage(node);
    if (m_atlasId != 0) {
        UIDynamicAtlas::instance().Dispose(m_atlasId);
    }
}

} // namespace Nimbus
