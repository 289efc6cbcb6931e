#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The engine's ray queries, navigation, sound and video.
void BindEngineServices(Lua::Binder& lua);

} // namespace Nimbus
