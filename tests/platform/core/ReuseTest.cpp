#include "base/Delegate.h"
#include "platform/core/Borrowed.h"
#include "platform/core/Color.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/allocations/CheckedMemory.h"
#include "tests/support/engine/EngineTest.h"

#include <thread>

namespace Nimbus {
namespace {

/// Counts its turns; a component made in its room must start from its own defaults.
struct Spinner final : Component {
    int turns = 0;
    float speed = 1.5f;

    void Spin() { ++turns; }
};

/// Makes objects until one of them is made in `room`; null if none is.
template <class Made>
Made* MakeIn(const void* room, const std::function<Made&()>& make) {
    constexpr int MostTries = 1000;
    for (int i = 0; i < MostTries; ++i) {
        Made& made = make();
        if (&made == room) {
            return &made;
        }
    }
    return nullptr;
}

Entity& MakeEntity() {
    return Entity::Create();
}

Spinner& MakeSpinner() {
    return Entity::Create().AddComponent<Spinner>();
}

struct Reused {
    Entity* entity = nullptr;
    Spinner* spinner = nullptr;
};

class Reuse : public EngineTest {
protected:
    /// Destroys the entity and lets the frame end, then makes new objects until an entity and a spinner stand in its
    /// room and its spinner's.
    Reused DestroyAndFillTheRoom(Entity& old, Spinner& spinner) {
        const void* entityRoom = &old;
        const void* spinnerRoom = &spinner;
        old.Destroy();
        Step();
        Reused reused;
        reused.entity = MakeIn<Entity>(entityRoom, &MakeEntity);
        reused.spinner = MakeIn<Spinner>(spinnerRoom, &MakeSpinner);
        return reused;
    }
};

TEST_F(Reuse, HandlesToADestroyedObjectStayDeadWhenItsRoomIsReused) {
    Entity& old = Entity::Create("old");
    Spinner& oldSpinner = old.AddComponent<Spinner>();
    const Ref<Entity> oldHandle = old;
    const Ref<Spinner> oldSpinnerHandle = oldSpinner;
    const Delegate<void()> spin(&oldSpinner, &Spinner::Spin);
    const auto [reused, reusedSpinner] = DestroyAndFillTheRoom(old, oldSpinner);
    ASSERT_NE(reused, nullptr);
    ASSERT_NE(reusedSpinner, nullptr);
    EXPECT_FALSE(oldHandle);
    EXPECT_FALSE(oldSpinnerHandle);
    EXPECT_THROW(*oldHandle, std::logic_error);
    EXPECT_FALSE(spin);
    spin();
    EXPECT_EQ(reusedSpinner->turns, 0);

    const Ref<Entity> newHandle = *reused;
    EXPECT_TRUE(newHandle);
    EXPECT_FALSE(newHandle == oldHandle);
    EXPECT_NE(newHandle.Identity(), oldHandle.Identity());
    EXPECT_TRUE(Ref<Spinner>(reusedSpinner));
}

// A flag is only reused once no handle holds it, and then reads true for its new object.
TEST_F(Reuse, AFlagThatNoHandleHoldsServesTheNextObject) {
    const void* identity = nullptr;
    {
        Entity& gone = Entity::Create("gone");
        const Ref<Entity> handle = gone;
        identity = handle.Identity();
        gone.DestroyNow();
        EXPECT_FALSE(handle);
    }
    Step();
    const Ref<Entity> next = Entity::Create("next");
    EXPECT_EQ(next.Identity(), identity);
    EXPECT_TRUE(next);
    next->DestroyNow();
    EXPECT_FALSE(next);
}

TEST_F(Reuse, AnObjectMadeInTheRoomOfADestroyedOneComesBackClean) {
    Entity& home = Entity::Create("home");
    Entity& old = Entity::Create("an entity whose name is too long to sit inside its string", &home);
    Entity::Create("its child, with a name too long to sit inside as well", &old);
    old.SetTag("Finish");
    old.SetLayer(5);
    old.GetTransform().SetLocalPosition({1.5f, -2.25f, 3});
    Spinner& oldSpinner = old.AddComponent<Spinner>();
    oldSpinner.turns = 7;
    oldSpinner.speed = 3.25f;
    oldSpinner.SetEnabled(false);
    old.SetActive(false);
    const auto [reused, reusedSpinner] = DestroyAndFillTheRoom(old, oldSpinner);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->Name(), "");
    EXPECT_EQ(reused->Tag(), "Untagged");
    EXPECT_EQ(reused->Layer(), 0);
    EXPECT_EQ(reused->Parent(), nullptr);
    EXPECT_TRUE(reused->Children().empty());
    ASSERT_EQ(reused->Components().size(), 1u);
    EXPECT_EQ(reused->Components()[0], &reused->GetTransform());
    EXPECT_TRUE(reused->IsActive());
    EXPECT_EQ(reused->GetTransform().LocalPosition(), Vector3(0));
    EXPECT_TRUE(home.Children().empty());

