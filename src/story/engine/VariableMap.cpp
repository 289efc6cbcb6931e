/*
 * Stores story variables under a generation number drawn from one process-wide counter, and lets a
 * slot reuse the pointer it found for as long as that number stands. Adding or removing a name
 * draws a new number, while writing to an existing value does not, because unordered_map elements
 * stay in place. A slot compares numbers first and hashes the name only when they differ.
 */
#include "story/engine/VariableMap.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

namespace Nimbus::StorySystem {

namespace {

/// The one copy of the name. Stories load on any thread; the set is never freed, since a slot may be read while
/// the process ends, and an element of it never moves.
const std::string* KeepName(std::string name) {
    static std::mutex lock;
    static auto* names = new std::unordered_set<std::string>();
    const std::lock_guard guard(lock);
    return &*names->insert(std::move(name)).first;
}

} // namespace

VariableMap::VariableMap(VariableMap&& other) noexcept : m_entries(std::move(other.m_entries)) {
    // Pointers found through the source now lead to elements this map owns, so a slot used with
    // the source must look again.
    other.Renew();
}

VariableMap& VariableMap::operator=(const VariableMap& other) {
    m_entries = other.m_entries;
    Renew();
    return *this;
}

VariableMap& VariableMap::operator=(VariableMap&& other) noexcept {
    m_entries = std::move(other.m_entries);
    Renew();
    other.Renew();
    return *this;
}

Value& VariableMap::operator[](const std::string& name) {
    const auto [entry, added] = m_entries.try_emplace(name);
    if (added) {
        // Adding moves no element, but a slot may have remembered this name as missing.
        Renew();
    }
    return entry->second;
}

std::size_t VariableMap::erase(const std::string& name) {
    const std::size_t erased = m_entries.erase(name);
    if (erased > 0) {
        Renew();
    }
    return erased;
}

void VariableMap::clear() {
    m_entries.clear();
    Renew();
}

std::uint64_t VariableMap::NextGeneration() {
    static std::atomic<std::uint64_t> last = 0;
    // Relaxed order is enough, since only uniqueness matters. The first number is 1, which leaves
    // 0 for slots that have not looked yet.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

VariableSlot::VariableSlot(std::string name) : m_name(KeepName(std::move(name))) {}

VariableSlot& VariableSlot::operator=(const VariableSlot& other) {
    m_name = other.m_name;
    // Zero forces a fresh lookup, as the old pointer belonged to the old name.
    m_generation = 0;
    m_found = nullptr;
    return *this;
}

const std::string& VariableSlot::Name() const {
    static const std::string none;
    return m_name ? *m_name : none;
}

Value* VariableSlot::Find(VariableMap& variables) const {
    if (m_generation != variables.Generation()) {
        const auto found = variables.find(Name());
        m_found = found == variables.end() ? nullptr : &found->second;
        m_generation = variables.Generation();
    }
    return m_found;
}

} // namespace Nimbus::StorySystem
