/*
 * Builds a `Model` from glTF bytes: a flat list of nodes, and meshes with one submesh for each
 * primitive. The whole node tree is laid out first, and only then are poses, meshes and bones
 * filled in, because a joint may refer to any node of the scene. Meshes that no node uses are
 * added at the end. On the way the x axis is mirrored, since glTF is right-handed, and positions,
 * normals, rotations, matrices and the order of triangle corners all have to follow that together.
 */
#include "base/Numbers.h"
#include "platform/assets/GltfFile.h"
#include "platform/assets/Model.h"

#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace Nimbus {

namespace {

using Gltf::At;

// `AddNode` calls itself for each level, so this bounds the stack. A root has depth 0, and depth
// 128 is still accepted.
constexpr int MaxNodeDepth = 128;
/// Primitives may all name the same accessor, so the size of the file is no limit.
constexpr std::size_t MaxVerticesAndIndices = 4'000'000;
// Used as a factor on positions, normals and translations; changing it alone would leave
// rotations, matrices and triangles behind.
const Vector3 Mirror(-1, 1, 1);

template <class T>
T FromNumbers(const double* numbers) {
    T value;
    for (int i = 0; i < T::length(); ++i) {
        value[i] = static_cast<float>(numbers[i]);
    }
    return value;
}

// Mirrors both what goes into the matrix and what comes out: the loop negates the x row, and the
// last step negates the x column. The element they share changes sign twice and so stays. A
// translation of (5, 2, 0) becomes (-5, 2, 0). The numbers are stored column by column.
Matrix4 MirroredMatrix(const double* numbers) {
    Matrix4 matrix;
    for (int column = 0; column < 4; ++column) {
        matrix[column] = FromNumbers<Vector4>(numbers + 4 * column) * Vector4(Mirror, 1);
    }
    matrix[0] = -matrix[0];
    return matrix;
}

/// Whether an optional list is given, which it must then be in full.
bool IsGiven(const std::vector<double>& numbers, std::size_t count) {
    if (!numbers.empty() && numbers.size() != count) {
        throw AssetError(Format("expected {0} numbers, not {1}", count, numbers.size()));
    }
    return !numbers.empty();
}

// A matrix is taken apart into position, rotation and scale. Separate values come afterwards and
// replace the part they give; whatever the file leaves out keeps the node's default.
void ReadPose(const tinygltf::Node& source, Model::Node& node) {
    if (IsGiven(source.matrix, 16)) {
        const Matrix4 matrix = MirroredMatrix(source.matrix.data());
        const glm::mat3 axes(matrix);
        node.position = matrix[3];
        node.scale = Vector3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
        // Lengths are never negative, so a matrix that mirrors would lose its flip. A negative
        // determinant shows it, and the sign goes to x because the rotation below is made from the
        // z and y axes only.
        node.scale.x *= glm::determinant(axes) < 0 ? -1.0f : 1.0f;
        node.rotation = Facing(axes[2], axes[1]);
    }
    if (IsGiven(source.translation, 3)) {
        node.position = FromNumbers<Vector3>(source.translation.data()) * Mirror;
    }
    if (IsGiven(source.rotation, 4)) {
        const auto parts = FromNumbers<Vector4>(source.rotation.data());
        // The file stores x, y, z, w, while the constructor takes w first. Mirroring x keeps turns
        // about x and reverses those about y and z.
        node.rotation = Quaternion(parts.w, parts.x, -parts.y, -parts.z);
    }
    if (IsGiven(source.scale, 3)) {
        // Not mirrored, because a scale along the axes is the same on both sides of the mirror.
        node.scale = FromNumbers<Vector3>(source.scale.data());
    }
}

// Makes the weights of a vertex add up to 1: bones (7, 3, 9, 0) with weights (3, 1, 0, 0) become
// bones (7, 3, 0, 0) with (0.75, 0.25, 0, 0). Negative weights count as 0. If nothing is left, the
// vertex hangs fully on bone 0, as it was set up in the first line.
SkinWeights MakeWeights(Vector4 bones, Vector4 weights) {
    SkinWeights vertex{{}, {1}};
    weights = glm::max(weights, Vector4(0));
    const float sum = weights.x + weights.y + weights.z + weights.w;
    for (int i = 0; i < 4 && sum > 0; ++i) {
        // A bone without weight has no effect, so its index is replaced by 0 whatever the file
        // says.
        vertex.bones[i] = weights[i] > 0 ? Truncate<std::uint16_t>(bones[i]) : 0;
        vertex.weights[i] = weights[i] / sum;
    }
    return vertex;
}

/// The mirror turns every triangle round, so two corners change places.
std::vector<std::uint32_t> MakeTriangles(const std::vector<std::uint32_t>& order, int mode) {
    if (mode == TINYGLTF_MODE_TRIANGLES && order.size() % 3 != 0) {
        throw AssetError(Format("{0} corners are not whole triangles", order.size()));
    }
    std::vector<std::uint32_t> triangles;
    // A list moves on by three corners, strips and fans by one. Writing `i + 2 < size` instead of
    // subtracting keeps fewer than three corners from wrapping round; they give no triangles.
    for (std::size_t i = 0; i + 2 < order.size(); i += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
        // Every second triangle of a strip runs the other way round, so its swap cancels out. The
        // corners 0, 1, 2, 3 give (0, 2, 1) and (1, 2, 3) as a strip, and (0, 2, 1) and (0, 3, 2)
        // as a fan.
        const std::size_t odd = mode == TINYGLTF_MODE_TRIANGLE_STRIP ? i % 2 : 0;
        const std::uint32_t first = order[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : i];
        triangles.insert(triangles.end(), {first, order[i + 2 - odd], order[i + 1 + odd]});
    }
    return triangles;
}

/// Appends one primitive's values, and fills in for the primitives that have none.
template <class T>
void Append(std::vector<T>& all, const std::vector<T>& part, std::size_t start, std::size_t count, T filler = {}) {
    if (!part.empty() && part.size() != count) {
        throw AssetError(Format("{0} values are given for {1} vertices", part.size(), count));
    }
    // A list stays empty until a primitive brings values, and from then on has one for each
    // vertex. If a first primitive of 4 vertices has no colours and a second of 3 has them, the
    // list gets 4 fillers and then the 3 values.
    if (!all.empty() || !part.empty()) {
        all.resize(start, filler);
        all.insert(all.end(), part.begin(), part.end());
        all.resize(start + count, filler);
    }
}

class ModelReader {
public:
    explicit ModelReader(std::string_view bytes) { Gltf::Parse(bytes, m_file); }

