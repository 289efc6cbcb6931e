#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Everything that scripts may reach.
void BindAll(Lua::Binder& lua);

} // namespace Nimbus
