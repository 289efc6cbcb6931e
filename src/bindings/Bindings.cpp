#include "bindings/Bindings.h"

#include "bindings/platform/PlatformBindings.h"
#include "bindings/scripting/ScriptingBindings.h"

namespace Nimbus {

void BindAll(Lua::Binder& lua) {
    BindPlatform(lua);
    BindScripting(lua);
}

} // namespace Nimbus
