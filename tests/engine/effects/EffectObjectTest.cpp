/*
 * Checks the life of a loaded effect: its holder entity, the instance below it, the settings kept
 * until loading ends, and the several ways it can finish. Most tests create an effect, step until
 * it has its answer and then follow the holder and the instance through Ref, which turns false
 * once an entity is destroyed. Others change or destroy the effect while it loads or inside its
 * own callbacks. The rest cover operations, flights, clips and placing on characters, which build
 * on the same effect object.
 */
#include "engine/effects/EffectHelper.h"
#include "engine/scene/NBScene.h"
#include "platform/animation/EffectAddOns.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/engine/effects/EffectFixture.h"

namespace Nimbus {
namespace {

using namespace testing;

std::vector<int> SortingOrders(const Entity& go) {
    std::vector<int> orders;
    // Inactive children are included, since a depth must reach renderers that are not shown yet.
    // For Spark the result is Core, then Hidden.
    for (const Renderer* renderer : go.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        orders.push_back(renderer->sortingOrder);
    }
    return orders;
}

TEST_F(EffectTest, HoldersAreNamedByASharedRunNumberAndOnlyANewIdReloads) {
    // The counter is static and goes on from whatever was created before, so the names are worked
    // out from its present value and not from zero.
    const std::uint32_t first = NBU3dEffect::m_runNumber;
    const EffectPtr one = Shown(Spark);
    const EffectPtr two = Shown(Spark);
    EXPECT_EQ(one->GameObject()->Name(), Format("Effect_7_{0}", first));
    EXPECT_EQ(two->GameObject()->Name(), Format("Effect_7_{0}", first + 1));
    // The object tells the name its holder was given, also when the first load names the holder the factory made.
    EXPECT_EQ(one->Name(), Format("Effect_7_{0}", first));
    EXPECT_EQ(two->Name(), Format("Effect_7_{0}", first + 1));

    const Entity* holder = one->GameObject();
    const Ref<Entity> instance = one->EffectGo();
    // The id is the same, so the holder stays and no run number is used up: after two effects the
    // counter stands at first + 2.
    one->RefreshDynObject(Spark);
    EXPECT_EQ(one->GameObject(), holder);
    EXPECT_EQ(NBU3dEffect::m_runNumber, first + 2);

    // A different id makes a new holder with the next free number. The extra step lets the
    // previous instance really go.
    one->RefreshDynObject(Glow);
    AwaitLoad(*one);
    Step();
    EXPECT_FALSE(instance);
    EXPECT_EQ(one->GameObject()->Name(), Format("Effect_8_{0}", first + 2));
    EXPECT_EQ(one->EffectGo()->Name(), "Glow");
}

TEST_F(EffectTest, AnEffectMadeAtAPlaceHasOneNamedHolderThere) {
    // The entities are counted through their transforms, because each one has a transform. Exactly
    // two more may exist afterwards; a second holder left lying about would show as a third.
    const std::size_t before = Entity::FindAll<Transform>(Inactive::Include).size();
    const EffectPtr effect = NBU3dEffect::Create(Glow, Vector3(1.5f, -2.25f, 7));
    AwaitLoad(*effect);
    Step();
    const Entity* holder = effect->GameObject();
    ASSERT_TRUE(holder && effect->EffectGo());
    EXPECT_THAT(holder->Name(), StartsWith("Effect_8_"));
    EXPECT_THAT(holder->GetTransform().Position(), IsNear(1.5f, -2.25f, 7));
    EXPECT_EQ(effect->EffectGo()->Parent(), holder);
    EXPECT_EQ(Entity::FindAll<Transform>(Inactive::Include).size(), before + 2) << "the holder and its instance";
}

// Only the factory's own first load may use the holder it made; a later one replaces whatever the holder became.
TEST_F(EffectTest, AnIdGivenLaterToAnEffectOfIdZeroLoadsIntoANewHolder) {
    const EffectPtr effect = NBU3dEffect::Create(0);
    const Ref<Entity> first = effect->GameObject();
    // This one is put under the holder directly, without the effect knowing, while the other goes
    // through AttachGameObject. Only the one that the effect knows of moves to the new holder.
    const Ref<Entity> hungByHand = Entity::Create("hung", effect->GameObject());
    Entity& attached = Entity::Create("attached");
    effect->AttachGameObject(&attached);
    effect->RefreshDynObject(Glow);
    AwaitLoad(*effect);
    Step();
    EXPECT_FALSE(first) << "the previous holder goes";
    EXPECT_FALSE(hungByHand) << "and what was under it but not attached through the effect";
    ASSERT_TRUE(effect->GameObject() && effect->EffectGo());
    EXPECT_EQ(attached.Parent(), effect->GameObject());
    EXPECT_EQ(effect->EffectGo()->Parent(), effect->GameObject());
}

TEST_F(EffectTest, TheInstanceIsBornUnderTheHolderWithLayerThenCallbacksThenDepth) {
    std::vector<std::string> seen;
    const EffectPtr effect = NBU3dEffect::Create(Glow, [&](const EffectPtr& loaded) {
        seen.push_back(Format("layer {0}", loaded->EffectGo()->Layer()));
        seen.push_back(Format("order {0}", SortingOrders(*loaded->EffectGo()).at(0)));
    });
    // These settings are made before an instance exists. The effect has to remember them and apply
    // them when the answer comes.
    effect->SetPosition({1, 2, 3});
    effect->SetLayer(ELayer::Layer_PreEffect);
    effect->SetDeep(40);
    Entity& hat = Entity::Create("hat");
    effect->AttachToMainGameObject(&hat);
    AwaitLoad(*effect);

    Entity* instance = effect->EffectGo();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->Parent(), effect->GameObject());
    EXPECT_THAT(instance->GetTransform().Position(), IsNear(1, 2, 3));
    EXPECT_THAT(instance->GetTransform().LocalScale(), IsNear(2, 2, 2));
    EXPECT_TRUE(instance->IsActive());
    EXPECT_EQ(hat.Parent(), instance);
    // This fixes the order at loading: the layer is already set when the callback runs, but the
    // sorting order is still the 0 of the template. The depth of 40 is applied after the
    // callbacks.
    EXPECT_THAT(seen, ElementsAre("layer 16", "order 0"));
    EXPECT_THAT(SortingOrders(*instance), Each(40));
    EXPECT_EQ(effect->RenderDeep(), 40);

