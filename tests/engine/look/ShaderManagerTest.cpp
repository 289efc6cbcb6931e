/*
 * Checks that shaders are found by name, with null for an unknown one, and that the shared manager
 * instance is the last copy to start.
 */
#include "engine/look/ShaderManager.h"
#include "platform/core/Entity.h"
#include "platform/render/Shader.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using ShaderLookup = EngineTest;

TEST_F(ShaderLookup, TheLastStartedManagerHoldsTheShadersThatItsTemplateNames) {
    EXPECT_EQ(ShaderHelper::CreaderShader("No/Such"), nullptr);
    const std::shared_ptr<Shader> unlit = ShaderHelper::CreaderShader(std::string(ShaderNames::Unlit));
    ASSERT_NE(unlit, nullptr);

    Entity& kept = Entity::CreateTemplate("shaders");
    kept.AddComponent<ShaderManager>().PreLoadShader = {unlit};
    Entity& first = kept.Copy();
    Entity& second = kept.Copy();
    // Copying alone does not set the instance; it takes the step below.
    EXPECT_FALSE(ShaderManager::Instance);
    Step();
    ASSERT_TRUE(ShaderManager::Instance);
    EXPECT_EQ(&ShaderManager::Instance->GetEntity(), &second);
    EXPECT_THAT(ShaderManager::Instance->PreLoadShader, testing::ElementsAre(unlit));

    // The first copy is still active, yet it does not take over when the second goes.
    second.Destroy();
    Step();
    EXPECT_FALSE(ShaderManager::Instance);
    EXPECT_TRUE(first.IsActive());
    kept.Destroy();
}

} // namespace
} // namespace Nimbus
