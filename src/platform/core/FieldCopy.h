#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace Nimbus {

/// Where the objects of a tree that is being copied went.
class CopyMap {
public:
    /// The copy of `source`, or null when it lies outside the tree.
    virtual Object* CopyOf(const Object& source) const = 0;

protected:
    ~CopyMap() = default;
};

/// Copies a field's value from one instance to another in its own type, pointing references into the copied tree at
/// their copies. `MayRefer` is false where the type can hold no reference, so that a plain assignment serves;
/// `Refers()` tells the rest at run time.
template <class T>
struct FieldCopy {
    static constexpr bool MayRefer = false;
    static constexpr bool Refers() { return false; }
    static void Copy(const T& from, T& to, const CopyMap& /*copies*/) { to = from; }
};

/// A destroyed object leaves the copy's handle unset.
template <class T>
struct FieldCopy<Ref<T>> {
    static constexpr bool MayRefer = true;
    static constexpr bool Refers() { return true; }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) {
        T* object = from.Get();
        Object* copied = object ? copies.CopyOf(*object) : nullptr;
        to = copied ? dynamic_cast<T*>(copied) : object;
    }
};

template <class T>
struct FieldCopy<std::vector<T>> {
    static constexpr bool MayRefer = FieldCopy<T>::MayRefer;
    static bool Refers() { return FieldCopy<T>::Refers(); }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        if constexpr (MayRefer) {
            if (Refers()) {
                to.resize(from.size());
                for (std::size_t i = 0; i < from.size(); ++i) {
                    FieldCopy<T>::Copy(from[i], to[i], copies);
                }
                return;
            }
        }
        to = from;
    }
};

} // namespace Nimbus
