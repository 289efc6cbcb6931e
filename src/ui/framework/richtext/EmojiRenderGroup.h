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

    EmojiRenderGroup(InlineManager& owner, float speed) : IEmojiRender(owner, speed) {}
    ~EmojiRenderGroup() override;

    EmojiRenderType renderType() const override { return EmojiRenderType::RenderGroup; }
    std::shared_ptr<Texture> getRenderTexture(const SpriteGraphic& graphic) const override;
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

    std::map<const InlineText*, ListenerData> listeners;
    std::vector<CanvasGraphicGroup> m_tasks;
    EmojiClock _time;
    bool m_dirty = false;
};

} // namespace Nimbus
