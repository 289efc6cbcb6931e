/*
 * Opens windows of the packed sample content in a real graphics window and works them with
 * injected pointer input. The base fixture sets the package folder, registers the component types,
 * starts the engine and only then instantiates the UI root. Tests open views through the window
 * manager, click at screen points and compare the names gathered in one list. A second fixture
 * adds audio, table rows and the two window commands, so that opening and closing a panel also
 * starts and stops its sounds.
 */
#include "config/GameConfig.h"
#include "engine/audio/AudioManager.h"
#include "framework/mvc/NBFacade.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"
#include "platform/audio/Voice.h"
#include "platform/core/Folders.h"
#include "platform/core/Input.h"
#include "platform/widgets/controls/Selectable.h"
#include "tables/records/AudioTables.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tests/support/scene/TestScene.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/messages/MessageView.h"
#include "ui/content/messages/Registration.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/Registration.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"
#include "ui/framework/windows/WindowCommands.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;

// These must match the packed content: panels and the atlas are looked up by them, and the sound
// rows below refer to the same panel ids.
constexpr std::uint32_t Bag = 101;
constexpr std::uint32_t Map = 102;
constexpr std::uint32_t Message = 25;
constexpr int Emoji = 6010;

/// The sample UI root and windows of the packed sandbox content, in a real window.
class SampleUi : public GraphicsTest {
protected:
    SampleUi() : GraphicsTest(1280, 720) {
        // Has to come before anything is loaded, since the UI root template is taken from this
        // package.
        Folders::SetPackage(BuildPath("sandbox/package"));
        RegisterWidgetComponents();
        RegisterWindowComponents();
        RegisterControlComponents();
        RegisterMessageComponents();
        StartSceneEngine();
        BuiltIn::Load<Template>("UIRoot")->Instantiate();
        Step(3);
    }
    ~SampleUi() override { ResetWindowFramework(); }

    // Points count from the lower left of the 1280 by 720 window. The confirm button used below
    // shows it: 360 + 12 - 220 + 50 = 202 for y and 640 + 120 = 760 for x. Moving, pressing and
    // releasing get a frame of their own, so none of the three is lost within a single step.
    void Click(Vector2 point) {
        Input::InjectPointer(point);
        Step();
        for (const bool down : {true, false}) {
            Input::InjectButton(0, down);
            Step();
        }
    }

    /// Notes the clicks on a button of the view's panel, and closes the panel on those of its close button.
    void Listen(UIView& view, const char* path) {
        // Copied, because the callback runs long after this call and keeps the name for the list.
        const std::string name = path;
        // The view must be open and the path must lead to a Button, as neither result is checked.
        BaseWindow* window = view.viewWindow();
        window->GetEntity().FindChild(path)->GetComponent<Button>()->onClick.Add({&owner, [this, name, window] {
                                                                                      clicks.push_back(name);
                                                                                      if (name == "CloseButton") {
                                                                                          manager.Close(window);
                                                                                      }
                                                                                  }});
    }

    // Both flags are set, so the dialog shows cancel and confirm. With the first one false, as in
    // the test of the lone button, confirm stands by itself.
    static Value Question() {
        return std::make_shared<MessageViewData>("提示", "确定要出售这把剑吗？ Sell this sword?", true, true, Action(),
                                                 Action());
    }

    struct Owner final : Trackable {
    } owner;
    NBWindowManager& manager = NBWindowManager::instance();
    // A view's panel keeps it alive through its signals, which need it shared.
    UIViewPtr bagView = std::make_shared<UIView>(Bag);
    UIViewPtr mapView = std::make_shared<UIView>(Map);
    UIViewPtr messageView = std::make_shared<UIView>(Message);
    // The references follow the pointers they read, as members are initialised in the order of
    // their declaration.
    UIView& bag = *bagView;
    UIView& map = *mapView;
    UIView& message = *messageView;
    std::vector<std::string> clicks;
};

