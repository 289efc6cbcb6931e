/*
 * Checks the main-thread side of the fog: the list of revealers, the settings and the renders that
 * FOWLogic looks after. Adding or removing a revealer takes effect on its validity at once, while
 * the list is tidied in the next upkeep. Upkeep is counted once per frame, so tests step a frame
 * before each one. Dispose() and Init() are called repeatedly to show that nothing of an earlier
 * set-up stays behind.
 */
#include "engine/scene/NBScene.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/FieldValue.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/Near.h"
#include "tests/world/fog/FogFixture.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWRevealer.h"

#include <gmock/gmock.h>

#include <limits>

namespace Nimbus {
namespace {

/// For numbers and switches.
bool Same(const FieldValue& read, const FieldValue& written) {
    // The type of the written value picks the accessor for the read one; whatever is neither a
    // double nor an integer is compared as a switch.
    if (const auto* number = written.If<double>()) {
        return read.Read<double>() == *number;
    }
    if (const auto* whole = written.If<std::int64_t>()) {
        // The full range keeps the read from being limited, so the comparison sees the stored
        // number itself.
        return read.ReadInteger(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()) ==
               *whole;
    }
    return read.Read<bool>() == written.Read<bool>();
}

class FogLogicTest : public FogFixture {
protected:
    // The configuration is loaded before Init(), which takes the world size and then the centre:
    // 256 units around (10, 20).
    FogLogicTest() {
        LoadConfig(4001);
        FOWLogic::instance().Init(256, 10, 20);
    }
    ~FogLogicTest() override { FOWLogic::instance().Dispose(); }

    /// One upkeep in a frame of its own.
    void Upkeep(int deltaMS) {
        Step();
        FOWLogic::instance().Update(deltaMS);
    }

    std::shared_ptr<SceneCharacter> Character() {
        return std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "someone");
    }

