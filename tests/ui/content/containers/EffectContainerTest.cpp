/*
 * Steps a small scene frame by frame to check how effect containers show, replace and drop an
 * effect, and how a holder places and turns a 3D model. Play either shows an effect at once, when
 * its resource is loaded, or leaves the container empty until a later update, and the tests read
 * effect() and WaitsUpdate() to tell the two apart. Loading takes frames, so most tests step until
 * a condition holds before they look at the result. The fields set on a container decide what
 * enabling, disabling and a change of the window's layer do to its effect.
 */
#include "engine/objects/NBEngine.h"
#include "resources/loading/NBResourceBase.h"
#include "resources/loading/NBResourceManager.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/support/engine/Near.h"
#include "tests/ui/content/FieldsCheck.h"
#include "tests/ui/content/containers/ContainersFixture.h"
#include "ui/content/containers/NBUIEffectContainer.h"
#include "ui/content/containers/UIModel.h"
#include "ui/framework/windows/NBLuaWindow.h"

namespace Nimbus {
namespace {

using namespace testing;

/// Sample effects: a hit that plays 0.7 s, and a healing that plays 2 s.
constexpr std::uint32_t Hit = 240001;
constexpr std::uint32_t Heal = 240002;

class EffectContainer : public ContainersTest {
protected:
    // Without a parent the container goes where the fixture puts widgets by default; the window
    // test passes its window, so that the container finds it as its parentComponent.
    NBUIEffectContainer& AddContainer(const Component* parent = nullptr) {
        return Add<NBUIEffectContainer>({40, 50, 20, 20}, parent);
    }

    // The null check has to come first, because effect() is null while a resource is awaited. The
    // id is compared as well, so an effect left from an earlier Play does not count as shown.
    bool Shows(const NBUIEffectContainer& container, std::uint32_t id) {
        return StepUntil([&] { return container.effect() && container.effect()->ID() == id; });
    }
};

TEST_F(EffectContainer, AnEffectWaitsAFrameForItsResourceAndThenPlaysUnderTheContainer) {
    NBUIEffectContainer& container = AddContainer();
    std::vector<std::uint32_t> loaded;
    // This id has not been loaded in this test yet, so Play only notes the request, and the
    // container stays empty until the next step.
    container.Play(Heal, {}, [&](const EffectPtr& effect) { loaded.push_back(effect->ID()); });
    EXPECT_TRUE(container.WaitsUpdate());
    EXPECT_EQ(container.effect(), nullptr);
    Step();
    ASSERT_NE(container.effect(), nullptr);
    EXPECT_FALSE(container.WaitsUpdate());
    // Kept for comparison: playing the same id must leave this very effect in place, and playing
    // another must take its object away.
    const EffectPtr shown = container.effect();
    EXPECT_EQ(shown->ID(), Heal);
    EXPECT_EQ(shown->Parent(), &container.GetTransform());
    EXPECT_EQ(shown->Layer(), static_cast<int>(NBUIEffectContainer::Layer::Layer_ModelRTT));
    EXPECT_THAT(shown->LocalPosition(), IsNear(0, 0, 0));
    // The loaded callback may come later than the frame in which effect() is first set, so it is
    // waited for separately.
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }));
    EXPECT_THAT(loaded, ElementsAre(Heal));

    // Playing it again changes nothing; another id replaces it, now without a wait since it is loaded.
    container.Play(Heal);
    EXPECT_EQ(container.effect(), shown);
    // Hit is not loaded yet, so the healing goes at once and nothing stands in its place until the
    // hit arrives.
    container.Play(Hit);
    EXPECT_EQ(container.effect(), nullptr);
    ASSERT_TRUE(Shows(container, Hit));
    EXPECT_FALSE(shown->GameObject());
    // No step follows this call: the effect must be there when Play returns.
    container.Play(Heal);
    EXPECT_FALSE(container.WaitsUpdate()) << "a loaded resource needs no wait";
    EXPECT_EQ(container.effect()->ID(), Heal);
}

