#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The fog of war of exploration maps: its configuration, grid, revealers, render objects and facade. It needs the
/// configuration, the components and the scene bound first.
void BindWorldFog(Lua::Binder& lua);

} // namespace Nimbus