TEST_F(SampleUi, TwoWindowsAndADialogOfTheSampleDrawAndTakeTheirClicks) {
    ASSERT_NE(NBUIGlobals::app, nullptr);
    manager.Open(bag);
    manager.Open(map);
    manager.Open(message, Question());
    Listen(message, "BG/Buttons/Confirm");
    Listen(map, "Town0");
    Listen(map, "CloseButton");
    Step(2);
    SaveScreenshot("sample_ui_dialog_over_map");
    // The map covers the bag, which is switched off although nobody closed it; it comes back once
    // the map is gone.
    EXPECT_FALSE(bag.LoadedWindow()->Active());

    // The confirm button of the default frame, 730 by 440 at 12 above the middle, stands 120 right and 50 above its
    // lower edge.
    Click({760, 202});
    // The dialog has to go before the map beneath it is clicked.
    manager.Close(message);
    Step();
    Click({200, 160});
    // The close button of the map, 44 from the right edge and 44 from the top: 1280 - 44 = 1236
    // and 720 - 44 = 676.
    Click({1236, 676});
    EXPECT_THAT(clicks, ElementsAre("BG/Buttons/Confirm", "Town0", "CloseButton"));
    Step();
    EXPECT_FALSE(manager.IsWindowOpened(map));
    EXPECT_TRUE(bag.LoadedWindow()->Active());
    SaveScreenshot("sample_ui_bag");
}

TEST_F(SampleUi, AMessageBoxWithItsConfirmButtonAloneHasItInTheMiddle) {
    manager.Open(message,
                 std::make_shared<MessageViewData>("胜利 Victory", "你赢了 You won", false, true, Action(), Action()));
    Listen(message, "BG/Buttons/Confirm");
    Step(2);
    // Where the button stands beside a cancel button, 120 right of the middle, nothing is hit.
    Click({760, 202});
    // Same height, at half of the width of 1280. The single entry expected below proves that the
    // click before it missed.
    Click({640, 202});
    EXPECT_THAT(clicks, ElementsAre("BG/Buttons/Confirm"));
}

TEST_F(SampleUi, TheEmojiAtlasServesItsFrames) {
    Image& face = Entity::Create("face").AddComponent<Image>();
    bool shown = false;
    UIDynamicAtlas::instance().SetSprite(&face, Emoji, "laugh_1", {&owner, [&] { shown = true; }});
    // The atlas is not loaded yet when the sprite is asked for, so the image can be read only
    // after the callback.
    ASSERT_TRUE(StepUntil([&] { return shown; }));
    EXPECT_EQ(face.GetSprite()->Name(), "laugh_1");
}

/// The sample's sounds: 1 is a click and 3 a tune.
class SampleSounds : public SampleUi {
protected:
    // Hides the Click method of the base fixture, so the tests of this one cannot call that by its
    // bare name.
    static constexpr std::uint32_t Click = 1;
    static constexpr std::uint32_t Tune = 3;

    SampleSounds() {
        // Chosen before Init, so the audio starts on the loopback from the beginning.
        Audio::UseLoopback();
        audio.Init(true, 1, true, 1);
        // An id of 0 means none: the bag has a sound and no music, the message box music and no
        // sound.
        tables.Add(CfgUIAudio{.panel_id = Bag, .audio_id = Click, .bg_audio_id = 0},
                   CfgUIAudio{.panel_id = Message, .audio_id = 0, .bg_audio_id = Tune});
        // The window manager announces opening and closing through these signals; the commands
        // mapped here turn them into sounds.
        facade->commandMap().Map<WindowOpenCommand>(CommonUISignal::Instance().OnWindowOpen());
        facade->commandMap().Map<WindowCloseCommand>(CommonUISignal::Instance().OnWindowClose());
    }
    // Runs ahead of the base destructor, so audio and tables are given up while the window
    // framework still stands.
    ~SampleSounds() override {
        AudioManager::DestroyInstance();
        GameConfig::DestroyInstance();
    }

    AudioManager& audio = AudioManager::instance();
    TestTables tables;
    std::shared_ptr<NBFacade> facade = NBFacade::Create<NBFacade>();
};

TEST_F(SampleSounds, AWindowPlaysItsSoundAndItsMusicFromItsRow) {
    manager.Open(message, Question());
    EXPECT_TRUE(audio.IsAudioPlayingE(Tune));
    // The message box has no sound of its own, so the click has not even been created yet.
    EXPECT_EQ(audio.GetAudio(Click), nullptr);
    manager.Open(bag);
    EXPECT_TRUE(audio.IsAudioPlayingE(Click));
    manager.Close(bag);
    EXPECT_FALSE(audio.IsAudioPlayingE(Click));
    // Closing stops the sound but keeps its entry, which can still be fetched and now reads Clear.
    EXPECT_EQ(audio.GetAudio(Click)->m_audioState, AudioState::Clear);
}

} // namespace
} // namespace Nimbus
