#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The client's story runner.
void BindStory(Lua::Binder& lua);

} // namespace Nimbus
