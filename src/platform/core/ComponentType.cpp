/*
 * Builds the record of a component class and keeps the table that finds such records by name.
 * `Register` fills the table through `Add`, and `Entity::AddComponent` looks up text names in it.
 */
#include "platform/core/ComponentType.h"

#include "base/TypeName.h"
#include "platform/core/Fields.h"
#include "platform/core/Transform.h"

#include <map>

namespace Nimbus {

namespace {

std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    static std::map<std::string, const ComponentType*, std::less<>> types{
        {"Transform", &ComponentType::Of<Transform>()}};
    return types;
}

} // namespace

ComponentType::ComponentType(const std::type_info& type, void (*describe)(Fields&), Component* (*make)())
    : m_name(ShortTypeName(type)), m_fields(std::make_shared<Fields>()), m_make(make) {
    // Added ahead of the class's own fields, and through the setter, so that a write by name also
    // runs the callbacks.
    m_fields->Add("enabled", &Component::Enabled, &Component::SetEnabled);
    describe(*m_fields);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

void ComponentType::Add(const ComponentType& type) {
    // `try_emplace` keeps an entry that is already there, so registering one type twice passes and
    // only a different type of the same name throws.
    if (Registry().try_emplace(type.Name(), &type).first->second != &type) {
        throw std::logic_error("two component types are named " + type.Name());
    }
}

} // namespace Nimbus
