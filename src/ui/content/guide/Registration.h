#pragma once

namespace Nimbus {

/// Makes the tutorial's highlight mask known by its class name.
void RegisterGuideComponents();

} // namespace Nimbus
