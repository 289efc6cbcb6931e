/*
 * Checks the object pool through a counting object, and the on-demand component singleton through
 * FOWSystem. Get hands out a shared pointer, Release queues the object for reuse, and a later Get
 * takes it only after the outside pointers are gone, so the order of Release, reset and Get
 * decides what a test sees. The expected request numbers count from a pool that has served nothing
 * yet.
 */
#include "world/fog/FOWSystem.h"
#include "world/pools/ClassObjPool.h"

#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

class Counted final : public PooledClassObject {
public:
    void OnInit() override { ++inits; }
    void OnRelease() override { ++releases; }
    void Dispose() override { ++disposals; }

    int inits = 0;
    int releases = 0;
    int disposals = 0;
};

using Pool = ClassObjPool<Counted>;

TEST(ClassObjPool, HandsOutObjectsFirstInFirstOutWithRisingRequestNumbers) {
    std::shared_ptr<Counted> first = Pool::Get();
    EXPECT_EQ(first->usingSeq, 1u);
    EXPECT_EQ(first->inits, 1);
    Counted* a = first.get();
    first->Release();
    EXPECT_EQ(first->usingSeq, 0u);
    EXPECT_EQ(first->releases, 1);
    // The pointer has to go before the next Get: an object that is still held is passed over, and
    // the pool would return another.
    first.reset();
    std::shared_ptr<Counted> again = Pool::Get();
    EXPECT_EQ(again.get(), a);
    EXPECT_EQ(again->usingSeq, 2u);
    EXPECT_EQ(again->inits, 2);

    std::shared_ptr<Counted> b = Pool::Get();
    Counted* rawA = again.get();
    Counted* rawB = b.get();
    again->Release();
    b->Release();
    again.reset();
    b.reset();
    // A was released before B, so it comes out first. The temporary pointer is dropped without a
    // Release, so A does not go back into the queue and the second Get reaches B.
    EXPECT_EQ(Pool::Get().get(), rawA);
    EXPECT_EQ(Pool::Get().get(), rawB);
}

TEST(ClassObjPool, ASecondReleaseNeitherQueuesTwiceNorCallsOnReleaseAgain) {
    std::shared_ptr<Counted> obj = Pool::Get();
    obj->Release();
    obj->Release();
    Pool::instance().Release(*obj);
    EXPECT_EQ(obj->releases, 1);
    EXPECT_EQ(Pool::instance().RestingCount(), 1u);
}

TEST(ClassObjPool, AnObjectThatIsStillHeldIsNotHandedOutAgain) {
    const std::shared_ptr<Counted> held = Pool::Get();
    held->Release();
    const std::shared_ptr<Counted> next = Pool::Get();
    EXPECT_NE(next.get(), held.get());
    EXPECT_EQ(held->usingSeq, 0u);
}

TEST(ClassObjPool, DisposeEmptiesEveryPoolOnceAndLeavesObjectsThatAreOut) {
    std::shared_ptr<Counted> resting = Pool::Get();
    const std::shared_ptr<Counted> out = Pool::Get();
    resting->Release();
    // The test still holds both objects, so their counters can be read afterwards; only the
    // released one is disposed of.
    ClassObjPoolBase::Dispose();
    EXPECT_EQ(resting->disposals, 1);
    EXPECT_EQ(out->disposals, 0);
    EXPECT_EQ(Pool::instance().RestingCount(), 0u);
    EXPECT_TRUE(ClassObjPoolBase::Instances().empty());
    // The pool keeps its counter and is not listed again.
    EXPECT_EQ(Pool::Get()->usingSeq, 3u);
    EXPECT_TRUE(ClassObjPoolBase::Instances().empty());
}

class MonoSingletonTest : public EngineTest {
protected:
    MonoSingletonTest() { ComponentType::Register<FOWSystem>(); }
};

TEST_F(MonoSingletonTest, TheInstanceIsMadeOnceUnderTheBootObjectAndKeptAcrossLevels) {
    // Boot has to exist before the first instance() call; without it the component's entity has no
    // parent, as the next test shows.
    Entity& boot = Entity::Create("Boot");
    FOWSystem& made = FOWSystem::instance();
    EXPECT_EQ(&FOWSystem::instance(), &made);
    EXPECT_EQ(made.GetEntity().Name(), "FOWSystem");
    EXPECT_EQ(made.GetEntity().Parent(), &boot);
    boot.KeepAcrossLevels();
    Engine::Current().DestroyLevel();
    EXPECT_EQ(FOWSystem::Existing(), &made);
    EXPECT_EQ(Entity::FindAll<FOWSystem>().size(), 1u);
}

TEST_F(MonoSingletonTest, AnExistingComponentIsFoundAndADestroyedOneReplaced) {
    FOWSystem& placed = Entity::Create("placed").AddComponent<FOWSystem>();
    EXPECT_EQ(&FOWSystem::instance(), &placed);
    placed.DestroySelf();
    EXPECT_EQ(FOWSystem::Existing(), nullptr);
    FOWSystem& next = FOWSystem::instance();
    EXPECT_NE(&next, &placed);
    EXPECT_EQ(next.GetEntity().Parent(), nullptr);
}

} // namespace
} // namespace Nimbus
