#pragma once

#include "platform/core/Spares.h"

#include <vector>

namespace Nimbus {

/// A list lent for the length of one walk over the objects, from spares that this thread keeps, so that walks that run
/// on every activation, and may nest, allocate nothing once the spares have grown.
template <class T>
class Borrowed {
public:
    Borrowed() : m_list(Spares<std::vector<T>>::Take()) {}
    Borrowed(const Borrowed&) = delete;
    Borrowed& operator=(const Borrowed&) = delete;
    ~Borrowed() { Spares<std::vector<T>>::GiveBack(std::move(m_list)); }

    std::vector<T>& operator*() { return m_list; }
    std::vector<T>* operator->() { return &m_list; }

private:
    std::vector<T> m_list;
};

} // namespace Nimbus
