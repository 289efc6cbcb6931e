#pragma once

namespace Nimbus {

/// Makes the control library's components known by their class names.
void RegisterControlComponents();

} // namespace Nimbus
