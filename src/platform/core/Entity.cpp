/*
 * Keeps the tree of entities, their components and the active state that follows from both.
 * Changes are made in two steps: first the links and flags are brought to their final state, then
 * callbacks run over copied lists, since a callback may change the tree again. Activity flows down
 * from the roots through `MarkActive`, and `Reconcile` passes it on to the components. The world
 * owns every entity and component made here; the pointers between them own nothing.
 */
#include "platform/core/Entity.h"

#include "platform/core/Borrowed.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Spares.h"
#include "platform/core/World.h"

#include <algorithm>

namespace Nimbus {

namespace {

/// Room enough for the names and lists of an effect's entities.
constexpr std::size_t MostSpareName = 64;
constexpr std::size_t MostSpareList = 16;
using SpareNames = Spares<std::string, Entity, MostSpareName>;
using SpareChildren = Spares<std::vector<Entity*>, Entity, MostSpareList>;
using SpareComponents = Spares<std::vector<Component*>, Entity, MostSpareList>;

} // namespace

// Effects are made and destroyed at every turn, so each entity takes its name's and its lists' room from those gone.
Entity::Entity(std::string_view name, bool activeSelf)
    : m_name(SpareNames::Take()),
      m_children(SpareChildren::Take()),
      m_components(SpareComponents::Take()),
      m_activeSelf(activeSelf) {
    // Assigned rather than constructed, so that the text goes into the room the string already
    // has.
    m_name.assign(name);
}

Entity::~Entity() {
    SpareNames::GiveBack(std::move(m_name));
    SpareChildren::GiveBack(std::move(m_children));
    SpareComponents::GiveBack(std::move(m_components));
}

Entity& Entity::Make(std::string_view name, Entity* parent, bool activeSelf, std::size_t components) {
    if (parent && parent->m_dying) {
        ThrowMissingObject();
    }
    World& world = World::Current();
    auto& entity = *new Entity(name, activeSelf);
    world.Own(std::unique_ptr<Object>(&entity));
    entity.m_components.reserve(std::max(components, MadeRoom));
    entity.Link(parent);
    // Set before the transform is added, because `AddComponent` reconciles at once and asks
    // whether the entity is active.
    entity.m_active = activeSelf && (!parent || parent->m_active);
    // `m_transform` is still null during this call, so `AddComponent` makes a new one. It becomes
    // the first entry of `m_components`, which `DestroyNow` relies on.
    entity.m_transform = &static_cast<Transform&>(entity.AddComponent(ComponentType::Of<Transform>()));
    return entity;
}

Entity& Entity::Create(std::string_view name, Entity* parent) {
    Entity& entity = Make(name, parent, true);
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
    return entity;
}

Entity& Entity::CreateTemplate(std::string_view name) {
    Entity& entity = Make(name, nullptr, false);
    entity.m_template = true;
    // Set without a refresh. A later one leaves the template inactive as well, since a root is
    // active only if `m_template` is false.
    entity.m_activeSelf = true;
    return entity;
}

void Entity::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        throw std::invalid_argument(Format("layer {0} is not from 0 to 31", layer));
    }
    m_layer = layer;
}

void Entity::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
}

void Entity::KeepAcrossLevels() {
    // The mark counts on the root alone, so it keeps the whole tree and not just this branch.
    Root().m_kept = true;
}

Entity& Entity::Root() const {
    return m_parent ? m_parent->Root() : const_cast<Entity&>(*this);
}

void Entity::SetParent(Entity* parent, KeepPose keep) {
    if (parent == m_parent) {
        return;
    }
    if (m_dying || (parent && parent->m_dying)) {
        ThrowMissingObject();
    }
    // Refuses a move that would close a loop. `IsWithin` is also true for the entity itself, so it
    // cannot become its own parent.
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument(Format("\"{0}\" cannot become a child of \"{1}\"", Path(), parent->Path()));
    }
    // Read while the old links stand, because after the move the new parent would enter into the
    // result.
    const Vector3 position = m_transform->Position();
    const Quaternion rotation = m_transform->Rotation();
    const Vector3 scale = m_transform->WorldScale();
    Entity* former = m_parent;
    // What is taken out of a surviving tree goes on surviving.
    m_kept = !parent && Root().m_kept;
    // `Root` climbs through `m_parent`, so the mark above had to be worked out before this.
    Unlink();
    Link(parent);
    m_keptPose = keep;
    m_transform->Invalidate();
    if (keep == KeepPose::World) {
        m_transform->SetPosition(position);
        m_transform->SetRotation(rotation);
        m_transform->SetWorldScale(scale);
    }

    RefreshActive();
    // Gathered before the first callback, as any of them may move entities about.
    Borrowed<Entity*> subtree;
    CollectSubtree(Inactive::Include, *subtree);
    for (Entity* moved : *subtree) {
        moved->Notify(&Component::OnParentChanged);
    }
    for (Entity* affected : {former, parent}) {
        if (affected) {
            affected->Notify(&Component::OnChildrenChanged);
        }
    }
}

