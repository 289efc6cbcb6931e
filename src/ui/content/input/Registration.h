#pragma once

namespace Nimbus {

/// Makes the touch effect known by its class name.
void RegisterInputComponents();

} // namespace Nimbus
