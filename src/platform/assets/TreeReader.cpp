/*
 * Builds a template's entity tree from parsed JSON in two passes. The first walks the objects from
 * the root down, finds or creates an entity for each, applies its model and plain members, and
 * queues its components with the JSON that describes them. The second fills in the queued
 * components, since a reference may name an entity that comes later in the JSON. The queue points
 * into the caller's JSON, which must therefore outlive the reader.
 */
#include "platform/assets/TreeReader.h"

#include "base/Format.h"
#include "platform/assets/AssetError.h"
#include "platform/assets/Json.h"
#include "platform/assets/Model.h"
#include "platform/core/Fields.h"

#include <algorithm>

namespace Nimbus {

namespace {

/// Templates within templates multiply, so a small file could otherwise fill the memory.
constexpr std::size_t MaxCopiedEntities = 100'000;

template <class T>
std::shared_ptr<T> AssetMember(const FieldValue& object, std::string_view name) {
    const FieldValue* member = FindMember(object, name);
    return member ? FieldCodec<std::shared_ptr<T>>::Decode(*member) : nullptr;
}

/// Builds the whole tree first and sets the components' fields afterwards, when all they can refer to exists.
class TreeReader {
public:
    explicit TreeReader(Entity& root) : m_root(root) {}

    void Read(Entity& entity, const FieldValue& object) {
        const FieldValue* children = FindMember(object, "children");
        AtPlace(entity.Path(), [&] {
            // The model goes first, wherever it stands in the object, so that `components` can
            // change a component the model brought instead of adding a second.
            ReadModel(entity, object);
            for (const FieldValue::Member& member : MembersOf(object)) {
                AtPlace(member.name, [&] { ReadMember(entity, member.name, member.value); });
            }
        });
        // Comes after the entity's own members, so that a child's `find` can reach what the model
        // built, and outside the `AtPlace` above, so that a child's error is not placed under its
        // parent as well.
        if (children) {
            ReadChildren(entity, *children);
        }
    }

    void ReadChildren(Entity& parent, const FieldValue& objects) {
        for (const FieldValue& object : ItemsOf(objects)) {
            Read(AtPlace(parent.Path(), [&]() -> Entity& { return FindOrMake(parent, object); }), object);
        }
    }

    void SetFields() {
        for (const auto& [component, object] : m_components) {
            AtPlace(component->GetEntity().Path() + ": " + component->Type().Name(), [&] {
                // Taken by value, because `ResolveObject` overwrites references in place and the
                // queued JSON is const.
                for (FieldValue::Member member : MembersOf(*object)) {
                    if (member.name != "type") {
                        WalkFields(member.value, [this](FieldValue& value) { return ResolveObject(value); });
                        component->SetField(member.name, member.value);
                    }
                }
            });
        }
    }

private:
    struct Pending {
        Component* component;
        const FieldValue* object;
    };

    static Entity& Require(const Entity& parent, const FieldValue& path) {
        Entity* found = parent.FindChild(path.Read<std::string>());
        if (!found) {
            throw AssetError(Format("there is no object \"{0}\"", path.Read<std::string>()));
        }
        return *found;
    }

    // The total runs over the whole reader and is raised before the copies are made. With two
    // templates of 60,000 entities, the first passes and the second brings it to 120,000 and
    // throws. Entities made one by one from JSON are not counted.
    void Count(std::size_t copies) {
        m_copied += copies;
        if (m_copied > MaxCopiedEntities) {
            throw AssetError("the tree has too many objects");
        }
    }

    // `find` wins over `template`, and `template` over a new entity. An instance of a template
    // gets the object's own `name` later, in `ReadMember`; a new entity without one starts with an
    // empty name.
    Entity& FindOrMake(Entity& parent, const FieldValue& object) {
        if (const FieldValue* path = FindMember(object, "find")) {
            return Require(parent, *path);
        }
        if (const auto original = AssetMember<Template>(object, "template")) {
            Count(original->Root().Subtree().size());
            return original->Instantiate(&parent);
        }
        const FieldValue* name = FindMember(object, "name");
        return Entity::Create(name ? name->Read<std::string>() : "", &parent);
    }

