#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The shown battle's world, its visible fighters and the camera's entry point.
void BindFightView(Lua::Binder& lua);

} // namespace Nimbus
