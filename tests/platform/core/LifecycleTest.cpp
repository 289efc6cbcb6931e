/*
 * Checks when components get their callbacks, and that the engine bears destruction, exceptions
 * and changes of state in the middle of them. A Probe writes each callback into one global list
 * and may run a hook planted for it, which is how a test acts from inside a callback. The tests
 * step the engine and compare the list, and taking the list also empties it for the next part.
 */
#include "platform/core/Time.h"
#include "tests/support/engine/EngineTest.h"

#include <map>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global rather than in the fixture, since every probe writes here, including those that the
// engine destroys while it restarts.
std::vector<std::string> g_calls;
std::map<std::string, std::function<void(Component&)>> g_hooks;

/// Records its callbacks as "entity.callback", and runs the hook of that name.
class Probe final : public Component {
    void Note(const char* callback) {
        const std::string call = GetEntity().Name() + "." + callback;
        g_calls.push_back(call);
        // Taking the hook out of the map before it runs makes it run once, even if it sets off the
        // same callback again, and keeps it alive while it runs. The hook may destroy this probe,
        // so nothing after it touches a member.
        if (auto hook = g_hooks.extract(call)) {
            hook.mapped()(*this);
        }
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnPause(bool) override { Note("pause"); }
    void OnFocus(bool) override { Note("focus"); }
    void OnQuit() override { Note("quit"); }
};

class Lifecycle : public EngineTest {
protected:
    Lifecycle() {
        g_calls.clear();
        g_hooks.clear();
    }

    static Entity& Probed(std::string name, Entity* parent = nullptr) {
        Entity& entity = Entity::Create(std::move(name), parent);
        entity.AddComponent<Probe>();
        return entity;
    }

    static std::vector<std::string> Calls() { return std::exchange(g_calls, {}); }
};

TEST_F(Lifecycle, CallbacksComeInOrder) {
    const Ref<Entity> a = Probed("a");
    EXPECT_THAT(Calls(), ElementsAre("a.created", "a.enabled"));
    Step();
    EXPECT_THAT(Calls(), ElementsAre("a.started", "a.fixed", "a.frame", "a.late"));
    a->Destroy();
    // Destroy waits for the end of the frame: the handle still holds here, and the next step runs
    // one more full round of callbacks before "disabled" and "destroyed".
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(Calls(), ElementsAre("a.fixed", "a.frame", "a.late", "a.disabled", "a.destroyed"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(Lifecycle, CreationWaitsForActivationAndStartForEnabling) {
    Entity& parent = Entity::Create("parent");
    parent.SetActive(false);
    Probe& probe = *Probed("a", &parent).GetComponent<Probe>();
    probe.SetEnabled(false);
    // Destroyed before its tree was ever active, it was never created in the callbacks' sense, so
    // it gets no "destroyed" either.
    Probed("never", &parent).DestroyNow();
    EXPECT_THAT(Calls(), IsEmpty());
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Calls(), ElementsAre("a.created"));
    probe.SetEnabled(true);
    // A frame of zero length: "enabled" and "started" arrive, but no fixed step.
    Step(1, 0);
    // Turning the parent off and on repeats "disabled" and "enabled" but not "started", which
    // comes once in a component's life.
    parent.SetActive(false);
    parent.SetActive(true);
    Step(1, 0);
    EXPECT_THAT(Calls(), ElementsAre("a.enabled", "a.started", "a.frame", "a.late", "a.disabled", "a.enabled",
                                     "a.frame", "a.late"));
}

TEST_F(Lifecycle, AnythingMayBeDestroyedFromInsideAnyCallback) {
    // From small to large: the component alone, its entity, and the whole tree above it. With
    // eight callbacks this makes 24 rounds.
    const std::function<void(Component&)> victims[] = {
        [](Component& self) { self.DestroyNow(); },
        [](Component& self) { self.GetEntity().DestroyNow(); },
        [](Component& self) { self.GetEntity().Root().DestroyNow(); },
    };
    for (const char* callback : {"created", "enabled", "started", "fixed", "frame", "late", "disabled", "destroyed"}) {
        for (const auto& destroy : victims) {
            SCOPED_TRACE(callback);
            g_hooks[std::string("a.") + callback] = destroy;
            const Ref<Entity> root = Entity::Create("root");
            const Ref<Entity> entity = Entity::Create("a", root.Get());
            const Ref<Probe> probe = entity->AddComponent<Probe>();
            Step();
            // The hook may have taken only the component, or may be waiting for "disabled" or
            // "destroyed", which do not come until the entity goes.
            if (entity) {
                entity->Destroy();
            }
            Step();
            EXPECT_THAT(g_hooks, IsEmpty());
            EXPECT_FALSE(probe);
            EXPECT_EQ(std::ranges::count(g_calls, "a.destroyed"), 1);
            // Compared with each other rather than with 1, so that a probe that goes before it was
            // enabled may have neither, but never one without the other.
            EXPECT_EQ(std::ranges::count(g_calls, "a.enabled"), std::ranges::count(g_calls, "a.disabled"));
            // Also empties the list, without which the counts of the next round would include this
            // one.
            EXPECT_EQ(Calls().back(), "a.destroyed");
        }
    }
}

TEST_F(Lifecycle, AFrameSurvivesChangesAndExceptions) {
    Probed("a");
    Entity& b = Probed("b");
    Probed("c");
    Step();
    Calls();
    // Four disturbances in one callback. The destroyed "b" gets no frame, "a" gets no second one
    // though it was enabled anew, and "c" still gets its own after the exception. Being enabled
    // again puts "a" behind "c", so its late callback comes last.
    g_hooks["a.frame"] = [&](Component& self) {
        b.DestroyNow();
        self.SetEnabled(false);
        self.SetEnabled(true);
        throw std::runtime_error("boom");
    };
    Step(1, 0);
    EXPECT_THAT(Calls(), ElementsAre("a.frame", "b.disabled", "b.destroyed", "a.disabled", "a.enabled", "c.frame",
                                     "c.late", "a.late"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Lifecycle, TimeScaleDrivesFixedStepsAndDelayedDestruction) {
    const Ref<Entity> a = Probed("a");
    a->DestroyAfter(0.33f);
    Time::SetScale(0);
    // Twenty frames without game time must not use up any of the 0.33 seconds.
    Step(20);
    Time::SetScale(2);
    Step(4);
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    // Counted over all 25 frames, those at scale 0 included.
    EXPECT_EQ(std::ranges::count(g_calls, "a.fixed"), 10);
}

TEST_F(Lifecycle, OnlyMarkedTreesAndTemplatesSurviveALevel) {
    const Ref<Entity> level = Probed("level");
    // The marked entity is a child and not a root, and it must survive as well.
    const Ref<Entity> kept = Probed("kept", &Entity::Create("root"));
    const Ref<Entity> pattern = Entity::CreateTemplate("pattern");
    kept->KeepAcrossLevels();
    Engine::Current().DestroyLevel();
    EXPECT_FALSE(level);
    EXPECT_TRUE(kept && pattern);
    Calls();
    Engine::Current().SendPause(true);
    Engine::Current().SendFocus(false);
    // Ends the run, which reaches kept entities and templates too; quitting is told before
    // anything is disabled.
    RestartEngine();
    EXPECT_THAT(Calls(), ElementsAre("kept.pause", "kept.focus", "kept.quit", "kept.disabled", "kept.destroyed"));
    EXPECT_FALSE(pattern);
}

} // namespace
} // namespace Nimbus
