#pragma once

#include "ui/framework/richtext/EmojiFrames.h"
#include "ui/framework/richtext/SpriteGraphic.h"

namespace Nimbus {

class Canvas;

/// Draws the sprites of all texts of one canvas and one atlas in one shared graphic, and rebuilds when a text moved.
class EmojiRenderGroup final : public IEmojiRender {
public:
    struct CanvasGraphicGroup {
        Ref<Canvas> canvas;
        int AtlasID = 0;
        Ref<SpriteGraphic> graphic;
        UnitMeshInfo mesh;
        bool isDirty = false;
    };

    /// Where a text was when it was last drawn.
    struct ListenerData {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;

        bool operator==(const ListenerData&) const = default;
    };

    EmojiRenderGroup(InlineManager& owner, float speed) : manager(&owner), m_speed(speed) {}
    ~EmojiRenderGroup() override;

    EmojiRenderType renderType() const override { return EmojiRenderType::RenderGroup; }
    float Speed() const override { return m_speed; }
    void SetSpeed(float speed) override { m_speed = speed; }
    std::vector<Ref<InlineText>> GetAllRenders() const override { return alltexts; }
    std::vector<std::shared_ptr<SpriteAsset>> GetAllRenderAtlas() const override { return allatlas; }
    std::shared_ptr<Texture> getRenderTexture(const SpriteGraphic& graphic) const override;
    bool isRendingAtlas(const SpriteAsset& atlas) const override;
    void PrepareAtlas(std::shared_ptr<SpriteAsset> atlas) override;
    bool TryRendering(InlineText& text) override;
    void DisRendering(InlineText& text) override;
    void Clear() override;
    void Release(SpriteGraphic& graphic) override;
    void FillMesh(SpriteGraphic& graphic, Geometry& mesh) override;
    void FrameEnd() override;
    void Dispose() override;

    const std::vector<CanvasGraphicGroup>& GraphicTasks() const { return m_tasks; }

private:
    static ListenerData PoseOf(const InlineText& text);
    void Rebuild();
    CanvasGraphicGroup& TaskFor(Canvas& canvas, const SpriteAsset& atlas);

    InlineManager* manager;
    float m_speed;
    std::vector<std::shared_ptr<SpriteAsset>> allatlas;
    std::vector<Ref<InlineText>> alltexts;
    std::map<const InlineText*, ListenerData> listeners;
    std::vector<CanvasGraphicGroup> m_tasks;
    EmojiClock _time;
    bool m_dirty = false;
};

} // namespace Nimbus
