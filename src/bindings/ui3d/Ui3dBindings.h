#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Models rendered into textures, and the 3D object canvases over the UI.
void BindUi3d(Lua::Binder& lua);
/// The avatar and effect containers of windows, and their helpers.
void BindContainers(Lua::Binder& lua);

} // namespace Nimbus
