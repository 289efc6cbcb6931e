/*
 * Queues operations whose bodies are Lua tables and checks how they advance. A committed step runs
 * when its turn comes and holds the queue until Result is called on it; a step that throws is
 * reported and the queue moves on.
 */
#include "lua/oper/LuaOper.h"

#include "framework/oper/NBQueue.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

using namespace testing;

struct LuaOperTest : LuaTest, OperErrorLog {
    void SendLogToWebImmediately(const std::string& text) override { sent.push_back(text); }

    std::vector<std::string> sent;
    const OperErrorLog::Wiring wiring{*this};
};

TEST_F(LuaOperTest, AQueueRunsScriptStepsAndGoesPastOneThatFails) {
    const auto steps = Run<OperList>(R"(
        ran = ""
        local function step(name, body)
            return LuaOper.New({name = name, ToString = function(self) return self.name end,
                                Execute = function(self) ran = ran .. self.name; body() end})
        end
        return {step("a", os.time), step("b", function() error("broken") end), step("c", os.time)})");
    OperList failed;
    steps[1]->OperationErrorSignal().AddListener([&](const OperPtr& oper) { failed.push_back(oper); });
    const auto queue = std::make_shared<NBQueue>();
    for (const OperPtr& step : steps) {
        step->Commit(queue);
    }
    // Committing starts the first step at once, while the others wait because "a" has not been
    // given its result.
    EXPECT_EQ(Run<std::string>("return ran"), "a");
    steps[0]->Result();
    // Finishing "a" runs "b", which fails, and then "c" without further help, giving "abc". The
    // last "c" is the step's own ToString, reached through tostring.
    EXPECT_EQ(Run<std::string>("return ran .. tostring(...)", steps[2]), "abcc");
    EXPECT_THAT(sent, ElementsAre(AllOf(StartsWith("OperError:\n"), HasSubstr("broken"))));
    EXPECT_THAT(failed, ElementsAre(steps[1]));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    steps[2]->Result();
    EXPECT_EQ(queue->ChildrendCount(), 0);
}

// With no table there is nothing to execute, so the operation is no error but occupies the queue
// until it is halted.
TEST_F(LuaOperTest, WithoutATableItStaysUnfinished) {
    const auto queue = std::make_shared<NBQueue>();
    const auto empty = Run<OperPtr>("return LuaOper.New()");
    empty->Commit(queue);
    EXPECT_EQ(queue->ChildrendCount(), 1);
    EXPECT_EQ(empty->ToString(), "LuaOper");
    EXPECT_THAT(sent, IsEmpty());
    queue->Halt();
}

} // namespace
} // namespace Nimbus
