#pragma once

#include "base/Trackable.h"
#include "platform/widgets/Graphic.h"
#include "ui/framework/richtext/SpriteAsset.h"

#include <map>
#include <unordered_map>

namespace Nimbus {

class InlineManager;
class InlineText;
class SpriteGraphic;

enum class EmojiRenderType { RenderGroup = 0, RenderUnit = 1, RenderBoth = 2 };

/// Turns the sprite tags of the registered texts into meshes on sprite graphics laid over them. It is trackable
/// because the manager replaces it when the render type changes.
class IEmojiRender : public Trackable {
public:
    IEmojiRender(InlineManager& owner, float speed) : manager(&owner), m_speed(speed) {}
    virtual ~IEmojiRender() = default;
    virtual EmojiRenderType renderType() const = 0;
    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    std::vector<Ref<InlineText>> GetAllRenders() const { return alltexts; }
    std::vector<std::shared_ptr<SpriteAsset>> GetAllRenderAtlas() const { return allatlas; }
    virtual std::shared_ptr<Texture> getRenderTexture(const SpriteGraphic& graphic) const = 0;
    bool isRendingAtlas(const SpriteAsset& atlas) const;
    void PrepareAtlas(std::shared_ptr<SpriteAsset> atlas);
    /// True when the text was not queued yet.
    virtual bool TryRendering(InlineText& text) = 0;
    virtual void DisRendering(InlineText& text) = 0;
    virtual void Clear() = 0;
    virtual void Release(SpriteGraphic& graphic) = 0;
    virtual void FillMesh(SpriteGraphic& graphic, Geometry& mesh) = 0;
    virtual void FrameEnd() = 0;
    virtual void Dispose() = 0;

protected:
    /// The prepared atlas of that id if it has its texture; a miss is logged.
    std::shared_ptr<SpriteAsset> DrawableAtlas(int atlasId) const;

    InlineManager* manager;
    float m_speed;
    std::vector<std::shared_ptr<SpriteAsset>> allatlas;
    std::vector<Ref<InlineText>> alltexts;
};

/// Owns the sprite atlases of the inline texts below it and draws their sprites.
class InlineManager : public Component {
public:
    static void Describe(Fields& fields);

    /// The renderer when the text was queued for drawing, else null.
    IEmojiRender* Register(InlineText& text);
    void UnRegister(InlineText& text);
    /// Marks every inline text below dirty.
    void ForceRebuild();
    void ClearAllSprites();
    bool isRendering(const SpriteAsset& atlas) const;
    bool CanRendering(int atlasId) const { return FindAtlas(atlasId) != nullptr; }
    bool CanRendering(const std::string& spriteName) const { return _alltags.contains(spriteName); }
    /// It is indexed at once, so its sprites can be named from now on.
    void PushRenderAtlas(std::shared_ptr<SpriteAsset> atlas);
    std::shared_ptr<SpriteInfoGroup> FindSpriteGroup(const std::string& name,
                                                     std::shared_ptr<SpriteAsset>& atlas) const;
    std::shared_ptr<SpriteAsset> FindAtlas(int atlasId) const;
    /// Loads it from "<name>.ab" when it is not loaded yet.
    std::shared_ptr<SpriteAsset> FindAtlas(const std::string& atlasName);

    float AnimationSpeed() const { return _animationspeed; }
    void SetAnimationSpeed(float speed);
    EmojiRenderType RenderType() const { return _renderType; }
    void SetRenderType(EmojiRenderType type);
    IEmojiRender* Render() const { return _render.get(); }

    std::vector<std::string> PreparedAtlas;
    bool HasInit = false;

protected:
    virtual std::shared_ptr<SpriteAsset> InstantiateSpriteAsset(const std::string& path);
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnLateFrame() override;
    void Initialise();
    void Index(const std::shared_ptr<SpriteAsset>& atlas);

    std::vector<std::shared_ptr<SpriteAsset>> _sharedAtlases;
    std::unordered_map<std::string, std::shared_ptr<SpriteInfoGroup>> _alltags;
    std::unordered_map<std::string, std::pair<std::shared_ptr<SpriteAsset>, std::shared_ptr<SpriteInfoGroup>>>
        _spritemap;
    std::unique_ptr<IEmojiRender> _render;
    float _animationspeed = 5;
    EmojiRenderType _renderType = EmojiRenderType::RenderUnit;
};

} // namespace Nimbus
