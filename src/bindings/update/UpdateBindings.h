#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The update's screen and results, and the language packs.
void BindUpdate(Lua::Binder& lua);

} // namespace Nimbus
