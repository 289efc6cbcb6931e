/*
 * Drives level loading from in-memory bundles: one test lets a level replace the entities of the
 * old one, the other makes two loads fail and checks that nothing changed. A load is a request
 * that finishes over later steps, so each test steps the engine until the request is done before
 * it reads the outcome. The fixture's listener collects the names of levels that did load.
 */
#include "platform/assets/Levels.h"
#include "tests/platform/assets/AssetTest.h"

namespace Nimbus {
namespace {

using namespace testing;

class LevelLoads : public AssetTest {
protected:
    LevelLoads() {
        Levels::AddLoadedListener([this](const std::string& name) { loaded.push_back(name); });
    }

    // `objects` is spliced in as the raw JSON list of the level; red.png goes along so that a
    // component can refer to it.
    std::shared_ptr<Bundle> Open(const std::string& name, const std::string& objects) {
        return MakeBundle(
            {{name, R"({"type": "Level", "objects": )" + objects + "}", "{}", true}, {"red.png", redPng}});
    }

    std::vector<std::string> loaded;
};

TEST_F(LevelLoads, ReplaceAllThatIsNotKept) {
    const Ref<Entity> old = Entity::Create("Old");
    const Ref<Entity> kept = Entity::Create("Kept");
    kept->KeepAcrossLevels();
    const auto bundle = Open("scene/Town.json", R"([
        {"name": "CJ", "components": [{"type": "Sign", "next": {"object": "Neighbour"}, "picture": {"asset": "red.png"}}]},
        {"name": "Neighbour", "components": [{"type": "Sign"}]}])");
    EXPECT_TRUE(bundle->HoldsLevels());
    EXPECT_THAT(bundle->LoadAll(), IsEmpty());

    // The lower-case name without folder or ending still finds scene/Town.json, and the level is
    // then reported as "Town".
    const auto request = Levels::Load("town");
    EXPECT_TRUE(old);
    EXPECT_LT(request->Progress(), 1);
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_THAT(loaded, ElementsAre("Town"));
    EXPECT_EQ(Levels::Active(), "Town");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    const Entity& scenery = *Entity::Find("CJ");
    EXPECT_FALSE(scenery.Parent());
    EXPECT_TRUE(scenery.GetComponent<Sign>()->sawNeighbour);
    EXPECT_EQ(scenery.GetComponent<Sign>()->next->GetEntity().Path(), "Neighbour");

    // A weak pointer, so that the test itself does not keep the picture loaded.
    const std::weak_ptr<Asset> picture = scenery.GetComponent<Sign>()->picture;
    InstallAssets({{"builtin/ClearScene.json", R"({"type": "Level", "objects": []})"}});
    Levels::LoadNow("ClearScene");
    Bundle::FreeUnusedAssets();
    Step();
    EXPECT_THAT(Entity::Roots(), ElementsAre(kept.Get()));
    EXPECT_TRUE(picture.expired());
}

TEST_F(LevelLoads, ThatFailLeaveTheOldLevel) {
    const Ref<Entity> old = Entity::Create("Old");
    // The fault sits in the second object, so "A" would show up among the roots if a failed load
    // left its first part behind.
    const auto bundle = Open("Broken.json", R"([{"name": "A"}, {"name": "B", "layer": 99}])");
    const auto broken = Levels::Load("Broken");
    const auto missing = Levels::Load("Nowhere");
    ASSERT_TRUE(StepUntil([&] { return missing->IsDone(); }));

    EXPECT_THAT(broken->Error(), StartsWith("test.asset: Broken.json: Broken/B: layer: "));
    EXPECT_THAT(missing->Error(), HasSubstr("Nowhere"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_THAT(Entity::Roots(), ElementsAre(old.Get()));
}

} // namespace
} // namespace Nimbus
