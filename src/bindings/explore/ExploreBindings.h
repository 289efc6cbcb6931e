#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The exploration maps' tables, their board and its walkable mesh.
void BindExplore(Lua::Binder& lua);

} // namespace Nimbus
