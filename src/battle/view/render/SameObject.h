#pragma once

#include "battle/fixed/BattleSortedDictionary.h"

#include <memory>

namespace Vantor {

/// Compares render entries' keys by the object itself, so that a lookup needs no owning pointer.
struct SameObject {
    template <class T>
    static const void* Address(const std::shared_ptr<T>& key) {
        return key.get();
    }
    static const void* Address(const void* object) { return object; }

    bool operator()(const auto& a, const auto& b) const { return Address(a) == Address(b); }
};

/// Keyed by an object of the battle that it holds, so that the object outlives the battle's reset while it is shown;
/// walked in insertion order and looked up by plain pointer.
template <class T, class Mapped>
using HeldMap = BattleSortedDictionary<std::shared_ptr<T>, Mapped, SameObject>;

} // namespace Vantor
