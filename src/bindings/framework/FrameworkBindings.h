#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Operations, facades, routines, timers, attributes and the shared helpers.
void BindFramework(Lua::Binder& lua);

// Its parts.
void BindOperations(Lua::Binder& lua);
void BindFacades(Lua::Binder& lua);
void BindHelpers(Lua::Binder& lua);

} // namespace Nimbus
