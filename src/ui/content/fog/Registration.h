#pragma once

namespace Nimbus {

/// Makes the fog mask's item known by its class name.
void RegisterFogComponents();

} // namespace Nimbus
