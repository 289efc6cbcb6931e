/*
 * Drives the mouse command with injected pointer, button and touch input and compares what comes
 * out with exact, ordered logs. A test injects a state and calls Step, the polled hub passes the
 * input on, and the results land in three vectors: heard for calls on scene objects, signals for
 * drags and pinches, and audio.played for sounds. Because injected input takes effect through a
 * frame, checks follow a Step, or a helper that makes one. The last two tests need no scene: they
 * check the key direction sum and the lookup of mouse state handlers directly.
 */
#include "engine/audio/AudioManager.h"
#include "engine/camera/NBSceneCamera.h"
#include "engine/objects/IAudioManager.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/WorldPorts.h"
#include "framework/core/HardWareManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/controls/Selectable.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tests/ui/controls/ControlTest.h"
#include "ui/content/input/KeyBindCommand.h"
#include "ui/content/input/MouseBindCommand.h"
#include "ui/content/input/MouseStateMgr.h"
#include "ui/framework/controls/NBToggle.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/BaseWindow.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBUIGlobals.h"

namespace Nimbus {
namespace {

using enum EBehaviourType;
using testing::ElementsAre;
using testing::IsEmpty;

/// Polls the input hub once a frame, as the game's frame does.
class HubPoller final : public Component {
    void OnFrame() override { HardWareManager::instance().Breathe(); }
};

/// Writes "name event" for each call it gets.
class Heard final : public IBehaviourListener {
public:
    Heard(std::vector<std::string>& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    void NBOnMouseDown(int button, Vector3) override { Say("down", button); }
    void NBOnMouseUp(int button) override { Say("up", button); }
    void NBOnMouseUpAsButton(int button, Vector3) override { Say("click", button); }
    void NBOnMouseEnter() override { Say("enter"); }
    void NBOnMouseExit() override { Say("exit"); }
    void NBOnControllerColliderHit(const ControllerHit&) override {}
    void NBOnCancelSelect() override { Say("cancel"); }

private:
    // A button below zero means the event has none, so Say("down", 0) logs "a down0" while
    // Say("enter") logs "a enter".
    void Say(const char* what, int button = -1) {
        m_log.push_back(m_name + " " + what + (button < 0 ? "" : std::to_string(button)));
    }

    std::vector<std::string>& m_log;
    std::string m_name;
};

// Tests change type in mid-run to switch the rules for dragging; each fixture starts in the main
// scene.
class TestWorld final : public GameWorld {
public:
    NBScene* Scene() override { return &scene; }
    std::optional<int> MainType() override { return type; }

    NBScene scene;
    std::optional<int> type = SceneMainType::MainScene;
};

/// A 1280 x 720 screen with a pitched scene camera, the hub polled and the pointer bound.
class MouseBindTest : public WidgetTest {
protected:
    MouseBindTest() : WidgetTest(1280, 720) {
        RegisterControlComponents();
        NBUIGlobals::RegiestAudioManager(&audio);
        rig.GetTransform().SetPosition({0, 10, -10});
        rig.GetTransform().SetEulerAngles({45, 0, 0});
        rig.InitDragSceneBorders(Vector4(-1));
        world.scene.sceneCamera = rig;
        Entity::Create("hub").AddComponent<HubPoller>();
        // The pointer is bound before the listeners are added and before the first Step, so that
        // frame already runs with everything in place.
        command->GetHandle({});
        CommonUISignal& ui = CommonUISignal::Instance();
        ui.MouseDrag().AddListener(onDrag);
        ui.DoubleTouchDrag().AddListener(onPinch);
        Step();
    }
    ~MouseBindTest() override {
        // The signals outlive the test, and with it what the listeners write to.
        CommonUISignal& ui = CommonUISignal::Instance();
        ui.MouseDrag().RemoveListener(onDrag);
        ui.DoubleTouchDrag().RemoveListener(onPinch);
        // The audio member dies after this body, so the global pointer to it has to be cleared
        // first.
        NBUIGlobals::RegiestAudioManager(nullptr);
        // The flag is static and one test turns it off; without this the tests after it would run
        // silent.
        AudioManager::IsGeneralClickPlay = true;
    }

