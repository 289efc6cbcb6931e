#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// Names to ids, for the name maps of a resource manager. The names lie one after the other in a single store, with
/// their ids in insertion order, and the open-addressed table holds only a hash and a number for each: a long manifest
/// touches one small slot to learn that a name is new, where a node map touched a bucket, a node and a string. Main
/// thread only.
class NameIndex {
public:
    /// Makes room for that many names in all, so that filling it grows nothing.
    void Reserve(std::size_t count);
    /// Keeps the first id given a name; says whether this one was added.
    bool TryAdd(std::string_view name, std::uint32_t id);
    /// The id of the name, or null.
    const std::uint32_t* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Starts to bring the slot of the name into the cache, for a look-up soon after: a long manifest's maps outgrow
    /// the cache, and the rest of an asset's reading hides the wait.
    void Prefetch(std::string_view name) const;
    std::size_t Size() const { return m_entries.size(); }
    /// Forgets every name, and keeps the room.
    void Clear();

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        std::uint32_t id;
    };
    struct Slot {
        std::uint32_t hash = 0;
        /// One more than the entry's place; 0 is a vacant slot.
        std::uint32_t entry = 0;
    };

    /// The slot that holds the name, or the vacant one where it would go.
    std::size_t Locate(std::string_view name, std::uint32_t hash) const;
    void Rehash(std::size_t slotCount);

    std::string m_names;
    std::vector<Entry> m_entries;
    /// A power of two in size, at most three quarters of them taken.
    std::vector<Slot> m_slots;
};

} // namespace Nimbus
