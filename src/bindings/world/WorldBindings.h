#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The game characters and their signals.
void BindWorld(Lua::Binder& lua);

} // namespace Nimbus