    /// A box on the main camera's ray through that screen point, that far along it.
    NBBehaviour& AddObject(const std::string& name, EBehaviourType type, Vector2 screen, float distance,
                           int layer = ELayer::Layer_GameObject, const Camera* through = nullptr) {
        // With no camera given the main one supplies the ray. Objects added for the same screen
        // point line up behind each other, and distance alone decides which is nearer.
        const Ray ray = (through ? through : Camera::Main())->ScreenRay(screen);
        Entity& entity = Entity::Create(name);
        entity.SetLayer(layer);
        entity.GetTransform().SetPosition(ray.origin + ray.direction * distance);
        entity.AddComponent<BoxCollider>().size = Vector3(0.5f);
        NBBehaviour& behaviour = entity.AddComponent<NBBehaviour>();
        behaviour.BehaType = type;
        // The listener keeps a reference to the fixture's log, so objects of one test write into
        // one sequence and their order can be compared.
        behaviour.AddListener(std::make_shared<Heard>(heard, name));
        return behaviour;
    }

    // The pointer gets a frame of its own before the button goes down, so the press happens with
    // the pointer already in place. The button stays held until Release or ReleaseAt.
    void PressAt(Vector2 point) {
        Input::InjectPointer(point);
        Step();
        Input::InjectButton(0, true);
        Step();
    }
    // Moves first and releases a frame later, so a held drag sees the new position before it ends.
    void ReleaseAt(Vector2 point) {
        Input::InjectPointer(point);
        Step();
        Release();
    }

