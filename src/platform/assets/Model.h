#pragma once

#include "platform/assets/Mesh.h"

#include <optional>
#include <string_view>

namespace Nimbus {

class Entity;
struct FieldValue;

/// The nodes, meshes and skins of a glTF 2 file, mirrored along x into our left-handed space. Its materials count
/// only by their names, and its images and animations not at all.
class Model final : public Asset {
public:
    struct Node {
        std::string name;
        /// The index of an earlier node.
        std::optional<std::size_t> parent;
        Vector3 position{0};
        Quaternion rotation;
        Vector3 scale{1};
        std::shared_ptr<Mesh> mesh;
        /// One for each submesh.
        std::vector<std::string> materials;
        /// One node for each bind pose.
        std::vector<std::size_t> bones;
    };

    std::vector<Node> nodes;
    std::vector<std::shared_ptr<Mesh>> meshes;

    /// From text with embedded buffers, or the binary form. Any thread may call it. Throws, naming the place, for a
    /// malformed file and for points, lines and compressed meshes.
    static std::shared_ptr<Model> FromGltf(std::string_view bytes);

    /// The first of that name, or null.
    std::shared_ptr<Mesh> FindMesh(std::string_view name) const;
    /// An entity for each node, with a renderer for each mesh. `materials` is a record by name; "*" serves for the
    /// names that it lacks.
    void BuildUnder(Entity& parent, const FieldValue& materials) const;
};

} // namespace Nimbus
