#pragma once

namespace Nimbus::Lua {
class Binder;
} // namespace Nimbus::Lua

namespace Nimbus {

/// Every library's bindings, and then the global context's.
void BindClient(Lua::Binder& lua);

} // namespace Nimbus
