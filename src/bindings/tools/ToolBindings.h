#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The log control, the crash catcher, the memory helpers and the device's graphics family.
void BindTools(Lua::Binder& lua);
/// The config picker, the remote-debugging manager and the debugger tool.
void BindDebugTools(Lua::Binder& lua);

} // namespace Nimbus
