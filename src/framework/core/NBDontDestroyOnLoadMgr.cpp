/*
 * Keeps entities across level loads and, while `isDebugger` is on, reports each one through a
 * signal once it has been marked.
 */
#include "framework/core/NBDontDestroyOnLoadMgr.h"

#include "framework/core/Loom.h"
#include "framework/core/SignalsSystem.h"
#include "platform/core/Engine.h"

namespace Nimbus {

namespace {

struct Holder final : System {
    NBDontDestroyOnLoadMgr manager;
};

} // namespace

NBDontDestroyOnLoadMgr& NBDontDestroyOnLoadMgr::Instance() {
    return Engine::Get<Holder>().manager;
}

void NBDontDestroyOnLoadMgr::DontDestroyOnLoad(Entity& obj) {
    obj.KeepAcrossLevels();
    if (isDebugger) {
        dontDestroyOnLoadSignal().Dispatch(&obj);
    }
}

Signal<Entity*>& NBDontDestroyOnLoadMgr::dontDestroyOnLoadSignal() {
    return getSignal<Entity*>("dontDestroyOnLoadSignal");
}

bool SystemObjectEx::IsNullOrDestroyed(const Value& obj) {
    // A boxed `Ref` is a value even when its object is gone, so the `Ref` inside decides; for
    // other values `IsNothing` does.
    const auto box = obj.AsObject<Box<Ref<Object>>>();
    return box ? !box->content : obj.IsNothing();
}

void RegisterFrameworkComponents() {
    ComponentType::Register<DontDestory, Loom, SignalsSystem>();
}

} // namespace Nimbus
