/*
 * Gives the flow tests an engine with a coroutine host and a string in which operations leave
 * marks, so that the order of events can be compared as text. Note and Event add letters, and
 * Traced adds marks for an operation's own signals. These callbacks hold a pointer to the fixture
 * and must not run after it.
 */
#pragma once

#include "framework/oper/BasicOpers.h"
#include "framework/oper/GroupOper.h"
#include "framework/oper/NBQueue.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"

namespace Nimbus {

/// An engine with a main host, and a trace of what happened.
struct FlowTest : EngineTest {
    FlowTest() { NewMainHost(); }
    // Fails the test on log lines nobody has taken, so a test that expects some must take them
    // itself.
    ~FlowTest() override { EXPECT_THAT(log.Take(), testing::IsEmpty()); }

    static void NewMainHost() {
        Entity& host = Entity::Create("main");
        host.KeepAcrossLevels();
        CoroutineManager::Init(host.AddComponent<TestHost>());
    }

    Action Note(char letter) {
        return [this, letter] { trace += letter; };
    }

    OperPtr Event(char letter) { return std::make_shared<EventOper>(Note(letter)); }

    /// Traces "<" for its start, ">" for its completion and "!" for its failure.
    template <class T, class... Args>
    std::shared_ptr<T> Traced(Args&&... arguments) {
        auto operation = std::make_shared<T>(std::forward<Args>(arguments)...);
        operation->OperationStartSignal().AddListener([this](const OperPtr&) { trace += '<'; });
        operation->OperationCompleteSignal().AddListener([this](const OperPtr&) { trace += '>'; });
        operation->OperationErrorSignal().AddListener([this](const OperPtr&) { trace += '!'; });
        return operation;
    }

    // Reads and empties the trace, so each comparison sees only what came since the last one.
    std::string Trace() { return std::exchange(trace, {}); }

    std::string trace;
    LogCapture log;
};

} // namespace Nimbus
