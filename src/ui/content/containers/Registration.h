#pragma once

namespace Nimbus {

/// Makes the avatar and effect containers known by name to templates and scripts.
void RegisterContainerComponents();

} // namespace Nimbus
