/*
 * Checks how a fade counts its time down and how it puts saved tints back on renderers, by calling
 * EffectFade directly and filling its member lists by hand; no battle runs.
 */
#include "battle/view/render/EffectFade.h"
#include "platform/core/Entity.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/engine/EngineTest.h"

namespace Vantor {
namespace {

using namespace testing;
using namespace Nimbus;

const PropertyId TintColor("_TintColor");

class Fading : public EngineTest {
protected:
    Renderer& Tinted(Color tint) {
        const std::shared_ptr<Material> material = Material::Create("Nimbus/Effect Tinted");
        material->SetColor(TintColor, tint);
        MeshRenderer& renderer = Entity::Create("tinted").AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    static Color TintOf(const Renderer& renderer) { return renderer.SharedMaterial()->GetColor(TintColor); }
};

// The first step takes 499 and leaves 1, so a new fade lasts 500 ms; the next step takes it to 0.
TEST_F(Fading, AFadeEndsOnlyOnceLessThanAMillisecondIsLeft) {
    EffectFade fade;
    EXPECT_FALSE(fade.Step(499));
    EXPECT_EQ(fade.m_fadeTime, 1);
    EXPECT_TRUE(fade.Step(1));
}

TEST_F(Fading, RestoringGivesBackOnlyTheTintsThatWereSavedForTheirRenderers) {
    Renderer& first = Tinted({0.2f, 0.3f, 0.4f, 0.1f});
    Renderer& second = Tinted({0.7f, 0.6f, 0.5f, 0.05f});
    EffectFade fade;
    fade.m_renders = {Nimbus::Ref<Renderer>(first), Nimbus::Ref<Renderer>(second)};
    // A script took the second renderer out; its handle still lies in the list's spare room, which must not be read.
    fade.m_renders.pop_back();
    // Two saved tints stand against one listed renderer. Restoring pairs them by index and must
    // stop at the shorter list, so the 0.8 alpha does not reach the second renderer, which keeps
    // its 0.05.
    fade.m_renderAlphas = {Color(0.2f, 0.3f, 0.4f, 0.9f), Color(0.7f, 0.6f, 0.5f, 0.8f)};
    const Nimbus::Ref<Renderer> kept = second;
    fade.Restore();
    EXPECT_EQ(TintOf(first), Color(0.2f, 0.3f, 0.4f, 0.9f));
    EXPECT_EQ(TintOf(second), Color(0.7f, 0.6f, 0.5f, 0.05f));
    EXPECT_TRUE(kept);
}

} // namespace
} // namespace Vantor
