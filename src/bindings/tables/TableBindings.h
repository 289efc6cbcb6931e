#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The config manager, and the tables that scripts read. A script gets copies of rows.
void BindTables(Lua::Binder& lua);

} // namespace Nimbus
