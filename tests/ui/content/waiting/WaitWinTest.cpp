/*
 * Builds a wait window by hand under the UI root, opens it through NBWindowManager and steps
 * frames to check when it shows, turns, fades and closes. WaitWinData carries the text, the delay
 * and the immediate flag. Unless immediate, the mask, ring and logo appear after one second; the
 * window closes itself once its delay has passed. While shown, a frame turns the ring and moves
 * the logo pictures one step through PlayImgList, which some tests call directly to count steps
 * without frames. The last test covers two waiting operations that need no window.
 */
#include "ui/content/waiting/WaitWin.h"
#include "engine/scene/NBScene.h"
#include "engine/scene/WorldPorts.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Template.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/waiting/Registration.h"
#include "ui/content/waiting/WaitOpers.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"

#include <glm/gtc/quaternion.hpp>

namespace Nimbus {
namespace {

constexpr float Tenth = 0.1f;
constexpr float Near = 1e-4f;

Entity& Part(const char* name, Entity& parent) {
    Entity& part = Entity::Create(name, &parent);
    part.AddComponent<LayoutRect>();
    return part;
}

class WaitWinTest : public EngineTest {
protected:
    WaitWinTest() {
        CoroutineManager::Init(&Entity::Create("routines").AddComponent<TestHost>());
        BuildUiRoot(Entity::Create("Canvas"));
    }
    // The window manager is one shared instance, so what a test opened is reset before the next.
    ~WaitWinTest() override { ResetWindowFramework(); }

    /// A wait window with a mask, a ring, a text and a logo of `pictures` numbered images.
    WaitWin& MakeWaitWin(int pictures) {
        Entity& window = Entity::Create("WaitWin", &NBUIGlobals::app->removelayer->GetEntity());
        window.AddComponent<LayoutRect>().Stretch();
        Part("Mask", window).AddComponent<Image>();
        Part("logoout", window).AddComponent<Image>();
        Part("des", window).AddComponent<Text>();
        Entity& logo = Part("logo", window);
        // Made from the highest number down, so that child order and number order differ; a test
        // below expects the picture named 1 to come first in imgList.
        for (int i = pictures; i >= 1; --i) {
            Part(std::to_string(i).c_str(), logo).AddComponent<Image>();
        }
        WaitWin& wait = window.AddComponent<WaitWin>();
        wait.HideOnCreate();
        return wait;
    }

    void Open(WaitWin& window, std::uint32_t delay, bool imediate = false) {
        manager.Open(&window, std::make_shared<WaitWinData>("请稍候", delay, imediate));
    }

    // Rounds because a quotient of single-precision values can fall just under a whole number, and
    // a plain cast would then lose a frame.
    void Wait(float seconds) { Step(static_cast<int>(std::lround(seconds / Tenth)), Tenth); }

    // True when all three are switched on themselves, so a false result means that at least one is
    // off, not that all are.
    static bool LogoShown(const WaitWin& window) {
        return window.m_logo->IsActiveSelf() && window.m_logoout->IsActiveSelf() && window.m_mask->IsActiveSelf();
    }