    ASSERT_NE(reusedSpinner, nullptr);
    EXPECT_EQ(reusedSpinner->turns, 0);
    EXPECT_EQ(reusedSpinner->speed, 1.5f);
    EXPECT_TRUE(reusedSpinner->Enabled());
    EXPECT_TRUE(reusedSpinner->IsLive());
    EXPECT_EQ(reusedSpinner->GetEntity().Components().size(), 2u);
}

// A checked build reports a read of a destroyed object's room until another object is made in it.
TEST_F(Reuse, TheRoomOfADestroyedObjectReadsAsFreedUntilItIsReused) {
#ifdef NIMBUS_CHECKED_MEMORY
    Entity& old = Entity::Create("old");
    const void* room = &old;
    old.Destroy();
    Step();
    EXPECT_TRUE(__asan_address_is_poisoned(room));
    Entity* reused = MakeIn<Entity>(room, &MakeEntity);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(__asan_region_is_poisoned(reused, sizeof(Entity)), nullptr);
#else
    GTEST_SKIP() << "only a build with the address checker sees freed room";
#endif
}

// Effects are made and destroyed at every turn: each tree takes the room, names, lists and flags of the one before.
TEST_F(Reuse, MakingAndDestroyingTheSameTreeAgainAndAgainAllocatesNothing) {
    const auto makeAndDestroy = [this] {
        const std::size_t before = AllocationCount();
        Entity& holder = Entity::Create("a holder with a name too long to sit inside");
        for (const char* name : {"the first child of that holder", "the second child of that holder"}) {
            Entity::Create(name, &holder).AddComponent<Spinner>();
        }
        const Ref<Spinner> handle = holder.GetComponentInChildren<Spinner>();
        Step();
        holder.Destroy();
        Step();
        EXPECT_FALSE(handle);
        return AllocationCount() - before;
    };
    Step(2);
    EXPECT_GT(makeAndDestroy(), 0u);
    // The lists that keep the engine's bookkeeping and spares have settled by then.
    makeAndDestroy();
    EXPECT_EQ(makeAndDestroy(), 0u);
    EXPECT_EQ(makeAndDestroy(), 0u);
}

struct Tracked : Trackable {};

/// Made first on its thread, so that it is destroyed after the spares that the thread kept.
struct LastToGo {
    ~LastToGo() {
        const Tracked tracked;
        EXPECT_TRUE(*tracked.GetLife());
        Borrowed<int> list;
        list->assign({3, 1, 4});
        EXPECT_EQ(list->size(), 3u);
    }
};

// Once a thread's spares are gone, what its last destructors make and drop comes from and goes to the heap.
TEST(ThreadEnd, TheLastDestructorsOfAThreadStillTrackAndBorrow) {
    std::thread([] {
        thread_local LastToGo last;
        // The spares are made after it, with a block and a list in them.
        {
            const Tracked warm;
            EXPECT_TRUE(*warm.GetLife());
        }
        {
            Borrowed<int> warm;
            warm->push_back(2);
        }
    }).join();
}

// Each new particle system and trail copies its template's gradients: the copy takes the room of a gradient gone.
TEST(GradientRoom, ACopyIntoANewGradientTakesTheRoomOfOneGone) {
    Gradient source;
    source.keys = {{0, Colors::Red}, {0.25f, Colors::Green}, {0.75f, Colors::Blue}};
    {
        Gradient gone;
        gone = source;
    }
    const std::size_t before = AllocationCount();
    Gradient copy;
    copy = source;
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(copy.Evaluate(0.5f), source.Evaluate(0.5f));
    EXPECT_EQ(copy.Evaluate(0.5f), (Color{0, 0.5f, 0.5f, 1}));
}

} // namespace
} // namespace Nimbus
