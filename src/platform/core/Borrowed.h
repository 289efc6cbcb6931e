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
        std::vector<std::vector<T>>& spares = Spares();
        if (!spares.empty()) {
            m_list = std::move(spares.back());
            spares.pop_back();
        }
    }
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() {
        m_list.clear();
        try {
            Spares().push_back(std::move(m_list));
        } catch (const std::bad_alloc&) {
            // Only a spare is lost.
        }
    }

    std::vector<T>& operator*() { return m_list; }
    std::vector<T>* operator->() { return &m_list; }

private:
    static std::vector<std::vector<T>>& Spares() {
        thread_local std::vector<std::vector<T>> spares;
        return spares;
    }

    std::vector<T> m_list;
};

} // namespace Nimbus
