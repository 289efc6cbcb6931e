/*
 * Draws what its renderer holds for it; without a renderer it has no texture and adds nothing to
 * the mesh.
 */
#include "ui/framework/richtext/SpriteGraphic.h"

namespace Nimbus {

std::shared_ptr<Texture> SpriteGraphic::MainTexture() const {
    return _Render ? _Render->getRenderTexture(*this) : nullptr;
}

void SpriteGraphic::OnBuildMesh(Geometry& mesh) {
    if (_Render) {
        _Render->FillMesh(*this, mesh);
    }
    isDirty = false;
}

void SpriteGraphic::OnDestroyed() {
    if (_Render) {
        // The pointer is cleared before Release runs.
        std::exchange(_Render, nullptr)->Release(*this);
    }
}

} // namespace Nimbus
