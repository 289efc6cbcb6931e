/*
 * Copies a tree in two passes: the first makes the entities and components and notes which copy
 * belongs to which source, the second copies the fields, so that a reference finds its copy
 * wherever in the tree its target sits. Copy, CopyAt and CopyAsTemplate share this through
 * CopySwitchedOff, which leaves the top switched off, and each ends by giving the top its source's
 * switch.
 */
#include "platform/core/Entity.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"

#include <array>
#include <memory_resource>
#include <unordered_map>

namespace Nimbus {

namespace {

/// Room on the stack for the bookkeeping of copying an effect of a few dozen objects; a larger copy takes the rest
/// from the heap.
constexpr std::size_t CopyArena = 4096;

class Counterparts final : public CopyMap {
public:
    explicit Counterparts(std::pmr::memory_resource* memory) : m_copies(memory) {}

    Object* CopyOf(const Object& source) const override {
        const auto found = m_copies.find(&source);
        return found == m_copies.end() ? nullptr : found->second;
    }

    Object& At(const Object& source) const { return *m_copies.at(&source); }
    void Add(const Object& source, Object& copy) { m_copies[&source] = &copy; }

private:
    std::pmr::unordered_map<const Object*, Object*> m_copies;
};

void CopyFields(const Component& source, const Counterparts& counterparts) {
    auto& target = static_cast<Component&>(counterparts.At(source));
    for (const Fields::Field& field : source.Type().GetFields().All()) {
        Guarded([&] { field.copy(source, target, counterparts); });
    }
}

} // namespace

Entity& Entity::Copy(Entity* parent) const {
    Entity& copy = CopySwitchedOff(parent);
    copy.SetActive(m_activeSelf);
    return copy;
}

Entity& Entity::CopyAt(Vector3 position, Quaternion rotation, Entity* parent) const {
    Entity& copy = CopySwitchedOff(parent);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    copy.SetActive(m_activeSelf);
    return copy;
}

Entity& Entity::CopyAsTemplate() const {
    Entity& copy = CopySwitchedOff(nullptr);
    // Before SetActive, so that the tree is already a template when its switch is set.
    copy.m_template = true;
    copy.SetActive(m_activeSelf);
    return copy;
}

Entity& Entity::CopySwitchedOff(Entity* parent) const {
    if (IsDestroyed()) {
        ThrowMissingObject();
    }
    std::array<std::byte, CopyArena> room;
    // Declared before the containers that draw on it, so that it outlives them.
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    Counterparts counterparts(&arena);
    std::pmr::vector<const Component*> components(&arena);
    Borrowed<Entity*> subtree;
    // Listed in full before the first copy is made, so that a copy placed inside its own source,
    // as in `a.Copy(&a)`, is not copied again.
    CollectSubtree(Inactive::Include, *subtree);
    for (const Entity* source : *subtree) {
        const bool top = source == this;
        // Parents come first in the list, so the copy of `m_parent` is already entered; the top's
        // own parent is not in the map.
        Entity* above = top ? parent : &static_cast<Entity&>(counterparts.At(*source->m_parent));
        // Only the top has to be off, since an entity is active only along with its ancestors.
        Entity& copy = Make(source->m_name, above, !top && source->m_activeSelf, source->m_components.size());
        // Its children are linked one by one next: room for them all at once, rather than in steps.
        copy.m_children.reserve(source->m_children.size());
        copy.m_tag = source->m_tag;
        copy.m_layer = source->m_layer;
        counterparts.Add(*source, copy);
        for (const Component* component : source->m_components) {
            counterparts.Add(*component, copy.AddComponent(component->Type()));
            components.push_back(component);
        }
    }
    for (const Component* component : components) {
        CopyFields(*component, counterparts);
    }
    if (parent) {
        // After the fields are copied, but before the caller switches the top on.
        parent->Notify(&Component::OnChildrenChanged);
    }
    return static_cast<Entity&>(counterparts.At(*this));
}

} // namespace Nimbus
