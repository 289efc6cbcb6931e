/*
 * Feeds a folder of glTF samples through the packer's reading and Model::FromGltf, and checks
 * which are refused and why, then looks closely at a few that load. LoadSample does the steps in
 * between: it gathers a sample with its buffers, packs them and parses the packed bytes. A refusal
 * arrives as an exception, whose text is compared with a table of reasons.
 */
#include "platform/assets/Model.h"
#include "base/Files.h"
#include "packer/Sources.h"
#include "tests/platform/assets/AssetTest.h"

#include <filesystem>

namespace Nimbus {
namespace {

using namespace testing;

const std::filesystem::path Samples = "/usr/share/assimp/models/glTF2";

/// As the packer and then a bundle would.
std::shared_ptr<Model> LoadSample(const std::filesystem::path& name) {
    // The folder of the sample is read whole and then narrowed to the sample and its .bin buffers,
    // so pictures and neighbouring samples do not take part in the outcome.
    Packer::FileSet files;
    Packer::ReadFolder(Samples / name.parent_path(), files);
    Packer::FileSet content;
    if (name.parent_path() == "SchemaFailures") {
        // It comes without its buffer, which would hide the fault that it is there to show.
        files["BoxTextured0.bin"] = ReadFile(Samples / "wrongTypes/BoxTextured0.bin");
    }
    for (const auto& [path, bytes] : files) {
        if (path == name.filename() || path.ends_with(".bin")) {
            content["assets/" + path] = bytes;
        }
    }
    // The sources go in under "assets/" but are looked up by the bare file name; a name that is
    // not there throws here, before any parsing.
    return Model::FromGltf(Packer::ReadSources(content).at(name.filename()).entry.bytes);
}

using Models = AssetTest;

TEST_F(Models, LoadIfValidAndAreOtherwiseRefusedWithAReason) {
    // Each first text is sought anywhere in the path relative to the samples, with case respected,
    // so it may name a folder, a file or just a part of either.
    const std::pair<std::string, std::string> refusals[] = {
        {"draco/", "KHR_draco_mesh_compression is not supported"},
        {"BoxWithInfinites", "not finite"},
        {"IncorrectVertexArrays", "mesh "},
        {"IndexOutOfRange", "is beyond 24 vertices"},
        {"MissingBin", "is missing"},
        {"RecursiveNodes", "its own ancestor"},
        {"sceneWrongType", "scene: expected a number"},
        {"badExtension", "KHR_texture_transform: expected named fields"},
        {"badNumber", "normalTexture: index: expected a number"},
        {"badObject", "pbrMetallicRoughness: expected named fields"},
        {"badString", "scenes: name: expected a text"},
        {"badUint", "baseColorTexture: index: expected a whole number"},
        {"NoScene", "scene: "},
        {"issue_3269", "second set of texture coordinates"},
        {"badArray", "primitives: expected a list"},
        {"Mode_00", "points and lines"},
        {"Mode_01", "points and lines"},
        {"Mode_02", "points and lines"},
        {"Mode_03", "points and lines"},
        {"Mode_07", "points and lines"},
        {"Mode_08", "points and lines"},
        {"Mode_09", "points and lines"},
        {"Mode_10", "points and lines"},
    };
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Samples)) {
        const std::string name = file.path().lexically_relative(Samples);
        if (name.ends_with(".gltf") || name.ends_with(".glb")) {
            std::string expected = "no failure";
            for (const auto& [part, reason] : refusals) {
                // The search does not stop at a match, so where several parts fit one path the
                // last in the table decides. A path that fits none keeps "no failure" and has to
                // load.
                expected = name.find(part) == std::string::npos ? expected : reason;
            }
            EXPECT_THAT(FailureOf([&] { LoadSample(name); }), HasSubstr(expected)) << name;
            ++count;
        }
    }
    // Without this, an empty or shrunken sample folder would pass with few or no files checked.
    EXPECT_GT(count, 40);
}

TEST_F(Models, KeepTheirFrontsThroughTheMirror) {
    MeshData box = LoadSample("BoxTextured-glTF-Binary/BoxTextured.glb")->meshes.at(0)->Data();
    const std::vector<Vector3> given = box.normals;
    // The normals are worked out again from the triangles. Had the mirror turned the points but
    // not the order of their corners, these would point the opposite way to the given ones.
    box.ComputeNormals();
    EXPECT_EQ(box.normals, given);

    // The same square as a strip, a fan and a list, with and without indices.
    for (const std::string number : {"04", "05", "06", "11", "12", "13", "14", "15"}) {
        const auto model = LoadSample("glTF-Asset-Generator/Mesh_PrimitiveMode/Mesh_PrimitiveMode_" + number + ".gltf");
        // A square is two triangles, so each form must end up as one submesh of 2 * 3 = 6 indices.
        EXPECT_THAT(model->meshes.at(0)->Data().submeshes, ElementsAre(SizeIs(6))) << number;
        EXPECT_THAT(model->meshes.at(0)->Data().normals, Each(Axis::Forward)) << number;
    }
}

TEST_F(Models, HaveBindPosesThatUndoTheirBones) {
    const auto model = LoadSample("simple_skin/simple_skin.gltf");
    const Model::Node& skinned = model->nodes.at(0);
    ASSERT_EQ(skinned.bones.size(), 2u);
    // Bones are indices into the model's nodes, as parents are, so the two can be compared
    // directly.
    EXPECT_EQ(model->nodes.at(skinned.bones[1]).parent, skinned.bones[0]);
    const MeshData& data = skinned.mesh->Data();
    // Index 3 is the column that holds the translation: this pose moves by (0.5, -1, 0), which
    // undoes an unrotated bone at (-0.5, 1, 0).
    EXPECT_EQ(data.bindPoses.at(1)[3], Vector4(0.5f, -1, 0, 1));
    EXPECT_THAT(data.skin.at(2).bones, ElementsAre(0, 1, 0, 0));
    EXPECT_THAT(data.skin.at(2).weights, ElementsAre(0.75f, 0.25f, 0, 0));
}

} // namespace
} // namespace Nimbus
