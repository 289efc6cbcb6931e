/*
 * Settles on a sprite name at start, from the field or the sprite already shown, and requests that
 * sprite from the language atlas. SetSpriteByName replaces the name later and takes the same path.
 */
#include "ui/content/images/NBLanImage.h"

#include "platform/core/Fields.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

namespace Nimbus {

namespace {

constexpr std::string_view CloneMark = "(Clone)";

} // namespace

void NBLanImage::Describe(Fields& fields) {
    NBImage::Describe(fields);
    fields.Add("spriteName", &NBLanImage::spriteName);
    fields.Add("m_name", &NBLanImage::m_name);
}

void NBLanImage::OnStarted() {
    if (!spriteName.empty()) {
        m_name = spriteName;
    } else if (GetSprite() && !GetSprite()->Name().empty()) {
        m_name = GetSprite()->Name();
    }
    if (m_name.empty()) {
        return;
    }
    // A sprite copied with its image carries the copy's mark.
    if (m_name.find(CloneMark) != std::string::npos && m_name.size() >= CloneMark.size()) {
        // The mark is cut from the end by length: "flag(Clone)" becomes "flag".
        m_name.resize(m_name.size() - CloneMark.size());
    }
    SetSprite();
}

void NBLanImage::SetSpriteByName(std::string name) {
    m_name = std::move(name);
    SetSprite();
}

void NBLanImage::SetSprite() {
    // The native size is applied from the callback, because it depends on the sprite that the
    // atlas supplies.
    UIDynamicAtlas::instance().SetSprite(this, LanAtlasID, m_name, {this, [this] { SetNativeSize(); }});
}

} // namespace Nimbus
