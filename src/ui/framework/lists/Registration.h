#pragma once

namespace Nimbus {

/// Makes the grids, renderers, scroll views and the carousel known by their class names.
void RegisterListComponents();

} // namespace Nimbus