    std::shared_ptr<Model> Read() {
        // This loop must finish before the next one: it completes `m_nodeIndices`, and the
        // references taken into `nodes` below need a list that no longer grows.
        for (const int root : Roots()) {
            AddNode(root, std::nullopt, 0);
        }
        for (const auto& [source, index] : m_nodeIndices) {
            AtPlace(Format("node {0}", source), [&] { ReadNode(m_file.nodes[source], m_model->nodes[index]); });
        }
        for (int mesh = 0; mesh < std::ssize(m_file.meshes); ++mesh) {
            // Finds the first entry of this mesh with whatever skin. A mesh used only with skin 0
            // is stored as {mesh, 0} and is not made again without a skin.
            const auto next = m_meshes.lower_bound({mesh, INT_MIN});
            if (next == m_meshes.end() || next->first.first != mesh) {
                MeshOf(mesh, -1);
            }
        }
        return m_model;
    }

private:
    /// Those of the default scene; without scenes, the nodes that are nobody's child.
    std::vector<int> Roots() const {
        if (!m_file.scenes.empty()) {
            // The parser leaves -1 where no default is named, and then the first scene is taken.
            return At(m_file.scenes, std::max(m_file.defaultScene, 0), "scene").nodes;
        }
        std::vector<int> roots(m_file.nodes.size());
        std::iota(roots.begin(), roots.end(), 0);
        for (const tinygltf::Node& node : m_file.nodes) {
            for (const int child : node.children) {
                // Called only for its range check, before the child's place is overwritten. With
                // three nodes of which node 0 has the child 2, the list becomes 0, 1, -1 and in
                // the end 0, 1.
                At(roots, child, "node");
                roots[child] = -1;
            }
        }
        std::erase(roots, -1);
        return roots;
    }