    // The unset value applies nothing, so the renderers keep the last order.
    effect->SetDeep(NBU3dEffect::NotSet);
    EXPECT_THAT(SortingOrders(*instance), Each(40));
}

TEST_F(EffectTest, ADepthReachesInactivePartsAndOnlyAChangeIsApplied) {
    const EffectPtr effect = Shown(Spark);
    effect->SetDeep(5);
    EXPECT_THAT(SortingOrders(*effect->EffectGo()), ElementsAre(5, 5));
    // Changing one renderer behind the effect's back shows whether the next call does anything.
    // The depth is 5 already, so nothing is applied and the 1 remains.
    effect->EffectGo()->FindChild("Core")->GetComponent<Renderer>()->sortingOrder = 1;
    effect->SetDeep(5);
    EXPECT_THAT(SortingOrders(*effect->EffectGo()), ElementsAre(1, 5));
}

TEST_F(EffectTest, AnAutoDestructingInstancePlaysOverOnceAndTakesTheHolder) {
    int overs = 0;
    const EffectPtr effect = Shown(Spark);
    effect->OnEffectPlayOver = [&] { ++overs; };
    const Ref<Entity> holder = effect->GameObject();
    // The template has this component disabled; the effect enables it on the instance after
    // loading.
    EXPECT_TRUE(effect->EffectGo()->GetComponent<AutoDestruct>()->Enabled());

    // The lifetime in whole frames, with three to spare for rounding and for the destruction to
    // take effect.
    Step(static_cast<int>(SparkSeconds / FrameSeconds) + 3);
    EXPECT_TRUE(effect->BPlayOver());
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(effect->EffectGo());
    // The end has passed, so a callback set now must neither be called at once nor later.
    effect->OnEffectPlayOver = [&] { ++overs; };
    Step(3);
    EXPECT_EQ(overs, 1);
}

TEST_F(EffectTest, AnInstanceThatWouldPlayOverStillDoesSoWhenItsOwnerDestroysIt) {
    int overs = 0;
    const EffectPtr effect = Shown(Spark);
    effect->OnEffectPlayOver = [&] { ++overs; };
    // Destroying the instance early counts as playing over, because it has an AutoDestruct that
    // would have ended it. Without one, as with Glow, no such end is reported.
    effect->Destroy();
    Step(2);
    EXPECT_TRUE(effect->BPlayOver());
    EXPECT_EQ(overs, 1);
}

TEST_F(EffectTest, AnInstanceWithoutLifetimeStaysUntilItsOwnerDestroysIt) {
    const EffectPtr effect = Shown(Glow);
    Step(100);
    EXPECT_FALSE(effect->BPlayOver());
    ASSERT_TRUE(effect->EffectGo());
    const Ref<Entity> instance = effect->EffectGo();
    // Attached objects belong to somebody else: destroying the effect lets go of them and does not
    // take them along.
    Entity& kept = Entity::Create("kept");
    effect->AttachGameObject(&kept);
    effect->Destroy();
    Step();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(effect->IsExist());
    EXPECT_FALSE(kept.IsDestroyed());
}

TEST_F(EffectTest, AForgottenEffectPlaysToItsEndAndLeavesNothing) {
    Step();
    const std::size_t before = Entity::FindAll<Transform>(Inactive::Include).size();
    // The test keeps no owning pointer. The effect must hold itself alive while it loads and
    // plays, and must let go at its end, or the weak pointer would not expire.
    const std::weak_ptr<NBU3dEffect> effect = NBU3dEffect::Create(Spark);
    ASSERT_FALSE(effect.expired());
    EXPECT_TRUE(StepUntil([&] { return effect.expired() || effect.lock()->BDone(); }));
    Step(static_cast<int>(SparkSeconds / FrameSeconds) + 3);
    EXPECT_TRUE(effect.expired());
    EXPECT_EQ(Entity::FindAll<Transform>(Inactive::Include).size(), before);
}

TEST_F(EffectTest, UnusableResourcesAreLoggedAndLeaveNoInstance) {
    struct Case {
        std::uint32_t id;
        bool done;
        std::string error;
    };
    // The three ids fail differently: Unknown has no resource, Red loads something that is not a
    // template and so counts as done and failed at once, and Lost is known but its asset is
    // absent. An empty text means that the messages are not compared.
    for (const Case& c : {Case{Unknown, false, "cant find Effect:prefab ID: 99"},
                          Case{Red, true, "NBU3dEffect, 资源出错: 9　名称有重复"}, Case{Lost, false, ""}}) {
        SCOPED_TRACE(c.id);
        const EffectPtr effect = Shown(c.id);
        EXPECT_TRUE(effect->BFailed());
        EXPECT_EQ(effect->BDone(), c.done);
        EXPECT_FALSE(effect->EffectGo());
        const std::vector<std::string> errors = TakeErrors();
        if (!c.error.empty()) {
            EXPECT_THAT(errors, ElementsAre(HasSubstr(c.error)));
        }
        // An effect that is done without an instance takes nothing on.
        Entity& go = Entity::Create("go");
        // After a failure attaching has to do nothing, so the object keeps no parent and the
        // animation call returns null.
        effect->AttachToMainGameObject(&go);
        EXPECT_EQ(effect->AttachAnimation(nullptr, 0, 1, false, 1), nullptr);
        effect->Destroy();
        EXPECT_EQ(go.Parent(), nullptr);
    }
}

TEST_F(EffectTest, ALateAnswerToAnEarlierIdIsDropped) {
    const EffectPtr effect = NBU3dEffect::Create(Spark);
    // Both loads are under way now. The answer for Spark no longer fits the current id, and the
    // further steps give it time to arrive; a single child below the holder shows that it made no
    // instance.
    effect->RefreshDynObject(Glow);
    AwaitLoad(*effect);
    Step(3);
    ASSERT_TRUE(effect->EffectGo());
    EXPECT_EQ(effect->EffectGo()->Name(), "Glow");
    EXPECT_THAT(effect->GameObject()->Children(), SizeIs(1));
}

TEST_F(EffectTest, ChangingTheIdOfAnAutoDestructingEffectKeepsTheNewHolder) {
    int overs = 0;
    const EffectPtr effect = Shown(Spark);
    effect->OnEffectPlayOver = [&] { ++overs; };
    // The switch destroys the instance of Spark, which has an AutoDestruct. That end must not be
    // taken for the effect's own, or it would report playing over and take the new holder with it.
    effect->RefreshDynObject(Glow);
    AwaitLoad(*effect);
    Step(3);
    EXPECT_EQ(overs, 0);
    EXPECT_FALSE(effect->BPlayOver());
    ASSERT_TRUE(effect->IsExist());
    EXPECT_EQ(effect->EffectGo()->Name(), "Glow");
}

TEST_F(EffectTest, ALoadedCallbackThatSwitchesTheIdPlaysOverOnce) {
    // Loads both resources in advance; the effects themselves are not needed and are dropped at
    // once.
    Shown(Spark);
    Shown(Glow);
    bool switched = false;
    // Both are loaded now, so each answer comes at once, the second inside the first's callback.
    const EffectPtr effect = NBU3dEffect::Create(Glow, [&](const EffectPtr& loaded) {
        // The callback runs again for the second load, and the flag lets only the first call
        // switch. It uses its argument because Create has not returned yet and the variable
        // outside is still unset.
        if (!std::exchange(switched, true)) {
            loaded->RefreshDynObject(Spark);
        }
    });
    ASSERT_TRUE(effect->EffectGo());
    EXPECT_EQ(effect->EffectGo()->Name(), "Spark");
    // One set while it plays over comes too late.
    int overs = 0;
    effect->OnEffectPlayOver = [&] {
        ++overs;
        effect->OnEffectPlayOver = [&] { ++overs; };
    };
    Step(static_cast<int>(SparkSeconds / FrameSeconds) + 3);
    EXPECT_TRUE(effect->BPlayOver());
    EXPECT_EQ(overs, 1);
}

TEST_F(EffectTest, DestroyingInMidLoadIsClean) {
    Step();
    const std::size_t before = Entity::FindAll<Transform>(Inactive::Include).size();
    for (std::uint32_t id : {Spark, Glow, Lost}) {
        EffectPtr effect = NBU3dEffect::Create(id);
        // Destroyed and let go before any answer, so the callbacks of the loads must cope with an
        // effect that no longer exists.
        effect->Destroy();
        effect = nullptr;
    }
    // The answers come after their effects are gone.
    EXPECT_TRUE(StepUntil([] {
        return std::ranges::all_of(std::array{Spark, Glow, Lost},
                                   [](std::uint32_t id) { return NBEngine::resMgr()->GetResourceById(id)->IsDone; });
    }));
    Step(2);
    // Takes away whatever messages the failing load of Lost has left.
    TakeErrors();
    EXPECT_EQ(Entity::FindAll<Transform>(Inactive::Include).size(), before);
}

TEST_F(EffectTest, ASceneEffectAlwaysLoadsFromTheSceneResources) {
    const auto effect = NBU3dSceneEffect::Create(0);
    // The general resources are set on purpose, and number 7 is Spark there. Ground shows that the
    // scene effect does not use them.
    effect->SetResMgr(NBEngine::resMgr());
    effect->RefreshDynObject(Spark);
    AwaitLoad(*effect);
    ASSERT_TRUE(effect->EffectGo());
    EXPECT_EQ(effect->EffectGo()->Name(), "Ground");
}

TEST_F(EffectTest, AnEffectOfIdZeroLoadsNothing) {
    // Zero stands for no effect: the holder exists, but as no load starts, it is neither done nor
    // failed. Waiting with AwaitLoad would not end well here, so the test steps a fixed number of
    // frames.
    const EffectPtr effect = NBU3dEffect::Create(0);
    Step(3);
    EXPECT_TRUE(effect->IsExist());
    EXPECT_FALSE(effect->BDone());
    EXPECT_FALSE(effect->BFailed());
}

TEST_F(EffectTest, AnOperationEndsWhenItHandsTheInstanceOverAndFaultsWithoutOne) {
    for (const std::uint32_t id : {Glow, Unknown, Red, Lost}) {
        SCOPED_TRACE(id);
        auto oper = std::make_shared<EffectOper>(id);
        oper->pos = {0, 1, 0};
        Entity* handed = nullptr;
        bool completed = false;
        bool failed = false;
        oper->onEffectInstance = [&](Entity* instance) { handed = instance; };
        oper->OperationCompleteSignal().AddListener([&](const OperPtr&) { completed = true; });
        oper->OperationErrorSignal().AddListener([&](const OperPtr&) { failed = true; });
        EXPECT_EQ(oper->ToString(), Format("EffectOper m_time = {0}", id));
        const std::weak_ptr<EffectOper> weak = oper;
        oper->Execute();
        // Drops the test's only pointer while the load may still run. The operation has to keep
        // itself alive until it has signalled, and the weak pointer below shows that it is
        // released afterwards.
        oper = nullptr;
        EXPECT_TRUE(StepUntil([&] { return completed || failed; }));
        // Exactly the usable id completes, and only then is an instance handed over; the other
        // three must end in a fault and not stay open.
        EXPECT_EQ(completed, id == Glow);
        EXPECT_EQ(handed != nullptr, id == Glow);
        if (handed) {
            EXPECT_THAT(handed->GetTransform().Position(), IsNear(0, 1, 0));
        }
        Step();
        EXPECT_TRUE(weak.expired());
        TakeErrors();
    }
}

TEST_F(EffectTest, AnOperationWhoseHolderGoesInMidLoadFaults) {
    bool failed = false;
    // The holder is not reachable through the operation, so its name is worked out from the run
    // number before Execute uses it. The cast makes the enumerator print as a plain number, giving
    // Effect_7_ and the counter.
    const std::string holder = Format("Effect_{0}_{1}", static_cast<std::uint32_t>(Spark), NBU3dEffect::m_runNumber);
    auto oper = std::make_shared<EffectOper>(Spark);
    oper->OperationErrorSignal().AddListener([&](const OperPtr&) { failed = true; });
    oper->Execute();
    const std::weak_ptr<EffectOper> weak = oper;
    oper = nullptr;
    // As a level load takes an effect that did not ask to stay.
    ASSERT_TRUE(Entity::Find(holder));
    // DestroyNow takes the holder at once, before the answer can arrive. The operation must then
    // report a fault, since no instance will ever be handed to it.
    Entity::Find(holder)->DestroyNow();
    EXPECT_TRUE(StepUntil([&] { return failed; }));
    Step();
    EXPECT_TRUE(weak.expired());
}

TEST_F(EffectTest, AFlightRunsAlongAnArcAndEndsWithItsHolder) {
    const EffectPtr effect = Shown(Glow);
    const Ref<Entity> holder = effect->GameObject();
    EffectHelper::FlyFromTo(effect.get(), Vector3(0), Vector3(0, 0, 10), 10, 0.5f);
    Step();
    const double start = Time::Now();
    std::vector<float> heights;
    // The limit of two seconds keeps a flight that never ends from hanging the test; the check
    // after the loop then fails instead.
    while (holder && Time::Now() - start < 2) {
        heights.push_back(effect->Position().y);
        EXPECT_TRUE(std::isfinite(effect->Position().x));
        Step();
    }
    EXPECT_FALSE(holder);
    // The top of the arc is half the flight's length high, at its middle.
    EXPECT_NEAR(*std::ranges::max_element(heights), 5, 0.1f);
    EXPECT_NEAR(heights.front(), 0, 0.01f);
}

TEST_F(EffectTest, AFlightOfNoLengthEndsWithoutReachingInfinity) {
    const EffectPtr effect = Shown(Glow);
    const Ref<Entity> holder = effect->GameObject();
    // Start and target are the same, so anything divided by the length of the way would stop being
    // finite. The flight has to end its holder all the same.
    EffectHelper::FlyFromTo(effect.get(), Vector3(1), Vector3(1), 10, 1);
    Step(3);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(std::isfinite(effect->Position().y));
    // The holder is gone by now; a further flight on such an effect must simply do nothing.
    EffectHelper::FlyFromTo(effect.get(), Vector3(1), Vector3(2), 10, 1);
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

using namespace testing;

TEST_F(EffectTest, AClipByIdPlaysOnTheInstanceOnceThereIsOne) {
    const EffectPtr effect = NBU3dEffect::Create(Glow);
    // Null here means "not yet": there is no instance and the clip is still to be loaded. The
    // request is kept and played later, which the next wait shows by the height nearing the clip's
    // final 4.
    EXPECT_EQ(effect->AttachAnimationByID(Lift, 0, 10, false, 1), nullptr);
    AwaitLoad(*effect);
    ASSERT_TRUE(effect->EffectGo());
    Transform& instance = effect->EffectGo()->GetTransform();
    EXPECT_TRUE(StepUntil([&] { return instance.LocalPosition().y > 3.9f; }));

    // The clip is loaded now, so the second answer comes at once.
    instance.SetLocalPosition(Vector3(0));
    EXPECT_NE(effect->AttachAnimationByID(Lift, 0, 5, false, 1), nullptr);
    // Null can also mean that there is no such clip. This case leaves a message, which is taken
    // away below.
    EXPECT_EQ(effect->AttachAnimationByID(Unknown, 0, 5, false, 1), nullptr);
    TakeErrors();
}

/// Says that every object is held back for a while when it is shown.
class Delaying : public EffectTest, public DelayedDisplay {
protected:
    // Answers yes for each object, so the effect must expect its instance to be shown later.
    bool HasDelay(const Entity&) override { return true; }

    Wiring wiring{*this};
};

TEST_F(Delaying, ADelayedInstanceJumpsToItsTargetWhenItIsShown) {
    const EffectPtr effect = Shown(Glow);
    Entity& target = Entity::Create("target");
    target.GetTransform().SetPosition({4, 0, 4});
    // Hiding the instance stands for the delay. Following leaves the effect where it is until the
    // instance becomes active, and then it jumps within that same call, with no frame in between.
    effect->EffectGo()->SetActive(false);
    effect->FollowToPos(&target.GetTransform());
    EXPECT_THAT(effect->Position(), IsNear(0, 0, 0));
    effect->EffectGo()->SetActive(true);
    EXPECT_THAT(effect->Position(), IsNear(4, 0, 4));
}

TEST_F(EffectTest, WithoutADelayAnEffectJumpsToItsTargetAtOnce) {
    const EffectPtr effect = Shown(Glow);
    Entity& target = Entity::Create("target");
    target.GetTransform().SetPosition({4, 0, 4});
    effect->FollowToPos(&target.GetTransform());
    EXPECT_THAT(effect->Position(), IsNear(4, 0, 4));
    // Nothing has to wait without a delay, so no helper component may be left on the instance.
    EXPECT_FALSE(effect->EffectGo()->GetComponent<FollowToPos>());
}

TEST_F(EffectTest, AnEffectIsPlacedOnACharacterByMode) {
    const auto scene = std::make_shared<NBScene>();
    const auto character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "someone");
    character->SetPosition({2, 0, 3});
    character->SetDirection({0, 90, 0});
    Transform* self = character->GetSkeleton(ESkeleton::eMainObject);

    // Mode 1 hangs the effect below the character's main object, so it moves along. Mode 0, used
    // next, only copies position and direction and leaves the effect without a parent.
    const EffectPtr hung = EffectHelper::CreateEffect(Glow, character.get(), 1, 0);
    EXPECT_EQ(hung->Parent(), self);
    EXPECT_THAT(hung->LocalPosition(), IsNear(0, 0, 0));
    const EffectPtr placed = EffectHelper::CreateEffect(Glow, character.get(), 0, 0);
    EXPECT_EQ(placed->Parent(), nullptr);
    EXPECT_THAT(placed->Position(), IsNear(2, 0, 3));
    EXPECT_THAT(placed->Direction(), IsNear(0, 90, 0));
    // Without a character there is nothing to hang on, so even mode 1 leaves the effect at the
    // origin.
    const EffectPtr alone = EffectHelper::CreateEffect(Glow, nullptr, 1, 0);
    EXPECT_THAT(alone->Position(), IsNear(0, 0, 0));
    character->Destroy();
}

} // namespace
} // namespace Nimbus

