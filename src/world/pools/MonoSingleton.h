#pragma once

#include "base/TypeName.h"
#include "platform/core/Entity.h"

namespace Nimbus {

/// A component that exists once per process: found among the active objects or made on first use, and kept across
/// level loads. `T` derives from `MonoSingleton<T>`. Main thread only.
template <class T>
class MonoSingleton : public Component {
public:
    static T& instance() {
        if (!m_instance) {
            const std::vector<T*> found = Entity::FindAll<T>();
            m_instance = found.empty() ? nullptr : found.front();
        }
        if (!m_instance) {
            Entity& entity = Entity::Create(ShortTypeName(typeid(T)), Entity::Find(BootName));
            m_instance = &entity.AddComponent<T>();
        }
        return *m_instance;
    }

    /// Null when none is registered.
    static T* Existing() { return m_instance.Get(); }

    virtual void Init() {}
    virtual void Dispose() {}

    /// `Dispose`, forget the instance and destroy its object at once, so that the next `instance` cannot find it.
    void DestroySelf() {
        Dispose();
        if (m_instance.Get() == this) {
            m_instance = nullptr;
        }
        GetEntity().DestroyNow();
    }

protected:
    static constexpr std::string_view BootName = "Boot";

    void OnCreated() override {
        if (!m_instance) {
            m_instance = static_cast<T*>(this);
        }
        GetEntity().KeepAcrossLevels();
    }

private:
    static inline Ref<T> m_instance;
};

} // namespace Nimbus
