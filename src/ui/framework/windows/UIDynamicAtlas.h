#pragma once

#include "framework/singleton/Singleton.h"
#include "platform/widgets/Image.h"
#include "ui/framework/windows/NBLuaWindow.h"

#include <map>
#include <unordered_map>

namespace Nimbus {

class NBResourceBase;
class SpriteRenderer;

/// One loaded sprite atlas.
class NBAtlas final : public Shared {
public:
    /// False for no atlas or one without sprites.
    bool Load(std::shared_ptr<SpriteAtlas> atlas);
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    /// The asset stays with whoever holds this.
    void Clear() {}
    const std::string& altasName() const { return _altasName; }

private:
    std::string _altasName;
    std::shared_ptr<SpriteAtlas> _altas;
};

/// An image bound to an atlas and a sprite name.
class NBAtlasImage final : public Image {
public:
    static void Describe(Fields& fields);

    const std::shared_ptr<SpriteAtlas>& spriteAtlas() const { return _spriteAtlas; }
    void SetSpriteAtlas(std::shared_ptr<SpriteAtlas> atlas);
    const std::string& spriteName() const { return _spriteName; }
    void SetSpriteName(std::string name);
    /// Nothing changes when the atlas lacks the sprite.
    void SetImage(std::string_view name);

    NBAtlas atlas;

private:
    std::shared_ptr<SpriteAtlas> _spriteAtlas;
    std::string _spriteName;
};

/// Puts sprites by atlas id and name into images and sprite renderers, loading each atlas on first use from the UI
/// resources or else the language resources. For one target the latest call wins, for its sprite and for its
/// material, however the loads finish. Main thread only.
class UIDynamicAtlas final : public NBSingleton<UIDynamicAtlas> {
public:
    using Done = Delegate<void()>;

    static constexpr std::uint32_t GreyMaterialId = 4005;

    /// The callback runs once the sprite is in, and not when the sprite is missing.
    void SetSprite(Image* image, int atlasId, std::string spriteName, Done callback = {});
    /// Falls back to the other atlas once, when the preferred one lacks the sprite.
    void SetPreAtlasSprite(Image* image, int fallbackAtlasId, int preferredAtlasId, std::string spriteName,
                           Done callback = {});
    void SetSpriteRender(SpriteRenderer* renderer, int atlasId, std::string spriteName, Done callback = {});
    /// From the UI resources only.
    void Load(int atlasId, Done callback = {});
    /// A sprite resource that is loaded already; nothing is requested.
    void SetSprite(Image* image, std::uint32_t spriteId);
    /// Serves images and raw images alike.
    void SetGrey(Graphic* image, bool grey);
    /// Forgets the atlas; one of the UI resources is unloaded too.
    void Dispose(int atlasId);
    bool HasAtlas(int atlasId) const { return _atlasDict.contains(atlasId); }

private:
    struct Request {
        Ref<Component> target;
        int atlasId = 0;
        std::string spriteName;
        Done callback;
        int fallback = -1;
        unsigned ticket = 0;
    };
    using Tickets = std::unordered_map<const void*, std::pair<Ref<Component>, unsigned>>;
    using Loaded = Delegate<void(const std::shared_ptr<NBAtlas>&)>;

    static void ReportNoResource(int atlasId);
    unsigned NewTicket(Tickets& tickets, Component& target);
    static bool IsLatest(const Tickets& tickets, const Ref<Component>& target, unsigned ticket);
    void Fetch(Request request);
    void Put(Request request, const NBAtlas& atlas);
    void LoadAtlas(int atlasId, const std::shared_ptr<NBResourceBase>& resource, Loaded loaded);

    std::map<int, std::shared_ptr<NBAtlas>> _atlasDict;
    Tickets m_spriteTickets;
    Tickets m_materialTickets;
    unsigned m_lastTicket = 0;
};

/// A script window that owns one UI atlas for as long as it is on the stage.
class NBBaseWindow : public NBLuaWindow {
public:
    static void Describe(Fields& fields);

    void OnAddStage(DisplayObject* node) override;
    void OnRemoveStage(DisplayObject* node) override;

    /// 0 for none.
    int m_atlasId = 0;
};

} // namespace Nimbus
