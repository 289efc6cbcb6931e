#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The display list, windows, the window and UI managers, panel views, popups and the dynamic atlas.
void BindUi(Lua::Binder& lua);

} // namespace Nimbus
