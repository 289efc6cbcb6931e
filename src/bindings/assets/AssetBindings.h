#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Textures, meshes, templates and animation.
void BindAssets(Lua::Binder& lua);

} // namespace Nimbus
