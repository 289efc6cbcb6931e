#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The battle's numbers and vectors, and the fighters that its signals hand out. Scripts only read a fighter: the
/// server could not replay a battle that they had changed.
void BindFighters(Lua::Binder& lua);

} // namespace Nimbus
