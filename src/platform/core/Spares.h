#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace Nimbus {

/// Emptied values (lists, names) kept with their room, so that what is made at every turn takes the room of what went
/// before it. Each thread keeps its own, and a bounded number of them; `User` keeps apart the spares of users that
/// hold them for different lengths of time. A value with room for more than `MostRoom` elements is freed, so that the
/// room of the few largest does not spread, spare by spare, to all that are kept.
template <class T, class User = void, std::size_t MostRoom = SIZE_MAX>
class Spares {
public:
    /// Empty; with room if a spare was kept.
    static T Take() {
        std::vector<T>* kept = Kept();
        if (!kept || kept->empty()) {
            return T();
        }
        T value = std::move(kept->back());
        kept->pop_back();
        return value;
    }

    static void GiveBack(T&& value) noexcept {
        value.clear();
        std::vector<T>* kept = Kept();
        // A value with no more room than a new one is not worth keeping.
        if (!kept || kept->size() >= MostKept || value.capacity() <= T().capacity() || value.capacity() > MostRoom) {
            return;
        }
        try {
            kept->push_back(std::move(value));
        } catch (const std::bad_alloc&) {
            // Only a spare is lost.
        }
    }

private:
    static constexpr std::size_t MostKept = 512;
    static constexpr std::size_t FirstKept = 16;

    /// Null once the thread's spares are gone: objects that a thread's last destructors destroy still work.
    static std::vector<T>* Kept() {
        thread_local bool gone = false;
        struct Keeper {
            // Room for the few that a walk or a battle holds at once, so that handing back allocates nothing.
            Keeper() { values.reserve(FirstKept); }
            ~Keeper() { gone = true; }

            std::vector<T> values;
        };
        // Past the keeper's end, control must not reach its definition again.
        if (gone) {
            return nullptr;
        }
        thread_local Keeper keeper;
        return &keeper.values;
    }
};

} // namespace Nimbus
