#pragma once

#include "platform/core/Component.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {

/// While enabled, answers the UI's requests for sprite atlases by tag from the UI resources, once the boot has read
/// its resource lists. Language sprites come through the language images instead.
class AtlasStartManager final : public Component {
public:
    static constexpr std::string_view LanguageTag = "Atlas_Languaue";

    void RequestAtlas(const std::string& tag, NBUIGlobals::AtlasCallback callback);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Nimbus
