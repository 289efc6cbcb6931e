/*
 * Exposes the storage manager to Lua with its result constants and its object operations.
 */
#include "bindings/loading/LoadingBindings.h"

#include "lua/Binder.h"
#include "resources/downloads/AliyunOSSManager.h"

namespace Nimbus {

void BindCloudStorage(Lua::Binder& lua) {
    using Manager = AliyunOSSManager;
    // The instance property wraps the address of the one shared manager in Lua::Permanent, whereas
    // the registered constructor creates separate objects.
    lua.Class<Manager>("AliyunOSSManager")
        .Constructor<>()
        .StaticProperty("instance", [] { return Lua::Permanent<Manager>{&Manager::instance()}; })
        .Constant("SUCCESS", Manager::SUCCESS)
        .Constant("OSSEXCEPTION", Manager::OSSEXCEPTION)
        .Constant("CLIENTEXCEPTION", Manager::CLIENTEXCEPTION)
        .Method("InitAliyunOSS", &Manager::InitAliyunOSS)
        .Method("DoesObjectExist", &Manager::DoesObjectExist)
        .Method("PutObjectFromFile", &Manager::PutObjectFromFile)
        .Method("GetObject", &Manager::GetObject);
}

} // namespace Nimbus
