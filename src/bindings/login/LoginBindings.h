#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The privacy gate's two forms.
void BindLogin(Lua::Binder& lua);

} // namespace Nimbus
