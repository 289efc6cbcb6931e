#pragma once

namespace Nimbus {

/// Makes the wait window known by name to templates and scripts.
void RegisterWaitComponents();

} // namespace Nimbus
