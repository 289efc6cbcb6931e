/*
 * Exposes entities, components, transforms and assets to Lua, along with the lookups that scripts
 * use to find components by type name. The free functions walk the entity tree and are bound as if
 * they were methods of Entity. Reading a component's declared field goes through DeclaredField and
 * the FieldValue codec, and writing goes through SetField. BindObjects registers the Object base
 * before the classes derived from it.
 */
#include "bindings/platform/PlatformBindings.h"

#include "bindings/platform/FieldValueCodec.h"
#include "lua/Binder.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"

namespace Nimbus {

namespace {

// Asks each entity for one component, so an entity that carries several of the type adds a single
// entry. Results keep the order of Subtree. The pointers are borrowed: the entities still own the
// components.
std::vector<Component*> FindInChildren(const Entity& root, std::string_view typeName, bool includeInactive) {
    std::vector<Component*> found;
    for (const Entity* entity : root.Subtree(includeInactive ? Inactive::Include : Inactive::Skip)) {
        if (Component* component = entity->GetComponent(typeName)) {
            found.push_back(component);
        }
    }
    return found;
}

// Gathers all matches and keeps the first, so it costs a walk of the whole subtree even when the
// match is near the top. Null means that nothing was found.
Component* FindFirstInChildren(const Entity& root, std::string_view typeName, bool includeInactive) {
    const std::vector<Component*> found = FindInChildren(root, typeName, includeInactive);
    return found.empty() ? nullptr : found.front();
}

// The search begins with the starting entity itself and climbs until there is no parent. Inactive
// entities are not skipped, unlike in the default search through children.
Component* FindInParents(const Entity& start, std::string_view typeName) {
    for (const Entity* entity = &start; entity; entity = entity->Parent()) {
        if (Component* component = entity->GetComponent(typeName)) {
            return component;
        }
    }
    return nullptr;
}

// Returns a reference because there is a component either way. Calling it twice with the same type
// gives the existing one the second time.
Component& GetOrAdd(Entity& entity, std::string_view typeName) {
    Component* found = entity.GetComponent(typeName);
    return found ? *found : entity.AddComponent(typeName);
}

// Serves reads of names that a component type declares as fields. The key may be any Lua value, so
// anything but text, as in component[1], gives an empty FieldValue, which the codec pushes as nil.
// An undeclared name gives the same, so a misspelled field reads as nil and raises no error.
FieldValue DeclaredField(const Component& component, const Value& name) {
    const auto* field = name.IsText() ? component.Type().GetFields().Find(name.AsText()) : nullptr;
    return field ? field->get(component) : FieldValue();
}

void BindEntity(Lua::Binder& lua) {
    lua.Enum<KeepPose>("KeepPose", {{"World", KeepPose::World}, {"Local", KeepPose::Local}});

    // Parent has a getter alone; scripts change it with SetParent, which keeps the world pose
    // unless told otherwise. IsActive and IsActiveSelf are likewise changed through SetActive. The
    // AddComponent lambda spells out its return type because a lambda would otherwise return the
    // component by value. The false after the two child searches leaves out inactive entities by
    // default.
    lua.Class<Entity, Object>("Entity")
        .Static("New", &Entity::Create, "", nullptr)
        .Static("Find", &Entity::Find)
        .Static("Roots", &Entity::Roots)
        .Property("Name", &Entity::Name, &Entity::SetName)
        .Property("Tag", &Entity::Tag, &Entity::SetTag)
        .Property("Layer", &Entity::Layer, &Entity::SetLayer)
        .Property("Transform", &Entity::GetTransform)
        .Property("IsActive", &Entity::IsActive)
        .Property("IsActiveSelf", &Entity::IsActiveSelf)
        .Property("Parent", &Entity::Parent)
        .Property("Root", &Entity::Root)
        .Property("Children", &Entity::Children)
        .Property("Components", &Entity::Components)
        .Property("SiblingIndex", &Entity::SiblingIndex, &Entity::SetSiblingIndex)
        .Property("Path", &Entity::Path)
        .Method("ToString", &Entity::Path)
        .Method("SetActive", &Entity::SetActive)
        .Method("SetParent", &Entity::SetParent, KeepPose::World)
        .Method("IsWithin", &Entity::IsWithin)
        .Method("FindChild", &Entity::FindChild)
        .Method("KeepAcrossLevels", &Entity::KeepAcrossLevels)
        .Method("Copy", &Entity::Copy)
        .Method("CopyAt", &Entity::CopyAt)
        .Method("AddComponent",
                [](Entity& self, std::string_view type) -> Component& { return self.AddComponent(type); })
        .Method("GetComponent", [](Entity& self, std::string_view type) { return self.GetComponent(type); })
        .Method("GetOrAddComponent", &GetOrAdd)
        .Method("GetComponentInParent", &FindInParents)
        .Method("GetComponentInChildren", &FindFirstInChildren, false)
        .Method("GetComponentsInChildren", &FindInChildren, false);
}

void BindComponent(Lua::Binder& lua) {
    // The last two entries handle names by key at run time, so fields declared by a component type
    // need no binding of their own. GetComponent looks on the component's entity, which makes it a
    // shortcut for going through Entity.
    lua.Class<Component, Object>("Component")
        .Property("Entity", &Component::GetEntity)
        .Property("Transform", &Component::GetTransform)
        .Property("TypeName", [](const Component& self) { return self.Type().Name(); })
        .Property("Enabled", &Component::Enabled, &Component::SetEnabled)
        .Property("IsLive", &Component::IsLive)
        .Method("GetComponent",
                [](Component& self, std::string_view type) { return self.GetEntity().GetComponent(type); })
        .Method("StartRoutine", &Component::StartRoutine)
        .Method("StopAllRoutines", &Component::StopAllRoutines)
        .Method("__index", &DeclaredField)
        .Method("__newindex", &Component::SetField);

    // Transform is registered without Object as a base, so it does not get Destroy or InstanceId
    // from there. Right, Up and Forward have no setters; scripts turn a transform through its
    // rotation, its angles or LookAt, whose up direction defaults to Axis::Up.
    lua.Class<Transform>("Transform")
        .Property("LocalPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Property("LocalRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("LocalEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("LocalScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Property("Position", &Transform::Position, &Transform::SetPosition)
        .Property("Rotation", &Transform::Rotation, &Transform::SetRotation)
        .Property("EulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Property("WorldScale", &Transform::WorldScale, &Transform::SetWorldScale)
        .Property("Right", &Transform::Right)
        .Property("Up", &Transform::Up)
        .Property("Forward", &Transform::Forward)
        .Method("ResetLocal", &Transform::ResetLocal)
        .Method("LookAt", &Transform::LookAt, Axis::Up)
        .Method("PointToWorld", &Transform::PointToWorld)
        .Method("PointToLocal", &Transform::PointToLocal)
        .Method("DirectionToWorld", &Transform::DirectionToWorld)
        .Method("DirectionToLocal", &Transform::DirectionToLocal);
}

} // namespace

void BindObjects(Lua::Binder& lua) {
    // A script can still hold an object after it was destroyed, and that value is not nil, so
    // comparing with nil misses it. The raw stack slot is taken so that any value can be tested
    // without first being converted to an object.
    lua.Globals().Static("IsNull", [](Lua::StackValue value) {
        return Lua::IsNil(value.state, value.index) || Lua::IsDestroyedObject(value.state, value.index);
    });
    lua.Boxed<Ref<Object>>();
    // Destroy is bound to DestroyAfter with a delay that defaults to 0, so a script may pass a
    // delay or leave it out. DestroyNow is a separate call and takes no delay.
    lua.Class<Object>("Object")
        .Property("InstanceId", &Object::InstanceId)
        .Method("Destroy", &Object::DestroyAfter, 0)
        .Method("DestroyNow", &Object::DestroyNow);
    lua.Class<Asset>("Asset").Property("Name", &Asset::Name, &Asset::SetName);
    BindEntity(lua);
    BindComponent(lua);
}

} // namespace Nimbus
