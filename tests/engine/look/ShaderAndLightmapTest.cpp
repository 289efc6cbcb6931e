/*
 * Checks how shader levels reach materials, how light map lists are merged into the scene, how
 * sorting orders spread to children, and what mesh the fan helper builds. The shader tests build
 * an entity tree with a controller on top, change the level in the shared quality settings and
 * read the shader names back from materials they still hold. The light map tests work on the list
 * in Lighting::Current(), which is shared state, so their fixture empties it first. Slot order
 * matters there, because a renderer refers to its light map by index.
 */
#include "engine/look/Lightmaps.h"
#include "engine/look/SetSortlayer.h"
#include "platform/assets/Mesh.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using namespace testing;
using namespace QualitySetting;

const std::string Toon(ShaderNames::Toon);
const std::string Specular = "Hidden/Toon/Variants/Mobile Specular";
// Built from Specular, so it has to stay below it: objects at namespace scope are initialised in
// the order they are written.
const std::string SpecularRim = Specular + " Rim";
const std::string WaterLower(WaterShaderConfig::LOWER_SHADER_NAME);
const std::string Water(WaterShaderConfig::HIGHER_SHADER_NAME);

class Shaders : public EngineTest {
protected:
    std::shared_ptr<Material> MaterialOn(Entity& entity, const std::string& shader) {
        auto material = Material::Create(shader);
        // The renderer and the caller share one material object, so a shader that a controller
        // swaps later shows through the returned pointer.
        entity.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        return material;
    }

    static std::string ShaderOf(const std::shared_ptr<Material>& material) { return material->GetShader()->Name(); }

    /// A controller with toon materials on its own entity, a child, a grandchild and a great-grandchild, and a
    /// material of another family on a second child.
    NBMaterShaderCtrl& AddModel() {
        Entity& model = Entity::Create("model");
        // The model stays inactive while it is built, so the controller is enabled with the whole
        // tree and its materials in place.
        model.SetActive(false);
        own = MaterialOn(model, Toon);
        Entity& child = Entity::Create("child", &model);
        onChild = MaterialOn(child, Toon);
        Entity& grandchild = Entity::Create("grandchild", &child);
        onGrandchild = MaterialOn(grandchild, Toon);
        deep = MaterialOn(Entity::Create("deep", &grandchild), Toon);
        scenery = MaterialOn(Entity::Create("scenery", &model), std::string(ShaderNames::Scenery));
        NBMaterShaderCtrl& controller = model.AddComponent<NBMaterShaderCtrl>();
        model.SetActive(true);
        return controller;
    }

    FreshLook look;
    GameQualitySettings& settings = GameQualitySettings::instance();
    std::shared_ptr<Material> own, onChild, onGrandchild, deep, scenery;
};

TEST_F(Shaders, TheShaderLevelReachesTheToonMaterialsOfChildrenAndGrandchildren) {
    NBMaterShaderCtrl& controller = AddModel();
    // Five renderers exist but three are gathered. The checks below show that the model's own
    // material and the great-grandchild's keep the toon shader at levels where the child and
    // grandchild change.
    EXPECT_THAT(controller.renderers, SizeIs(3));
    EXPECT_EQ(ShaderOf(onChild), Toon);
    // Going down from 2 makes every pass a real change, and level 0 has to bring the plain toon
    // shader back.
    for (const auto& [level, shader] : {std::pair(2u, SpecularRim), std::pair(1u, Specular), std::pair(0u, Toon)}) {
        settings.SetShaderVarients(level);
        EXPECT_EQ(ShaderOf(onChild), shader) << level;
        EXPECT_EQ(ShaderOf(onGrandchild), shader) << level;
    }
    EXPECT_EQ(ShaderOf(own), Toon);
    EXPECT_EQ(ShaderOf(scenery), ShaderNames::Scenery);
    settings.SetShaderVarients(2);
    EXPECT_EQ(ShaderOf(deep), Toon);

    // A level above the three just tried leaves the shader that level 2 gave, and so does the
    // effect call after it.
    settings.SetShaderVarients(3);
    EXPECT_EQ(ShaderOf(onChild), SpecularRim);
    controller.SetXEffectShader();
    EXPECT_EQ(ShaderOf(onChild), SpecularRim);
}

