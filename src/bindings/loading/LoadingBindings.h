#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Resource managers, resources, their groups and the object pools.
void BindLoading(Lua::Binder& lua);
/// The level packages and single bundle downloads.
void BindLevels(Lua::Binder& lua);

} // namespace Nimbus
