#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The engine's core: all of the below.
void BindPlatform(Lua::Binder& lua);

void BindMath(Lua::Binder& lua);
void BindObjects(Lua::Binder& lua);
void BindServices(Lua::Binder& lua);
void BindTweens(Lua::Binder& lua);

} // namespace Nimbus