TEST_F(Shaders, OnlyEnabledControllersFollowAndEachIsRegisteredOnce) {
    NBMaterShaderCtrl& controller = AddModel();
    NBShaderCtrlManager& manager = NBShaderCtrlManager::instance();
    // The controller registered itself when the model became active, so this second call must not
    // add a duplicate.
    manager.AddNBShaderCtrls(controller);
    EXPECT_THAT(manager.nbShaderCtrls, SizeIs(1));
    controller.SetEnabled(false);
    EXPECT_THAT(manager.nbShaderCtrls, IsEmpty());
    // Disabling has already taken the controller out, so this removes something absent and must do
    // no harm.
    manager.RemoveNBShaderCtrls(controller);
    settings.SetShaderVarients(2);
    EXPECT_EQ(ShaderOf(onChild), Toon);

    // Enabling again picks up the present level at once.
    controller.SetEnabled(true);
    EXPECT_EQ(ShaderOf(onChild), SpecularRim);
}

TEST_F(Shaders, WaterHasAHigherAndALowerShader) {
    Entity& lake = Entity::Create("lake");
    lake.SetActive(false);
    auto water = MaterialOn(Entity::Create("surface", &lake), Water);
    // The type is set while the lake is inactive, so the controller already knows it when it is
    // enabled.
    lake.AddComponent<NBMaterShaderCtrl>().type = ShaderType::Water;
    lake.SetActive(true);
    // The second 0 puts the lower shader back, so level 7 has to bring the higher one itself
    // instead of inheriting it from level 2.
    for (const auto& [level, shader] :
         {std::pair(0u, WaterLower), std::pair(2u, Water), std::pair(0u, WaterLower), std::pair(7u, Water)}) {
        settings.SetShaderVarients(level);
        EXPECT_EQ(ShaderOf(water), shader) << level;
    }
}

class Lightmaps : public EngineTest {
protected:
    Lightmaps() {
        // The list belongs to the current lighting and not to the fixture, so entries left by
        // earlier code would shift the indices checked below.
        Lighting::Current().lightmaps.clear();
        for (int i = 0; i < 3; ++i) {
            textures.push_back(std::make_shared<Texture>(16, 16, Colors::Grey));
        }
    }

    MeshRenderer& AddRenderer() { return Entity::Create("lit").AddComponent<MeshRenderer>(); }

    std::vector<std::shared_ptr<Texture>> Colours() const {
        std::vector<std::shared_ptr<Texture>> colours;
        for (const Lightmap& lightmap : Lighting::Current().lightmaps) {
            colours.push_back(lightmap.color);
        }
        return colours;
    }

    FreshLook look;
    TextureList textures;
};

TEST_F(Lightmaps, ASetReplacesAllLightMaps) {
    Lighting::Current().lightmaps = {{textures[2], nullptr}};
    auto set = std::make_shared<LightMapAsset>();
    set->lightmapFar = {textures[0], textures[1]};
    set->lightmapNear = {textures[1]};
    Entity& holder = Entity::Create("lights");
    holder.AddComponent<LightSetting>().source = set;
    // A setting without a source must leave the list alone, or the maps of the first one would be
    // lost.
    Entity::Create("empty").AddComponent<LightSetting>();
    Step();
    EXPECT_THAT(Colours(), ElementsAre(textures[0], textures[1]));
    EXPECT_EQ(Lighting::Current().lightmaps[0].direction, textures[1]);
    // The far list gives the colours and the near list the directions, matched by index. With two
    // far maps and one near map, slot 1 has no direction.
    EXPECT_EQ(Lighting::Current().lightmaps[1].direction, nullptr);
}

