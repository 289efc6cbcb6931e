#pragma once

#include "ui/framework/richtext/EmojiFrames.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/SpriteGraphic.h"

namespace Nimbus {

/// Gives each text one sprite graphic for each atlas that it uses.
class UnitRender final : public IEmojiRender {
public:
    UnitRender(InlineManager& owner, float speed);
    ~UnitRender() override;

    EmojiRenderType renderType() const override { return EmojiRenderType::RenderUnit; }
    std::shared_ptr<Texture> getRenderTexture(const SpriteGraphic& graphic) const override;
    bool TryRendering(InlineText& text) override;
    void DisRendering(InlineText& text) override;
    void Clear() override;
    void Release(SpriteGraphic& graphic) override;
    void FillMesh(SpriteGraphic& graphic, Geometry& mesh) override;
    void FrameEnd() override;
    void Dispose() override;

    /// The graphics of a text, for those who look.
    std::vector<Ref<SpriteGraphic>> GraphicsOf(const InlineText& text) const;

private:
    void Rebuild();
    void Animate();
    /// Fills the text's graphics from all its tags, one mesh for each atlas, and empties those left over.
    void Build(InlineText& text);
    SpriteGraphic& GraphicFor(InlineText& text, const std::shared_ptr<SpriteAsset>& atlas);
    void Empty(SpriteGraphic& graphic);
    void EmptyAll(const std::vector<Ref<SpriteGraphic>>& graphics);
    /// Empties and forgets the graphics of texts that are gone.
    void ForgetDestroyedTexts();
    void SetMesh(SpriteGraphic& graphic, const UnitMeshInfo& mesh);

    /// The text is kept beside its graphics, so those of a destroyed one are still found and emptied.
    struct TextGraphics {
        Ref<InlineText> text;
        std::vector<Ref<SpriteGraphic>> graphics;
    };
    std::map<const InlineText*, TextGraphics> textGraphics;
    std::map<const SpriteGraphic*, UnitMeshInfo> renderData;
    std::vector<Ref<InlineText>> rebuildqueue;
    /// From the pool while this renderer lives.
    UnitMeshInfo& tempMesh;
    EmojiClock _time;
};

} // namespace Nimbus
