#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Packets, the sockets and the game requests. Byte arrays and encoded messages are Lua strings.
void BindNet(Lua::Binder& lua);

} // namespace Nimbus
