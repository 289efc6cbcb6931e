#pragma once

#include <new>
#include <vector>

namespace Nimbus {

/// A list lent for the length of one walk over the objects, from spares that this thread keeps, so that walks that run
/// on every activation, and may nest, allocate nothing once the spares have grown.
template <class T>
class Borrowed {
public:
    Borrowed() {
        std::vector<std::vector<T>>* spares = Spares();
        if (spares && !spares->empty()) {
            m_list = std::move(spares->back());
            spares->pop_back();
        }
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() {
        m_list.clear();
        std::vector<std::vector<T>>* spares = Spares();
        if (!spares) {
            return;
        }
        try {
            spares->push_back(std::move(m_list));
        } catch (const std::bad_alloc&) {
            // Only a spare is lost.
        }
    }

    std::vector<T>& operator*() { return m_list; }
    std::vector<T>* operator->() { return &m_list; }

private:
    /// Null once the thread's spares are gone: objects that a thread's last destructors destroy still walk.
    static std::vector<std::vector<T>>* Spares() {
        thread_local bool gone = false;
        struct Keeper {
            std::vector<std::vector<T>> lists;
            ~Keeper() { gone = true; }
        };
        thread_local Keeper keeper;
        return gone ? nullptr : &keeper.lists;
    }

    std::vector<T> m_list;
};

} // namespace Nimbus
