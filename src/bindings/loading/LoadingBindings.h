#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// Resource managers, resources, their groups, the object pools and the cloud storage.
void BindLoading(Lua::Binder& lua);
/// The level packages and single bundle downloads.
void BindLevels(Lua::Binder& lua);
/// The cloud stores.
void BindCloudStorage(Lua::Binder& lua);

} // namespace Nimbus
