#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The log control, the crash catcher, the memory helpers and the device's graphics family.
void BindTools(Lua::Binder& lua);

} // namespace Nimbus
