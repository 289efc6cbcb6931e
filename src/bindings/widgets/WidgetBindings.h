#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Rectangles, graphics, controls and pointer queries. A component's declared fields need no binding.
void BindWidgets(Lua::Binder& lua);

} // namespace Nimbus
