#pragma once

#include "base/Trackable.h"

#include <memory>

namespace Nimbus {

/// Base of objects held by `shared_ptr` that a `Value` or a script may hold too, under their dynamic type.
class Shared : public Trackable, public std::enable_shared_from_this<Shared> {
public:
    virtual ~Shared() = default;

    /// What values compare. A wrapper answers with the thing it stands for.
    virtual const void* Identity() const { return this; }
};

/// The owning pointer of an object; throws if no `shared_ptr` holds it.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    return std::shared_ptr<T>(object->shared_from_this(), object);
}

template <class T>
std::weak_ptr<T> WeakFrom(T* object) {
    return SharedFrom(object);
}

} // namespace Nimbus
