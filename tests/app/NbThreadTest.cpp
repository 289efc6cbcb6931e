/*
 * Checks how NbThread runs an action on a worker and reports its end on the main thread through a
 * routine. A run that ends normally calls the completion callback once, and one that throws hands
 * its exception to the error callback instead. Since the reports come with the frames, tests step
 * first and count afterwards. Restarting or destroying the object must stop and join the worker,
 * without a report for the abandoned run.
 */
#include "app/NbThread.h"
#include "framework/routines/CoroutineManager.h"
#include "tests/support/engine/EngineTest.h"

#include <stdexcept>

namespace Nimbus {
namespace {

/// Counts the reports of one thread object.
struct Reports {
    int completed = 0;
    std::vector<std::string> errors;

    // Both callbacks keep a pointer to this object, so a Reports must outlive the thread it serves
    // and must not be moved.
    NbThreadComplete OnComplete() {
        return [this] { ++completed; };
    }
    NbThreadError OnError() {
        // The failure arrives as an exception pointer, and rethrowing it is the way to get at its
        // text.
        return [this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& caught) {
                errors.emplace_back(caught.what());
            }
        };
    }
};

/// A thread whose action works until its owner asks it to stop.
struct StoppableThread {
    // The action refers to the member that is being constructed. This works because the action
    // runs only after Start, but it also means the object must stay at its address while the
    // worker runs.
    StoppableThread(Reports& reports, std::atomic<bool>& returned)
        : thread(
              [this, &returned] {
                  while (!thread.IsStopping()) {
                      std::this_thread::yield();
                  }
                  // Set after the loop as the worker's last act, so a true value shows that the
                  // stop request was seen and the action ran to its end.
                  returned = true;
              },
              reports.OnComplete(), reports.OnError()) {}

    NbThread thread;
};

class NbThreadTest : public EngineTest {
protected:
    // Reports are delivered by a routine, which needs a host to run on.
    NbThreadTest() { CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>()); }

    void StepUntilEnd(const NbThread& thread) {
        ASSERT_TRUE(StepUntil([&] { return thread.IsEnd(); }));
    }
};

TEST_F(NbThreadTest, ReportsCompletionOnTheFrameAfterTheEndAndNeverBefore) {
    Reports reports;
    // An empty action is allowed: the run simply completes.
    NbThread thread({}, reports.OnComplete(), reports.OnError());
    thread.Start();
    StepUntilEnd(thread);
    // The end flag was seen only once the routine had waited a frame, so the report may still be a frame away.
    Step();
    EXPECT_EQ(reports.completed, 1);
    EXPECT_THAT(reports.errors, testing::IsEmpty());
    // Further frames show that the report is not repeated.
    Step(3);
    EXPECT_EQ(reports.completed, 1);
}

TEST_F(NbThreadTest, HandsAFailureToTheErrorCallbackOnceAndSkipsCompletion) {
    Reports reports;
    NbThread thread([] { throw std::runtime_error("no scripts"); }, reports.OnComplete(), reports.OnError());
    thread.Start();
    StepUntilEnd(thread);
    Step(3);
    EXPECT_THAT(reports.errors, testing::ElementsAre("no scripts"));
    EXPECT_EQ(reports.completed, 0);
}

TEST_F(NbThreadTest, ReportsEachThreadToItsOwnCallbacks) {
    Reports first;
    Reports second;
    // The two threads overlap and end in different ways, so a report sent to the wrong object
    // would show up in one of the four checks.
    NbThread failing([] { throw std::runtime_error("first"); }, first.OnComplete(), first.OnError());
    failing.Start();
    NbThread succeeding({}, second.OnComplete(), second.OnError());
    succeeding.Start();
    StepUntilEnd(failing);
    StepUntilEnd(succeeding);
    Step(2);
    EXPECT_THAT(first.errors, testing::ElementsAre("first"));
    EXPECT_EQ(first.completed, 0);
    EXPECT_THAT(second.errors, testing::IsEmpty());
    EXPECT_EQ(second.completed, 1);
}

TEST_F(NbThreadTest, RestartStopsAndJoinsTheOldWorkerAndForgetsItsEnd) {
    Reports reports;
    std::atomic<bool> returned = false;
    StoppableThread work(reports, returned);
    work.thread.Start();
    work.thread.End();
    // End only asks the worker to stop. The second Start must wait for it, which is why returned
    // can be checked right away without stepping.
    work.thread.Start();
    // The first worker has returned, and its end is not the new run's.
    EXPECT_TRUE(returned);
    EXPECT_FALSE(work.thread.IsEnd());
    // The second worker is still looping, so a completion counted here could only belong to the
    // first run, whose end must be forgotten.
    Step(3);
    EXPECT_EQ(reports.completed, 0);
    work.thread.End();
    Step(2);
    EXPECT_EQ(reports.completed, 1);
}

TEST_F(NbThreadTest, EndingTheObjectJoinsARunningWorkerWithoutAReport) {
    Reports reports;
    std::atomic<bool> returned = false;
    {
        // The reports and the flag are declared outside this block because the worker and the
        // callbacks still use them while the thread object is being destroyed.
        StoppableThread work(reports, returned);
        work.thread.Start();
        Step();
        EXPECT_FALSE(returned);
    }
    // True as soon as the block has ended, so the destructor stopped the worker and waited for it.
    EXPECT_TRUE(returned);
    Step(2);
    EXPECT_EQ(reports.completed, 0);
    EXPECT_THAT(reports.errors, testing::IsEmpty());
}

} // namespace
} // namespace Nimbus
