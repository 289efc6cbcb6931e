/*
 * Bakes navigation meshes from JSON recipes found among the sources. Each recipe names models in
 * the same set; their nodes are flattened into world matrices and built into one mesh, which joins
 * the set under the shorter name.
 */
#include "packer/NavRecipe.h"

#include "platform/assets/AssetError.h"
#include "platform/assets/Json.h"
#include "platform/assets/Model.h"
#include "platform/core/Fields.h"
#include "platform/navigation/NavMesh.h"

namespace Nimbus::Packer {

namespace {

struct Ingredient {
    std::string model;
    int area = 0;

    static void Describe(auto& fields) {
        fields.Add("model", &Ingredient::model);
        fields.Add("area", &Ingredient::area);
    }
};

// Deriving from NavSettings lets Bake pass the recipe itself to NavMesh::Build as the settings.
struct Recipe : NavSettings {
    Bounds box;
    std::vector<Ingredient> sources;

    static void Describe(auto& fields) {
        fields.Add("box", &Recipe::box);
        fields.Add("sources", &Recipe::sources);
        fields.Add("agentRadius", &Recipe::agentRadius);
        fields.Add("agentHeight", &Recipe::agentHeight);
        fields.Add("stepHeight", &Recipe::stepHeight);
        fields.Add("maxSlope", &Recipe::maxSlope);
        fields.Add("cellSize", &Recipe::cellSize);
    }
};

std::string Bake(const Recipe& recipe, const Sources& sources) {
    std::vector<NavSource> meshes;
    for (const Ingredient& ingredient : recipe.sources) {
        if (!sources.contains(ingredient.model)) {
            throw AssetError("there is no model \"" + ingredient.model + "\"");
        }
        const std::shared_ptr<Model> model = Model::FromGltf(sources.at(ingredient.model).entry.bytes);
        std::vector<Matrix4> poses;
        for (const Model::Node& node : model->nodes) {
            const Matrix4 local = ComposeMatrix(node.position, node.rotation, node.scale);
            // Parents must come before their children in the node list, because poses holds only
            // the nodes visited so far.
            poses.push_back(node.parent ? poses[*node.parent] * local : local);
            if (node.mesh) {
                meshes.push_back({node.mesh, poses.back(), ingredient.area});
            }
        }
    }
    return NavMesh::Build(meshes, recipe.box, recipe)->ToBytes();
}

} // namespace

void BakeNavMeshes(Sources& sources) {
    const auto isRecipe = [](const Sources::value_type& source) { return source.first.ends_with(".navmesh.json"); };
    for (const Sources::value_type& source : sources) {
        if (isRecipe(source)) {
            // The copy keeps the recipe's other source data. Cutting at the last dot turns
            // "town.navmesh.json" into "town.navmesh"; the length is measured on the key, so
            // entry.name must match it.
            Source baked = source.second;
            baked.entry.name.resize(source.first.rfind('.'));
            baked.entry.bytes = AtPlace(std::string(SourceFolder) + source.first, [&] {
                return Bake(FieldCodec<Recipe>::Decode(ParseJson(source.second.entry.bytes)), sources);
            });
            // This inserts while the loop walks the set, so Sources needs iterators that survive
            // insertion, as those of std::map do.
            sources.insert_or_assign(baked.entry.name, baked);
        }
    }
    // Recipes are erased only now, since erasing one inside the loop would invalidate the loop's
    // iterator.
    std::erase_if(sources, isRecipe);
}

} // namespace Nimbus::Packer
