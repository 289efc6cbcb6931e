/*
 * Checks the order, timing and ending of operations, alone and inside queues, groups and repeats,
 * and then the switches of the state machine. Operations start with Execute, or with Commit into a
 * queue, and end by Result, Fault, Halt or a timeout, leaving marks in the fixture's trace. Time
 * passes only through Step, so delays and timeouts are counted in exact frames.
 */
#include "framework/oper/NBStateMachince.h"
#include "platform/tween/Tweens.h"
#include "tests/framework/flow/FlowFixture.h"

namespace Nimbus {
namespace {

using OperTest = FlowTest;
using std::make_shared;
using testing::ElementsAre;

TEST_F(OperTest, StepsAndOwnerSignalsComeInOrder) {
    const auto queue = make_shared<NBQueue>();
    const auto operation = Traced<Oper>();
    queue->ChildOperationStartSignal().AddListener([&](const OperPtr& child) { trace += char('0' + child->Step); });
    // Both owner signals write the child's Step as a digit, so "<1>2" shows the operation's own
    // signal coming before the queue's, with Step at 1 on the start and 2 on the completion.
    queue->ChildOperationCompleteSignal().AddListener([&](const OperPtr& child) { trace += char('0' + child->Step); });
    operation->Commit(queue);
    operation->Result();
    EXPECT_EQ(Trace(), "<1>2");
    EXPECT_EQ(operation->Step, Oper::END);
    EXPECT_EQ(operation->queue.lock(), queue);

    // Commit now reports completion at once, without a Result, but the operation stays at RUN
    // until something ends it. Unlike Result, which left the queue link in place, Fault clears it.
    operation->immediateComplete = true;
    operation->Commit(queue);
    EXPECT_EQ(Trace(), "<1>2");
    EXPECT_EQ(operation->Step, Oper::RUN);
    operation->Fault();
    EXPECT_TRUE(operation->queue.expired());
}

TEST_F(OperTest, RunningWorkNeedsNoOwnerAndGoesWhenItEnds) {
    Signal<> signal;
    auto queue = Traced<NBQueue>();
    const std::weak_ptr<Oper> weak = queue;
    make_shared<WatchOper>(signal)->Commit(queue);
    make_shared<WatchOper>(signal)->Commit(queue);
    // Drops the test's last pointer to the queue; the running watch has to keep it alive until
    // both are done.
    queue.reset();
    signal.Dispatch();
    EXPECT_EQ(Trace(), "") << "the second watch waits for the next dispatch";
    signal.Dispatch();
    EXPECT_EQ(Trace(), ">");
    EXPECT_TRUE(weak.expired());
}

TEST_F(OperTest, ATimedOutOrHaltedOperationStaysSilent) {
    Signal<int> signal;
    const auto watch = Traced<WatchOper>(signal);
    // Timeouts are in milliseconds and steps in seconds: the single step of 0.1 s uses up the 100.
    // The dispatch then comes too late to complete the watch, and the halted delay says nothing
    // when its 0.2 s pass.
    watch->timeout = 100;
    watch->Execute();
    const auto delay = Traced<DelayOper>(0.2f);
    delay->Execute();
    Step(1, 0.1f);
    delay->Halt();
    signal.Dispatch(1);
    Step(5, 0.1f);
    EXPECT_EQ(Trace(), "<<!");
}

TEST_F(OperTest, ARetryGetsAFreshTimerAndFailsOnce) {
    const auto retry = Traced<RetryOper>();
    retry->timeout = 300;
    retry->maxRetry = 2;
    retry->Execute();
    Step(2, 0.1f);
    // The second attempt starts 0.2 s in. After 0.2 s more the first timer of 0.3 s would have run
    // out, but the trace shows only two starts, so the timer began again. Later the second attempt
    // times out, the third and last starts, and only its timeout is reported as a failure.
    retry->Fault();
    Step(2, 0.1f);
    EXPECT_EQ(Trace(), "<<");
    Step(10, 0.1f);
    EXPECT_EQ(Trace(), "<!");
}

TEST_F(OperTest, OnlyAKillFromOutsideFailsATween) {
    const auto play = [&] {
        auto operation = Traced<TweenOper>(Tweens::FromTo<float>(0, 1, 0.1f, [](float) {}));
        operation->Execute();
        return operation;
    };
    play();
    Step(2, 0.1f);
    play()->Halt();
    play()->tween->Kill();
    Step(2, 0.1f);
    // The first tween runs to its end, "<>"; the halted one leaves just "<"; the killed one gives
    // "<!".
    EXPECT_EQ(Trace(), "<><<!");
}

TEST_F(OperTest, AQueueGoesOnAfterAFailureOnlyWhereAllowed) {
    const auto tolerant = make_shared<Oper>();
    const auto strict = make_shared<Oper>();
    strict->continueWhenFail = false;
    const auto queue = Traced<NBQueue>("q", OperList{tolerant, Event('a'), strict, Event('b')});
    queue->Execute();
    tolerant->Fault();
    strict->Fault();
    // The first failure lets the queue go on to "a"; the strict one stops it before "b". Halting
    // then empties the queue, which completes it without running "b".
    EXPECT_EQ(Trace(), "<a");
    EXPECT_EQ(queue->ChildrendCount(), 1);
    queue->Halt();
    queue->Halt();
    EXPECT_EQ(Trace(), ">") << "a head without a link leaves too, and an empty queue is silent";
}

TEST_F(OperTest, ChildrenThatCompleteAtOnceRunOneAfterAnotherWithoutNesting) {
    constexpr std::size_t Children = 3000;
    std::vector<const void*> frames;
    OperList children;
    for (std::size_t i = 0; i < Children; ++i) {
        // Each child notes the address of its stack frame. If one child started the next from
        // within its own completion, the addresses would move on with every child.
        children.push_back(make_shared<EventOper>([&] { frames.push_back(__builtin_frame_address(0)); }));
    }
    const auto queue = Traced<NBQueue>("long", children);
    queue->Execute();
    EXPECT_EQ(Trace(), "<>");
    ASSERT_EQ(frames.size(), Children);
    EXPECT_EQ(frames.front(), frames.back()) << "the last child ran deeper in the stack than the first";
}

TEST_F(OperTest, AnAutoPlayQueueStartsItsHeadOnceAndSkipsHaltedChildren) {
    const auto queue = QueueManager::Instance().CreateNBQueue("pooled");
    const OperList children{Traced<Oper>(), Event('a'), Event('b'), Traced<Oper>(), Event('c')};
    for (const OperPtr& child : children) {
        child->Commit(queue);
    }
    // The head is running or started here, but must not start twice: the two "<" traced before "b"
    // are the head's and that of the operation waiting for the queue to end.
    queue->Execute();
    Traced<QueueOverOper>(queue)->Execute();
    children[1]->Halt();
    children[0]->Halt();
    Step();
    EXPECT_EQ(Trace(), "<<b<");
    // Clearing drops the running child and "c" without a mark; the ">" is from the operation that
    // waited for the queue.
    QueueManager::Instance().ClearAllQueueData();
    Step();
    EXPECT_EQ(Trace(), ">");
    EXPECT_EQ(queue->ChildrendCount(), 0);

    NBQueue::DefaultQueue()->Commit();
    EXPECT_THAT(log.Take(), ElementsAre("不能将自己推入自己的队列中"));
}

TEST_F(OperTest, AGroupCompletesOnceWhenNoChildIsUnfinished) {
    Traced<GroupOper>()->Execute();
    Traced<GroupOper>(OperList{Event('a'), Event('b')})->Execute();
    EXPECT_EQ(Trace(), "<><ab>");

    const OperList children{Event('c'), make_shared<Oper>(), make_shared<Oper>()};
    const auto group = Traced<GroupOper>(children);
    group->Execute();
    // A failed child counts as finished, and halting the finished first child changes nothing, so
    // the group still waits for the third. Halting that one completes it, and the late calls after
    // it bring no second ">".
    children[1]->Fault();
    group->haltChild(children[0]);
    EXPECT_EQ(Trace(), "<c");
    group->haltChild(children[2]);
    children[2]->Result();
    group->haltChild(children[1]);
    EXPECT_EQ(Trace(), ">");
}

TEST_F(OperTest, ARepeatRunsItsRoundsAndRefusesToNestForEver) {
    Traced<RepeatOper>(OperList{Event('a'), Event('b')}, 2)->Execute();
    Traced<RepeatOper>(OperList{}, 0)->Execute();
    Traced<RepeatOper>(OperList{Event('c'), make_shared<WaitOper>(100)}, 2)->Execute();
    Step(5, 0.1f);
    EXPECT_EQ(Trace(), "<abab><><cc>");
    // With a count of 0 and a child that completes at once, the rounds would never return to the
    // caller, so Execute throws. The empty list with the same count completes above.
    EXPECT_THROW(make_shared<RepeatOper>(OperList{Event('d')}, 0)->Execute(), std::runtime_error);
}

TEST_F(OperTest, AStateMachineExitsThenEntersAndRefusesUnknownIds) {
    struct State : NBState<std::string*> {
        using NBState::NBState;
        void Enter(ValueSpan) override { *m_Owner += Format("+{0}", ID); }
        void Exit() override { *m_Owner += Format("-{0}", ID); }
    };
    NBStateMachince machine(make_shared<State>(1, &trace));
    machine.ExitSignal().AddListener([&](const NBStatePtr& state) { trace += Format("x{0}", state->ID); });
    machine.EnterSignal().AddListener([&](const NBStatePtr& state) { trace += Format("e{0}", state->ID); });
    machine.RegState(make_shared<State>(2, &trace));
    // This duplicate has no owner. Had it replaced the first state 2, entering it would write
    // through a null pointer.
    machine.RegState(make_shared<State>(2, nullptr));
    machine.RevertToPreState();
    machine.TranslateToState(2);
    machine.TranslateToState(3);
    machine.RevertToPreState();
    // The leading "+1" comes from the constructor, before any listener is connected, so no "e1"
    // follows. The first revert has no earlier state to go to and leaves no mark, and the unknown
    // 3 leaves the machine in state 2.
    EXPECT_EQ(Trace(), "+1-1x1+2e2-2x2+1e1");
    EXPECT_THAT(log.Take(),
                ElementsAre("NBStateMachince, 重复注册状态 2", "NBStateMachince, 切换状态时没有找到目标状态 3"));
}

TEST_F(OperTest, ASwitchAskedForDuringASwitchFollowsItAndEveryStateLeavesOnce) {
    struct State : NBState<std::string*> {
        State(int id, std::string* trace, int exitTo, int enterTo)
            : NBState(id, trace), m_exitTo(exitTo), m_enterTo(enterTo) {}
        void Enter(ValueSpan arguments) override {
            *m_Owner += Format("+{0}{1}", ID, arguments.empty() ? Value("") : arguments[0]);
            Follow(m_enterTo);
        }
        void Exit() override {
            *m_Owner += Format("-{0}", ID);
            Follow(m_exitTo);
        }
        void Follow(int& target) {
            // Clears the target as it reads it, so each state asks for its switch once and a later
            // visit asks for nothing.
            if (const int id = std::exchange(target, 0)) {
                machine->TranslateToState(id, ValueList{"!"});
            }
        }
        int m_exitTo;
        int m_enterTo;
    };
    NBStateMachince machine(make_shared<State>(1, &trace, 3, 0));
    machine.RegState(make_shared<State>(2, &trace, 0, 4));
    machine.RegState(make_shared<State>(3, &trace, 0, 0));
    machine.RegState(make_shared<State>(4, &trace, 0, 0));
    machine.ExitSignal().AddListener([&](const NBStatePtr& state) { trace += Format("x{0}", state->ID); });
    machine.EnterSignal().AddListener([&](const NBStatePtr& state) { trace += Format("e{0}", state->ID); });
    Trace();
    // The first state asks for 3 as it leaves, and the second for 4 as it arrives; each waits its turn.
    machine.TranslateToState(2, ValueList{"a"});
    // Requests are served in the order they were made: 3, asked for by state 1, is entered and
    // left again before 4, asked for by state 2. The "a" and "!" show that each switch keeps its
    // own arguments.
    EXPECT_EQ(Trace(), "-1x1+2ae2-2x2+3!e3-3x3+4!e4");
    EXPECT_EQ(machine.CurrentState()->ID, 4);
    machine.RevertToPreState();
    EXPECT_EQ(Trace(), "-4x4+3e3");
}

TEST_F(OperTest, ASwitchThatThrowsTakesTheSwitchesItAskedForWithIt) {
    struct State : NBState<std::string*> {
        using NBState::NBState;
        void Enter(ValueSpan) override {
            *m_Owner += Format("+{0}", ID);
            if (ID == 2) {
                // Asks for 3 while the switch to 2 is still under way, so the request is waiting
                // when the exception comes. It must be dropped, or the next switch to 1 would be
                // followed by "+3".
                machine->TranslateToState(3);
                throw std::runtime_error("broken entry");
            }
        }
    };
    NBStateMachince machine(make_shared<State>(1, &trace));
    machine.RegState(make_shared<State>(2, &trace));
    machine.RegState(make_shared<State>(3, &trace));
    EXPECT_THROW(machine.TranslateToState(2), std::runtime_error);
    EXPECT_EQ(Trace(), "+1+2");
    machine.TranslateToState(1);
    EXPECT_EQ(Trace(), "+1") << "the switch to 3 went with the failure";
    EXPECT_EQ(machine.CurrentState()->ID, 1);
}

} // namespace
} // namespace Nimbus
