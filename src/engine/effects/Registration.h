#pragma once

namespace Nimbus {

/// Makes the effect components known by name, for content and scripts.
void RegisterEffectComponents();

} // namespace Nimbus
