#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The link-piece editor: its model, records, pieces and screen.
void BindLinkPuzzle(Lua::Binder& lua);

} // namespace Nimbus