TEST_F(EffectContainer, LayoutsSetTheSettingsByTheirNames) {
    // The keys are the exact names that layouts use, including the spelling of isDisableDestory,
    // so renaming one breaks this test. Whole numbers go in as 64-bit values.
    ExpectSettable(AddContainer(),
                   {{"resID", {std::int64_t{Heal}}},
                    {"isAutoUpdate", {true}},
                    {"isDisableDestory", {true}},
                    {"isScaleWithRoot", {false}},
                    {"layer", {std::int64_t{static_cast<int>(NBUIEffectContainer::Layer::Layer_BackEffect)}}},
                    {"mDeep", {std::int64_t{-3}}}});
}

TEST_F(EffectContainer, ZeroClearsEvenAPendingEffectAndKeepsTheDepthForTheNext) {
    NBUIEffectContainer& container = AddContainer();
    container.Play(Hit);
    ASSERT_TRUE(container.WaitsUpdate());
    // Zero stands for no effect. It also has to cancel the request that is still waiting, and the
    // five steps below give a late resource the chance to turn up wrongly.
    container.Play(0);
    EXPECT_FALSE(container.WaitsUpdate());
    Step(5);
    EXPECT_EQ(container.effect(), nullptr) << "the cleared effect must not appear";

    container.Play(Heal);
    ASSERT_TRUE(Shows(container, Heal));
    container.SetDeep(23);
    EXPECT_EQ(container.effect()->RenderDeep(), 23);
    container.Play(0);
    EXPECT_EQ(container.effect(), nullptr);
    // The depth lives in the container, not in the effect, so it outlasts the clearing and is
    // given to the next effect.
    EXPECT_EQ(container.mDeep, 23);
    container.Play(Hit);
    ASSERT_TRUE(Shows(container, Hit));
    EXPECT_EQ(container.effect()->RenderDeep(), 23);
}

TEST_F(EffectContainer, AnEffectThatPlaysToItsEndIsForgottenAndReported) {
    NBUIEffectContainer& container = AddContainer();
    int over = 0;
    // This form of Play takes a callback for the end of the effect. The hit is used because it is
    // the shorter one.
    container.Play(Hit, [&] { ++over; });
    ASSERT_TRUE(Shows(container, Hit));
    ASSERT_TRUE(StepUntil([&] { return over > 0; }));
    EXPECT_EQ(container.effect(), nullptr);
    // Thirty more steps show that the end is reported once, not again in each later frame.
    Step(30);
    EXPECT_EQ(over, 1);
    // Once ended, the same id plays again.
    container.Play(Hit);
    ASSERT_TRUE(Shows(container, Hit));
}

TEST_F(EffectContainer, EnablingPlaysAndDisablingRemovesWhenAskedTo) {
    NBUIEffectContainer& keeper = AddContainer();
    keeper.Play(Heal);
    ASSERT_TRUE(Shows(keeper, Heal));
    keeper.GetEntity().SetActive(false);
    EXPECT_NE(keeper.effect(), nullptr) << "kept unless asked to remove it";

    NBUIEffectContainer& container = AddContainer();
    container.resID = Heal;
    container.isAutoUpdate = true;
    container.isDisableDestory = true;
    // The container was active when its fields were set, so it is turned off and on again:
    // enabling is what plays the stored resID when isAutoUpdate is on.
    container.GetEntity().SetActive(false);
    container.GetEntity().SetActive(true);
    ASSERT_TRUE(Shows(container, Heal));
    const EffectPtr shown = container.effect();
    // With auto update on, a stored id that is still playing is asked for by its own id.
    container.Play(Heal);
    EXPECT_EQ(container.effect(), shown);
    container.GetEntity().SetActive(false);
    EXPECT_EQ(container.effect(), nullptr);
}

