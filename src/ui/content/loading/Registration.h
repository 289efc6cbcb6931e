#pragma once

namespace Nimbus {

/// Makes the loading windows known by name to templates and scripts.
void RegisterLoadingComponents();

} // namespace Nimbus