    void AddNode(int source, std::optional<std::size_t> parent, int depth) {
        const tinygltf::Node& node = At(m_file.nodes, source, "node");
        const std::size_t index = m_model->nodes.size();
        // A node that is met again cannot be entered a second time, which also ends the recursion
        // in a cycle.
        if (!m_nodeIndices.emplace(source, index).second || depth > MaxNodeDepth) {
            throw AssetError(Format("node {0} has two parents, is its own ancestor or lies too deep", source));
        }
        // A parent is added before its children, so its index is always lower than theirs.
        m_model->nodes.push_back({node.name.empty() ? Format("Node{0}", source) : node.name, parent});
        for (const int child : node.children) {
            AddNode(child, index, depth + 1);
        }
    }

    void ReadNode(const tinygltf::Node& source, Model::Node& node) {
        ReadPose(source, node);
        if (source.mesh < 0) {
            return;
        }
        // Has to come before the lines below, which use the mesh and skin indices unchecked:
        // `MeshOf` tests them when it first builds this pair.
        node.mesh = MeshOf(source.mesh, source.skin);
        for (const tinygltf::Primitive& primitive : m_file.meshes[source.mesh].primitives) {
            const int material = primitive.material;
            // One name for each primitive, in the order of the submeshes, and an empty one where
            // no material is set.
            node.materials.push_back(material < 0 ? "" : At(m_file.materials, material, "material").name);
        }
        if (node.mesh->IsSkinned()) {
            for (const int joint : m_file.skins[source.skin].joints) {
                if (!m_nodeIndices.contains(joint)) {
                    throw AssetError(Format("the joint {0} is not in the scene", joint));
                }
                // Follows the order of the skin's joints, which is also that of the bind poses and
                // of the bone numbers in the vertices.
                node.bones.push_back(m_nodeIndices.at(joint));
            }
        }
    }

    // Builds a mesh at the first request and returns the same one afterwards. A mesh that is used
    // with two skins becomes two meshes, and both count towards the size limit.
    std::shared_ptr<Mesh> MeshOf(int index, int skin) {
        std::shared_ptr<Mesh>& mesh = m_meshes[{index, skin}];
        if (!mesh) {
            const tinygltf::Mesh& source = At(m_file.meshes, index, "mesh");
            AtPlace(Format("mesh {0}", index), [&] {
                MeshData data;
                if (skin >= 0) {
                    data.bindPoses = ReadBindPoses(At(m_file.skins, skin, "skin"));
                }
                for (const tinygltf::Primitive& primitive : source.primitives) {
                    AddPrimitive(primitive, data);
                }
                // Only when no primitive has normals. If some have them, `Append` has given the
                // others `Axis::Up`.
                if (data.normals.empty()) {
                    data.ComputeNormals();
                }
                mesh = std::make_shared<Mesh>(std::move(data));
            });
            mesh->SetName(source.name);
            m_model->meshes.push_back(mesh);
        }
        return mesh;
    }

    std::vector<Matrix4> ReadBindPoses(const tinygltf::Skin& skin) const {
        // Joints keep the identity when the file has no matrices. Surplus matrices are ignored,
        // but too few are an error.
        std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<double> numbers = Gltf::ReadAccessor(m_file, skin.inverseBindMatrices, 16);
            if (numbers.size() < 16 * poses.size()) {
                throw AssetError("its skin has fewer bind matrices than joints");
            }
            for (std::size_t i = 0; i < poses.size(); ++i) {
                poses[i] = MirroredMatrix(&numbers[16 * i]);
            }
        }
        return poses;
    }

