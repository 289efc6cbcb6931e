#pragma once

#include "platform/core/Borrowed.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// Which pose a re-parented entity keeps.
enum class KeepPose { World, Local };
/// Whether a search looks at inactive entities.
enum class Inactive { Skip, Include };

/// A named node of the scene tree, made of components. Main thread only.
class Entity final : public Object {
public:
    static constexpr int LayerCount = 32;

    static Entity& Create(std::string_view name = {}, Entity* parent = nullptr);
    /// The root of a tree that never becomes active, so that none of its components hears a callback. Searches and
    /// level loads pass it by; whoever made it destroys it.
    static Entity& CreateTemplate(std::string_view name);

    /// A deep copy, with the same name and local pose, in which references into the tree point into the copy.
    /// Its callbacks run once all of it is in place.
    Entity& Copy(Entity* parent = nullptr) const;
    /// The same, with this world pose before any callback runs.
    Entity& CopyAt(Vector3 position, Quaternion rotation, Entity* parent = nullptr) const;
    Entity& CopyAsTemplate() const;
    /// Turns the children of a template into roots of the scene, all in place before any callback runs.
    void ReleaseChildren();

    const std::string& Name() const { return m_name; }
    /// Into the room the name has, which is usually enough for a new one.
    void SetName(std::string_view name) { m_name.assign(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    Transform& GetTransform() const { return *m_transform; }

    /// The entity's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Switched on along with all its ancestors.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);
    bool IsTemplate() const { return Root().m_template; }

    /// Lets the whole tree that holds this entity survive level loads.
    void KeepAcrossLevels();

    Entity* Parent() const { return m_parent; }
    Entity& Root() const;
    /// The live list: copy it before doing anything that runs callbacks.
    const std::vector<Entity*>& Children() const { return m_children; }
    /// Appends to the parent's children; null makes a root. Throws if the parent is this, below this or dying.
    void SetParent(Entity* parent, KeepPose keep = KeepPose::World);
    /// The choice made at the last change of parent.
    KeepPose KeptPose() const { return m_keptPose; }
    /// Whether this is `ancestor` or below it.
    bool IsWithin(const Entity& ancestor) const;
    int SiblingIndex() const;
    /// An index outside the list means last.
    void SetSiblingIndex(int index);

    /// By an "a/b" path of names, active or not. The empty path is this entity.
    Entity* FindChild(std::string_view path) const;
    /// The first active entity of that name, or at the end of that path, in tree order.
    static Entity* Find(std::string_view path);
    /// "root/a/b", for messages.
    std::string Path() const;
    /// All entities without a parent but templates, oldest first.
    static std::vector<Entity*> Roots();
    /// This entity and all below it, parents first.
    std::vector<Entity*> Subtree(Inactive inactive = Inactive::Include) const;

    /// The component may have destroyed itself by the time this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    /// Throws `std::invalid_argument` for a name that is not registered.
    Component& AddComponent(std::string_view typeName);

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    /// The live list, in the order added.
    const std::vector<Component*>& Components() const { return m_components; }
    /// By the name of its class or of a base class.
    Component* GetComponent(std::string_view typeName) const;

    /// In all the searches below, `T` may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (Component* component : m_components) {
            if (T* found = dynamic_cast<T*>(component)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Gather({const_cast<Entity*>(this)}, found);
        return found;
    }

    /// Both directions start with this entity, whatever its own state.
    template <class T>
    T* GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        for (const Entity* entity = this; entity; entity = entity->m_parent) {
            T* found = entity->GetComponent<T>();
            if (found && (entity == this || entity->m_active || inactive == Inactive::Include)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < m_children.size(); ++i) {
            if (m_children[i]->m_activeSelf || inactive == Inactive::Include) {
                found = m_children[i]->GetComponentInChildren<T>(inactive);
            }
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        GetComponentsInChildren(found, inactive);
        return found;
    }

    /// The same into `found`, emptied first, so that a caller that keeps the list allocates nothing once it has room.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, Inactive inactive = Inactive::Skip) const {
        found.clear();
        Borrowed<Entity*> subtree;
        CollectSubtree(inactive, *subtree);
        Gather(*subtree, found);
    }

    /// In the whole scene, in tree order.
    template <class T>
    static std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        Gather(All(inactive), found);
        return found;
    }

    void DestroyNow() override;

private:
    friend class Component;
    friend class World;

    Entity(std::string_view name, bool activeSelf);
    /// Its name and lists go back to the spares.
    ~Entity() override;

    /// Room for the transform and the few components that nearly every made entity gets next; each list has at least
    /// that much, so that the lists of destroyed entities can serve any new one.
    static constexpr std::size_t MadeRoom = 4;

    /// With room for `components`, the transform included.
    static Entity& Make(std::string_view name, Entity* parent, bool activeSelf, std::size_t components = MadeRoom);
    /// This entity and those below it, parents first.
    void CollectSubtree(Inactive inactive, std::vector<Entity*>& found) const;
    static std::vector<Entity*> All(Inactive inactive);
    static void Reconcile(const std::vector<Entity*>& entities);

    template <class T>
    static void Gather(const std::vector<Entity*>& entities, std::vector<T*>& all) {
        for (const Entity* entity : entities) {
            for (Component* component : entity->m_components) {
                if (T* found = dynamic_cast<T*>(component)) {
                    all.push_back(found);
                }
            }
        }
    }

    Entity& CopySwitchedOff(Entity* parent) const;
    void Link(Entity* parent);
    void Unlink();
    void RefreshActive();
    void MarkActive(std::vector<Entity*>& changed);
    void Notify(void (Component::*callback)());

    std::string m_name;
    std::string m_tag = "Untagged";
    Entity* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<Entity*> m_children;
    std::vector<Component*> m_components;
    int m_layer = 0;
    KeepPose m_keptPose = KeepPose::Local;
    bool m_activeSelf;
    bool m_active = false;
    bool m_template = false;
    bool m_kept = false;
    bool m_dying = false;
};

} // namespace Nimbus
