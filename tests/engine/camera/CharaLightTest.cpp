#include "engine/camera/NBCharaLightEffect.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/WorldPorts.h"
#include "platform/core/Entity.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/engine/Near.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {
namespace {

using namespace testing;

struct Clock final : GameWorld {
    int GameTime() override { return 2; }
};

/// The scripts' side keeps a log of what it is told.
class CharaLight : public LuaTest {
protected:
    CharaLight() {
        StartSceneEngine();
        // The script must be in place before a model is added, because the component makes its
        // script object when it awakes.
        Run(R"(
            told = {}
            LuaCharaLightEffect = {}
            function LuaCharaLightEffect.New(component)
                local object = {component = component}
                function object:OnAwake() told[#told + 1] = "awake" end
                function object:UpdateLightDir(direction) told[#told + 1] = "dir" end
                function object:SetMaterialColorByTime(time) told[#told + 1] = "time " .. time end
                function object:OnDestroy() told[#told + 1] = "destroy" end
                return object
            end)");
        Entity& lights = Entity::Create("DefaultLigth", &NBEngine::objRoot()->GetEntity());
        // The effect reports the opposite of the way a light points. A yaw of 90 turns forward to
        // (1, 0, 0), which gives (-1, 0, 0); a yaw of 0 gives (0, 0, -1).
        for (const auto& [name, yaw] : {std::pair("Directional light", 90.0f), std::pair("ObjectUI_light", 0.0f)}) {
            Entity& light = Entity::Create(name, &lights);
            light.AddComponent<Light>();
            light.GetTransform().SetEulerAngles({0, yaw, 0});
        }
    }

    /// A model on that layer, with a renderer on a child and one on a grandchild.
    NBCharaLightEffect& AddModel(int layer) {
        Entity& model = Entity::Create("model");
        model.SetLayer(layer);
        Entity& body = Entity::Create("body", &model);
        // The empty slot and the hat's use of the same material are deliberate: the effect has to
        // skip the null and list the material once.
        body.AddComponent<MeshRenderer>().SetSharedMaterials({material, nullptr});
        Entity::Create("hat", &body).AddComponent<MeshRenderer>().SetSharedMaterial(material);
        // Added last, so that the renderers are already there when the component gathers their
        // materials.
        return model.AddComponent<NBCharaLightEffect>();
    }

    std::vector<std::string> Told() { return Run<std::vector<std::string>>("local t = told; told = {}; return t"); }

    std::shared_ptr<Material> material = std::make_shared<Material>();
    Clock clock;
    // Refers to clock, so it has to be declared after it.
    GameWorld::Wiring wiring{clock};
};

TEST_F(CharaLight, TheScriptObjectHearsItsLightAndTheGameTime) {
    NBCharaLightEffect& effect = AddModel(ELayer::Layer_MainPlayer);
    EXPECT_THAT(effect.materials, ElementsAre(material));
    Step();
    EXPECT_THAT(Told(), ElementsAre("awake", "time 2", "dir"));
    EXPECT_THAT(Vector3(effect.LightDir()), IsNear(-1, 0, 0));

    // The flag works once: the next step gathers the materials again without doubling them, sends
    // the time again and clears the flag.
    effect.resetvalues = true;
    Step();
    EXPECT_FALSE(effect.resetvalues);
    EXPECT_THAT(effect.materials, SizeIs(1));
    EXPECT_THAT(Told(), ElementsAre("dir", "time 2"));

    effect.GetEntity().Destroy();
    Step();
    // The direction is no longer sent once the model is gone.
    EXPECT_THAT(Told(), ElementsAre("destroy"));
}

TEST_F(CharaLight, TheLayerChoosesTheLight) {
    // Layer_ModelRTT takes the light with yaw 0 and Layer_PreGameObject the one with yaw 90.
    // Layer_GameObject takes neither, and its direction stays zero.
    for (const auto& [layer, direction] : {std::pair(ELayer::Layer_ModelRTT, std::optional(Vector3(0, 0, -1))),
                                           std::pair(ELayer::Layer_PreGameObject, std::optional(Vector3(-1, 0, 0))),
                                           std::pair(ELayer::Layer_GameObject, std::optional<Vector3>())}) {
        NBCharaLightEffect& effect = AddModel(layer);
        Step();
        if (direction) {
            EXPECT_THAT(Vector3(effect.LightDir()), IsNear(direction->x, direction->y, direction->z)) << layer;
        } else {
            EXPECT_EQ(effect.LightDir(), Vector4(0)) << layer;
        }
    }
}

TEST_F(CharaLight, WithoutAScriptObjectItStillCollectsItsMaterials) {
    Run("LuaCharaLightEffect = nil; NoObject = function() return nil end; Broken = function() error('no') end");
    NBCharaLightEffect& effect = AddModel(ELayer::Layer_MainPlayer);
    for (const char* function : {"NoObject", "Broken"}) {
        Entity& other = Entity::Create(function);
        // Kept inactive until the function name is set and the child is in place; an active entity
        // would awake the component with its default name and no renderers.
        other.SetActive(false);
        NBCharaLightEffect& quiet = other.AddComponent<NBCharaLightEffect>();
        quiet.newLuaTable = function;
        Entity::Create("child", &other).AddComponent<MeshRenderer>().SetSharedMaterial(material);
        other.SetActive(true);
        EXPECT_EQ(quiet.luaTable, nullptr);
        EXPECT_THAT(quiet.materials, ElementsAre(material));
    }
    // Just the function that raises an error is logged. A missing table and a function that
    // returns nil are accepted in silence.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot make its script object")));
    Step();
    EXPECT_EQ(effect.luaTable, nullptr);
    EXPECT_THAT(effect.materials, SizeIs(1));
    EXPECT_THAT(Vector3(effect.LightDir()), IsNear(-1, 0, 0));
    EXPECT_THAT(Told(), IsEmpty());
}

} // namespace
} // namespace Nimbus
