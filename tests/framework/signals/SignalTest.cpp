#include "framework/signals/SignalSet.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace Nimbus {
namespace {

struct SignalTest : testing::Test {
    Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }
    void NoteMember() { calls += 'm'; }
    std::string Dispatched() {
        signal.Dispatch();
        return std::exchange(calls, {});
    }

    SignalSet set;
    Signal<>& signal = set.getSignal("x");
    std::string calls;
};

TEST_F(SignalTest, CallsPermanentThenOnceBackwardsThenGeneric) {
    signal.AddGenericOnce([&](BaseSignal&, ValueSpan) { calls += 'h'; });
    signal.AddGenericListener([&](BaseSignal& source, ValueSpan) { calls += source.name; });
    signal.AddOnce(Note('A'));
    signal.AddOnce(Note('B'));
    signal.AddListener(Note('1'));
    signal.AddListener(Note('2'));
    EXPECT_EQ(Dispatched(), "12BAxh");
    signal.AddOnce(Note('C'));
    signal.Clear();
    EXPECT_EQ(Dispatched(), "12x");
    signal.RemoveAllListener();
    EXPECT_EQ(Dispatched(), "");
}

TEST_F(SignalTest, ListenersAreFoundAgainByTargetAndFunction) {
    LogCapture log;
    for (int i = 0; i < 2; ++i) {
        signal.AddListener({this, &SignalTest::NoteMember});
        signal.AddOnce({this, &SignalTest::NoteMember});
        signal.AddListener(nullptr);
    }
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Signal x 重复添加监听"));
    signal.RemoveListener({this, &SignalTest::NoteMember});
    EXPECT_EQ(Dispatched(), "m");
    EXPECT_EQ(Dispatched(), "");
}

// A once-listener added twice is refused as well, but only a lasting listener is reported.
TEST_F(SignalTest, OnlyALastingListenerAddedTwiceIsReported) {
    LogCapture log;
    const Action once = Note('o');
    signal.AddOnce(once);
    signal.AddOnce(once);
    const BaseSignal::GenericListener genericOnce = [&](BaseSignal&, ValueSpan) { calls += 'x'; };
    signal.AddGenericOnce(genericOnce);
    signal.AddGenericOnce(genericOnce);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());

    const Action lasting = Note('p');
    signal.AddListener(lasting);
    signal.AddListener(lasting);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Signal x 重复添加监听"));
    const BaseSignal::GenericListener generic = [&](BaseSignal&, ValueSpan) { calls += 'g'; };
    signal.AddGenericListener(generic);
    signal.AddGenericListener(generic);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Signal x 重复添加监听"));
    EXPECT_EQ(Dispatched(), "pogx");
}

// The process's first lambda comes first here: no lambda may share its key with an empty listener.
TEST_F(SignalTest, TakingOffAnEmptyListenerLeavesTheLambdas) {
    signal.AddListener(Note('a'));
    signal.AddOnce(Note('b'));
    signal.RemoveListener(nullptr);
    signal.RemoveOnceListener(Action());
    EXPECT_EQ(Dispatched(), "ab");
}

TEST_F(SignalTest, ListenersMayChangeTheListWhileItRuns) {
    const Action victim = Note('v');
    Action self = [&] {
        calls += 's';
        signal.RemoveListener(self);
        signal.RemoveListener(victim);
        signal.AddListener(self);
    };
    Action adder = [&] {
        calls += 'a';
        signal.AddListener(Note('n'));
    };
    for (const Action& listener : {self, adder, victim}) {
        signal.AddListener(listener);
    }
    EXPECT_EQ(Dispatched(), "san");
    signal.RemoveListener(adder);
    EXPECT_EQ(Dispatched(), "sn");
}

// The first listener is small enough to live inside its entry, and reads its own captures after the list has grown
// under it many times over. What it adds is called in the same dispatch.
TEST_F(SignalTest, AListenerThatGrowsTheListStillReadsItself) {
    struct Adder {
        void operator()() const {
            for (char letter = 'a'; letter < 'a' + 20; ++letter) {
                owner->signal.AddListener(owner->Note(letter));
            }
            owner->calls += mark;
        }
        SignalTest* owner;
        char mark;
    };
    signal.AddListener(Adder{this, '!'});
    signal.AddListener(Note('z'));
    std::string expected = "!z";
    for (char letter = 'a'; letter < 'a' + 20; ++letter) {
        expected += letter;
    }
    EXPECT_EQ(Dispatched(), expected);
    EXPECT_EQ(signal.ListenerCount(), 22u);
}

enum class Kind { Permanent, Once, Generic, GenericOnce };

