/*
 * Builds a tree of entities from a model's nodes and fills in their renderers by field name.
 * `BuildUnder` goes over the nodes twice, first for the entities and then for the renderers. In
 * between, `entities` holds each node's entity at the node's own index, which is how parents and
 * bones are found.
 */
#include "platform/assets/Model.h"

#include "platform/assets/Json.h"
#include "platform/core/Entity.h"

#include <algorithm>

namespace Nimbus {

namespace {

FieldValue MaterialsOf(const Model::Node& node, const FieldValue& materials) {
    FieldValue::List list;
    for (const std::string& name : node.materials) {
        const FieldValue* material = FindMember(materials, name);
        material = material ? material : FindMember(materials, "*");
        // A name that is not found still adds an empty value, so that the later materials stay
        // with their submeshes.
        list.push_back(material ? *material : FieldValue());
    }
    return {std::move(list)};
}

/// Renderers belong to a library above this one, so they are reached by name, as a file would.
Component& AddRenderer(Entity& entity, const Model::Node& node, const std::vector<Entity*>& entities) {
    Component& renderer = entity.AddComponent(node.bones.empty() ? "MeshRenderer" : "SkinnedMeshRenderer");
    renderer.SetField("mesh", {std::shared_ptr<Asset>(node.mesh)});
    if (!node.bones.empty()) {
        FieldValue::List bones;
        for (const std::size_t bone : node.bones) {
            bones.push_back({Ref<Object>(entities[bone])});
        }
        renderer.SetField("bones", {std::move(bones)});
    }
    return renderer;
}

} // namespace

std::shared_ptr<Mesh> Model::FindMesh(std::string_view name) const {
    const auto found = std::ranges::find(meshes, name, &Mesh::Name);
    return found == meshes.end() ? nullptr : *found;
}

void Model::BuildUnder(Entity& parent, const FieldValue& materials) const {
    std::vector<Entity*> entities;
    for (const Node& node : nodes) {
        // A parent comes earlier in the list, so its entity already exists.
        Entity& entity = Entity::Create(node.name, node.parent ? entities[*node.parent] : &parent);
        entity.GetTransform().SetLocalPosition(node.position);
        entity.GetTransform().SetLocalRotation(node.rotation);
        entity.GetTransform().SetLocalScale(node.scale);
        entities.push_back(&entity);
    }
    // A second pass, because a bone may come after the node that it moves: node 0 with bones 1 and
    // 2 needs all three entities.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].mesh) {
            AddRenderer(*entities[i], nodes[i], entities).SetField("materials", MaterialsOf(nodes[i], materials));
        }
    }
}

} // namespace Nimbus
