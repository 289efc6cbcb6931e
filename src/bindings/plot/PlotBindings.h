#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The plot steps, the plot queue and its entry point, the dialogue window and the popup helpers.
void BindPlot(Lua::Binder& lua);

} // namespace Nimbus
