#pragma once

#include "framework/signals/SignalSet.h"
#include "platform/core/Entity.h"

namespace Nimbus {

/// The one place through which entities are kept across level loads, so that a debugger can list them.
class NBDontDestroyOnLoadMgr : public SignalSet {
public:
    /// It lasts as long as the engine.
    static NBDontDestroyOnLoadMgr& Instance();

    void DontDestroyOnLoad(Entity& obj);
    /// Raised only while `isDebugger` is on.
    Signal<Entity*>& dontDestroyOnLoadSignal();

    bool isDebugger = false;
};

/// Keeps its entity across level loads, unannounced.
class DontDestory final : public Component {
    void OnStarted() override { GetEntity().KeepAcrossLevels(); }
};

namespace SystemObjectEx {

/// For a `Ref`, or any kind of pointer.
template <class Handle>
bool IsNullOrDestroyed(const Handle& obj) {
    if constexpr (requires { obj->IsDestroyed(); }) {
        return !obj || obj->IsDestroyed();
    } else {
        return !obj;
    }
}

bool IsNullOrDestroyed(const Value& obj);

} // namespace SystemObjectEx

void RegisterFrameworkComponents();

} // namespace Nimbus
