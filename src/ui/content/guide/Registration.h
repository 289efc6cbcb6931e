#pragma once

namespace Nimbus {

/// Makes the tutorial's highlight mask and its camera mask known by their class names.
void RegisterGuideComponents();

} // namespace Nimbus
