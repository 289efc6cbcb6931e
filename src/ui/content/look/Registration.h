#pragma once

namespace Nimbus {

/// Makes the model fade and the camera bloom known by their class names.
void RegisterFadeAndBloomComponents();

} // namespace Nimbus