/// Adds a callable that takes either set of arguments to the list of `kind`, skipped once `owner` is gone.
template <class Callable>
void AddTo(Signal<>& signal, Kind kind, Callable callable, const Trackable* owner = nullptr) {
    const auto make = [&]<class Kept>() { return owner ? Kept(owner, callable) : Kept(callable); };
    switch (kind) {
    case Kind::Permanent:
        signal.AddListener(make.template operator()<Action>());
        break;
    case Kind::Once:
        signal.AddOnce(make.template operator()<Action>());
        break;
    case Kind::Generic:
        signal.AddGenericListener(make.template operator()<BaseSignal::GenericListener>());
        break;
    case Kind::GenericOnce:
        signal.AddGenericOnce(make.template operator()<BaseSignal::GenericListener>());
        break;
    }
}

struct Dot {
    void operator()(auto&&...) const { *calls += '.'; }
    std::string* calls;
};

struct Target : Trackable {};

/// What a listener does to its own signal while it runs.
struct Meddling {
    Signal<>& signal;
    Kind kind;
    std::string calls;
    std::optional<Target> target{std::in_place};
    bool running = false;

    void AddDots() {
        for (int i = 0; i < 20; ++i) {
            AddTo(signal, kind, Dot{&calls});
        }
    }
};

/// Grows its list many times over, and again from a nested dispatch that reaches it, takes every listener off,
/// destroys its target and only then reads its own mark.
template <class Mark>
struct Meddler {
    void operator()(auto&&...) const {
        if (std::exchange(meddling->running, true)) {
            meddling->AddDots();
            return;
        }
        meddling->AddDots();
        meddling->signal.Dispatch();
        meddling->signal.RemoveAllListener();
        meddling->target.reset();
        meddling->calls += mark;
    }
    Meddling* meddling;
    Mark mark;
};

// The short mark leaves the listener small enough to live inside its entry; the long one puts it on the heap.
TEST_F(SignalTest, ARunningListenerOutlivesWhatItDoesToItsSignal) {
    const std::string longMark = "a mark too long for a short string";
    const struct {
        Kind kind;
        std::size_t dots;
    } rows[] = {
        // Permanent and generic listeners run in the nested dispatch too, and add 20 more there.
        {Kind::Permanent, 40},
        {Kind::Once, 20},
        {Kind::Generic, 40},
        {Kind::GenericOnce, 20},
    };
    for (const auto& row : rows) {
        for (const bool inside : {true, false}) {
            Meddling meddling{signal, row.kind};
            if (inside) {
                AddTo(signal, row.kind, Meddler<const char*>{&meddling, "!"}, &*meddling.target);
            } else {
                AddTo(signal, row.kind, Meddler<std::string>{&meddling, longMark}, &*meddling.target);
            }
            signal.Dispatch();
            EXPECT_EQ(meddling.calls, std::string(row.dots, '.') + (inside ? "!" : longMark))
                << "list " << static_cast<int>(row.kind);
            EXPECT_EQ(signal.ListenerCount(), 0u);
            signal.Dispatch();
            EXPECT_EQ(meddling.calls.size(), row.dots + (inside ? 1 : longMark.size()));
        }
    }
}

// A lambda that changes its own state lives once on the heap: the copy made as the list grows under it shares it.
TEST_F(SignalTest, AListenerThatChangesItselfKeepsOneStateAsTheListGrows) {
    signal.AddListener([this, count = 0]() mutable {
        if (count == 0) {
            for (int i = 0; i < 20; ++i) {
                signal.AddListener(Dot{&calls});
            }
        }
        ++count;
        calls += std::to_string(count);
    });
    EXPECT_EQ(Dispatched(), "1" + std::string(20, '.'));
    EXPECT_EQ(Dispatched(), "2" + std::string(20, '.'));
}

// A new object may take a dead one's address, and with it the dead listener's key.
TEST_F(SignalTest, AListenerWhoseTargetIsGoneIsSkippedAndDropped) {
    struct Target : Trackable {
        explicit Target(int* count) : hits(count) {}
        void Hit() { ++*hits; }
        int* hits;
    };
    int hits = 0;
    std::optional<Target> target(std::in_place, &hits);
    bool kill = false;
    signal.AddListener([&] {
        if (kill) {
            target.reset();
        }
    });
    signal.AddListener({&*target, &Target::Hit});
    signal.AddListener(Note('n'));
    EXPECT_EQ(Dispatched(), "n");
    EXPECT_EQ(hits, 1);
    kill = true;
    EXPECT_EQ(Dispatched(), "n");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(signal.ListenerCount(), 2u);

    kill = false;
    LogCapture log;
    target.emplace(&hits);
    signal.AddListener({&*target, &Target::Hit});
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(Dispatched(), "n");
    EXPECT_EQ(hits, 2);
}

