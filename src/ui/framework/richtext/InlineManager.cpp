/*
 * Keeps the loaded atlases, an index from sprite name to group and atlas, and the one renderer
 * that draws for the texts below. Creation sets up the renderer, then the prepared atlases, then
 * marks the texts dirty so that they parse against the finished index. After that, texts look up
 * sprites and register here, and the late frame step passes control to the renderer. An atlas can
 * be shared and indexed without being prepared in the renderer, which keeps its own list.
 */
#include "ui/framework/richtext/InlineManager.h"

#include "config/PlatformABHelper.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "ui/framework/richtext/EmojiRenderGroup.h"
#include "ui/framework/richtext/EmojiTools.h"
#include "ui/framework/richtext/InlineText.h"
#include "ui/framework/richtext/UnitRender.h"

#include <filesystem>

namespace Nimbus {

bool IEmojiRender::isRendingAtlas(const SpriteAsset& atlas) const {
    return std::ranges::any_of(allatlas, [&](const auto& prepared) { return prepared.get() == &atlas; });
}

// Null and repeated atlases are dropped here, so the searches over allatlas may dereference every
// entry.
void IEmojiRender::PrepareAtlas(std::shared_ptr<SpriteAsset> atlas) {
    if (atlas && !isRendingAtlas(*atlas)) {
        allatlas.push_back(std::move(atlas));
    }
}

std::shared_ptr<SpriteAsset> IEmojiRender::DrawableAtlas(int atlasId) const {
    const auto atlas = std::ranges::find_if(allatlas, [&](const auto& prepared) { return prepared->ID == atlasId; });
    if (atlas == allatlas.end() || !(*atlas)->texSource) {
        EngineLog::Error("missing {0} atlas", atlasId);
        return nullptr;
    }
    return *atlas;
}

void InlineManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("PreparedAtlas", &InlineManager::PreparedAtlas);
}

void InlineManager::OnCreated() {
    Initialise();
    EmojiTools::AddEngineMemory(sizeof(InlineManager));
}

void InlineManager::Initialise() {
    // Set before ForceRebuild, because InlineText::SetVerticesDirty parses at once only when it
    // sees this flag; texts that wait for the manager watch it too.
    HasInit = true;
    // The renderer comes before the atlases, since PushRenderAtlas does nothing without one.
    SetRenderType(_renderType);
    for (const std::string& path : PreparedAtlas) {
        // Only the file's stem names the atlas: a path ending in /faces.ab gives faces, and
        // FindAtlas loads faces.ab. A failed load gives null, which PushRenderAtlas skips.
        PushRenderAtlas(FindAtlas(std::filesystem::path(path).stem().string()));
    }
    // Each atlas was indexed as it was loaded; indexing them all again would report every clash twice.
    ForceRebuild();
}

void InlineManager::OnDestroyed() {
    if (_render) {
        _render->Dispose();
        _render.reset();
    }
    EmojiTools::RemoveEngineMemory(sizeof(InlineManager));
}

void InlineManager::OnLateFrame() {
    if (_render) {
        _render->FrameEnd();
    }
}

void InlineManager::SetRenderType(EmojiRenderType type) {
    // The first call gets past this although the type is already set, because there is no renderer
    // yet.
    if (_render && (type == _renderType || _render->renderType() == type)) {
        return;
    }
    if (type == EmojiRenderType::RenderBoth) {
        EngineLog::Error("not support yet");
        SetEnabled(false);
        return;
    }
    _renderType = type;
    std::unique_ptr<IEmojiRender> made;
    if (type == EmojiRenderType::RenderGroup) {
        made = std::make_unique<EmojiRenderGroup>(*this, _animationspeed);
    } else {
        made = std::make_unique<UnitRender>(*this, _animationspeed);
    }
    // The new renderer takes over the live texts and the atlases before the old one is disposed
    // of, so they need not be registered again.
    if (_render) {
        for (const Ref<InlineText>& text : _render->GetAllRenders()) {
            if (text) {
                made->TryRendering(*text);
            }
        }
        for (const std::shared_ptr<SpriteAsset>& atlas : _render->GetAllRenderAtlas()) {
            made->PrepareAtlas(atlas);
        }
        _render->Dispose();
    }
    _render = std::move(made);
}

