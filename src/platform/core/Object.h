#pragma once

#include "base/Trackable.h"
#include "base/Value.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <new>

namespace Nimbus {

/// An entity or a component. The engine owns them all; whoever keeps one beyond the frame keeps a `Ref`.
/// A plain pointer is good until the frame ends, even if the object is destroyed in between.
class Object : public Trackable {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int InstanceId() const { return m_instanceId; }
    bool IsDestroyed() const { return IsExpired(); }

    /// At the end of this frame. Until then nothing changes.
    void Destroy();
    /// At the end of the frame in which that much scaled time has passed.
    void DestroyAfter(float seconds);
    /// Runs the callbacks and turns handles false before it returns.
    virtual void DestroyNow() = 0;

    // From the running engine's memory, which keeps the room of destroyed objects for those made after them.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept;

protected:
    Object();

private:
    int m_instanceId;
};

[[noreturn]] void ThrowMissingObject();

/// A handle to an engine object. It tests false once that is destroyed, and use then throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : m_object(object), m_life(object ? object->GetLife() : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : m_object(other.Get()), m_life(other.m_life) {}

    explicit operator bool() const { return m_life && *m_life; }
    /// Null when unset or destroyed.
    T* Get() const { return *this ? m_object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) {
            ThrowMissingObject();
        }
        return *m_object;
    }

    /// Unset if the object is no `U` or is destroyed.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles to one object stay equal, and distinct from all others, after it is destroyed.
    const void* Identity() const { return m_life.get(); }
    bool operator==(const Ref& other) const { return m_life == other.m_life; }
    /// Test the handle itself: a destroyed object is not null.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Ref;

    T* m_object = nullptr;
    Trackable::Life m_life;
};

/// Every engine object travels in a `Value` as a `Box<Ref<Object>>`.
template <class T>
struct ValueCodec<Ref<T>> {
    static Value Pack(const Ref<T>& object) {
        return object.Identity() ? Value(std::make_shared<Box<Ref<Object>>>(object)) : Value();
    }

    static Ref<T> Unpack(const Value& value) {
        const auto box = value.AsObject<Box<Ref<Object>>>();
        Ref<T> object = box ? box->content.template As<T>() : nullptr;
        if (!object && !value.IsNothing() && (!box || box->content)) {
            value.ThrowMismatch(typeid(T));
        }
        return object;
    }
};

template <std::derived_from<Object> T>
struct ValueCodec<T*> {
    static Value Pack(T* object) { return ValueCodec<Ref<T>>::Pack(object); }
    static T* Unpack(const Value& value) { return ValueCodec<Ref<T>>::Unpack(value).Get(); }
};

} // namespace Nimbus

template <class T>
struct std::hash<Nimbus::Ref<T>> {
    std::size_t operator()(const Nimbus::Ref<T>& object) const { return std::hash<const void*>()(object.Identity()); }
};
