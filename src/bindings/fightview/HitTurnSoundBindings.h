#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The shown battle's hit effects, turning and sounds.
void BindHitTurnSound(Lua::Binder& lua);

} // namespace Nimbus
