#pragma once

#include "platform/widgets/Events.h"
#include "platform/widgets/text/Text.h"

namespace Nimbus {

/// A label that reports clicks on its own links, "<a href=id>label</a>", with the link's id. All labels share one
/// font, loaded once from the UI's resources.
class NBLinkLabel : public Text, public PointerClickHandler {
public:
    static constexpr std::uint32_t M_TEXT_MESH_ID = 10003;

    void OnPointerClick(const PointerEvent& event) override;
    /// Sets the shared font, loading it first when need be.
    void LoadFontAsset();

    Listeners<const std::string&> onHrefClick;

protected:
    void OnCreated() override { LoadFontAsset(); }

private:
    static std::shared_ptr<Font>& SharedFont();
};

} // namespace Nimbus
