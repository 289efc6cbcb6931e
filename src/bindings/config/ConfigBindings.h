#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The INI store, every configuration, the service information and the scrambler.
void BindConfig(Lua::Binder& lua);

} // namespace Nimbus