TEST_F(Lightmaps, TemplatesShareTheEntriesOfTheirColourMaps) {
    Lighting::Current().lightmaps = {{textures[2], nullptr}};
    MeshRenderer& first = AddRenderer();
    MeshRenderer& second = AddRenderer();
    // The scene already has textures[2] in slot 0, so just textures[0] is appended, as slot 1. The
    // renderer's index 1 into the passed list therefore stays 1.
    PrefabLightmapData::ApplyLightmaps({{&first, 1, {2, 2, 0.5f, 0}}}, {textures[2], textures[0]}, {nullptr});
    EXPECT_THAT(Colours(), ElementsAre(textures[2], textures[0]));
    EXPECT_EQ(first.lightmapIndex, 1);
    EXPECT_EQ(first.lightmapScaleOffset, Vector4(2, 2, 0.5f, 0));
    EXPECT_TRUE(Entity::Find("lightmapFar_0"));

    PrefabLightmapData::ApplyLightmaps({{&first, 1, {1, 1, 0, 0}}}, {textures[2], textures[0]}, {});
    // Index 0 counts within the passed list. Its map textures[0] already sits in scene slot 1, so
    // the renderer gets 1 and the list does not grow.
    PrefabLightmapData::ApplyLightmaps({{&second, 0, {1, 1, 0, 0}}}, {textures[0]}, {});
    EXPECT_THAT(Colours(), ElementsAre(textures[2], textures[0]));
    EXPECT_EQ(second.lightmapIndex, 1);
}

TEST_F(Lightmaps, EntriesBeyondTheirMapsAndEmptyDataChangeNothing) {
    MeshRenderer& lit = AddRenderer();
    const int before = lit.lightmapIndex;
    // With one map, index 4 is too high and -1 too low, and the last entry has no renderer. The
    // three are skipped, yet the map itself still joins the scene's list.
    PrefabLightmapData::ApplyLightmaps({{&lit, 4, {1, 1, 0, 0}}, {&lit, -1, {1, 1, 0, 0}}, {nullptr, 0, {}}},
                                       {textures[0]}, {});
    EXPECT_EQ(lit.lightmapIndex, before);
    EXPECT_THAT(Colours(), ElementsAre(textures[0]));
    // Without renderer entries even the map is not added.
    PrefabLightmapData::ApplyLightmaps({}, {textures[1]}, {});
    EXPECT_THAT(Colours(), ElementsAre(textures[0]));

    // A template's data clears the scene's light maps when it comes, and does nothing more until asked.
    Entity::Create("template").AddComponent<PrefabLightmapData>().m_Lightmaps = {textures[1]};
    // No step has run since the component was added, so the clearing happens during the adding
    // itself.
    EXPECT_THAT(Colours(), IsEmpty());
}

TEST_F(Lightmaps, ASortingOrderReachesTheChildrenOnlyWhenAsked) {
    Entity& top = Entity::Create("top");
    MeshRenderer& own = top.AddComponent<MeshRenderer>();
    // The entity between them has no renderer, so reaching this one takes a walk through the whole
    // subtree.
    MeshRenderer& below = Entity::Create("below", &Entity::Create("middle", &top)).AddComponent<MeshRenderer>();
    SetSortlayer& sort = top.AddComponent<SetSortlayer>();
    sort.sortingOrder = 4;
    Step();
    EXPECT_THAT(std::pair(own.sortingOrder, below.sortingOrder), Pair(4, 0));
    sort.isChangeChild = true;
    sort.SetDeep(7);
    EXPECT_THAT(std::pair(own.sortingOrder, below.sortingOrder), Pair(7, 7));
}

TEST_F(Lightmaps, AFanHasFiveTrianglesAroundItsFirstPoint) {
    MeshRenderer& renderer = AddRenderer();
    MeshFilterHelper::SetFilter(renderer, {0, 0, 0}, {0, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}, {1, 1, 0});
    const MeshData& data = renderer.SharedMesh()->Data();
    EXPECT_THAT(data.positions, SizeIs(6));
    // Point 0 is the hub and points 1 to 5 the rim. Triangle i is (0, i, i + 1), and the last
    // wraps round to (0, 5, 1).
    EXPECT_THAT(data.submeshes, ElementsAre(ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 1)));
}

} // namespace
} // namespace Nimbus