bool Entity::IsWithin(const Entity& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int Entity::SiblingIndex() const {
    return m_parent ? static_cast<int>(std::ranges::find(m_parent->m_children, this) - m_parent->m_children.begin())
                    : 0;
}

void Entity::SetSiblingIndex(int index) {
    if (!m_parent) {
        return;
    }
    std::vector<Entity*>& siblings = m_parent->m_children;
    // A negative index becomes huge in the cast and ends up last: among 3 siblings, both -1 and 7
    // give place 2.
    const std::size_t place = std::min(static_cast<std::size_t>(index), siblings.size() - 1);
    if (siblings[place] != this) {
        // The place counts in the finished list. Moving A to 2 in A, B, C leaves B, C and then
        // gives B, C, A.
        std::erase(siblings, this);
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(place), this);
        m_parent->Notify(&Component::OnChildrenChanged);
    }
}

Component& Entity::AddComponent(const ComponentType& type) {
    if (m_dying) {
        ThrowMissingObject();
    }
    // An entity has one transform; asking for another returns the one it has.
    if (m_transform && &type == &m_transform->Type()) {
        return *m_transform;
    }
    Component& component = *type.m_make();
    World::Current().Own(std::unique_ptr<Object>(&component));
    // Both are set before `Reconcile`, which may run `OnCreated`, where `GetEntity` and `Type`
    // have to work.
    component.m_entity = this;
    component.m_type = &type;
    m_components.push_back(&component);
    component.Reconcile();
    return component;
}

Component& Entity::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) {
        throw std::invalid_argument(Format("there is no component type \"{0}\"", typeName));
    }
    return AddComponent(*type);
}

void Entity::DestroyNow() {
    // Makes a nested call return at once. It also makes `AddComponent`, `Make` and `SetParent`
    // refuse this entity, so the lists copied below cannot miss a newcomer.
    if (std::exchange(m_dying, true)) {
        return;
    }
    // With the flag set the whole branch turns inactive, so live components throughout it get
    // `OnDisabled` before the first one here is destroyed.
    RefreshActive();
    Borrowed<Component*> components;
    // Leaves out the transform, which is the first entry and goes after the children, so that
    // callbacks until then can still use it.
    components->assign(m_components.begin() + 1, m_components.end());
    for (Component* component : *components) {
        component->DestroyNow();
    }
    Borrowed<Entity*> children;
    children->assign(m_children.begin(), m_children.end());
    for (Entity* child : *children) {
        // A callback may have rescued it.
        if (child->m_parent == this) {
            child->DestroyNow();
        }
    }
    m_transform->DestroyNow();

    Entity* former = m_parent;
    Unlink();
    Expire();
    World::Current().Bury(*this);
    // When a whole tree goes, the inner parents are dying themselves, so only the parent of its
    // top entity is told.
    if (former && !former->m_dying) {
        former->Notify(&Component::OnChildrenChanged);
    }
}

void Entity::Link(Entity* parent) {
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
    } else {
        // Parentless entities are listed in the world by instance id, and `Unlink` takes them out
        // by the same key.
        World::Current().Roots().emplace(InstanceId(), this);
    }
}

void Entity::Unlink() {
    if (m_parent) {
        std::vector<Entity*>& siblings = std::exchange(m_parent, nullptr)->m_children;
        // Relies on `m_parent` and the parent's list changing together: the entity has to be in
        // it, as `find` would otherwise give the end, which cannot be erased.
        siblings.erase(std::ranges::find(siblings, this));
    } else {
        World::Current().Roots().erase(InstanceId());
    }
}

void Entity::RefreshActive() {
    // All flags first, so that every callback sees the final state of the tree.
    Borrowed<Entity*> changed;
    MarkActive(*changed);
    Reconcile(*changed);
}

void Entity::ReleaseChildren() {
    Borrowed<Entity*> changed;
    // The exchange has emptied the list already, so `Link` alone turns each child into a root. A
    // child that was inactive only because of its parent becomes active here, and its callbacks
    // wait until all children are linked.
    for (Entity* child : std::exchange(m_children, {})) {
        child->Link(nullptr);
        child->m_transform->Invalidate();
        child->MarkActive(*changed);
    }
    Reconcile(*changed);
}

void Entity::Reconcile(const std::vector<Entity*>& entities) {
    for (const Entity* entity : entities) {
        // A callback may add or remove components.
        Borrowed<Component*> components;
        components->assign(entity->m_components.begin(), entity->m_components.end());
        for (Component* component : *components) {
            component->Reconcile();
        }
    }
}

void Entity::MarkActive(std::vector<Entity*>& changed) {
    // A child needs its own switch and an active parent. If the result is unchanged, the branch
    // below is skipped, since nothing it depends on has changed: under a child that is switched
    // off, turning the parent on or off alters nothing.
    const bool active = m_activeSelf && !m_dying && (m_parent ? m_parent->m_active : !m_template);
    if (active != m_active) {
        m_active = active;
        changed.push_back(this);
        for (Entity* child : m_children) {
            child->MarkActive(changed);
        }
    }
}

void Entity::Notify(void (Component::*callback)()) {
    Borrowed<Component*> components;
    components->assign(m_components.begin(), m_components.end());
    for (Component* component : *components) {
        // Tested right before each call, because an earlier callback may have destroyed a
        // component in the copied list.
        if (component->m_created && !component->m_dying) {
            Guarded([&] { (component->*callback)(); });
        }
    }
}

} // namespace Nimbus
