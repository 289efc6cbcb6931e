#include "framework/actions/MyThread.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>
#include <latch>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> Pools(IActionQueue& queue) {
    std::vector<std::string> lines;
    queue.DebugPoolCount([&](std::string line) { lines.push_back(std::move(line)); });
    return lines;
}

TEST(ActionQueue, DrainsInOrderAndEveryEntryCostsAPass) {
    LogCapture log;
    DelayActionProcessor queue;
    std::string trace;
    const MyFunc<char, int> append = [&](char letter) {
        trace += letter;
        return 0;
    };
    queue.QueueAction([&] { queue.QueueAction(append, 'c'); });
    queue.QueueAction(nullptr);
    queue.QueueAction(MyAction<int>([](int) { throw std::runtime_error("broken"); }), 1);
    queue.QueueAction(append, 'a');
    queue.QueueAction(append, 'b');
    queue.HandleActions(-1);
    queue.HandleActions(4);
    EXPECT_EQ(trace, "a");
    EXPECT_EQ(queue.CurActionNum(), 2);
    queue.HandleActions(99);
    EXPECT_EQ(trace, "abc");
    EXPECT_THAT(log.Take(), ElementsAre("action:Run DelayActionProcessor.HandleActions throw exception:broken\n"));
}

TEST(ActionQueue, WrappersAreReusedAndKeepNothingAlive) {
    LogCapture log;
    DelayActionProcessor queue;
    const auto held = std::make_shared<int>();
    for (int i = 0; i < 3; ++i) {
        queue.QueueAction(MyAction<std::shared_ptr<int>>([held](const auto&) {}), held);
        queue.HandleActions(1);
    }
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(Pools(queue), ElementsAre(HasSubstr(" buffered 1 objects")));

    queue.QueueAction(MyAction<int>([&](int) { queue.Reset(); }), 0);
    queue.HandleActions(1);
    int got = 0;
    const MyAction<int> store = [&](int value) { got = value; };
    queue.QueueActionWithDelegation(store, {7});
    queue.QueueActionWithDelegation(store, {8, 9});
    queue.HandleActions(2);
    EXPECT_EQ(got, 7);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("2 arguments for 1 parameters")));
    EXPECT_THAT(Pools(queue), ElementsAre(HasSubstr(" buffered 2 objects")));
}

TEST(ActionQueue, AWorkerRunsEachProducersCallsOnceAndInOrder) {
    constexpr int Calls = 500;
    std::array<int, 3> next{};
    std::latch done(Calls * next.size());
    const MyAction<int, int> count = [&](int producer, int number) {
        EXPECT_EQ(next[producer]++, number);
        done.count_down();
    };
    MyThread worker(0);
    worker.Start();
    std::vector<std::jthread> producers;
    for (int producer = 0; producer < std::ssize(next); ++producer) {
        producers.emplace_back([&, producer] {
            for (int i = 0; i < Calls; ++i) {
                worker.QueueAction(count, producer, i);
            }
        });
    }
    done.wait();
}

TEST(ActionQueue, AWorkerLimitsEachTickAndSurvivesAFailedOne) {
    LogCapture log;
    MyThread worker(0);
    for (int i = 0; i < 250; ++i) {
        worker.QueueAction([] {});
    }
    std::vector<int> waiting;
    std::latch quit(1);
    worker.OnQuitEvent = [&] { quit.count_down(); };
    worker.OnTickEvent = [&] {
        waiting.push_back(worker.CurActionNum());
        if (waiting.size() == 2) {
            throw std::runtime_error("broken");
        }
        if (waiting.back() == 0) {
            worker.Stop();
        }
    };
    worker.Start();
    quit.wait();
    worker.Stop();
    EXPECT_THAT(waiting, ElementsAre(250, 150, 150, 50, 0));
    EXPECT_THAT(log.Take(), ElementsAre("MyThread.Tick throw exception:broken\n"));
}

} // namespace
} // namespace Nimbus
