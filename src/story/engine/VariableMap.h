#pragma once

#include "base/Value.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>

namespace Nimbus::StorySystem {

/// The variables of a story, by name with its sigil ("@x", "@@x"). Its generation changes whenever a variable is
/// added or goes, and no two maps ever share one, so that a `VariableSlot` may remember where it found a variable.
class VariableMap {
public:
    using Entries = std::unordered_map<std::string, Value>;
    using iterator = Entries::iterator;
    using const_iterator = Entries::const_iterator;

    VariableMap() = default;
    VariableMap(std::initializer_list<Entries::value_type> entries) : m_entries(entries) {}
    VariableMap(const VariableMap& other) : m_entries(other.m_entries) {}
    VariableMap(VariableMap&& other) noexcept;
    VariableMap& operator=(const VariableMap& other);
    VariableMap& operator=(VariableMap&& other) noexcept;

    /// Adds the variable as nothing if it is missing.
    Value& operator[](const std::string& name);
    const Value& at(const std::string& name) const { return m_entries.at(name); }
    iterator find(const std::string& name) { return m_entries.find(name); }
    const_iterator find(const std::string& name) const { return m_entries.find(name); }
    bool contains(const std::string& name) const { return m_entries.contains(name); }
    std::size_t erase(const std::string& name);
    void clear();

    iterator begin() { return m_entries.begin(); }
    const_iterator begin() const { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator end() const { return m_entries.end(); }

    std::uint64_t Generation() const { return m_generation; }

private:
    static std::uint64_t NextGeneration();
    void Renew() { m_generation = NextGeneration(); }

    // Every remembered lookup reads the generation, so it comes first.
    std::uint64_t m_generation = NextGeneration();
    Entries m_entries;
};

/// A variable's name, and where it was found last: while its map keeps its generation, finding it again costs
/// neither a hash nor a comparison of names. The one map it is used with is on the main thread.
class VariableSlot {
public:
    VariableSlot() = default;
    explicit VariableSlot(std::string name);
    /// A copy finds its variable afresh, in whatever map it is used with.
    VariableSlot(const VariableSlot& other) : m_name(other.m_name) {}
    VariableSlot& operator=(const VariableSlot& other);

    const std::string& Name() const;
    /// The variable, or null if the map has none of that name.
    Value* Find(VariableMap& variables) const;

private:
    /// Where the name was looked up last, and what it found; 0 is no map's generation.
    mutable std::uint64_t m_generation = 0;
    mutable Value* m_found = nullptr;
    /// Kept for the life of the process and shared by every slot of that name: scripts use few names, and a story
    /// keeps many slots, so a slot carries a plain pointer and a clone copies no text.
    const std::string* m_name = nullptr;
};

} // namespace Nimbus::StorySystem
