#pragma once

#include "base/TypeName.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "platform/core/EngineLog.h"

namespace Nimbus {

namespace NBSingletonGameObject {

inline constexpr std::string_view s_objName = "SingletonObject";

/// The active entity of that name, or a new one.
inline Entity& getObject(std::string_view name = {}) {
    const std::string_view wanted = name.empty() ? s_objName : name;
    Entity* found = Entity::Find(wanted);
    return found ? *found : Entity::Create(std::string(wanted));
}

} // namespace NBSingletonGameObject

/// The first `T` to be created is the instance, offered as `Face`, until it is destroyed; a further one destroys
/// itself. A subclass sets itself up in `Init`.
template <class T, class Face = T>
class NBSingletonMonoBehavior : public Component {
public:
    /// Null while there is none.
    static Face* instance() { return s_instance.Get(); }
    static bool isCreatedInstance() { return static_cast<bool>(s_instance); }

protected:
    virtual void Init() {}

    void OnCreated() override {
        if (s_instance) {
            Refuse();
            return;
        }
        Accept();
        s_instance = static_cast<T*>(this);
        Init();
    }

    static inline Ref<T> s_instance;

private:
    virtual void Accept() {}
    virtual void Refuse() { Destroy(); }
};

/// The instance survives level loads.
template <class T, class Face = T>
class NBSingletonMonoBehaviorNoDestroy : public NBSingletonMonoBehavior<T, Face> {
    void Accept() override { NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(this->GetEntity()); }
};

/// The instance is made on demand, on an entity named for `T`. A further one destroys its whole entity.
template <class T>
class NBSingletonMonoBehaviorAutoCreateNoDestroy : public NBSingletonMonoBehaviorNoDestroy<T> {
    using Base = NBSingletonMonoBehavior<T>;

public:
    static T* instance() {
        CreateInstance();
        return Base::instance();
    }

    static void CreateInstance() {
        if (Base::isCreatedInstance()) {
            return;
        }
        const std::string name = ShortTypeName(typeid(T));
        Entity& holder = NBSingletonGameObject::getObject(name);
        NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(holder);
        const std::vector<T*> loaded = Entity::FindAll<T>(Inactive::Include);
        if (loaded.empty()) {
            holder.AddComponent<T>();
        } else if (loaded.size() > 1) {
            EngineLog::Error("You have more than one {0} in the scene. You only need 1, it's a singleton!", name);
            for (T* component : loaded) {
                component->Destroy();
            }
        }
    }

    static void ReleaseInstance() {
        if (NBSingletonMonoBehaviorAutoCreateNoDestroy* current = Base::instance()) {
            current->onRelease();
            // At once, or a new instance made in this frame would find the old holder.
            if (!current->IsDestroyed()) {
                current->GetEntity().DestroyNow();
            }
        }
    }

protected:
    virtual void onRelease() {}

private:
    void Refuse() override { this->GetEntity().Destroy(); }
};

} // namespace Nimbus
