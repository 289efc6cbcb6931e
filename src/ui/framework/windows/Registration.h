#pragma once

namespace Nimbus {

/// Makes the window framework's components known by name to templates and scripts.
void RegisterWindowComponents();

} // namespace Nimbus