// Whichever allocation of a tidy fails, the listeners whose targets are gone stay gone and the others stay whole.
TEST_F(SignalTest, RunningOutOfMemoryWhileTidyingLeavesTheListWhole) {
    struct Target : Trackable {
        void Hit() {}
    };
    for (std::size_t granted = 0; granted < 3; ++granted) {
        // A new thread starts without a kept room for removed listeners, so the tidy has to allocate.
        std::thread([&] {
            SignalSet owner;
            Signal<>& watched = owner.getSignal("watched");
            std::optional<Target> first(std::in_place);
            std::optional<Target> second(std::in_place);
            watched.AddListener({&*first, &Target::Hit});
            watched.AddListener({&*second, &Target::Hit});
            watched.AddListener(Note('n'));
            first.reset();
            second.reset();
            FailAllocationAfter(granted);
            try {
                watched.RemoveListener(Note('x'));
            } catch (const std::bad_alloc&) {}
            GrantAllAllocations();
            EXPECT_EQ(watched.ListenerCount(), 1u) << "after " << granted << " allocations";
            watched.Dispatch();
            EXPECT_EQ(std::exchange(calls, {}), "n") << "after " << granted << " allocations";
        }).join();
    }
}

TEST_F(SignalTest, WhatAListenerAddsAsItLeavesWaitsForTheNextDispatch) {
    Action handOver = [&] {
        calls += 'h';
        signal.RemoveListener(handOver);
        signal.AddOnce(Note('o'));
        signal.AddGenericListener([&](BaseSignal&, ValueSpan) { calls += 'g'; });
    };
    const Action onceHandOver = [&] {
        calls += 'w';
        signal.AddGenericOnce([&](BaseSignal&, ValueSpan) { calls += 'x'; });
    };
    signal.AddListener(handOver);
    signal.AddOnce(onceHandOver);
    EXPECT_EQ(Dispatched(), "hw");
    EXPECT_EQ(Dispatched(), "ogx");
    EXPECT_EQ(Dispatched(), "g");
}

TEST_F(SignalTest, OnceListenersSurviveNestingAndCanBeRemovedBeforeTheirTurn) {
    const Action victim = Note('v');
    signal.AddOnce(victim);
    signal.AddOnce(Note('a'));
    signal.AddOnce([&] {
        calls += 'b';
        signal.Dispatch();
        signal.RemoveOnceListener(victim);
        signal.AddOnce(Note('c'));
    });
    EXPECT_EQ(Dispatched(), "ba");
    EXPECT_EQ(Dispatched(), "c");
}

TEST_F(SignalTest, ADispatchOutlivesTheOwnerAndAThrowingListener) {
    auto owner = std::make_unique<SignalSet>();
    Signal<>& owned = owner->getSignal("gone");
    owned.AddListener([&] { owner.reset(); });
    owned.AddListener(Note('a'));
    owned.Dispatch();
    signal.AddOnce([] { throw std::runtime_error("broken"); });
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(Dispatched(), "a");
}

TEST_F(SignalTest, AThrowingListenerCostsTheOthersNothingAndTheFirstFailureReachesTheCaller) {
    LogCapture log;
    const auto failing = [](const char* what) { return [what] { throw std::runtime_error(what); }; };
    signal.AddListener(Note('1'));
    signal.AddListener(failing("first"));
    signal.AddListener(Note('2'));
    signal.AddOnce(Note('B'));
    signal.AddOnce(failing("second"));
    signal.AddOnce(Note('A'));
    signal.AddGenericListener([](BaseSignal&, ValueSpan) { throw std::logic_error("third"); });
    signal.AddGenericOnce([&](BaseSignal&, ValueSpan) { calls += 'h'; });
    try {
        signal.Dispatch();
        ADD_FAILURE() << "the failure was swallowed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first");
    }
    EXPECT_EQ(calls, "12ABh");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Signal x: a further listener failed: second",
                                                       "Signal x: a further listener failed: third"));
    calls.clear();
    EXPECT_THROW(signal.Dispatch(), std::runtime_error);
    EXPECT_EQ(calls, "12");
}

