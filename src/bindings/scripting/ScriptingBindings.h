#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Signals, and the classes that exist for the scripts' sake.
void BindScripting(Lua::Binder& lua);

} // namespace Nimbus
