#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Materials, renderers, cameras, lighting and the window. A component's declared fields need no binding.
void BindRender(Lua::Binder& lua);

} // namespace Nimbus
