#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The platform SDK bridge, its helper, the SDK login data, the statistics sender, the recorder and screenshots.
void BindSdk(Lua::Binder& lua);

} // namespace Nimbus
