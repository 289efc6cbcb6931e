/*
 * Builds a UI root with a head layer and checks how HeadFaceManager ties a head widget to a
 * character. AddHead records the widget as the character's head, puts it at the bottom of the
 * layer and has it follow a point of the character; RemoveHead undoes this. The manager reaches
 * the layer and the camera through the global application object, which the fixture sets up and
 * clears again.
 */
#include "engine/scene/NBScene.h"
#include "tests/ui/content/containers/ContainersFixture.h"
#include "ui/content/containers/UIModel.h"
#include "ui/content/tweens/UIFollowTarget.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBComponent.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/Registration.h"

namespace Nimbus {
namespace {

/// A UI root with its head layer over the whole canvas.
class HeadFaces : public ContainersTest {
protected:
    HeadFaces() {
        RegisterWindowComponents();
        Entity& root = Entity::Create("UIRoot", &canvas.GetEntity());
        // The root stays inactive while it is put together, so that the application component is
        // enabled only after its head layer and camera are set.
        root.SetActive(false);
        root.AddComponent<LayoutRect>().Stretch();
        Entity& layer = Entity::Create("head", &root);
        layer.AddComponent<LayoutRect>().Stretch();
        heads = &layer.AddComponent<DisplayObjectContainer>();
        NBApplication& app = root.AddComponent<NBApplication>();
        app.headlayer = *heads;
        app.uiCamera = camera;
        root.SetActive(true);
        Step();
    }
    // The pointer is global and would otherwise outlive the root it points to and reach the next
    // test.
    ~HeadFaces() override { NBUIGlobals::app = nullptr; }

    NBComponent& AddHeadUI(const std::string& name) {
        return Entity::Create(name, &canvas.GetEntity()).AddComponent<NBComponent>();
    }

    // Declared before the character, which is given a raw pointer to the scene: members are built
    // in this order and destroyed in reverse.
    std::shared_ptr<NBScene> scene = std::make_shared<NBScene>();
    CharacterPtr character = std::make_shared<SceneCharacter>(ESceneObjectType::Npc, scene.get(), nullptr, "someone");
    DisplayObjectContainer* heads = nullptr;
};

TEST_F(HeadFaces, AHeadFollowsItsPointFromTheBottomOfTheHeadLayerUntilRemoved) {
    NBComponent& older = AddHeadUI("older");
    NBComponent& plate = AddHeadUI("plate");
    HeadFaceManager::AddHead(*character, &older, Value(std::string("first")), ESkeleton::eHeadPoint);
    HeadFaceManager::AddHead(*character, &plate, Value(std::int64_t{58}), ESkeleton::eHeadPoint);
    EXPECT_EQ(character->HeadFace(), &plate);
    EXPECT_EQ(plate.data(), Value(std::int64_t{58}));
    // The second head replaces the first as the character's own, yet the first stays on the layer,
    // so there are two children.
    ASSERT_EQ(heads->numChildren(), 2);
    EXPECT_EQ(heads->GetChildByIndex(0), &plate) << "the newest goes first";
    const auto* follow = plate.GetEntity().GetComponent<UIFollowTarget>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->uiCamera.Get(), &camera);
    EXPECT_EQ(follow->SelfHead.Get(), &plate.GetEntity());
    // Without an avatar the point is the character's own transform.
    EXPECT_EQ(follow->target.Get(), character->GetSkeleton(ESkeleton::eHeadPoint));
    ASSERT_NE(follow->target.Get(), nullptr);

    // The reference turns false once its entity is destroyed. That happens in the next step, so
    // the entity can still be asked for its component right after RemoveHead.
    const Ref<Entity> removed = &plate.GetEntity();
    HeadFaceManager::RemoveHead(*character);
    EXPECT_EQ(character->HeadFace(), nullptr);
    EXPECT_FALSE(heads->Contains(removed.Get()->GetComponent<NBComponent>()));
    Step();
    EXPECT_FALSE(removed);
    // The character has no head now, so a second removal changes nothing, and the older widget is
    // still the one child left.
    HeadFaceManager::RemoveHead(*character);
    EXPECT_EQ(heads->numChildren(), 1);

    // Without a UI root the head is still the character's, and still goes.
    NBUIGlobals::app = nullptr;
    NBComponent& loose = AddHeadUI("loose");
    HeadFaceManager::AddHead(*character, &loose, {}, ESkeleton::eHeadPoint);
    EXPECT_EQ(character->HeadFace(), &loose);
    HeadFaceManager::RemoveHead(*character);
    EXPECT_EQ(character->HeadFace(), nullptr);
    EXPECT_EQ(heads->numChildren(), 1);
}

} // namespace
} // namespace Nimbus
