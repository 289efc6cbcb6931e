#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The login module, its records and the privacy gate's two forms.
void BindLogin(Lua::Binder& lua);
/// The login and server-list windows with their mediators and rows.
void BindLoginWindows(Lua::Binder& lua);

} // namespace Nimbus
