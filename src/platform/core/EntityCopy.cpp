#include "platform/core/Entity.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"

#include <array>
#include <memory_resource>
#include <unordered_map>

namespace Nimbus {

namespace {

using Counterparts = std::pmr::unordered_map<const Object*, Object*>;

/// Room on the stack for the bookkeeping of copying an effect of a few dozen objects; a larger copy takes the rest
/// from the heap.
constexpr std::size_t CopyArena = 4096;

void Remap(FieldValue& value, const Counterparts& counterparts) {
    if (auto* object = std::get_if<Ref<Object>>(&value.data)) {
        if (const auto found = counterparts.find(object->Get()); found != counterparts.end()) {
            *object = found->second;
        }
    } else if (auto* list = std::get_if<FieldValue::List>(&value.data)) {
        for (FieldValue& item : *list) {
            Remap(item, counterparts);
        }
    } else if (auto* record = std::get_if<FieldValue::Record>(&value.data)) {
        for (FieldValue::Member& member : *record) {
            Remap(member.value, counterparts);
        }
    }
}

void CopyFields(const Component& source, const Counterparts& counterparts) {
    auto& target = static_cast<Component&>(*counterparts.at(&source));
    for (const Fields::Field& field : source.Type().GetFields().All()) {
        Guarded([&] {
            FieldValue value = field.get(source);
            Remap(value, counterparts);
            field.set(target, value);
        });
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
    copy.m_template = true;
    copy.SetActive(m_activeSelf);
    return copy;
}

Entity& Entity::CopySwitchedOff(Entity* parent) const {
    if (IsDestroyed()) {
        ThrowMissingObject();
    }
    std::array<std::byte, CopyArena> room;
    std::pmr::monotonic_buffer_resource arena(room.data(), room.size());
    Counterparts counterparts(&arena);
    std::pmr::vector<const Component*> components(&arena);
    Borrowed<Entity*> subtree;
    CollectSubtree(Inactive::Include, *subtree);
    for (const Entity* source : *subtree) {
        const bool top = source == this;
        Entity* above = top ? parent : static_cast<Entity*>(counterparts.at(source->m_parent));
        Entity& copy = Make(source->m_name, above, !top && source->m_activeSelf, source->m_components.size());
        copy.m_tag = source->m_tag;
        copy.m_layer = source->m_layer;
        counterparts[source] = &copy;
        for (const Component* component : source->m_components) {
            counterparts[component] = &copy.AddComponent(component->Type());
            components.push_back(component);
        }
    }
    for (const Component* component : components) {
        CopyFields(*component, counterparts);
    }
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
    return static_cast<Entity&>(*counterparts.at(this));
}

} // namespace Nimbus