namespace Nimbus {
namespace {

TEST_F(EffectTest, LoadedCallbacksMayAddOthersAndDestroyTheEffect) {
    std::string order;
    const EffectPtr effect = NBU3dEffect::Create(Spark, [&](const EffectPtr& loaded) {
        order += 'a';
        // A callback added while the callbacks run goes to the end of the same round, behind the
        // one registered from outside. The order is therefore a, b, c.
        loaded->AddLoadHandle([&](const EffectPtr&) { order += 'c'; });
    });
    effect->AddLoadHandle([&](const EffectPtr& loaded) {
        order += 'b';
        // Destroying the effect does not cut the round short: c is still called after this.
        loaded->Destroy();
    });
    AwaitLoad(*effect);
    EXPECT_EQ(order, "abc");
    EXPECT_FALSE(effect->EffectGo());
    Step(3);
    // The effect was destroyed inside its own loading, so it does not count as played over, unlike
    // one destroyed after it had loaded.
    EXPECT_FALSE(effect->BPlayOver());
}

// Only an effect made with the flag keeps its holder, and so its look, when the level goes.
TEST_F(EffectTest, OnlyAnEffectMadeToOutliveTheLevelKeepsItsHolderAcrossALoad) {
    const auto none = [](const EffectPtr&) {};
    const Vector3 place(2.5f, 0, -1.25f);
    // Each way of creating an effect is listed, since they must agree on not outliving the level
    // by default. Only the last asks to be kept.
    const std::vector<std::pair<const char*, EffectPtr>> made{
        {"by id", NBU3dEffect::Create(Glow)},
        {"at a place", NBU3dEffect::Create(Glow, place)},
        {"with a callback", NBU3dEffect::Create(Glow, none)},
        {"with a callback at a place", NBU3dEffect::Create(Glow, none, place)},
        {"with a callback, not kept", NBU3dEffect::Create(Glow, none, false)},
        {"with a callback, kept", NBU3dEffect::Create(Glow, none, true)},
    };
    std::vector<Ref<Entity>> holders;
    for (const auto& [name, effect] : made) {
        AwaitLoad(*effect);
        holders.emplace_back(effect->GameObject());
        // Each holder has to exist before the level goes, or its absence afterwards would prove
        // nothing.
        ASSERT_TRUE(holders.back()) << name;
    }
    Engine::Current().DestroyLevel();
    Step();
    for (std::size_t i = 0; i < made.size(); ++i) {
        // True is expected for the last index alone: of six effects, i + 1 equals 6 only for i =
        // 5.
        EXPECT_EQ(static_cast<bool>(holders[i]), i + 1 == made.size()) << made[i].first;
    }
}

} // namespace
} // namespace Nimbus