    TestWorld world;
    GameWorld::Wiring wiring{world};
    // Members initialise in declaration order, and the comma operator starts the engine before the
    // camera rig is added. Moving this line changes when the engine starts relative to the other
    // members.
    NBSceneCamera& rig = (StartSceneEngine(), AddCameraRig());
    HeardAudio audio;
    std::shared_ptr<MouseBindCommand> command = std::make_shared<MouseBindCommand>();
    std::vector<std::string> heard;
    std::vector<std::string> signals;
    // Both delegates are members because the destructor has to hand the same ones to
    // RemoveListener.
    Delegate<void(bool)> onDrag = [this](bool dragging) { signals.push_back(dragging ? "drag" : "drag end"); };
    // The cast drops any fraction, so a step of 20.0 is logged as "pinch 20".
    Delegate<void(float)> onPinch = [this](float step) {
        signals.push_back("pinch " + std::to_string(static_cast<int>(step)));
    };
};

// The centre of the 1280 x 720 screen.
constexpr Vector2 Middle{640, 360};

// All three boxes lie on one ray. The terrain at 8 is nearest but loses to the npcs, so type is
// compared before distance; between the npcs 14 beats 20.
TEST_F(MouseBindTest, TheLowestTypeWinsOverTheNearestAndTheNearerAmongEquals) {
    AddObject("terrain", e_BehaviourType_Terrain, Middle, 8);
    AddObject("far npc", e_BehaviourType_Npc, Middle, 20);
    AddObject("near npc", e_BehaviourType_Npc, Middle, 14);
    Input::InjectPointer(Middle);
    Step();
    const BehaviourPick pick = MouseBindCommand::GetXBehaviour();
    EXPECT_EQ(pick.behaviour->GetEntity().Name(), "near npc");

    Click(Middle);
    EXPECT_THAT(heard, ElementsAre("near npc down0", "near npc up0", "near npc click0"));
    // One entry for the whole click: the press sounds, the release does not.
    EXPECT_THAT(audio.played, ElementsAre(5101));
}

TEST_F(MouseBindTest, PressingOneObjectAndReleasingOverAnotherClicksNeither) {
    // Moves in the fight scene send no drag signals, so the 600 pixels between press and release
    // stay a plain press and release.
    world.type = SceneMainType::FightScene;
    AddObject("a", e_BehaviourType_Npc, {300, 360}, 12);
    AddObject("b", e_BehaviourType_Npc, {900, 360}, 12);
    Step();
    PressAt({300, 360});
    ReleaseAt({900, 360});
    // The up call goes to whatever is under the pointer at the release, while a click needs the
    // same object at both ends. So b hears an up without a down, and a never hears its up.
    EXPECT_THAT(heard, ElementsAre("a down0", "b up0"));
}

TEST_F(MouseBindTest, ASecondPressCancelsTheSelectionFirstEvenOnTheSameObject) {
    AddObject("a", e_BehaviourType_Npc, {300, 360}, 12);
    AddObject("b", e_BehaviourType_Npc, {900, 360}, 12);
    Step();
    Click({300, 360});
    Click({300, 360});
    Click({900, 360});
    // The cancel goes to the object clicked before, ahead of the new down. The second click on a
    // cancels a itself, and the click on b cancels a again.
    EXPECT_THAT(heard, ElementsAre("a down0", "a up0", "a click0", "a cancel", "a down0", "a up0", "a click0",
                                   "a cancel", "b down0", "b up0", "b click0"));
    // The last clicked object is remembered after the release, which is how the next press knows
    // what to cancel. The pressed one is dropped once the button is up.
    EXPECT_EQ(command->m_lastLeftBehaviour->GetEntity().Name(), "b");
    EXPECT_FALSE(command->m_leftBehaviour);
}

TEST_F(MouseBindTest, ThePressSoundsOverPlainUIOnlyAndNeverWithTheFlagOff) {
    AddBox({100, 100, 200, 200}, Colors::Red);
    AddBox({500, 100, 100, 100}, Colors::Blue).GetEntity().AddComponent<NBToggle>();
    Step();
    Click({150, 150});
    Click({550, 150});
    // One sound for each click. The first is the press over the red box, the second the toggle's
    // own; a press sound over the toggle as well would make three.
    EXPECT_THAT(audio.played, ElementsAre(5101, 5101)) << "the toggle sounds by itself as it turns on";

    AudioManager::IsGeneralClickPlay = false;
    audio.played.clear();
    // The first point lies on the red box and the second on no widget, so the flag is checked over
    // the UI and over the scene.
    Click({150, 150});
    Click({900, 600});
    EXPECT_THAT(audio.played, IsEmpty());
}

TEST_F(MouseBindTest, APressThatSelectsAControlSoundsNothingHere) {
    AddBox({600, 100, 200, 100}, Colors::Green).GetEntity().AddComponent<Button>();
    AddBox({100, 100, 200, 200}, Colors::Red);
    Step();
    Click({700, 150});
    EXPECT_NE(Events::Selected(), nullptr);
    // The button took the selection, so the press sound is held back; the single sound expected
    // further down comes from the click on the red box.
    EXPECT_THAT(audio.played, IsEmpty());
    // A press on a plain image leaves nothing selected.
    Click({150, 150});
    EXPECT_EQ(Events::Selected(), nullptr);
    EXPECT_THAT(audio.played, ElementsAre(5101));
}

TEST_F(MouseBindTest, ADragOutStopsADragAndDisarmsAPress) {
    PressAt({600, 300});
    // Called while the button is down but before the pointer has moved, so there is only an armed
    // press to undo and no "drag end" to send.
    command->OnMouse0DragOut();
    EXPECT_FALSE(command->m_bDragBegin);
    EXPECT_THAT(signals, IsEmpty()) << "no drag had begun";
    MoveTo({700, 300}, 3);
    EXPECT_THAT(signals, IsEmpty()) << "a disarmed press drags nothing";
    Release();

    PressAt({600, 300});
    // The first of the three steps passes the threshold and only records the position, so just the
    // other two send "drag".
    MoveTo({700, 300}, 3);
    const Vector3 stopped = rig.GetTransform().Position();
    command->OnMouse0DragOut();
    EXPECT_FALSE(command->m_bInDrag);
    EXPECT_THAT(signals, ElementsAre("drag", "drag", "drag end"));
    // The button is still held here. The camera must stay put because the stopped drag may not
    // start again within the same press.
    MoveTo({800, 300}, 3);
    EXPECT_EQ(rig.GetTransform().Position(), stopped);
    Release();
}

TEST_F(MouseBindTest, ADragStartsPastTheThresholdAndMovesTheCameraFromTheSecondStep) {
    EXPECT_EQ(command->ToDragDis(), 20);
    PressAt({600, 300});
    // The distance is the sum of both axes, not the straight line: 12 across and 8 down make 20,
    // which does not pass a threshold of 20.
    Input::InjectPointer({612, 292});
    Step();
    EXPECT_FALSE(command->m_bInDrag) << "20 is not more than 20";
    EXPECT_TRUE(command->m_bDragBegin);

    const Vector3 start = rig.GetTransform().Position();
    // One pixel more gives 13 + 8 = 21, and the drag starts.
    Input::InjectPointer({613, 292});
    Step();
    EXPECT_TRUE(command->m_bInDrag);
    EXPECT_THAT(signals, IsEmpty());
    EXPECT_EQ(rig.GetTransform().Position(), start) << "the first step only records";

    // From here the pointer moves 5 pixels (613 to 618) and then 7 (618 to 625). If the camera
    // moves by the difference since the last step, the two shifts stand as 7 to 5; measured from
    // the press they would not.
    Input::InjectPointer({618, 292});
    Step();
    const float five = rig.GetTransform().Position().x - start.x;
    Input::InjectPointer({625, 292});
    Step();
    const float seven = rig.GetTransform().Position().x - start.x - five;
    EXPECT_LT(five, 0) << "the ground follows the pointer";
    EXPECT_NEAR(seven / five, 7.0f / 5.0f, 1e-3f);
    // Up the screen, by the difference since the last step too.
    const float depth = rig.GetTransform().Position().z;
    Input::InjectPointer({625, 295});
    Step();
    const float three = rig.GetTransform().Position().z - depth;
    Input::InjectPointer({625, 299});
    Step();
    const float four = rig.GetTransform().Position().z - depth - three;
    // The camera's z falls as the pointer rises, the same opposite motion as along x.
    EXPECT_LT(three, 0);
    EXPECT_NEAR(four / three, 4.0f / 3.0f, 1e-3f);
    Release();
    // Four moves followed the recording step, two across and two up, and each sent one "drag"; the
    // release adds the end.
    EXPECT_THAT(signals, ElementsAre("drag", "drag", "drag", "drag", "drag end"));
    EXPECT_FALSE(command->m_bInDrag);
    EXPECT_FALSE(command->m_bDragBegin);
}

TEST_F(MouseBindTest, AReleaseOverTheUIEndsTheDragSoTheNextClickOnTheSceneIsAClick) {
    AddBox({1000, 0, 280, 720}, Colors::Red);
    Step();
    PressAt({600, 300});
    MoveTo({700, 300}, 3);
    // The pointer reaches the red box a frame before the button goes up, and that frame adds no
    // third "drag".
    ReleaseAt({1100, 300});
    EXPECT_THAT(signals, ElementsAre("drag", "drag", "drag end"));
    EXPECT_FALSE(command->m_bInDrag);

    // Where the dragged camera now looks.
    AddObject("npc", e_BehaviourType_Npc, {300, 360}, 12);
    Click({300, 360});
    EXPECT_THAT(heard, ElementsAre("npc down0", "npc up0", "npc click0"));
}

TEST_F(MouseBindTest, ScenesDecideWhetherTheCameraIsDragged) {
    // The maze scene still sends the drag signals but leaves the camera where it is; the fight
    // scene below sends none at all.
    world.type = SceneMainType::MazeScene;
    const Vector3 start = rig.GetTransform().Position();
    PressAt({600, 300});
    MoveTo({700, 300}, 3);
    EXPECT_THAT(signals, ElementsAre("drag", "drag"));
    EXPECT_EQ(rig.GetTransform().Position(), start);
    Release();

    world.type = SceneMainType::FightScene;
    // Also drops what the release in the maze scene added.
    signals.clear();
    audio.played.clear();
    AddObject("npc", e_BehaviourType_Npc, {300, 360}, 12);
    Step();
    PressAt({300, 360});
    MoveTo({500, 300}, 3);
    Release();
    EXPECT_THAT(signals, IsEmpty());
    EXPECT_FALSE(command->m_bDragBegin);
    // The release at (500, 300) is off the npc, so it hears neither an up nor a click.
    EXPECT_THAT(heard, ElementsAre("npc down0"));
    EXPECT_THAT(audio.played, ElementsAre(5101));
}

TEST_F(MouseBindTest, ADragThatTheCameraRefusesNeverStarts) {
    // The world is still in the main scene, where drags are allowed, so the camera alone is what
    // refuses.
    rig.SetSceneDragEnabled(false);
    PressAt({600, 300});
    MoveTo({700, 300}, 3);
    Release();
    EXPECT_THAT(signals, IsEmpty());
}

TEST_F(MouseBindTest, TwoFingersClosingSendTheirStepButNotOnTheirFirstFrame) {
    // The fingers start 790 - 490 = 300 apart. The first frame has nothing to compare with, so it
    // only stores that distance.
    Input::InjectTouch(1, {490, 360}, true);
    Input::InjectTouch(2, {790, 360}, true);
    Step();
    EXPECT_THAT(signals, IsEmpty());
    // A pinch ends a drag, without a word to the camera.
    command->m_bDragBegin = true;
    command->m_bInDrag = true;
    Input::InjectTouch(1, {500, 360}, true);
    Input::InjectTouch(2, {780, 360}, true);
    Step();
    EXPECT_FALSE(command->m_bDragBegin);
    EXPECT_FALSE(command->m_bInDrag);
    // The distance went from 300 to 780 - 500 = 280, and closing counts as positive: 300 - 280 =
    // 20. No "drag end" is among the signals although the drag flags were cleared.
    EXPECT_THAT(signals, ElementsAre("pinch 20"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("moveDis ==20")));
    EXPECT_EQ(command->preDis, 280);
    // One finger that stays where it is makes no pinch, but its distance is still kept.
    Input::InjectTouch(1, {530, 360}, true);
    Step();
    EXPECT_THAT(signals, ElementsAre("pinch 20"));
    // 780 - 530 = 250. Had the distance not been kept, the next pinch would include these 30
    // pixels.
    EXPECT_EQ(command->preDis, 250);
}

TEST_F(MouseBindTest, TheRightButtonHidesTheCursorOverTheSceneAndClicksWhatItPressed) {
    AddObject("npc", e_BehaviourType_Npc, {300, 360}, 12);
    Input::InjectPointer({300, 360});
    Step();
    // PressAt and ReleaseAt drive button 0 only, so the steps for button 1 are written out.
    Input::InjectButton(1, true);
    Step();
    EXPECT_FALSE(Input::IsCursorVisible());
    Input::InjectButton(1, false);
    Step();
    EXPECT_TRUE(Input::IsCursorVisible());
    EXPECT_THAT(heard, ElementsAre("npc down1", "npc up1", "npc click1"));
    EXPECT_FALSE(command->m_rightBehaviour);
}

TEST_F(MouseBindTest, UIModelsArePickedThroughTheModelCameraWhileItIsActive) {
    Entity& cameraEntity = Entity::Create("model camera");
    cameraEntity.GetTransform().SetPosition({100, 0, -10});
    Camera& modelCamera = cameraEntity.AddComponent<Camera>();
    // The mask has one bit for each layer, so this camera sees Layer_ModelRTT alone.
    modelCamera.cullingMask = 1 << ELayer::Layer_ModelRTT;
    modelCamera.depth = -5;
    // Covers the whole screen, so the click falls on the UI and the model can still be reached
    // through it.
    AddBox({0, 0, 1280, 720}, Colors::Black);
    AddObject("model", e_BehaviourType_UI3D, Middle, 10, ELayer::Layer_ModelRTT, &modelCamera);
    // On the same ray and nearer, 5 against 10, yet it hears nothing: distance does not decide
    // here.
    AddObject("other", e_BehaviourType_Npc, Middle, 5, ELayer::Layer_ModelRTT, &modelCamera);
    CommonUISignal::Instance().SetUIModelCamera().Dispatch(&cameraEntity);
    EXPECT_EQ(command->ModelCamera(), &modelCamera);
    Click(Middle);
    EXPECT_THAT(heard, ElementsAre("model down0", "model up0", "model click0"));

    cameraEntity.SetActive(false);
    EXPECT_EQ(command->ModelCamera(), nullptr);
    heard.clear();
    Click(Middle);
    EXPECT_THAT(heard, IsEmpty()) << "without a UI root there is no other camera";

    // The canvas entity yields no camera, and the one kept before is dropped rather than left in
    // use.
    CommonUISignal::Instance().SetUIModelCamera().Dispatch(&canvas.GetEntity());
    EXPECT_FALSE(command->modelCamera);
}

TEST_F(MouseBindTest, HoverSendsEnterAndExitAsThePickChanges) {
    AddObject("a", e_BehaviourType_Npc, {300, 360}, 12);
    AddObject("b", e_BehaviourType_Npc, {900, 360}, 12);
    Step();
    // The repeated first point must not send a second enter, and the last point hits nothing, so b
    // gets its exit without a new enter.
    for (const Vector2& point : {Vector2(300, 360), Vector2(300, 360), Vector2(900, 360), Vector2(640, 700)}) {
        Input::InjectPointer(point);
        Step();
        command->OnMouseMove();
    }
    EXPECT_THAT(heard, ElementsAre("a enter", "a exit", "b enter", "b exit"));
}

TEST(KeyBindCommandTest, TheMoveDirectionAddsTheHeldKeysWithoutNormalising) {
    const auto held = [](std::initializer_list<char> letters) {
        // The input state is global, so keys held by the case before would be added to this one.
        Input::Reset();
        for (const char letter : letters) {
            Input::InjectKey(static_cast<Key>(letter), true);
        }
        Input::BeginFrame();
        return KeyBindCommand::getMoveDir();
    };
    EXPECT_EQ(held({}), Vector2(0, 0));
    EXPECT_EQ(held({'a', 'd'}), Vector2(0, 0));
    // Each axis is summed by itself, so a diagonal has a length of about 1.41, not 1.
    EXPECT_EQ(held({'w', 'd'}), Vector2(1, 1));
    EXPECT_EQ(held({'s', 'a'}), Vector2(-1, -1));
}

TEST(MouseStateMgrTest, OnlySplitAndSealHaveHandlers) {
    MouseStateMgr& mgr = MouseStateMgr::instance();
    EXPECT_EQ(mgr.GetMouseOp(EMouseState::EMouseState_None), nullptr);
    EXPECT_EQ(mgr.GetMouseOp(EMouseState::EMouseState_Num), nullptr);
    // A dynamic_cast of null gives null, so this checks both that a handler exists and that it has
    // the right type.
    EXPECT_NE(dynamic_cast<ItemSplit*>(mgr.GetMouseOp(EMouseState::EMouseState_Split)), nullptr);
    EXPECT_NE(dynamic_cast<ItemSeal*>(mgr.GetMouseOp(EMouseState::EMouseState_Seal)), nullptr);
    // Looking up handlers must not change the current state.
    EXPECT_EQ(mgr.mouseState, EMouseState::EMouseState_None);
}

} // namespace
} // namespace Nimbus
