#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Flow messages and the message box, the wait state and window, the loading window, delayed displays and the
/// count-down text.
void BindUIMessages(Lua::Binder& lua);

} // namespace Nimbus