    NBWindowManager& manager = NBWindowManager::instance();
};

TEST_F(WaitWinTest, TheLogoShowsAfterASecondAndTheWindowClosesItselfWhenTheDelayHasPassed) {
    WaitWin& window = MakeWaitWin(2);
    Open(window, 5);
    EXPECT_EQ(window.m_des->GetText(), "请稍候");
    EXPECT_FALSE(LogoShown(window));
    // With a delay of 5 the checks fall at 0.9 and 1.1 s, around the showing of the logo, then at
    // 4.9 and 5.1 s, around the closing. The entity outlives the closing.
    Wait(0.9f);
    EXPECT_FALSE(window.isEnable);
    Wait(0.2f);
    EXPECT_TRUE(LogoShown(window));
    Wait(3.8f);
    EXPECT_TRUE(manager.IsWindowOpened(&window));
    Wait(0.2f);
    EXPECT_FALSE(manager.IsWindowOpened(&window));
    EXPECT_FALSE(window.GetEntity().IsDestroyed());
}

TEST_F(WaitWinTest, AnImmediateWindowShowsItsLogoFromTheStart) {
    WaitWin& window = MakeWaitWin(2);
    Open(window, 5, true);
    EXPECT_TRUE(LogoShown(window));
    EXPECT_TRUE(window.isEnable);
}

TEST_F(WaitWinTest, ADelayOfZeroOrOfTheLargestUnsignedValueNeverClosesTheWindow) {
    for (const std::uint32_t delay : {0U, 0xFFFFFFFFU}) {
        SCOPED_TRACE(delay);
        WaitWin& window = MakeWaitWin(2);
        Open(window, delay);
        // Fifty frames of 4 s make 200 s of waiting.
        Step(50, 4);
        EXPECT_TRUE(LogoShown(window));
        EXPECT_TRUE(manager.IsWindowOpened(&window));
        manager.Close(&window);
    }
}

TEST_F(WaitWinTest, TheRingTurnsBackwardsAtAHundredDegreesASecond) {
    WaitWin& window = MakeWaitWin(0);
    Open(window, 30, true);
    // Without pictures there is no current one, and the ring must still turn.
    EXPECT_EQ(window.curIndex, -1);
    Wait(0.7f);
    const Quaternion turned = window.m_logoout->GetTransform().LocalRotation();
    // 0.7 s at 100 degrees a second is 70. The angle carries no sign, so the direction is read
    // from the axis, which points down the negative z when the ring turns backwards.
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 70, 0.5f);
    EXPECT_LT(glm::axis(turned).z, 0);
}

// The pictures step once a frame, not once a second: seven frames of a tenth take the first from 1 to 0.65.
TEST_F(WaitWinTest, EveryFrameOfAShownWindowStepsTheLogoPictures) {
    WaitWin& window = MakeWaitWin(2);
    Open(window, 30, true);
    Wait(0.7f);
    EXPECT_NEAR(window.imgList[0]->GetColor().a, 1 - 7 * 0.05f, Near);
    EXPECT_EQ(window.imgList[1]->GetColor().a, 1);
}

TEST_F(WaitWinTest, TheLogoPicturesFadeAndShrinkInTurnThenGrowBackInTurn) {
    WaitWin& window = MakeWaitWin(2);
    // Opened, but with the logo not yet turning by itself.
    Open(window, 30);
    ASSERT_EQ(window.imgList.size(), 2U);
    EXPECT_EQ(window.imgList[0]->GetEntity().Name(), "1");
    Image& first = *window.imgList[0];
    Image& second = *window.imgList[1];

    // One call takes 0.05 from the alpha and half as much from both scales.
    window.PlayImgList();
    EXPECT_NEAR(first.GetColor().a, 0.95f, Near);
    EXPECT_NEAR(first.GetEntity().GetTransform().LocalScale().x, 0.975f, Near);
    EXPECT_NEAR(first.GetEntity().GetTransform().LocalScale().y, 0.975f, Near);
    EXPECT_EQ(window.curIndex, 0);
    // From 1 down to 0.3 in single-precision steps of 0.05: the fourteenth ends a hair below 0.3.
    for (int step = 2; step <= 13; ++step) {
        window.PlayImgList();
    }
    EXPECT_EQ(window.curIndex, 0);
    window.PlayImgList();
    EXPECT_EQ(window.curIndex, 1);
    EXPECT_NEAR(first.GetColor().a, 0.3f, Near);
    EXPECT_EQ(second.GetColor().a, 1);
    // The second picture needs the same fourteen calls. The last of them wraps curIndex to 0 and
    // turns playHide off, so the next call grows the first picture again, from about 0.3 to 0.35
    // in alpha and from 0.65 to 0.675 in scale.
    for (int step = 1; step <= 14; ++step) {
        window.PlayImgList();
    }
    EXPECT_EQ(window.curIndex, 0);
    EXPECT_FALSE(window.playHide);

    const float alpha = first.GetColor().a;
    const float scale = first.GetEntity().GetTransform().LocalScale().x;
    window.PlayImgList();
    EXPECT_NEAR(first.GetColor().a, alpha + 0.05f, Near);
    EXPECT_NEAR(first.GetEntity().GetTransform().LocalScale().x, scale + 0.025f, Near);
}

TEST_F(WaitWinTest, ThePicturesTurnAtExactlyThreeTenthsOnTheWayDownAndAtExactlyOneOnTheWayUp) {
    WaitWin& window = MakeWaitWin(2);
    Open(window, 30);
    Image& first = *window.imgList[0];
    // One single-precision step of 0.05 down from this sum lands on 0.3 exactly.
    first.SetColor({1, 1, 1, 0.3f + 0.05f});
    window.PlayImgList();
    EXPECT_EQ(first.GetColor().a, 0.3f);
    // Landing on the limit is enough to move on to the next picture; it need not be passed.
    EXPECT_EQ(window.curIndex, 1);

    // Sets up the way back by hand, instead of running both pictures down first.
    window.curIndex = 0;
    window.playHide = false;
    first.SetColor({1, 1, 1, 0.95f});
    window.PlayImgList();
    EXPECT_EQ(first.GetColor().a, 1);
    EXPECT_EQ(window.curIndex, 1);
}

TEST_F(WaitWinTest, ATemplateSetsTheWindowsOwnFieldsAndThoseOfEveryWindow) {
    // The template names its components by type, so both sets are registered before it is read.
    RegisterWidgetComponents();
    RegisterWaitComponents();
    const auto panel = AssetFromJson<Template>(R"({"type": "Template", "components": [
        {"type": "LayoutRect"}, {"type": "WaitWin", "isFullScreen": false, "playHide": false}]})");
    // Parked, as new panels are, so that it does not show without its data.
    Entity& parking = Entity::Create("parking");
    parking.SetActive(false);
    const auto* made = panel->Instantiate(&parking).GetComponent<WaitWin>();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isFullScreen);
    EXPECT_FALSE(made->playHide);
}

