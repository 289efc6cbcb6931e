#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The control library of the windows. It needs the widgets bound first.
void BindUIControls(Lua::Binder& lua);

} // namespace Nimbus
