/*
 * Checks that framework objects work when Lua functions are their callbacks: operation queues,
 * timers, attribute stores, mediators and helpers. Callbacks append to a trace or a list, and the
 * tests compare the result with the exact order expected. Time moves only when a test steps the
 * frames.
 */
#include "bindings/framework/FrameworkBindings.h"
#include "base/Clock.h"
#include "framework/mvc/DisplayObject.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

struct FrameworkBindings : LuaTest {
    FrameworkBindings() : LuaTest({BindFramework}) {
        // Coroutines need a component to run on, so the host is set before any script starts one.
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
    }
};

TEST_F(FrameworkBindings, AQueueThatNoScriptKeepsRunsToItsEnd) {
    Run(R"(
        trace = ""
        local function note(letter) return function() trace = trace .. letter end end
        local queue = NBQueue.New("steps", {
            DelayOper.New(0.1),
            GroupOper.New({EventOper.New(note("a")), CoroutineOper.New(function() coroutine.yield() note("b")() end)}),
            TweenOper.New(TweenHelper.To(function(value) last = value end, 0, 5, 0.5)),
        })
        queue.OperationCompleteSignal:AddListener(function(done) trace = trace .. done.ID .. done.Step end)
        queue:Execute()
        CoroutineHelper.WaitForSeconds(0, note("w"))
        CoroutineHelper.StopCoroutine(nil)
    )");
    // The queue was a local of the chunk above, so no script refers to it any more. The running
    // queue has to survive this collection.
    Run("collectgarbage()");
    // Ten frames of 0.1 make one second, enough for the delay of 0.1 and the tween of 0.5.
    Step(10, 0.1f);
    // "b" follows "w" because its coroutine yields first. Then come the queue's ID "steps", its
    // step 2, which is the third operation counted from zero, and the tween's last value 5.
    EXPECT_EQ(Run<std::string>("return trace .. last"), "awbsteps25");
    // Each group contains the other. `pcall` catches the error so that `haltChild` can break the
    // ring before the message is raised again.
    EXPECT_THAT(ErrorOf("local a = GroupOper(); local b = GroupOper({a}); a:CommitChild(b);"
                        "local _, message = pcall(a.Execute, a); a:haltChild(b); error(message)"),
                testing::HasSubstr("among its own children"));
}

TEST_F(FrameworkBindings, TimersAndAttributesCallScriptFunctions) {
    Step(1, 0.1f);
    // A listener on one key gets the new and the old value ("8,7"), and a listener on the whole
    // store gets the key as well ("3,8,7"). After the removal only "3,9,8" is added. The double
    // space comes from a callback that was called without arguments.
    Run(R"(
        local timers, seen = NBTimerManage.renderTimer, {}
        local function note(...) seen[#seen + 1] = table.concat({...}, ",") end
        timers:CreateTimer(100, 1, note, note, true)
        timers:CreateTimer(100, note)
        timers:Update()
        timers:Update()
        local store = NBAttrBase.New()
        store:Set(3, 7)
        store:AddListener(3, note)
        store:AddListener(note)
        store:Set(3, 8)
        store:RemoveListener(3, note)
        store:Set(3, 9)
        assert(table.concat(seen, " ") == "100  8,7 3,8,7 3,9,8", table.concat(seen, " "))
        assert(store:Get(4, "none") == "none")
    )");
}

TEST_F(FrameworkBindings, AViewPassesItsNodeToAMediatorsListener) {
    SetGlobal("node", &Entity::Create().AddComponent<DisplayObject>());
    Run(R"(
        local facade, mediator, got = NBFacade.New(), Mediator.New()
        facade.mediatorMap:AddMap(mediator, node)
        mediator:AddSignal(mediator.view.addToStage, function(shown) got = shown end)
        node.addToStage:Dispatch(node)
        assert(got == node and mediator.viewComponet == node and node.deep == -1)
        assert(not pcall(facade.mediatorMap.AddMap, facade.mediatorMap, Mediator.New(), node))
    )");
}

TEST_F(FrameworkBindings, HelpersTakeScriptValues) {
    Clock::Freeze(Clock::UtcTime(), std::chrono::hours(8));
    // A day after the epoch reads 08:00 because of the offset of eight hours. 4294967295 is 2^32 -
    // 1 and wraps to -1. The zero byte inside "x\0y" must not cut the file short, hence the size
    // of 3.
    Run(R"(
        assert(StringHelper.Format("{0}-{1:00}", "a", 7) == "a-07")
        assert(Tools.LongToint(4294967295) == -1 and Tools.EnumToUint(5) == 5 and NBint.New().value == 0)
        assert(table.concat(Tools.SortedList_uint_BattleCharacter_ValueToList({[9] = "b", [2] = "a"})) == "ab")
        local day = TimeHelper.GetTime(86400)
        assert(tostring(day) == "1970-01-02 08:00:00" and day.Hour == 8 and TimeHelper.GetTimeNow() < day)
        local path = PathHelper.persistentDataPathResource .. "/a"
        FileHelper.WriteAllBytes(path, "x\0y")
        assert(FileHelper.GetFileSize(path) == 3 and PlayerPrefsHelper.GetInt("none", 5) == 5)
        assert(TweenHelper.TweenerOnComplete(nil, print) == nil)
    )");
}

} // namespace
} // namespace Nimbus
