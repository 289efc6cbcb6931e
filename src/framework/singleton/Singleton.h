#pragma once

#include <memory>
#include <utility>

namespace Nimbus {

/// Gives `T` one instance, made on first use; main thread only. With a second parameter the instance is offered as
/// that base of `T`. A class with a private constructor befriends this.
template <class T, class Face = void>
class NBSingleton {
public:
    static Face& instance() {
        if (!s_instance) {
            T* made = new T();
            s_instance = made;
            static_cast<NBSingleton*>(made)->init();
        }
        return *s_instance;
    }

    static bool isCreatedInstance() { return s_instance != nullptr; }
    virtual void Release() {}
    virtual ~NBSingleton() = default;

protected:
    virtual void init() {}

private:
    static inline Face* s_instance = nullptr;
};

template <class T>
class NBSingleton<T, void> {
public:
    /// It is never destroyed at exit, so no destructor meets an engine that is gone.
    static T& instance() {
        if (!_instance) {
            _instance = new T();
        }
        return *_instance;
    }

    /// For whoever starts the game more than once in a process, as tests do.
    static void DestroyInstance() { delete std::exchange(_instance, nullptr); }

private:
    static inline T* _instance = nullptr;
};

/// As `NBSingleton`, with an `Init` hook and a release.
template <class T>
class Singleton {
public:
    static T& instance() {
        if (!m_instance) {
            m_instance = std::make_shared<T>();
            static_cast<Singleton&>(*m_instance).Init();
        }
        return *m_instance;
    }

    /// Drops the instance without calling `Dispose`.
    static void Release() { m_instance.reset(); }

    virtual ~Singleton() = default;
    virtual void Init() {}
    virtual void Dispose() = 0;
    void Startup() {}

private:
    static inline std::shared_ptr<T> m_instance;
};

/// Holds whichever `T` it is given, and creates none.
template <class T>
class NBSingletonTableObject {
public:
    static const std::shared_ptr<T>& instance() { return _instance; }
    static void SetInstance(std::shared_ptr<T> object) { _instance = std::move(object); }

private:
    static inline std::shared_ptr<T> _instance;
};

} // namespace Nimbus