void InlineManager::SetAnimationSpeed(float speed) {
    _animationspeed = speed;
    if (_render) {
        _render->SetSpeed(speed);
    }
}

// Null also comes back for a text that was queued before, so it does not mean that the text goes
// undrawn.
IEmojiRender* InlineManager::Register(InlineText& text) {
    return _render && _render->TryRendering(text) ? _render.get() : nullptr;
}

void InlineManager::UnRegister(InlineText& text) {
    if (_render) {
        _render->DisRendering(text);
    }
}

void InlineManager::ForceRebuild() {
    for (InlineText* text : GetEntity().GetComponentsInChildren<InlineText>(Inactive::Include)) {
        text->SetVerticesDirty();
    }
}

// The shared atlases and the index stay, so names still resolve, and InlineText::AddSprite hands
// an atlas to the renderer again when it is no longer prepared there.
void InlineManager::ClearAllSprites() {
    if (_render) {
        _render->Clear();
    }
}

bool InlineManager::isRendering(const SpriteAsset& atlas) const {
    return _render && _render->isRendingAtlas(atlas);
}

void InlineManager::PushRenderAtlas(std::shared_ptr<SpriteAsset> atlas) {
    if (!atlas || !_render || _render->isRendingAtlas(*atlas)) {
        return;
    }
    _render->PrepareAtlas(atlas);
    // An atlas that FindAtlas loaded is already shared and indexed; it only had to reach the
    // renderer.
    if (std::ranges::find(_sharedAtlases, atlas) == _sharedAtlases.end()) {
        _sharedAtlases.push_back(atlas);
        Index(atlas);
    }
}

void InlineManager::Index(const std::shared_ptr<SpriteAsset>& atlas) {
    for (const std::shared_ptr<SpriteInfoGroup>& group : atlas->listSpriteGroup) {
        if (!group) {
            continue;
        }
        if (_alltags.contains(group->tag)) {
            EngineLog::Error("already exist :{0} ", group->tag);
        }
        // The later atlas wins.
        _alltags[group->tag] = group;
        // The atlas is kept beside the group so that FindSpriteGroup can tell its caller which one
        // holds the sprite.
        _spritemap[group->tag] = {atlas, group};
    }
}

std::shared_ptr<SpriteInfoGroup> InlineManager::FindSpriteGroup(const std::string& name,
                                                                std::shared_ptr<SpriteAsset>& atlas) const {
    const auto found = _spritemap.find(name);
    if (found == _spritemap.end()) {
        atlas = nullptr;
        return nullptr;
    }
    atlas = found->second.first;
    return found->second.second;
}

std::shared_ptr<SpriteAsset> InlineManager::FindAtlas(int atlasId) const {
    const auto found = std::ranges::find_if(_sharedAtlases, [&](const auto& atlas) { return atlas->ID == atlasId; });
    return found == _sharedAtlases.end() ? nullptr : *found;
}

std::shared_ptr<SpriteAsset> InlineManager::FindAtlas(const std::string& atlasName) {
    const auto found =
        std::ranges::find_if(_sharedAtlases, [&](const auto& atlas) { return atlas->AssetName == atlasName; });
    if (found != _sharedAtlases.end()) {
        return *found;
    }
    // A failed load is not remembered, so the next search for the name tries again.
    std::shared_ptr<SpriteAsset> loaded = InstantiateSpriteAsset(atlasName + ".ab");
    if (loaded) {
        _sharedAtlases.push_back(loaded);
        Index(loaded);
    }
    return loaded;
}

std::shared_ptr<SpriteAsset> InlineManager::InstantiateSpriteAsset(const std::string& path) {
    // An asset of another type becomes null here and counts as a failed load.
    return std::dynamic_pointer_cast<SpriteAsset>(PlatformABHelper::LoadFromFile(path, true));
}

} // namespace Nimbus
