#pragma once

#include "ui/framework/richtext/InlineManager.h"

namespace Nimbus {

/// The sprites of one atlas in one text, drawn over it.
class SpriteGraphic final : public Graphic {
public:
    std::shared_ptr<Texture> MainTexture() const override;
    /// Null leaves it empty.
    IEmojiRender* _Render = nullptr;
    /// Mesh data waits to be drawn.
    bool isDirty = false;

protected:
    void OnBuildMesh(Geometry& mesh) override;
    void OnDestroyed() override;
};

} // namespace Nimbus