TEST_F(EffectContainer, InAnOptimisedWindowTheEffectLeavesAndComesBackWithTheUiLayer) {
    auto& window = Add<NBLuaWindow>({0, 0, 200, 200});
    window.Optimize = true;
    window.GetEntity().SetLayer(ELayer::Layer_UI);
    NBUIEffectContainer& container = AddContainer(&window);
    container.GetEntity().SetLayer(ELayer::Layer_UI);
    EXPECT_EQ(container.parentComponent.Get(), &window);
    container.isAutoUpdate = true;
    container.isDisableDestory = true;
    container.Play(Heal);
    ASSERT_TRUE(Shows(container, Heal));
    // Only the window changes its layer; the container notices on the next step and drops its
    // effect. Auto update must not bring it back while the window stays on this layer, hence the
    // further steps.
    window.GetEntity().SetLayer(ELayer::Layer_UI_2D);
    Step();
    EXPECT_EQ(container.effect(), nullptr);
    Step(3);
    EXPECT_EQ(container.effect(), nullptr);
    // No new Play is needed: the container still knows its id and shows it again when the window
    // returns.
    window.GetEntity().SetLayer(ELayer::Layer_UI);
    ASSERT_TRUE(Shows(container, Heal));
    // Turned off before the layer changes, so that the container never sees an optimised window on
    // the other layer.
    window.Optimize = false;
    window.GetEntity().SetLayer(ELayer::Layer_UI_2D);
    Step(3);
    EXPECT_NE(container.effect(), nullptr) << "a window that is not optimised keeps it";
    // The window is now optimised and still on the other layer, so isDisableDestory alone decides
    // that the effect stays.
    window.Optimize = true;
    container.isDisableDestory = false;
    Step(3);
    EXPECT_NE(container.effect(), nullptr) << "kept unless asked to remove it";
}

TEST_F(EffectContainer, AUiEffectLoadsFromTheUiResources) {
    // A template that only the UI's resources hold.
    constexpr std::uint32_t Shared = 10001;
    // A precondition: if the engine's manager held this template too, the test could not tell
    // which of the two served the effect.
    ASSERT_EQ(NBEngine::resMgr()->GetResourceById(Shared), nullptr);
    const auto effect = NBUIEffect::Create(Shared);
    ASSERT_NE(effect->DynResource(), nullptr);
    EXPECT_EQ(effect->DynResource()->BelongResMgr.lock(), ResourceMgr::m_UIResMgr());
    EXPECT_TRUE(StepUntil([&] { return effect->EffectGo() != nullptr; }));
}

TEST_F(EffectContainer, AUiModelIdlesOnTheFlatUiLayerAndTurnsByFiveDegrees) {
    UIModel holder;
    // With no model set, a turn must do nothing rather than reach through the null pointer.
    holder.SetObjectModel(nullptr);
    holder.SetRotationL();
    EXPECT_EQ(holder.m_ObjectModel, nullptr);
    const auto model = NBU3dModel::Create("trainer", Sample::Trainer);
    EXPECT_TRUE(holder.Init(model));
    EXPECT_EQ(holder.m_ObjectModel, model);
    EXPECT_EQ(model->Layer(), ELayer::Layer_UI_2D);
    EXPECT_EQ(model->CurAnimName, EAnimName::Idle);
    Entity& parent = Entity::Create("parent");
    parent.GetTransform().SetLocalPosition({3, 0, 0});
    holder.SetPosition(&parent.GetTransform(), {0.25f, 0.5f, 0});
    EXPECT_EQ(model->Parent(), &parent.GetTransform());
    // The position is relative to the parent, so the parent's own offset of 3 does not show up
    // here.
    EXPECT_THAT(model->LocalPosition(), IsNear(0.25f, 0.5f, 0));
    holder.SetRotationL();
    holder.SetRotationL();
    holder.SetRotationR();
    // Two turns one way and one back leave a single step: 5 + 5 − 5 = 5 degrees.
    EXPECT_NEAR(model->LocalDirection().y, 5, 1e-3);
}

} // namespace
} // namespace Nimbus