    /// Empty if the primitive lacks it. Each value is scaled and then moved.
    template <class T>
    std::vector<T> Attribute(const tinygltf::Primitive& primitive, const char* name, T scale = T(1),
                             T move = T(0)) const {
        std::vector<T> values;
        if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end()) {
            const std::vector<double> numbers = Gltf::ReadAccessor(m_file, found->second, T::length());
            for (std::size_t i = 0; i < numbers.size(); i += T::length()) {
                values.push_back(FromNumbers<T>(&numbers[i]) * scale + move);
            }
        }
        return values;
    }

    std::vector<Color> ReadColors(const tinygltf::Primitive& primitive) const {
        std::vector<Color> colors;
        const auto found = primitive.attributes.find("COLOR_0");
        // The width has to be known before reading, as `ReadAccessor` refuses any other. Without
        // colours the other branch runs and gives an empty list.
        if (found != primitive.attributes.end() &&
            At(m_file.accessors, found->second, "accessor").type == TINYGLTF_TYPE_VEC3) {
            for (const Vector3& color : Attribute<Vector3>(primitive, "COLOR_0")) {
                colors.push_back({color.r, color.g, color.b});
            }
        } else {
            for (const Vector4& color : Attribute<Vector4>(primitive, "COLOR_0")) {
                colors.push_back({color.r, color.g, color.b, color.a});
            }
        }
        return colors;
    }

    std::vector<SkinWeights> ReadSkin(const tinygltf::Primitive& primitive) const {
        const auto bones = Attribute<Vector4>(primitive, "JOINTS_0");
        const auto weights = Attribute<Vector4>(primitive, "WEIGHTS_0");
        // Also catches a primitive that has one of the two but not the other. If both are missing,
        // the result is empty and `Append` fills in.
        if (bones.size() != weights.size()) {
            throw AssetError("its joints and weights differ in number");
        }
        std::vector<SkinWeights> skin(bones.size());
        std::ranges::transform(bones, weights, skin.begin(), &MakeWeights);
        return skin;
    }

    std::vector<std::uint32_t> ReadOrder(const tinygltf::Primitive& primitive, std::size_t start,
                                         std::size_t count) const {
        std::vector<std::uint32_t> order;
        if (primitive.indices < 0) {
            order.resize(count);
            std::iota(order.begin(), order.end(), start);
            return order;
        }
        for (const double index : Gltf::ReadAccessor(m_file, primitive.indices, 1)) {
            // The index counts from the primitive's own first vertex, so it is compared with this
            // primitive's count alone. Then `start` moves it into the shared list: with 4 vertices
            // before it, index 2 becomes 6.
            if (index < 0 || index >= static_cast<double>(count)) {
                throw AssetError(Format("index {0} is beyond {1} vertices", index, count));
            }
            order.push_back(static_cast<std::uint32_t>(start) + static_cast<std::uint32_t>(index));
        }
        return order;
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) {
        // The three triangle modes have consecutive numbers, so a range is enough.
        if (primitive.mode < TINYGLTF_MODE_TRIANGLES || primitive.mode > TINYGLTF_MODE_TRIANGLE_FAN) {
            throw AssetError("points and lines are not supported");
        }
        if (primitive.attributes.contains("TEXCOORD_1") && !primitive.attributes.contains("TEXCOORD_0")) {
            throw AssetError("it has a second set of texture coordinates but no first");
        }
        const auto positions = Attribute(primitive, "POSITION", Mirror);
        // Must be taken before the positions are appended, since each list below is aligned to
        // this first vertex.
        const std::size_t start = data.positions.size();
        const std::size_t count = positions.size();
        data.submeshes.push_back(MakeTriangles(ReadOrder(primitive, start, count), primitive.mode));
        // Counts over the whole model and takes the corners after unfolding: a strip of 4 vertices
        // adds 4 + 6 = 10.
        m_size += count + data.submeshes.back().size();
        if (count == 0 || m_size > MaxVerticesAndIndices) {
            throw AssetError(count == 0 ? "a primitive has no positions" : "the model is too large");
        }
        Append(data.positions, positions, start, count);
        Append(data.normals, Attribute(primitive, "NORMAL", Mirror), start, count, Axis::Up);
        Append(data.colors, ReadColors(primitive), start, count, Colors::White);
        // In glTF a picture's rows run downwards.
        Append(data.uv, Attribute(primitive, "TEXCOORD_0", Vector2(1, -1), Vector2(0, 1)), start, count);
        Append(data.uv2, Attribute(primitive, "TEXCOORD_1", Vector2(1, -1), Vector2(0, 1)), start, count);
        // Without bind poses the joints and weights of a primitive are not read at all.
        if (!data.bindPoses.empty()) {
            Append(data.skin, ReadSkin(primitive), start, count, SkinWeights{{}, {1}});
        }
    }

    tinygltf::Model m_file;
    std::shared_ptr<Model> m_model = std::make_shared<Model>();
    /// From the file's numbering to ours.
    std::map<int, std::size_t> m_nodeIndices;
    /// By mesh and skin, since bind poses are part of a mesh here.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_meshes;
    std::size_t m_size = 0;
};

} // namespace

std::shared_ptr<Model> Model::FromGltf(std::string_view bytes) {
    // The reader and the parsed file are gone after this line; the model lives on through the
    // returned pointer.
    return ModelReader(bytes).Read();
}

} // namespace Nimbus
