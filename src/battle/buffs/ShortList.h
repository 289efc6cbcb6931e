#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

namespace Vantor {

/// The working list of one call. It stays on the stack while it is short, and a nested call cannot touch it.
template <class Item, std::size_t Inline = 8>
class ShortList {
public:
    void Add(Item item) {
        if (m_size < Inline) {
            m_first[m_size++] = std::move(item);
            return;
        }
        if (m_size == Inline) {
            m_all.assign(std::move_iterator(m_first.begin()), std::move_iterator(m_first.end()));
        }
        m_all.push_back(std::move(item));
        ++m_size;
    }

    std::size_t size() const { return m_size; }
    const Item* begin() const { return m_size <= Inline ? m_first.data() : m_all.data(); }
    const Item* end() const { return begin() + m_size; }
    const Item& operator[](std::size_t index) const { return begin()[index]; }

private:
    std::array<Item, Inline> m_first{};
    std::vector<Item> m_all;
    std::size_t m_size = 0;
};

} // namespace Vantor
