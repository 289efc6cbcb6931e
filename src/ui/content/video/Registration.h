#pragma once

namespace Nimbus {

/// Makes the UI video player known by its class name.
void RegisterVideoWidgetComponents();

} // namespace Nimbus
