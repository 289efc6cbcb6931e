/*
 * Checks the shared building blocks: delegates, the variant-like Value and the map that keeps
 * insertion order. The delegate tests cover equality, targets that die, callables that clear their
 * own delegate while running, and where the callable is stored. They rest on one rule: an ordinary
 * delegate does not keep its target alive, and calling an empty or dead one yields a zero result
 * instead of failing.
 */
#include "base/Delegate.h"
#include "base/OrderedMap.h"
#include "base/Value.h"
#include "base/Vector.h"
#include "tests/support/allocations/Allocations.h"

#include <gmock/gmock.h>

#include <optional>

namespace Nimbus {
namespace {

// Add and Take return the running total, so a result shows which calls reached this very object.
struct Counter : Shared {
    int count = 0;

    int Add(int amount) { return count += amount; }
    int Take(int amount) { return count -= amount; }
};

int Twice(int number) {
    return 2 * number;
}

using Function = Delegate<int(int)>;

TEST(Delegate, ComparesByTargetAndFunction) {
    Counter a;
    Counter b;
    EXPECT_EQ(Function(&a, &Counter::Add), Function(&a, &Counter::Add));
    EXPECT_NE(Function(&a, &Counter::Add), Function(&b, &Counter::Add));
    EXPECT_NE(Function(&a, &Counter::Add), Function(&a, &Counter::Take));
    EXPECT_EQ(Function(Twice), Function(&Twice));
    const auto lambda = [](int number) { return number; };
    const Function wrapped = lambda;
    // A lambda has no address to compare by, so wrapping it a second time makes a different
    // delegate, while copying the wrapped one does not.
    EXPECT_EQ(wrapped, Function(wrapped));
    EXPECT_NE(wrapped, Function(lambda));
}

TEST(Delegate, IsSkippedOnceItsTargetIsGone) {
    auto shared = std::make_shared<Counter>();
    const Function forms[] = {
        {shared.get(), &Counter::Add}, {shared, &Counter::Add}, {shared.get(), [](int number) { return number; }}};
    EXPECT_EQ(forms[0], forms[1]);
    EXPECT_EQ(forms[1](3), 3);
    // This drops the only owner. The delegate built from the shared_ptr must not have kept a
    // share, or its form would still be true in the loop below.
    shared.reset();
    for (const Function& form : forms) {
        EXPECT_FALSE(form);
        EXPECT_EQ(form(5), 0);
    }
    // The temporary pointer is gone before the call, so the result of 5 shows that an owning
    // delegate keeps its target alive. A skipped call would give 0.
    EXPECT_EQ(Function::Owning(std::make_shared<Counter>(), &Counter::Add)(5), 5);
}

TEST(Delegate, ANewTargetAtTheSameAddressIsAnother) {
    std::optional<Counter> slot(std::in_place);
    // The optional builds its new Counter in the same storage, so both delegates hold the same
    // address and function. They can only differ if the delegate also remembers which life of the
    // object it was bound to.
    const Function old(&*slot, &Counter::Add);
    slot.emplace();
    EXPECT_NE(old, Function(&*slot, &Counter::Add));
}

TEST(Delegate, MayOverwriteItselfWhileItRuns) {
    Delegate<std::string()> delegate;
    // The first statement empties the delegate that holds this lambda, and the second still reads
    // a capture. The callable therefore has to stay alive until its call returns.
    delegate = [&delegate, text = std::string(100, 'x')] {
        delegate = nullptr;
        return text;
    };
    EXPECT_EQ(delegate().size(), 100u);
}

/// Clears the delegate that calls it, as a listener that removes itself does.
struct Clearer : Shared {
    // Borrowed, and set by the test before the first call, since Clear writes through it
    // unchecked.
    Function* slot = nullptr;

