#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The tween and effect components that layouts and scripts drive, the tutorial's highlight mask and the touch
/// effect. It needs the widgets bound first.
void BindUIEffects(Lua::Binder& lua);

} // namespace Nimbus
