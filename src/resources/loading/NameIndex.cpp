/*
 * Stores names end to end in one buffer and finds them through a table of numbered slots with
 * linear probing. `TryAdd` and `Find` both rely on `Locate`, whose loop ends at a match or a
 * vacant slot, so the table must keep a vacancy; `SlotsFor` and the growth check ahead of each
 * insertion see to that. Slots hold entry numbers, not pointers, and so stay valid when the buffer
 * or the entries move.
 */
#include "resources/loading/NameIndex.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr std::size_t SmallestTable = 16;
/// Offsets, lengths and entry numbers are 32 bits wide.
constexpr std::size_t Largest = std::numeric_limits<std::uint32_t>::max();

std::uint32_t HashOf(std::string_view name) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(name));
}

/// Slots enough to hold that many names at most three quarters full: linear probing stays short there, and a
/// smaller table stays in the cache.
std::size_t SlotsFor(std::size_t count) {
    // 11 names need 11 + 3 + 1 = 15, which rounds up to 16 slots; 12 need 12 + 4 + 1 = 17, and so
    // 32. A power of two lets a mask replace the modulo.
    return std::bit_ceil(std::max(SmallestTable, count + count / 3 + 1));
}

} // namespace

void NameIndex::Reserve(std::size_t count) {
    m_entries.reserve(count);
    if (SlotsFor(count) > m_slots.size()) {
        Rehash(SlotsFor(count));
    }
}

bool NameIndex::TryAdd(std::string_view name, std::uint32_t id) {
    if (m_names.size() + name.size() > Largest || m_entries.size() >= Largest) {
        throw std::length_error("A resource manager's name map is full at 4 GiB");
    }
    // Growing has to come before `Locate`, because a rehash would leave the slot reference below
    // dangling.
    if (SlotsFor(m_entries.size() + 1) > m_slots.size()) {
        Rehash(SlotsFor(m_entries.size() + 1));
    }
    const std::uint32_t hash = HashOf(name);
    Slot& slot = m_slots[Locate(name, hash)];
    if (slot.entry != 0) {
        return false;
    }
    m_entries.push_back({static_cast<std::uint32_t>(m_names.size()), static_cast<std::uint32_t>(name.size()), id});
    m_names += name;
    // The size is read after the push, so the first entry gets number 1 and 0 stays free to mean
    // vacant.
    slot = {hash, static_cast<std::uint32_t>(m_entries.size())};
    return true;
}

const std::uint32_t* NameIndex::Find(std::string_view name) const {
    // An index that was never filled may have no slots at all, and `Locate` would then compute a
    // useless mask. The pointer returned below leads into `m_entries`, so a later `TryAdd` or
    // `Clear` can invalidate it.
    if (m_entries.empty()) {
        return nullptr;
    }
    const Slot& slot = m_slots[Locate(name, HashOf(name))];
    return slot.entry == 0 ? nullptr : &m_entries[slot.entry - 1].id;
}

void NameIndex::Prefetch(std::string_view name) const {
    if (!m_slots.empty()) {
        __builtin_prefetch(&m_slots[HashOf(name) & (m_slots.size() - 1)]);
    }
}

void NameIndex::Clear() {
    m_names.clear();
    m_entries.clear();
    std::fill(m_slots.begin(), m_slots.end(), Slot{});
}

std::size_t NameIndex::Locate(std::string_view name, std::uint32_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = m_slots[index];
        if (slot.entry == 0) {
            return index;
        }
        const Entry& entry = m_entries[slot.entry - 1];
        // The stored hash rejects most other names without touching the text; equal hashes still
        // need the comparison.
        if (slot.hash == hash && std::string_view(m_names).substr(entry.offset, entry.length) == name) {
            return index;
        }
    }
}

void NameIndex::Rehash(std::size_t slotCount) {
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(slotCount));
    const std::size_t mask = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.entry == 0) {
            continue;
        }
        // The names are already distinct and their hashes stored, so moving a slot needs no text
        // and no comparison, only the next vacancy.
        std::size_t index = slot.hash & mask;
        while (m_slots[index].entry != 0) {
            index = (index + 1) & mask;
        }
        m_slots[index] = slot;
    }
}

} // namespace Nimbus