    int Clear(int number) {
        *slot = nullptr;
        return number + 1;
    }
};

// Small callables live inside the delegate and large ones on the heap; a caller must not see which.
TEST(Delegate, KeepsItsMeaningWhereverItsCallableLives) {
    Function slot;
    const auto clearer = std::make_shared<Clearer>();
    clearer->slot = &slot;
    const std::string padding(40, 'x');
    // These are factories rather than finished delegates, because the loop needs a second,
    // separately made delegate of each form to compare with the first.
    const std::vector<std::pair<const char*, std::function<Function()>>> forms = {
        {"small lambda",
         [&] {
             return Function([&slot](int number) {
                 slot = nullptr;
                 return number + 1;
             });
         }},
        {"large lambda",
         [&] {
             return Function([&slot, padding](int number) {
                 slot = nullptr;
                 // The padding holds 40 characters, so 40 - 39 adds 1 as in the other forms, and
                 // 41 gives 42 everywhere. It is read after the slot was cleared, so the heap-held
                 // capture must outlive that too.
                 return number + static_cast<int>(padding.size()) - 39;
             });
         }},
        {"member", [&] { return Function(clearer.get(), &Clearer::Clear); }},
        {"shared member", [&] { return Function(clearer, &Clearer::Clear); }},
        {"tracked lambda",
         [&] {
             return Function(clearer.get(), [&slot](int number) {
                 slot = nullptr;
                 return number + 1;
             });
         }},
    };
    for (const auto& [name, make] : forms) {
        SCOPED_TRACE(name);
        slot = make();
        const Function copy = slot;
        EXPECT_EQ(copy, slot);
        // The call clears the slot from within. The copy was made before and must neither be
        // emptied nor stop working.
        EXPECT_EQ(slot(41), 42);
        EXPECT_FALSE(slot);
        EXPECT_TRUE(copy);
        slot = copy;
        EXPECT_EQ(slot, copy);
        // A lambda is equal to its copies alone; a member function to every delegate of it.
        const bool lambda = std::string_view(name).ends_with("lambda");
        // The expected count hangs on the form's name: one that wraps a lambda must have a name
        // ending in "lambda". Erasing removes the copy itself and, for member functions, also the
        // freshly made delegate.
        std::vector<Function> listeners = {copy, make()};
        std::erase(listeners, copy);
        EXPECT_EQ(listeners.size(), lambda ? 1u : 0u);
        // A delegate moved from is empty: its call is skipped, and it no longer equals the one it moved into.
        Function from = copy;
        const Function into = std::move(from);
        EXPECT_FALSE(from);
        EXPECT_EQ(from(41), 0);
        EXPECT_NE(from, into);
        EXPECT_EQ(into, copy);
        Function assigned;
        // The source is filled again because the move above emptied it; move assignment must leave
        // it just as empty as move construction did.
        from = copy;
        assigned = std::move(from);
        EXPECT_FALSE(from);
        EXPECT_EQ(from(41), 0);
        EXPECT_EQ(assigned, copy);
    }
}

// Two lambdas of one type differ only in what they captured, which an assignment must bring along.
TEST(Delegate, AssigningACopyBringsWhatItsCallableCaptured) {
    const auto adding = [](int amount) { return Function([amount](int number) { return number + amount; }); };
    Function delegate = adding(7);
    const Function other = adding(19);
    // Both sides hold the same lambda type, so copying the type's behaviour without its data would
    // go unnoticed until the call: 4 + 19 is 23, while the old capture would give 11.
    delegate = other;
    EXPECT_EQ(delegate(4), 23);
    EXPECT_EQ(delegate, other);
}

TEST(Delegate, ALambdaThatChangesItselfIsOneForAllCopies) {
    // Copies share one callable and so one sum: 2, then 2 + 3 = 5. Separate state would make the
    // second call return 3.
    Function total = [sum = 0](int number) mutable { return sum += number; };
    const Function copy = total;
    EXPECT_EQ(total(2), 2);
    EXPECT_EQ(copy(3), 5);
}

TEST(Delegate, ASmallCallableTakesNoHeap) {
    Counter counter;
    // The target's life is made once, when first asked for, whatever holds it.
    const Trackable::Life life = counter.GetLife();
    // Read only after the life exists, so that its allocation is not charged to the delegates
    // below.
    const std::size_t before = AllocationCount();
    const Function member(&counter, &Counter::Add);
    const Function lambda = [&counter](int number) { return counter.Add(number); };
    const Function copies[] = {member, lambda, Function(Twice)};
    EXPECT_EQ(copies[0](2) + copies[1](3) + copies[2](4), 2 + 5 + 8);
    EXPECT_EQ(AllocationCount(), before);
    const Function large = [&counter, text = std::string(40, 'x')](int number) { return counter.Add(number); };
    EXPECT_GT(AllocationCount(), before);
}

TEST(Value, ComparesNumbersByAmountAndObjectsByIdentity) {
    EXPECT_EQ(Value(1), Value(1u));
    EXPECT_EQ(Value(1), Value(1.0f));
    EXPECT_EQ(Value(1).Hash(), Value(1.0).Hash());
    // Both have all 64 bits set, so comparing bits without regard to sign would call them equal.
    // The next pair differs by 1 at 2^60, which a conversion to double would lose.
    EXPECT_NE(Value(-1), Value(~0ull));
    EXPECT_NE(Value(1LL << 60), Value((1LL << 60) + 1));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value(""), Value());
    const auto object = std::make_shared<Counter>();
    EXPECT_EQ(Value(object), Value(object));
    EXPECT_NE(Value(object), Value(std::make_shared<Counter>()));
    EXPECT_EQ(Value::From(&object->count), Value::From(&object->count));
}

TEST(Value, CarriesAnyTypeAndRefusesAnother) {
    const auto object = std::make_shared<Counter>();
    EXPECT_EQ(Value::From(object).To<std::shared_ptr<Counter>>(), object);
    EXPECT_EQ(Value::From(Vector3(1, 2, 3)).To<Vector3>(), Vector3(1, 2, 3));
    // A fraction is cut off, but a number beyond the range of int, such as 1e30 below, is an
    // error.
    EXPECT_EQ(Value(2.9).To<int>(), 2);
    EXPECT_EQ(Value().To<Counter*>(), nullptr);
    EXPECT_THROW(Value("1").To<int>(), std::invalid_argument);
    EXPECT_THROW(Value(1e30).To<int>(), std::invalid_argument);
    EXPECT_THROW(Value(object).To<Vector3>(), std::invalid_argument);
}

TEST(OrderedMap, WalksInInsertionOrderAlsoWhenCopied) {
    OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
    EXPECT_FALSE(map.TryAdd(1, 'x'));
    // Erasing 9 and adding it again moves it to the end, while assigning to 5 keeps its place: 1,
    // 5, 9. The failed TryAdd leaves 'b' where it was.
    map.erase(9);
    map[9] = 'd';
    map[5] = 'e';
    const OrderedMap<int, char> copy = map;
    // Clearing the source shows that the copy owns its entries and its order.
    map.clear();
    using testing::Pair;
    EXPECT_THAT(copy, testing::ElementsAre(Pair(1, 'b'), Pair(5, 'e'), Pair(9, 'd')));
    EXPECT_EQ(*copy.Find(5), 'e');
}

} // namespace
} // namespace Nimbus
