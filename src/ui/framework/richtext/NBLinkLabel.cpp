/*
 * Passes a click on a link to the listeners and gives the labels one common font. The first label
 * finds the shared slot empty and starts a load, whose callback fills the slot; labels created
 * after that take the font straight from it.
 */
#include "ui/framework/richtext/NBLinkLabel.h"

#include "platform/core/EngineLog.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"

namespace Nimbus {

std::shared_ptr<Font>& NBLinkLabel::SharedFont() {
    static std::shared_ptr<Font> font;
    return font;
}

void NBLinkLabel::OnPointerClick(const PointerEvent& event) {
    const Camera* camera = event.hit.camera.Get();
    // The point stays empty without a camera or when the position has no local counterpart, and
    // the click is then dropped.
    const std::optional<Vector2> point = camera ? GetRect().ScreenToLocal(event.position, *camera) : std::nullopt;
    if (!point) {
        return;
    }
    if (const std::optional<std::string> link = LinkAt(*point)) {
        onHrefClick(*link);
    }
}

void NBLinkLabel::LoadFontAsset() {
    if (SharedFont()) {
        SetFont(SharedFont());
        return;
    }
    const ResourcePtr resource = ResourceMgr::m_UIResMgr()->GetResourceById(M_TEXT_MESH_ID);
    if (!resource) {
        EngineLog::Error("ResourceTexture中未找到配置为{0}", M_TEXT_MESH_ID);
        return;
    }
    // The load can finish after the label is gone. The reference then tests false, yet the font is
    // still kept for later labels.
    const Ref<NBLinkLabel> self(this);
    NBResourceManager::Load(resource, false, [self](AssetPtr asset) {
        SharedFont() = std::dynamic_pointer_cast<Font>(asset);
        if (self && SharedFont()) {
            self->SetFont(SharedFont());
        }
    });
}

} // namespace Nimbus