TEST_F(WaitWinTest, AWindowOpenedWithoutItsDataSaysSo) {
    WaitWin& window = MakeWaitWin(1);
    manager.Open(&window, 5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("without WaitWinData")));
}

class OneScene final : public GameWorld {
public:
    NBScene* Scene() override { return &scene; }

    NBScene scene;
};

TEST_F(WaitWinTest, ASceneLoadWaitEndsAFrameLaterAndASwitchWaitWhenItsSceneIsCurrent) {
    auto load = std::make_shared<WaitSceneLoadOper>();
    load->Execute();
    EXPECT_EQ(load->Step, Oper::RUN);
    Step();
    EXPECT_EQ(load->Step, Oper::END);

    OneScene world;
    // Declared after world, so it is destroyed before the world it refers to.
    const GameWorld::Wiring wired(world);
    world.scene.data.typeID = 1001;
    // The wanted scene is already current, so this one ends inside Execute without a frame.
    auto current = std::make_shared<WaitSwitchCompleteOper>(1001);
    current->Execute();
    EXPECT_EQ(current->Step, Oper::END);

    auto next = std::make_shared<WaitSwitchCompleteOper>(1002);
    EXPECT_EQ(next->ToString(), "WaitSwitchCompleteOper sceneId = 1002");
    next->Execute();
    next->switchComplete(1003, "town", 1);
    EXPECT_EQ(next->Step, Oper::RUN);
    // The world's scene still has id 1001 here: the wait ends on the id it is told, and the 1003
    // above left it running.
    next->switchComplete(1002, "field", 1);
    EXPECT_EQ(next->Step, Oper::END);
}

} // namespace
} // namespace Nimbus