    void ReadModel(Entity& entity, const FieldValue& object) {
        if (const auto model = AssetMember<Model>(object, "model")) {
            const FieldValue* materials = FindMember(object, "materials");
            Count(model->nodes.size());
            model->BuildUnder(entity, materials ? *materials : FieldValue());
        }
    }

    void ReadMember(Entity& entity, const std::string& name, const FieldValue& value) {
        if (name == "name") {
            entity.SetName(value.Read<std::string>());
        } else if (name == "tag") {
            entity.SetTag(value.Read<std::string>());
        } else if (name == "layer") {
            entity.SetLayer(static_cast<int>(value.ReadInteger(0, Entity::LayerCount - 1)));
        } else if (name == "active") {
            entity.SetActive(value.Read<bool>());
        } else if (name == "position") {
            entity.GetTransform().SetLocalPosition(value.Read<Vector3>());
        } else if (name == "rotation") {
            entity.GetTransform().SetLocalRotation(value.Read<Quaternion>());
        } else if (name == "scale") {
            entity.GetTransform().SetLocalScale(value.Read<Vector3>());
        } else if (name == "components") {
            AddComponents(entity, ItemsOf(value));
        } else if (name == "children") {
            // Builds nothing here: `Read` goes through the children once the other members are
            // done.
            ItemsOf(value);
        } else if (name != "find" && name != "template" && name != "model" && name != "materials") {
            throw AssetError("an object has no such member");
        }
    }

    /// A component that came with a template or a model is changed, not added again.
    void AddComponents(Entity& entity, const FieldValue::List& objects) {
        std::vector<Component*> inherited = entity.Components();
        for (const FieldValue& object : objects) {
            const FieldValue* typeMember = FindMember(object, "type");
            if (!typeMember) {
                throw AssetError("a component has no \"type\"");
            }
            const auto type = typeMember->Read<std::string>();
            const auto same = std::ranges::find(inherited, type, [](Component* old) { return old->Type().Name(); });
            Component* component = same == inherited.end() ? &entity.AddComponent(type) : *same;
            // Each inherited component is matched at most once. If the entity inherits one
            // `AudioSource` and the list has two, the first entry changes it and the second adds
            // another.
            std::erase(inherited, component);
            m_components.push_back({component, &object});
        }
    }

    // Turns a value with an `object` path into a reference to that entity, or to one of its
    // components when `component` names a type. Paths start at the root of the tree, not at the
    // entity that holds the field. Any other value is left alone and gives false.
    bool ResolveObject(FieldValue& value) const {
        const FieldValue* path = FindMember(value, "object");
        if (!path) {
            return false;
        }
        Entity& entity = Require(m_root, *path);
        Ref<Object> target = entity;
        if (const FieldValue* type = FindMember(value, "component")) {
            target = entity.GetComponent(type->Read<std::string>());
            if (!target) {
                throw AssetError(Format("{0} has no {1}", entity.Path(), type->Read<std::string>()));
            }
        }
        // Stays last, since it replaces the data that `path` points into.
        value.data = target;
        return true;
    }

    Entity& m_root;
    std::vector<Pending> m_components;
    std::size_t m_copied = 0;
};

} // namespace

std::shared_ptr<Template> ReadTemplate(const FieldValue& object, const std::string& name) {
    const auto original = AssetMember<Template>(object, "template");
    const auto result =
        std::make_shared<Template>(original ? original->Root().CopyAsTemplate() : Entity::CreateTemplate({}));
    // The given name is only a default. For `Crate`, an object without `name` gives a template
    // called `Crate`; one named `Box` renames the root during `Read`, and the template takes `Box`
    // from it below.
    result->Root().SetName(name);
    TreeReader reader(result->Root());
    reader.Read(result->Root(), object);
    reader.SetFields();
    result->SetName(result->Root().Name());
    return result;
}

std::shared_ptr<Template> ReadLevel(const FieldValue& objects, const std::string& name) {
    const auto result = std::make_shared<Template>(Entity::CreateTemplate(name));
    TreeReader reader(result->Root());
    reader.ReadChildren(result->Root(), objects);
    reader.SetFields();
    return result;
}

} // namespace Nimbus