    // Tests keep using this reference after Dispose(), since tearing the fog down does not end the
    // logic object.
    FOWLogic& logic = FOWLogic::instance();
    // Characters are given a raw pointer to the scene, so the fixture holds it for the whole test.
    const std::shared_ptr<NBScene> scene = std::make_shared<NBScene>();
};

TEST_F(FogLogicTest, ATemporaryRevealerLastsWhileTimeIsLeft) {
    const std::shared_ptr<FOWTempRevealer> revealer = logic.AddTempRevealer({1, 0, 2}, 3, 1000);
    ASSERT_TRUE(revealer);
    EXPECT_TRUE(revealer->IsValid());
    EXPECT_EQ(revealer->GetRadius(), 3);
    // Takes 400 and then 599 from 1000, leaving 600 and then 1. The last millisecond goes in the
    // upkeep after the loop, which drops the revealer at exactly 0.
    for (const auto& [delta, left] : std::vector<std::pair<int, int>>{{400, 600}, {599, 1}}) {
        Upkeep(delta);
        EXPECT_EQ(revealer->m_leftMS, left);
        EXPECT_EQ(logic.Revealers().size(), 1u);
    }
    Upkeep(1);
    EXPECT_TRUE(logic.Revealers().empty());
    EXPECT_FALSE(revealer->IsValid());
    // A sequence of 0 marks a revealer that is no longer in use.
    EXPECT_EQ(revealer->usingSeq, 0u);
}

TEST_F(FogLogicTest, ASetUpStartsWithoutTheRevealersOfBefore) {
    logic.Dispose();
    // Added while no fog is set up, so Init() itself has to empty the list; the Dispose() before
    // it came too early to do so.
    logic.AddTempRevealer({1, 0, 2}, 3, 1000);
    logic.Init(256, 10, 20);
    EXPECT_TRUE(logic.Revealers().empty());
}

TEST_F(FogLogicTest, TheSettingsAreReachedByName) {
    using Setting = std::pair<std::string, FieldValue>;
    const auto number = [](double value) { return FieldValue{value}; };
    const auto whole = [](std::int64_t value) { return FieldValue{value}; };
    const auto on = [](bool value) { return FieldValue{value}; };
    // The fractions, such as 96.5 and 0.375, are exact in binary. They survive the way through a
    // float member unchanged, which lets Same() compare without a tolerance.
    const std::vector<Setting> fog = {
        {"worldSize", number(96.5)},        {"textureSize", whole(37)},
        {"updateFrequency", number(0.375)}, {"textureBlendTime", number(0.625)},
        {"blurIterations", whole(3)},       {"radiusOffsetX", whole(-5)},
        {"radiusOffsetY", whole(4)},        {"enableSystem", on(false)},
        {"enableRender", on(false)},        {"enableFog", on(false)},
        {"enableDebug", on(true)},          {"textureSaveTime", number(1234.5)},
    };
    const std::vector<Setting> behaviour = {
        {"enableFog", on(false)},           {"enableRender", on(false)},         {"enableSystem", on(false)},
        {"updateFrequency", number(0.125)}, {"textureBlendTime", number(0.875)}, {"blurIterations", whole(1)},
        {"radiusOffset", whole(6)},
    };
    const std::vector<std::pair<Component*, std::vector<Setting>>> components = {
        {&FOWSystem::instance(), fog},
        {&Entity::Create("settings").AddComponent<FOWBehaviour>(), behaviour},
    };
    for (const auto& [component, settings] : components) {
        for (const auto& [name, value] : settings) {
            component->SetField(name, value);
            EXPECT_TRUE(Same(component->GetField(name), value)) << name;
        }
    }
    // Reads the member directly, which shows that SetField() reached it and that GetField() did
    // not merely echo a stored value.
    EXPECT_EQ(FOWSystem::instance().textureSaveTime, 1234.5f);
}

TEST_F(FogLogicTest, ARevealerTakenAgainFromItsPoolStartsAfresh) {
    std::shared_ptr<FOWTempRevealer> revealer = FOWTempRevealer::Get();
    // Kept only to compare addresses; it does not hold the revealer.
    const FOWTempRevealer* first = revealer.get();
    revealer->InitInfo({1, 0, 2}, 3, 1000);
    revealer->Release();
    // The test's own reference is given up as well, so that the pool is the one left to hand the
    // object out again.
    revealer.reset();
    revealer = FOWTempRevealer::Get();
    ASSERT_EQ(revealer.get(), first);
    EXPECT_EQ(revealer->GetPosition(), Vector3(0));
    EXPECT_EQ(revealer->GetRadius(), 0);
    EXPECT_EQ(revealer->m_leftMS, 0);
    EXPECT_FALSE(revealer->IsValid());
}

TEST_F(FogLogicTest, NoTemporaryRevealerWithoutTimeAndOneMillisecondLastsOneUpkeep) {
    // Zero and negative times are refused with a null result, and nothing joins the list.
    for (const int leftMS : {0, -5}) {
        EXPECT_FALSE(logic.AddTempRevealer({1, 0, 2}, 3, leftMS));
    }
    EXPECT_TRUE(logic.Revealers().empty());
    const std::shared_ptr<FOWTempRevealer> brief = logic.AddTempRevealer({1, 0, 2}, 3, 1);
    ASSERT_TRUE(brief);
    EXPECT_TRUE(brief->IsValid());
    EXPECT_EQ(logic.Revealers().size(), 1u);
    Upkeep(1);
    EXPECT_TRUE(logic.Revealers().empty());
}

TEST_F(FogLogicTest, ARemovedRevealerLeavesAtTheNextUpkeepAndAnOldHandleReachesNoOtherRevealer) {
    const std::shared_ptr<FOWTempRevealer> first = logic.AddTempRevealer({1, 0, 2}, 3, 5000);
    // Removal only invalidates the revealer. It still counts in the list until the upkeep sweeps
    // it out, hence the size of 1 just below.
    logic.RemoveTempRevealer(first);
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(logic.Revealers().size(), 1u);
    Upkeep(1);
    EXPECT_TRUE(logic.Revealers().empty());

    const std::shared_ptr<FOWTempRevealer> second = logic.AddTempRevealer({4, 0, 5}, 2, 5000);
    // The first handle has already left the list, so using it again, or passing null, must leave
    // the second revealer alone.
    logic.RemoveTempRevealer(first);
    logic.RemoveTempRevealer(nullptr);
    EXPECT_TRUE(second->IsValid());
    Upkeep(1);
    EXPECT_EQ(logic.Revealers().size(), 1u);
}

TEST_F(FogLogicTest, ACharacterHasOneRevealerThatFollowsItAndEndsWithIt) {
    const std::shared_ptr<SceneCharacter> character = Character();
    character->SetPosition({3, 0, 4});
    logic.AddCharactor(Value(character));
    // The second call for the same character must find the first registration and add nothing.
    logic.AddCharactor(Value(character));
    ASSERT_EQ(logic.Revealers().size(), 1u);
    const std::shared_ptr<IFOWRevealer> revealer = logic.Revealers().front();
    EXPECT_EQ(revealer->GetRadius(), 16);
    EXPECT_TRUE(FOWCharactorRevealer::Contains(character->TransForm()));

    character->SetPosition({-7, 0, 9});
    Upkeep(33);
    EXPECT_EQ(revealer->GetPosition(), Vector3(-7, 0, 9));
    EXPECT_TRUE(revealer->IsValid());

    // Remembered only as a key for the lookup at the end, where the test does not read through it.
    const Transform* gone = character->TransForm();
    character->Destroy(true);
    Step();
    Upkeep(33);
    EXPECT_TRUE(logic.Revealers().empty());
    EXPECT_FALSE(FOWCharactorRevealer::Contains(gone));
}

TEST_F(FogLogicTest, ACharacterGetsARevealerAgainAfterTheFogWasTornDown) {
    const std::shared_ptr<SceneCharacter> character = Character();
    logic.AddCharactor(Value(character));
    logic.Dispose();
    // Were the transform still registered here, the later AddCharactor() would take the character
    // for a duplicate and give it no revealer.
    EXPECT_FALSE(FOWCharactorRevealer::Contains(character->TransForm()));
    logic.Init(256, 10, 20);
    logic.AddCharactor(Value(character));
    EXPECT_EQ(logic.Revealers().size(), 1u);
}

TEST_F(FogLogicTest, ARevealerThatTheFogDoesNotHoldIsNotEndedByIt) {
    const std::shared_ptr<FOWTempRevealer> other = FOWTempRevealer::Get();
    // Set up by hand and never passed to AddTempRevealer(), so the logic does not have it in its
    // list. RemoveTempRevealer() must check for that before it ends anything.
    other->InitInfo({1, 0, 2}, 3, 1000);
    logic.RemoveTempRevealer(other);
    EXPECT_TRUE(other->IsValid());
}

TEST_F(FogLogicTest, OnlyASceneCharacterCounts) {
    // An empty value, a number, a string and an object of another class: each is passed over
    // without an error or an entry.
    for (const Value& other : {Value(), Value(5), Value("someone"), Value(std::make_shared<NBScene>())}) {
        logic.AddCharactor(other);
    }
    EXPECT_TRUE(logic.Revealers().empty());
}

TEST_F(FogLogicTest, ABehaviourHandsOverItsSettingsAndTheUpkeepCountsEachFrameOnce) {
    FOWSystem& fog = FOWSystem::instance();
    FOWBehaviour& behaviour = Entity::Create("settings").AddComponent<FOWBehaviour>();
    behaviour.enableFog = false;
    behaviour.updateFrequency = 0.45f;
    behaviour.textureBlendTime = 0.7f;
    behaviour.blurIterations = 3;
    behaviour.radiusOffset = 5;
    const std::shared_ptr<FOWTempRevealer> revealer = logic.AddTempRevealer({1, 0, 2}, 3, 5000);
    // One frame of 1.5 seconds drives the behaviour, which copies its settings to the system and
    // runs the upkeep. The revealer goes from 5000 to 3500.
    Step(1, 1.5f);
    EXPECT_FALSE(fog.enableFog);
    EXPECT_EQ(fog.updateFrequency, 0.45f);
    EXPECT_EQ(fog.textureBlendTime, 0.7f);
    EXPECT_EQ(fog.blurIterations, 3);
    EXPECT_EQ(fog.radiusOffsetX, 5);
    // The single radiusOffset goes to the X offset only; Y keeps its default of 3.
    EXPECT_EQ(fog.radiusOffsetY, 3);
    // The world scene's call in the same frame loses no further time.
    logic.Update(100);
    // Had the extra call counted, 3400 would be left.
    EXPECT_EQ(revealer->m_leftMS, 3500);
}

TEST_F(FogLogicTest, ABehavioursOnDistoryTearsTheFogDown) {
    const std::shared_ptr<FOWTempRevealer> revealer = logic.AddTempRevealer({1, 0, 2}, 3, 5000);
    ASSERT_NE(FOWSystem::Existing(), nullptr);
    Entity& settings = Entity::Create("settings");
    settings.AddComponent<FOWBehaviour>().OnDistory();
    EXPECT_FALSE(revealer->IsValid());
    // A live behaviour would make the fog system again in its next frame.
    settings.DestroyNow();
    Step();
    EXPECT_EQ(FOWSystem::Existing(), nullptr);
}

TEST_F(FogLogicTest, TheMapRenderDrawsTheFogTextureUnderTheApplication) {
    RegisterRenderComponents();
    InstallAssets(
        {{"art/fog.json", R"({"type": "Material", "shader": "Nimbus/Fog Of War"})"},
         {"builtin/FOWRender.json",
          R"({"type": "Template", "components": [{"type": "MeshRenderer", "materials": [{"asset": "art/fog.json"}]}]})"}});
    // The render is hung under the entity of this name, so it must exist before Init() runs. The
    // fixture's own Init() came before it, which is why the fog is set up once more here.
    Entity& app = Entity::Create("LogicApp");
    logic.Init(256, 10, 20);
    // The template holds only a MeshRenderer, so the FOWRender component is added while the render
    // is created.
    ASSERT_TRUE(logic.MapRender() && logic.MapRender()->Render());
    FOWRender& render = *logic.MapRender()->Render();
    EXPECT_EQ(render.GetEntity().Parent(), &app);
    EXPECT_EQ(render.GetTransform().Position(), Vector3(10, 0, 20));
    EXPECT_NEAR(render.GetTransform().LocalScale().x, 5.12f, 1e-5f);
    EXPECT_NEAR(render.GetTransform().LocalScale().y, 5.12f, 1e-5f);
    EXPECT_EQ(render.GetTransform().LocalScale().z, 1);
    // Turned by (-90, 180, 0): the quad lies flat, its face up and its top towards +z.
    EXPECT_THAT(render.GetTransform().Forward(), IsNear(0, 1, 0));
    EXPECT_THAT(render.GetTransform().Up(), IsNear(0, 0, 1));
    EXPECT_THAT(render.GetTransform().Right(), IsNear(-1, 0, 0));

    // The pass brings the texture, and the frame after it lets the render copy texture, colours
    // and blend factor to its material.
    RunPasses(1);
    Step();
    ASSERT_TRUE(render.mMat);
    EXPECT_EQ(render.mMat->GetTexture(PropertyId("_MainTex")), FOWSystem::instance().texture());
    EXPECT_EQ(render.mMat->GetColor(PropertyId("_Unexplored")), render.unexploredColor);
    EXPECT_EQ(render.mMat->GetColor(PropertyId("_Explored")), render.exploredColor);
    EXPECT_EQ(render.mMat->GetFloat(PropertyId("_BlendFactor")), FOWSystem::instance().blendFactor());

    // Without the fog the unexplored area has the explored colour; hidden, the renders go at the next upkeep.
    FOWSystem::instance().enableFog = false;
    Step();
    EXPECT_EQ(render.mMat->GetColor(PropertyId("_Unexplored")), render.exploredColor);
    logic.Hide();
    Upkeep(1);
    // Hide() alone does not touch the entity; the upkeep after it switches the render off, and the
    // one after Show() switches it on again.
    EXPECT_FALSE(render.IsActive());
    logic.Show();
    Upkeep(1);
    EXPECT_TRUE(render.IsActive());

    logic.Dispose();
    Step();
    EXPECT_TRUE(logic.Renders().empty());
    EXPECT_EQ(app.Children().size(), 0u);
}

TEST_F(FogLogicTest, WithoutATemplateOrAParentThereIsNoRender) {
    EXPECT_EQ(logic.CreateRender(nullptr), nullptr);
    Entity& parent = Entity::Create("parent");
    EXPECT_EQ(logic.CreateRender(&parent.GetTransform()), nullptr);
    // Exactly one error is expected, the one for the missing template. The null parent is
    // therefore turned down silently.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("FOWRender")));
}

TEST_F(FogLogicTest, ASetUpForgetsTheRendersOfBefore) {
    InstallAssets({{"builtin/FOWRender.json", R"({"type": "Template"})"}});
    logic.Dispose();
    Entity& parent = Entity::Create("parent");
    // Made after Dispose() and before Init(), so only Init() can be what forgets it.
    ASSERT_TRUE(logic.CreateRender(&parent.GetTransform()));
    logic.Init(256, 10, 20);
    EXPECT_TRUE(logic.Renders().empty());
}

TEST_F(FogLogicTest, ARenderWithoutAMaterialSwitchesItselfOff) {
    // This template has no components, hence no MeshRenderer to take a material from. The render
    // must disable itself in its first frame.
    InstallAssets({{"builtin/FOWRender.json", R"({"type": "Template"})"}});
    Entity& parent = Entity::Create("parent");
    FOWRender* render = logic.CreateRender(&parent.GetTransform());
    ASSERT_TRUE(render);
    Step();
    EXPECT_FALSE(render->Enabled());
}

} // namespace
} // namespace Nimbus
