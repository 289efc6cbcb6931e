/*
 * Runs an engine on temporary folders and moves it by hand, one frame at a time, together with the
 * clock. Warnings and errors from the engine log are collected, and errors still there at the end
 * fail the test.
 */
#include "tests/support/engine/EngineTest.h"

#include "base/Clock.h"
#include "platform/core/Folders.h"

#include <thread>

namespace Nimbus {

using namespace std::chrono;

EngineTest::EngineTest() {
    Folders::SetPackage(folder / "package");
    Folders::SetWritable(folder / "data");
    Folders::SetCache(folder / "cache");
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine ends before the check, so errors logged while it shuts down count as well.
    m_engine.reset();
    Clock::Thaw();
    EXPECT_THAT(m_errors, testing::IsEmpty());
}

void EngineTest::Step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        Clock::Advance(round<Clock::Duration>(duration<double>(seconds)));
        m_engine->Step(seconds);
    }
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Real time is used because the test may have frozen Clock, and a deadline on that would then
    // depend on the steps.
    const auto deadline = steady_clock::now() + minutes(1);
    while (!condition()) {
        if (steady_clock::now() > deadline) {
            return false;
        }
        Step(1, seconds);
        std::this_thread::sleep_for(microseconds(200));
    }
    return true;
}

RoutineHandle EngineTest::Start(Routine routine) {
    return Entity::Create("host").AddComponent<TestHost>().StartRoutine(std::move(routine));
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_errors, {});
}

void EngineTest::RestartEngine() {
    // emplace destroys the running engine before it builds the next, so two never exist at once.
    m_engine.emplace();
    EngineLog::Subscribe({this, &EngineTest::OnLog});
}

void EngineTest::OnLog(const std::string& message, const std::string&, LogKind kind) {
    if (kind != LogKind::Log) {
        (kind == LogKind::Warning ? warnings : m_errors).push_back(message);
    }
}

} // namespace Nimbus
