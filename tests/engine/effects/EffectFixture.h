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

/// Effect templates in the general resources, and one of the same id in the scene's.
class EffectTest : public EngineTest {
protected:
    enum : std::uint32_t { Spark = 7, Glow, Red, Lost, Unknown = 99 };
    static constexpr float SparkSeconds = 0.5f;

    EffectTest() {
        const std::string spark = R"({"type": "Template", "name": "Spark",
            "components": [{"type": "AutoDestruct", "lifeTime": 0.5, "enabled": false}],
            "children": [{"name": "Core", "components": [{"type": "MeshRenderer", "sortingOrder": 3}]},
                         {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]}]})";
        const std::string glow = R"({"type": "Template", "name": "Glow", "scale": [2, 2, 2],
            "components": [{"type": "AutoDestruct", "lifeTime": 0}, {"type": "MeshRenderer"}]})";
        InstallAssets({{"prefab/7_spark.json", spark},
                       {"prefab/8_glow.json", glow},
                       {"prefab/9_red.json", R"({"type": "Material", "shader": "Nimbus/Unlit"})"},
                       {"prefab/10_lost.json", glow},
                       {"scene/7_ground.json", R"({"type": "Template", "name": "Ground"})"}});
        StartSceneEngine();
        RegisterEffectComponents();
        NBEngine::resMgr()->GetResourceById(Lost)->SetMainAsset("absent", "prefab", "absent", 1);
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
    }

    /// Steps until the effect has its answer.
    void AwaitLoad(const NBU3dEffect& effect) {
        EXPECT_TRUE(StepUntil([&] { return effect.BDone() || effect.BFailed(); }));
    }

    EffectPtr Shown(std::uint32_t id) {
        EffectPtr effect = NBU3dEffect::Create(id);
        AwaitLoad(*effect);
        return effect;
    }
};

} // namespace Nimbus
