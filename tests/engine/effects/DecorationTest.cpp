/*
 * Checks scenery that changes its look when the player walks into it, the scripts that are told
 * about it, and scene elements whose visible body is a loaded effect. The Artists fixture runs on
 * the Lua base and plants a bush, a player and a pet; its tests move colliders about and compare
 * material pointers and recorded script calls. The DynamicElements fixture is itself the world
 * that hands the elements their scene. Effects load over several frames, so tests wait for the
 * answer before they look at a body.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/effects/SceneDecorations.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "lua/LuaTable.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/engine/effects/EffectFixture.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

using namespace testing;

// Copying an initializer_list does not copy its elements, so the array has to outlive the
// constructors it is passed through; at namespace scope it does. It also needs this named type,
// since a bare braced list cannot be deduced by the argument pack of EffectsOn.
constexpr std::initializer_list<LuaScriptManager::Bindings> SceneArea{BindScene};

/// A bush of two renderers that the player can walk through, and a script class that notes its calls.
class Artists : public EffectsOn<LuaTest> {
protected:
    Artists() : EffectsOn<LuaTest>(SceneArea) {
        // Both renderers share this one material, so comparing pointers with it tells whether a
        // renderer still has its normal look.
        normal = Material::Create("Nimbus/Scenery");
        normal->SetColor(Colors::Red);
        bush.GetTransform().SetPosition({0, 0, 0});
        auto& volume = bush.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        // The volume reaches from -1 to 1 on each axis and the walkers are half a unit wide, so
        // they touch it within 1.25 of the centre. At 10 and -10 both start well outside.
        volume.size = {2, 2, 2};
        bush.AddComponent<MeshRenderer>().SetSharedMaterial(normal);
        Entity& leaf = Entity::Create("leaf", &bush);
        leaf.GetTransform().SetLocalPosition({0.5f, 0, 0});
        leaf.AddComponent<MeshRenderer>().SetSharedMaterial(normal);
        player.SetLayer(ELayer::Layer_MainPlayer);
        player.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        player.GetTransform().SetPosition({10, 0, 0});
        pet.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        pet.GetTransform().SetPosition({-10, 0, 0});
    }

    // Runs before Plant, so that the class exists when the artist looks for it. The asserts in the
    // script check that New is given the artist and that each callback gets the object made by New
    // as its self.
    void WithScript() {
        Run(R"(
            calls = {}
            LuaTriggerArtist = {}
            function LuaTriggerArtist.New(artist)
                assert(artist.luaTableName == "LuaTriggerArtist")
                local object = {}
                for _, name in ipairs({"OnAwake", "OnTriggerEnter", "OnTriggerStay", "OnTriggerExit", "OnDestroy"}) do
                    object[name] = function(self, other)
                        assert(self == object)
                        calls[#calls + 1] = name .. (other and (" " .. other.Name) or "")
                    end
                end
                return object
            end)");
    }

    // Starts a new list each time, so a check sees just the calls since the previous one.
    std::vector<std::string> Calls() {
        return Run<std::vector<std::string>>("local all = calls; calls = {}; return all");
    }

    // The disturbed material is loaded over some frames. Waiting for it here lets a test walk the
    // player in at once.
    NBTriggerArtist& Plant() {
        auto& artist = bush.AddComponent<NBTriggerArtist>();
        EXPECT_TRUE(StepUntil([&] { return artist._effectMaterial != nullptr; }));
        return artist;
    }

    // The result shares ownership of the materials. A look taken earlier therefore stays alive,
    // and a later copy cannot turn up at the same address and pass for it. The bush itself comes
    // first and the leaf second.
    std::vector<std::shared_ptr<Material>> Looks() const {
        std::vector<std::shared_ptr<Material>> looks;
        for (const Renderer* renderer : bush.GetComponentsInChildren<Renderer>()) {
            looks.push_back(renderer->SharedMaterial());
        }
        return looks;
    }

    // One walk into the volume needs two frames for the script to hear both the entering and the
    // staying.
    void Walk(Entity& walker, Vector3 to) {
        walker.GetTransform().SetPosition(to);
        Step(2);
    }

    std::shared_ptr<Material> normal;
    // Members are made after the base class constructor, which starts the engine, and before the
    // constructor body above, which furnishes them.
    Entity& bush = Entity::Create("bush");
    Entity& player = Entity::Create("player");
    Entity& pet = Entity::Create("pet");
};

TEST_F(Artists, OnlyTheMainPlayerDisturbsTheSceneryAndReachesTheScript) {
    WithScript();
    NBTriggerArtist& artist = Plant();
    EXPECT_TRUE(artist.luaTable);
    EXPECT_EQ(artist.behaviour.Get(), bush.GetComponent<NBTriggerBehaviour>());
    EXPECT_THAT(Calls(), ElementsAre("OnAwake"));

    // The pet stands in the middle of the volume, yet neither the look nor the script may notice
    // it: the player differs from it by its layer.
    Walk(pet, {0, 0, 0});
    EXPECT_THAT(Looks(), Each(normal));
    EXPECT_THAT(Calls(), IsEmpty());

    Walk(player, {0.2f, 0, 0.2f});
    const std::vector<std::shared_ptr<Material>> disturbed = Looks();
    // A disturbed look is a copy of the loaded material with the colour of the normal one. The
    // template sets _TimeScale to 1, so the 2 shows that the artist writes its own value.
    for (const auto& look : disturbed) {
        EXPECT_NE(look, normal);
        EXPECT_EQ(look->GetShader()->Name(), "Nimbus/Disturbed");
        EXPECT_EQ(look->GetColor(), Colors::Red);
        EXPECT_EQ(look->GetFloat("_TimeScale"), 2);
    }
    // Each renderer needs a copy of its own because the push is stored in the material and depends
    // on where the renderer stands.
    EXPECT_NE(disturbed[0], disturbed[1]);
    // The leaf lies 0.3 to the player's right: pushed away on x by 0.7 of a unit.
    const Vector4 push = disturbed[1]->GetVector("_TargetWorldPos");
    EXPECT_GT(push.x, 0.5f);
    EXPECT_NEAR(push.y, 0, 1e-6f);
    EXPECT_THAT(Calls(), AllOf(Contains("OnTriggerEnter player"), Contains("OnTriggerStay player")));

    Walk(player, {10, 0, 0});
    EXPECT_TRUE(artist.ObjLeaving);
    EXPECT_THAT(Calls(), Contains("OnTriggerExit player"));
    // The normal look returns a tenth of a second after the player has left, not at once, and
    // these frames take the test past that delay.
    Step(6);
    EXPECT_FALSE(artist.ObjLeaving);
    EXPECT_THAT(Looks(), Each(normal));

    bush.Destroy();
    Step();
    // The list was emptied before the delay ran out, so this also shows that restoring the look
    // makes no script call.
    EXPECT_THAT(Calls(), ElementsAre("OnDestroy"));
}

TEST_F(Artists, ComingBackWithinATenthKeepsTheDisturbedLookWithNewCopies) {
    NBTriggerArtist& artist = Plant();
    Walk(player, {0, 0, 0});
    const auto first = Looks();
    Walk(player, {10, 0, 0});
    // The two frames of walking out are shorter than the delay. If the artist had already finished
    // leaving, coming back would be an ordinary first visit and the test would prove nothing.
    ASSERT_TRUE(artist.ObjLeaving);
    Walk(player, {0, 0, 0});
    EXPECT_FALSE(artist.ObjLeaving);
    const auto second = Looks();
    for (std::size_t i = 0; i < second.size(); ++i) {
        EXPECT_NE(second[i], normal);
        EXPECT_NE(second[i], first[i]);
    }
    // Ten more frames go past the time at which the first visit's look would have been restored,
    // so a restore still pending from it would show here.
    Step(10);
    EXPECT_EQ(Looks(), second);
}

TEST_F(Artists, WithoutTheScriptClassTheLookStillChanges) {
    NBTriggerArtist& artist = Plant();
    EXPECT_FALSE(artist.luaTable);
    Walk(player, {0, 0, 0});
    EXPECT_THAT(Looks(), Each(Not(normal)));
}

TEST_F(Artists, ScriptsMakeEffectsAndDynamicElements) {
    // The objects are kept in script globals, so the later runs can still reach them.
    Run(R"(
        effect = NBU3dEffect.New(8, function(loaded) loadedName = loaded.EffectGo.Name end)
        effect:SetDeep(3)
        element = TDynamicElement.New(7, 7)
        placed = EffectHelper.CreateEffect(8, nil, 0, 0)
        EffectHelper.FlyFromTo(placed, Vector3(0, 0, 0), Vector3(0, 0, 1), 10, 0))");
    EXPECT_TRUE(StepUntil([&] { return Run<bool>("return effect.BDone and element.bLoadOver"); }));
    EXPECT_EQ(Run<std::string>("return loadedName"), "Glow");
    EXPECT_EQ(Run<int>("return effect.RenderDeep"), 3);
    EXPECT_EQ(Run<std::uint32_t>("return element.displayid"), Spark);
    EXPECT_EQ(Run<std::string>("return element:GetDisplayerAni().EffectGo.Name"), "Spark");
    // Assigning displayid from a script runs the same switch as SetDisplayid, and zero destroys
    // the body while GetDisplayerAni still returns its effect.
    Run("element.displayid = 0; effect:Destroy()");
    EXPECT_FALSE(Run<bool>("return element:GetDisplayerAni().IsExist"));
}

/// Hears the trigger of its effect's template, which the effect lends it once loaded.
class Portal final : public TDynamicElement {
public:
    // The constructor is private, so std::make_shared could not call it; a static member can use
    // new.
    static std::shared_ptr<Portal> Create(std::uint32_t aniID) {
        return Start(std::shared_ptr<Portal>(new Portal()), aniID);
    }

    void NBOnTriggerEnter(Collider* other, Value) override { heard.push_back(other->GetEntity().Name()); }

    std::vector<std::string> heard;

private:
    Portal() : TDynamicElement(ESceneObjectType::TransPoint) {}
};

/// Puts the dynamic elements into a scene of the world.
class DynamicElements : public EffectTest, public GameWorld {
protected:
    DynamicElements() { world->Regiest(NBEngine::objRoot(), nullptr); }

    NBScene* Scene() override { return world.get(); }

    std::shared_ptr<NBScene> world = std::make_shared<NBScene>();
    // Members are destroyed in reverse order, so the wiring goes before the world that Scene()
    // hands out.
    Wiring wiring{*this};
};

TEST_F(DynamicElements, TheBodyIsAnEffectThatMovesWithTheElementAndHearsItsTriggers) {
    const auto portal = Portal::Create(Gate);
    EXPECT_EQ(portal->NBScene(), world.get());
    EXPECT_EQ(portal->Type(), ESceneObjectType::TransPoint);
    ASSERT_TRUE(StepUntil([&] { return portal->bLoadOver; }));
    portal->AddToStage();
    portal->SetPosition({3, 0, 0});
    const EffectPtr body = portal->GetDisplayerAni();
    EXPECT_EQ(body->ID(), Gate);
    // The body hangs below the element's own entity, which is why moving the element to x = 3
    // moves the body too.
    EXPECT_EQ(body->GameObject()->Parent(), portal->GameObject());
    EXPECT_THAT(body->Position(), IsNear(3, 0, 0));

    Entity& walker = Entity::Create("walker");
    walker.AddComponent<BoxCollider>();
    // The walker first spends two frames outside, then moves into the gate, which reaches from x =
    // 2 to 4. This gives one clear entry, and the name must be heard exactly once.
    walker.GetTransform().SetPosition({20, 0, 0});
    Step(2);
    walker.GetTransform().SetPosition({3, 0, 0});
    Step(2);
    EXPECT_THAT(portal->heard, ElementsAre("walker"));
}

TEST_F(DynamicElements, ADisplayIdSwitchesTheEffectAndZeroLeavesNone) {
    const DynamicElementPtr element = TDynamicElement::Create(ESceneObjectType::Item, Glow);
    const EffectPtr first = element->GetDisplayerAni();
    // Setting the id that is already shown keeps the very same effect, so nothing is loaded again.
    element->SetDisplayid(Glow);
    EXPECT_EQ(element->GetDisplayerAni(), first);

    element->SetDisplayid(Spark);
    const EffectPtr second = element->GetDisplayerAni();
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->IsExist());
    EXPECT_EQ(element->displayid(), Spark);
    AwaitLoad(*second);
    EXPECT_TRUE(element->bLoadOver);

    // After zero the element still returns its last effect, which no longer exists. Callers have
    // to ask IsExist and cannot rely on a null pointer.
    element->SetDisplayid(0);
    EXPECT_EQ(element->GetDisplayerAni(), second);
    EXPECT_FALSE(second->IsExist());
    element->Destroy();
    EXPECT_FALSE(element->IsExist());
}

TEST_F(DynamicElements, AClickListenerBeforeTheFirstLoadIsNotRemembered) {
    const DynamicElementPtr element = TDynamicElement::Create(ESceneObjectType::Npc, Glow);
    // There is no body to listen to yet, and the request is dropped, not kept for later. The click
    // sent to the loaded body below therefore never reaches the element's listener.
    element->SetClickListener(EBehaviourType::e_BehaviourType_Npc);
    AwaitLoad(*element->GetDisplayerAni());
    Entity& body = *element->GetDisplayerAni()->EffectGo();
    auto& clicks = body.AddComponent<NBBehaviour>();
    int downs = 0;
    element->ClickListenerObj->mouseDownSignal().AddListener([&](int, Vector3, const Value&) { ++downs; });
    clicks.WeOnMouseDown(0, {});
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(element->bLoadOver);
}

} // namespace
} // namespace Nimbus
