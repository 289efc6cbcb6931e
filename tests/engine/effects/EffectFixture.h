/*
 * Starts a scene engine with a small fixed set of assets for effect tests, on top of either the
 * plain engine base or the Lua one. The constructor installs the assets, starts the engine,
 * registers the effect components and then gives the coroutines a host. Loads are answered while
 * frames are stepped, so the helpers create an effect and step until it is done or has failed.
 */
#pragma once

#include "engine/effects/NBU3dEffect.h"
#include "engine/effects/Registration.h"
#include "framework/routines/CoroutineManager.h"
#include "resources/loading/NBResourceManager.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"
#include "tests/support/scene/TestScene.h"

namespace Nimbus {

/// Effect templates in the general resources, one of the same id in the scene's, and the disturbed look of scenery.
/// `Base` is `EngineTest` or `LuaTest`.
template <class Base>
class EffectsOn : public Base {
protected:
    // The numbers have to match the file names below: Glow, Red, Lost and Gate count on from 7 to
    // 8, 9, 10 and 11. Unknown has no asset at all.
    enum : std::uint32_t { Lift = 1, Spark = 7, Glow, Red, Lost, Gate, Disturbed = 4006, Unknown = 99 };
    // Repeats the lifeTime written in the Spark template; the two have to change together.
    static constexpr float SparkSeconds = 0.5f;

    template <class... Args>
    explicit EffectsOn(Args... arguments) : Base(arguments...) {
        // AutoDestruct is disabled in the template, so an instance that ends by itself shows that
        // the effect switched it on. The inactive child is there for tests that must reach hidden
        // renderers.
        const std::string spark = R"({"type": "Template", "name": "Spark",
            "components": [{"type": "AutoDestruct", "lifeTime": 0.5, "enabled": false}],
            "children": [{"name": "Core", "components": [{"type": "MeshRenderer", "sortingOrder": 3}]},
                         {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]}]})";
        const std::string glow = R"({"type": "Template", "name": "Glow", "scale": [2, 2, 2],
            "components": [{"type": "AutoDestruct", "lifeTime": 0}, {"type": "MeshRenderer"}]})";
        // Number 9 is a material where an effect expects a template, so it loads but cannot be
        // instantiated. Number 7 exists twice, and the name Ground tells that the scene's one was
        // taken.
        InstallAssets({{"prefab/7_spark.json", spark},
                       {"prefab/8_glow.json", glow},
                       {"prefab/9_red.json", R"({"type": "Material", "shader": "Nimbus/Unlit"})"},
                       {"prefab/10_lost.json", glow},
                       {"prefab/11_gate.json", R"({"type": "Template", "name": "Gate",
                           "components": [{"type": "BoxCollider", "size": [2, 2, 2], "isTrigger": true}]})"},
                       {"prefab/4006_disturbed.json", R"({"type": "Material", "shader": "Nimbus/Disturbed",
                           "properties": {"_TimeScale": 1}})"},
                       {"scene/7_ground.json", R"({"type": "Template", "name": "Ground"})"},
                       {"animation/1_lift.json", R"({"type": "AnimationClip", "frameRate": 10, "tracks": [
                           {"property": "localPosition", "times": [0, 1], "values": [[0, 0, 0], [0, 4, 0]]}]})"}});
        StartSceneEngine();
        RegisterEffectComponents();
        // Points number 10 at an asset that is not there, so its load fails although the resource
        // is known.
        NBEngine::resMgr()->GetResourceById(Lost)->SetMainAsset("absent", "prefab", "absent", 1);
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
    }

    /// Steps until the effect has its answer.
    void AwaitLoad(const NBU3dEffect& effect) {
        // A failed load ends the wait as well, so callers check for themselves which of the two
        // happened.
        EXPECT_TRUE(this->StepUntil([&] { return effect.BDone() || effect.BFailed(); }));
    }

    EffectPtr Shown(std::uint32_t id) {
        EffectPtr effect = NBU3dEffect::Create(id);
        AwaitLoad(*effect);
        return effect;
    }
};

using EffectTest = EffectsOn<EngineTest>;

} // namespace Nimbus