// A C++ failure waits for the other listeners; anything else, such as the script machine's own unwinding, leaves at
// once. Either way the signal is tidied afterwards, and a removal lets go of the listener's captures at once.
TEST_F(SignalTest, AListenerThatThrowsAfterGrowingItsListLeavesTheSignalTidy) {
    const struct {
        void (*fail)();
        std::size_t dots;
    } rows[] = {
        {[] { throw std::runtime_error("broken"); }, 20},
        {[] { throw 7; }, 0},
    };
    for (const auto& row : rows) {
        std::weak_ptr<int> watched;
        {
            const auto held = std::make_shared<int>(3);
            watched = held;
            signal.AddListener([this, held, fail = row.fail] {
                for (int i = 0; i < 20; ++i) {
                    signal.AddListener(Dot{&calls});
                }
                fail();
            });
        }
        EXPECT_ANY_THROW(signal.Dispatch());
        EXPECT_EQ(std::exchange(calls, {}), std::string(row.dots, '.'));
        EXPECT_EQ(signal.ListenerCount(), 21u);
        signal.RemoveAllListener();
        EXPECT_TRUE(watched.expired());
        EXPECT_EQ(signal.ListenerCount(), 0u);
    }
}

TEST_F(SignalTest, UntypedCallersMeetTypedOnesAndNestedArgumentsStayApart) {
    auto& typed = set.getSignal<int, std::string>("typed");
    const BaseSignal::UntypedListener untyped = [&](ValueSpan values) {
        if (values[0] == 1) {
            typed.Dispatch(2, "inner");
        }
        calls += values[1].AsText();
    };
    typed.AddUntypedListener(untyped);
    typed.DispatchValues(ValueList{1, "outer"});
    EXPECT_EQ(calls, "innerouter");
    EXPECT_THROW(typed.DispatchValues(ValueList{"text"}), std::invalid_argument);
    typed.RemoveUntypedListener(untyped);
    EXPECT_EQ(typed.ListenerCount(), 0u);
    EXPECT_THROW(set.getSignal<int>("typed"), std::logic_error);
}

TEST_F(SignalTest, LookupAndDispatchAllocateNothing) {
    int sum = 0;
    set.getSignal<int&>("a name too long for a short string").AddListener([](int& total) { ++total; });
    const std::size_t before = AllocationCount();
    set.getSignal<int&>("a name too long for a short string").Dispatch(sum);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(sum, 1);
}

// A fallen fighter's element takes its listeners off the scene's signals, several each death.
TEST_F(SignalTest, RemovingAListenerAllocatesNothingOnceTheFirstRemovalHasRun) {
    auto& signal = set.getSignal<int&>("removed");
    const Delegate<void(int&)> first([](int& total) { total += 3; });
    const Delegate<void(int&)> second([](int& total) { total += 5; });
    signal.AddListener(first);
    signal.RemoveListener(first);
    signal.AddListener(first);
    signal.AddListener(second);
    const std::size_t before = AllocationCount();
    signal.RemoveListener(first);
    EXPECT_EQ(AllocationCount(), before);
    int sum = 0;
    signal.Dispatch(sum);
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(signal.ListenerCount(), 1u);
}

TEST_F(SignalTest, ARemovedListenerLetsGoOfWhatItHeldAtOnce) {
    std::weak_ptr<int> watched;
    {
        const auto held = std::make_shared<int>(7);
        watched = held;
        signal.AddListener([held] { (void)held; });
    }
    signal.AddListener(Note('k'));
    EXPECT_FALSE(watched.expired());
    signal.RemoveAllListener();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Dispatched(), "");
}

// The list grows under the running adder, so its earlier room is kept for the dispatch; once the dispatch is over,
// that room holds nothing of the listeners.
TEST_F(SignalTest, AListenerTakenOffAfterTheListGrewUnderADispatchLetsGoOfWhatItHeld) {
    std::weak_ptr<int> watched;
    {
        const auto held = std::make_shared<int>(7);
        watched = held;
        signal.AddListener([held] { (void)held; });
    }
    bool grow = true;
    signal.AddListener([&] {
        if (std::exchange(grow, false)) {
            for (char letter = 'c'; letter < 'c' + 9; ++letter) {
                signal.AddListener(Note(letter));
            }
        }
    });
    EXPECT_EQ(Dispatched(), "cdefghijk");
    signal.RemoveAllListener();
    EXPECT_TRUE(watched.expired());
}

/// Takes every listener off a signal as its thread ends, after the thread's other values are gone.
struct RemovesAtThreadEnd {
    ~RemovesAtThreadEnd() {
        if (signal) {
            signal->RemoveAllListener();
        }
    }
    Signal<>* signal = nullptr;
};

TEST_F(SignalTest, TheLastDestructorsOfAThreadMayStillRemoveListeners) {
    std::thread([&] {
        // Made before the first removal, so it is destroyed after what that removal keeps for the next.
        thread_local RemovesAtThreadEnd last;
        last.signal = &signal;
        for (char letter : std::string("abc")) {
            signal.AddListener(Note(letter));
        }
        signal.RemoveAllListener();
        signal.AddListener(Note('d'));
        signal.AddListener(Note('e'));
    }).join();
    EXPECT_EQ(Dispatched(), "");
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

} // namespace
} // namespace Nimbus
