#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The fight module, the kill feed, the flow texts, the fighter panels and the boss blood bar.
void BindFightHud(Lua::Binder& lua);

} // namespace Nimbus
