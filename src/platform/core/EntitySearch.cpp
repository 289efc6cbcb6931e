/*
 * Finds entities by path and components by type name, walking the tree depth first. Collect sets
 * the order, parents before children, that Subtree, All and Find share, while Follow and FindChild
 * call each other to match a path one name at a time.
 */
#include "platform/core/Entity.h"

#include "base/TypeName.h"
#include "platform/core/World.h"

#include <algorithm>
#include <cxxabi.h>
#include <span>

namespace Nimbus {

namespace {

// Adds `entity` untested, so a caller that minds its state checks first, as All does for roots.
// Under Skip, a child that is switched off hides everything below it.
void Collect(Entity& entity, Inactive inactive, std::vector<Entity*>& found) {
    found.push_back(&entity);
    for (Entity* child : entity.Children()) {
        if (child->IsActiveSelf() || inactive == Inactive::Include) {
            Collect(*child, inactive, found);
        }
    }
}

/// The compiler's own type records know the bases, so no class has to list them.
bool IsOrDerivesFrom(const std::type_info& type, std::string_view name) {
    if (ShortTypeName(type) == name) {
        return true;
    }
    // A class with a single public, non-virtual base at offset zero has this record, and other
    // classes with bases have the one below. A class without bases has neither, which ends the
    // recursion with false.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        return IsOrDerivesFrom(*single->__base_type, name);
    }
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // `__base_info` is declared with one element; adding 0 makes it a pointer, so that the span
    // takes its length from `__base_count`.
    return several &&
           std::ranges::any_of(std::span(several->__base_info + 0, several->__base_count),
                               [name](const auto& base) { return IsOrDerivesFrom(*base.__base_type, name); });
}

/// The entity at `path`, whose first name is that of `start`.
Entity* Follow(Entity& start, std::string_view path) {
    // With `start` named "arm", "arm/hand" leaves "/hand" and the search goes on for "hand";
    // "army" leaves "y" and fails. Comparing the whole name lets a name contain a slash.
    if (!path.starts_with(start.Name())) {
        return nullptr;
    }
    path.remove_prefix(start.Name().size());
    if (path.empty()) {
        return &start;
    }
    return path[0] == '/' ? start.FindChild(path.substr(1)) : nullptr;
}

} // namespace

Entity* Entity::FindChild(std::string_view path) const {
    if (path.empty()) {
        return const_cast<Entity*>(this);
    }
    // Goes on after a failed branch, so of two children named "a", the second can still supply
    // "a/b".
    for (Entity* child : m_children) {
        if (Entity* found = Follow(*child, path)) {
            return found;
        }
    }
    return nullptr;
}

Entity* Entity::Find(std::string_view path) {
    // A path may begin at any active entity, not just a root. Follow also passes through inactive
    // children, hence the test of the end.
    for (Entity* entity : All(Inactive::Skip)) {
        Entity* found = Follow(*entity, path);
        if (found && found->m_active) {
            return found;
        }
    }
    return nullptr;
}

std::string Entity::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

std::vector<Entity*> Entity::Roots() {
    std::vector<Entity*> roots;
    for (const auto& [id, root] : World::Current().Roots()) {
        if (!root->m_template) {
            roots.push_back(root);
        }
    }
    return roots;
}

std::vector<Entity*> Entity::Subtree(Inactive inactive) const {
    std::vector<Entity*> found;
    CollectSubtree(inactive, found);
    return found;
}

void Entity::CollectSubtree(Inactive inactive, std::vector<Entity*>& found) const {
    Collect(const_cast<Entity&>(*this), inactive, found);
}

std::vector<Entity*> Entity::All(Inactive inactive) {
    std::vector<Entity*> found;
    for (Entity* root : Roots()) {
        if (root->m_active || inactive == Inactive::Include) {
            Collect(*root, inactive, found);
        }
    }
    return found;
}

Component* Entity::GetComponent(std::string_view typeName) const {
    // The order added decides: an earlier component that merely derives from the named class wins
    // over a later one of exactly that class.
    for (Component* component : m_components) {
        if (component->Type().Name() == typeName || IsOrDerivesFrom(typeid(*component), typeName)) {
            return component;
        }
    }
    return nullptr;
}

} // namespace Nimbus
