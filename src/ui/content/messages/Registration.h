#pragma once

namespace Nimbus {

/// Makes the flow message and the message box known by name to templates and scripts.
void RegisterMessageComponents();

} // namespace Nimbus
