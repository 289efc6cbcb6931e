/*
 * Exercises object pools that keep detached entities for reuse, and a container that hands out
 * copies of its templates. The pool tests offer Model objects to a pool through GC, destroy the
 * level, and then ask for the entities back by object type. What a pool holds must outlive the
 * level, and what it refused must not.
 */
#include "resources/pools/NBObjectContainer.h"
#include "resources/pools/NBObjectPool.h"
#include "tables/records/PoolTables.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/tables/TestTables.h"

namespace Nimbus {
namespace {

using Pools = EngineTest;

// A poolable object that owns its entity's creation and records being unloaded, so that a test can
// see what the pool did with it.
struct Model final : INBObject {
    std::uint32_t type;
    Ref<Entity> entity = Entity::Create();
    bool unloaded = false;

    explicit Model(std::uint32_t objectType) : type(objectType) {}

    std::uint32_t GetObjectType() const override { return type; }
    Entity* DetachObject() override { return entity.Get(); }
    void UnloadObject() override { unloaded = true; }
};

TEST_F(Pools, HoldOnlyLiveListedObjectsUpToTheLimit) {
    TestTables tables;
    // Two places, and only type 7 is listed, which is why the object of type 8 is refused while
    // the pool is still empty.
    tables.Add(CfgObjPoolInfo{.poolName = "models", .limit = 2, .isFilter = 1});
    tables.Add(CfgObjPoolFilter{.poolName = "models", .objType = 7});
    NBObjectPool pool("models");
    Model unlisted(8);
    Model first(7);
    Model second(7);
    Model third(7);
    Model fourth(7);
    EXPECT_FALSE(pool.GC(&unlisted));
    // Offering the same object twice succeeds but takes one place; otherwise the second object
    // would already be over the limit of 2.
    EXPECT_TRUE(pool.GC(&first) && pool.GC(&first) && pool.GC(&second));
    EXPECT_FALSE(pool.GC(&third));
    // A destroyed entity gives up its place, so the fourth object fits where the third did not.
    first.entity->DestroyNow();
    EXPECT_TRUE(pool.GC(&fourth));
    Engine::Current().DestroyLevel();

    EXPECT_TRUE(third.unloaded && !third.entity);
    EXPECT_FALSE(second.entity->IsActive());
    // The first object's own entity is gone, so it serves only as a key here: its type 7 finds the
    // entities held, in the order they came in.
    EXPECT_EQ(pool.GetBufferObject(&first), second.entity.Get());
    EXPECT_TRUE(second.entity->IsActive() && !second.entity->Parent());
    EXPECT_EQ(pool.GetBufferObject(&first), fourth.entity.Get()) << "each held object is handed out once";
    EXPECT_EQ(pool.GetBufferObject(&first), nullptr);
    EXPECT_EQ(pool.GetBufferObject(&unlisted), nullptr);
}

TEST_F(Pools, TheModelPoolIsOneAndSurvivesALevelChange) {
    NBObjectPool& pool = ModelObjectPool();
    EXPECT_EQ(&ModelObjectPool(), &pool);
    Model model(3);
    ASSERT_TRUE(pool.GC(&model));
    Engine::Current().DestroyLevel();
    Step();
    EXPECT_TRUE(model.entity);
    EXPECT_EQ(model.entity->Parent()->Name(), "ModelObjectPool");
    EXPECT_EQ(pool.GetBufferObject(&model), model.entity.Get());
}

TEST_F(Pools, AContainerSharesOneCopyOfEachTemplate) {
    auto& container = Entity::Create().AddComponent<NBObjectContainer>();
    container.prefabObjs = {AssetFromJson<Template>(R"({"type": "Template", "children": [{"name": "label"}]})")};
    Entity* copy = container.GetObj(0);
    // The same address as in the copy from GetObj shows that both calls work on one copy.
    EXPECT_EQ(container.GetChildComponent(0, "label", "Transform"), &copy->FindChild("label")->GetTransform());
    // The first call gives null, so the second runs too, and each logs one of the two errors.
    EXPECT_FALSE(container.GetChildObj(0, "nothing") || container.GetObj(-1));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

} // namespace
} // namespace Nimbus
