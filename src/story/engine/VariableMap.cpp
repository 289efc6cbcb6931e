#include "story/engine/VariableMap.h"

#include <atomic>

namespace Nimbus::StorySystem {

VariableMap::VariableMap(VariableMap&& other) noexcept : m_entries(std::move(other.m_entries)) {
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
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

VariableSlot& VariableSlot::operator=(const VariableSlot& other) {
    m_name = other.m_name;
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
