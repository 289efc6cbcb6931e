/*
 * Drives the in-game debug panel by clicking and reading pixels, and checks what it draws, which
 * script functions it calls and which settings it changes. The fixture loads an empty saved
 * configuration, replaces the Lua tables behind the buttons with recorders, wires in a fake battle
 * and puts the panel on an entity with a disabled console. Tests give positions from the top left,
 * as the panel's layout does, and helpers turn them into the screen's bottom-up coordinates.
 * TakeCalls returns the recorded script calls and empties the record, so an expectation covers
 * what happened since the last one.
 */
#include "base/Files.h"
#include "base/Shared.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/util/engine/FileHelper.h"
#include "helpers/widgets/ConsoleLog.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/EngineLogSwitch.h"
#include "platform/render/Drawable.h"
#include "platform/widgets/Immediate.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tools/LogControl.h"
#include "tools/LogControlGUI.h"
#include "tools/ToolPorts.h"
#include "tools/debug/NBDebugServerMgr.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Needed to turn layout positions, measured from the top, into click and pixel positions, measured
// from the bottom: the layout's 15 is 465 on the screen.
constexpr int ScreenHeight = 480;

/// The scripts that the buttons call, each noting its name and arguments.
constexpr char RecordingScripts[] = R"(
    calls = {}
    local function record(name)
        return function(...)
            local words = {name}
            for _, argument in ipairs({...}) do
                words[#words + 1] = tostring(argument)
            end
            calls[#calls + 1] = table.concat(words, " ")
        end
    end
    LuaMain = {GetGC = record("LuaMain.GetGC")}
    FightTestManager = {}
    for _, name in ipairs({"AddRes", "OpenSimulatorView", "SetFightDebugInfoEnabled", "TestTrainer"}) do
        FightTestManager[name] = record("FightTestManager." .. name)
    end
    PreLoadManager = {StartLoad = record("PreLoadManager.StartLoad"), Stop = record("PreLoadManager.Stop")}
    SearchEudInfoView = {OpenSearch = record("SearchEudInfoView.OpenSearch")}
    SearchArtifactInfoView = {OpenSearch = record("SearchArtifactInfoView.OpenSearch")}
    HangupMiniMapView = {PrintMiniMapInfo = record("HangupMiniMapView.PrintMiniMapInfo")}
    GlobalFunction_Collectgarbage = record("GlobalFunction_Collectgarbage")
    function TakeCalls()
        local taken = calls
        calls = {}
        return taken
    end
)";

/// A battle that runs while the test says so, counting what the panel asks of it.
class FakeBattle final : public BattleTools {
public:
    bool IsFightRunning() override { return running; }
    void ResetDisplayData() override { ++resets; }
    bool ShowEffect() override { return showEffect; }
    void SetShowEffect(bool show) override { showEffect = show; }

    bool running = false;
    int resets = 0;
    bool showEffect = true;
};

// Builds the panel in a known state: developer switch on, update mode 0, effects quality 2,
// console hidden and grid closed.
class DebugPanel : public WidgetTest {
protected:
    DebugPanel() : WidgetTest(640, ScreenHeight) {
        EngineLog::SetPrinting(false);
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        ServiceInfo::RunModeConfig = true;
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        // Gives the loading below an empty file to read, so no saved setting affects a test.
        WriteFile(folder / (std::string("package/resource/") + GameConfig::OTHER_SAVE_CONFIG_FILE), "");
        const RoutineHandle loading = Start(GameConfig::instance().LoadOtherConfig());
        // Loading is a coroutine and needs frames to finish. Waiting for it here puts the settings
        // below after anything it stores.
        EXPECT_TRUE(StepUntil([&] { return !loading.IsRunning(); }));
        PlatformConfig::instance().IsShowButton = true;
        PlatformConfig::instance().SetUpdateMode(0);
        // Set before the panel is created, whose second button is expected to read 品质2 from the
        // start.
        GameConfig::instance().SetSpecialEffectsQuality(2);
        // In Lua, loadstring only compiles the text and returns a function; the next line runs it
        // and so defines the recording globals. The leading "=" makes Lua show the chunk's name as
        // plain "panel" in error messages.
        const ValueList loaded = scripts.CallFunction("loadstring", ValueList{RecordingScripts, "=panel"}).value();
        loaded.front().AsObject<LuaFunction>()->Invoke<void>();
        Entity& log = Entity::Create("Log");
        console = &log.AddComponent<ConsoleLog>();
        console->SetEnabled(false);
        panel = &log.AddComponent<LogControlGUI>();
        // Connected before the first step, so the panel has its console from its first frame on.
        panel->m_consoleLog = console;
        Step();
    }

    ~DebugPanel() override {
        // These settings live in singletons and statics that outlast the fixture. Some tests
        // switch the log off, so it is switched on again here.
        PlatformConfig::instance().IsShowButton = false;
        EngineLog::SetEnabled(true);
        RestartEngine();
        LuaScriptManager::DestroyInstance();
    }

    /// At a point given from the top left, as the panel lays itself out.
    void ClickAt(float x, float y) { Click({x, static_cast<float>(ScreenHeight) - y}); }
    void ClickSwitch() { ClickAt(30, 15); }
    /// The middle of grid button `number`, counted from 1 as in the list.
    void ClickButton(int number) {
        // Cells are 120 by 50, four to a row, and start 50 below the top. Button 6 has i = 5,
        // column 1 and row 1, so its middle is at (180, 125); button 13 is at (60, 225).
        const int i = number - 1;
        ClickAt(static_cast<float>(i % 4) * 120 + 60, static_cast<float>(i / 4) * 50 + 75);
    }
    // The switch flips the grid, so it is clicked only while the grid is hidden; a test may call
    // this again after a button has closed it.
    void ShowGrid() {
        if (!panel->IsShowAllBtn()) {
            ClickSwitch();
        }
        ASSERT_TRUE(panel->IsShowAllBtn());
    }
    /// The first and the last column of a toggle of the row, whose left edge is given.
    void ClickToggle(float left) { ClickAt(left + 0.5f, 260 + 10); }
    void ClickToggleEnd(float left) { ClickAt(left + 79.5f, 260 + 10); }

    std::vector<std::string> TakeCalls() { return scripts.Invoke<std::vector<std::string>>("TakeCalls"); }

    LuaScriptManager& scripts = LuaScriptManager::instance();
    FakeBattle battle;
    // Refers to the fake battle and must stay declared after it, so that it is built later and
    // destroyed earlier.
    BattleTools::Wiring wiring{battle};
    ConsoleLog* console = nullptr;
    LogControlGUI* panel = nullptr;
};

TEST_F(DebugPanel, BuildsFourteenButtonsInFourRowsAndPublishesItself) {
    EXPECT_EQ(LogControlGUI::instance(), panel);
    // Four rows hold 4, 4, 4 and 2 buttons and end at 50 + 4 * 50 = 250. The module height of 260
    // is where the row of toggles begins.
    ASSERT_EQ(panel->Buttons().size(), 14U);
    EXPECT_EQ(panel->Buttons()[0].content, "日志");
    EXPECT_EQ(panel->Buttons()[1].content, "品质2");
    EXPECT_EQ(panel->Buttons()[12].content, "删除PlatformConfig配置");
    EXPECT_EQ(panel->Buttons()[13].content, "內存");
    EXPECT_EQ(panel->ModuleHeight(), 260);
    // At first only the switch shows.
    EXPECT_FALSE(panel->IsShowAllBtn());
    EXPECT_THAT(PixelAt(30, ScreenHeight - 15), testing::Not(LooksLike(Colors::Black)));
    // This is the middle of button 2, which would be painted if the grid were showing.
    EXPECT_THAT(PixelAt(180, ScreenHeight - 75), LooksLike(Colors::Black));
}

TEST_F(DebugPanel, EachGridLabelShowsItsEnglishOnASecondLineAndStaysAsItIs) {
    ShowGrid();
    Step();
    // Below the middle of a button, where a label of one line leaves the face bare; from the top, as laid out.
    const auto lettersLow = [&](int number) {
        const int left = (number - 1) % 4 * 120;
        const int top = (number - 1) / 4 * 50 + 50;
        int letters = 0;
        for (int y = top + 34; y <= top + 42; ++y) {
            for (int x = left + 10; x < left + 110; ++x) {
                // A red value above 0.6 counts as part of a letter, since the button's face is
                // darker. Layout row y is screen row ScreenHeight - 1 - y, so row 0 maps to 479.
                letters += PixelAt(x, ScreenHeight - 1 - y).r > 0.6f ? 1 : 0;
            }
        }
        return letters;
    };
    for (const int number : {1, 3, 14}) {
        EXPECT_GT(lettersLow(number), 10) << "button " << number;
    }
    // The English line is added in drawing alone; the stored label is still the Chinese text that
    // other code may compare.
    EXPECT_EQ(panel->Buttons()[0].content, "日志");
}

TEST_F(DebugPanel, ALabelTooLongForItsCellShrinksToStayWithinIt) {
    ShowGrid();
    Step();
    // The letters of button `number` in these columns of its cell, over the rows of both its lines.
    const auto letters = [&](int number, int first, int last) {
        const int left = (number - 1) % 4 * 120;
        const int top = (number - 1) / 4 * 50 + 50;
        int count = 0;
        for (int y = top + 6; y <= top + 44; ++y) {
            for (int x = left + first; x <= left + last; ++x) {
                count += PixelAt(x, ScreenHeight - 1 - y).r > 0.6f ? 1 : 0;
            }
        }
        return count;
    };
    for (int number = 1; number <= 14; ++number) {
        // The two outermost columns on either side must hold no letter pixel, which a label
        // running over its cell would break.
        EXPECT_EQ(letters(number, 0, 1) + letters(number, 118, 119), 0) << "button " << number;
    }
    // The long one of clearing the settings is still there to read.
    EXPECT_GT(letters(13, 10, 109), 100);
}

TEST_F(DebugPanel, WithTheDeveloperSwitchOffNothingIsDrawnOrClicked) {
    PlatformConfig::instance().IsShowButton = false;
    ClickSwitch();
    Step();
    EXPECT_FALSE(panel->IsShowAllBtn());
    // Every pixel of the window is black, so not even the switch is painted.
    EXPECT_EQ(CountPixels(Colors::Black), 640 * ScreenHeight);
    // Nor does a grid that a script turned on show or take clicks.
    panel->SetIsShowAllBtn(true);
    // With the developer switch on, this click would record FightTestManager.AddRes.
    ClickButton(6);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(DebugPanel, TheSwitchShowsAndHidesTheGridAndClosesTheTrainerForm) {
    ClickSwitch();
    EXPECT_TRUE(panel->IsShowAllBtn());
    ClickButton(5);
    EXPECT_TRUE(panel->IsTrainerTestOpen());
    // Opening the trainer form also calls LuaMain.GetGC, which is why other tests empty the record
    // right after pressing button 5.
    EXPECT_THAT(TakeCalls(), ElementsAre("LuaMain.GetGC"));
    ClickSwitch();
    EXPECT_FALSE(panel->IsShowAllBtn());
    EXPECT_FALSE(panel->IsTrainerTestOpen());
    // Showing the grid again must not bring the form back: hiding closed it and did not merely
    // cover it.
    ClickSwitch();
    EXPECT_TRUE(panel->IsShowAllBtn());
    EXPECT_FALSE(panel->IsTrainerTestOpen());
}

TEST_F(DebugPanel, EachScriptButtonCallsTheFunctionItNames) {
    struct Row {
        int number;
        std::string call;
        bool hidesGrid;
    };
    // Buttons 1 to 5 and 13 are left out because they do more than call one script function, and
    // have tests of their own.
    const Row rows[] = {
        {6, "FightTestManager.AddRes", false},
        {7, "PreLoadManager.Stop", false},
        {8, "PreLoadManager.StartLoad", false},
        {9, "SearchEudInfoView.OpenSearch", true},
        {10, "HangupMiniMapView.PrintMiniMapInfo", false},
        {11, "FightTestManager.OpenSimulatorView", true},
        {12, "SearchArtifactInfoView.OpenSearch", true},
        {14, "GlobalFunction_Collectgarbage", false},
    };
    for (const Row& row : rows) {
        // Buttons 9, 11 and 12 hide the grid, so it has to be shown again before the next row.
        ShowGrid();
        ClickButton(row.number);
        EXPECT_THAT(TakeCalls(), ElementsAre(row.call)) << row.number;
        EXPECT_EQ(panel->IsShowAllBtn(), !row.hidesGrid) << row.number;
    }
}

TEST_F(DebugPanel, TheQualityButtonStepsThreeOneTwoAndShowsTheQuality) {
    ShowGrid();
    // Quality starts at 2, so the first press gives 3. The fourth press gives 3 again and shows
    // that the cycle closes.
    for (const int expected : {3, 1, 2, 3}) {
        ClickButton(2);
        EXPECT_EQ(GameConfig::instance().SpecialEffectsQuality(), expected);
        EXPECT_EQ(panel->Buttons()[1].content, "品质" + std::to_string(expected));
    }
}

TEST_F(DebugPanel, TheBattleReloadIsRefusedWhileABattleRuns) {
    ShowGrid();
    battle.running = true;
    // A refused press leaves the display data alone and only logs a warning; the same button works
    // once the battle has ended.
    ClickButton(3);
    EXPECT_EQ(battle.resets, 0);
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("not reloaded while a battle runs")));

    battle.running = false;
    ClickButton(3);
    EXPECT_EQ(battle.resets, 1);
    TakeErrors();
}

TEST_F(DebugPanel, TheGridButtonFlipsTheBattleGrid) {
    ShowGrid();
    ClickButton(4);
    EXPECT_TRUE(panel->IsShowBattleGrid());
    ClickButton(4);
    EXPECT_FALSE(panel->IsShowBattleGrid());
}

TEST_F(DebugPanel, TheTrainerFormCallsWithTheTypedOrTheFixedGroups) {
    ShowGrid();
    ClickButton(5);
    // Drops the LuaMain.GetGC call made by opening the form.
    TakeCalls();
    ClickAt(160, 75);
    Input::InjectText("12ab");
    // Injected text needs a frame to reach the field that has the focus, so the step comes before
    // the next click.
    Step();
    ClickAt(160, 115);
    Input::InjectText("301|302");
    Step();
    ClickAt(210, 155);
    // "12ab" is not a number, so confirming calls nothing and the form stays open for a
    // correction.
    EXPECT_THAT(TakeCalls(), IsEmpty());

    ClickAt(160, 75);
    // Four strokes remove the four characters of "12ab".
    for (int i = 0; i < 4; ++i) {
        Stroke(Key::Backspace);
    }
    Input::InjectText("42");
    Step();
    ClickAt(210, 155);
    // The buttons at 30 and 90 use the fixed groups 99999998 and 99999999 in place of the typed
    // id, but still pass on the typed card list.
    ClickAt(30, 155);
    ClickAt(90, 155);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("FightTestManager.TestTrainer 42 301|302", "FightTestManager.TestTrainer 99999998 301|302",
                            "FightTestManager.TestTrainer 99999999 301|302"));
    EXPECT_TRUE(panel->IsTrainerTestOpen());

    // The button at 150 closes the form and leaves the grid as it was.
    ClickAt(150, 155);
    EXPECT_FALSE(panel->IsTrainerTestOpen());
    EXPECT_TRUE(panel->IsShowAllBtn());
}

/// The trainer form's two labels, drawn on their own at the rectangles that the form gives them.
class FormLabels final : public Component, public Overlay {
public:
    // Component is the first base and is therefore already constructed when Overlay receives a
    // reference to it.
    FormLabels() : Overlay(static_cast<Component&>(*this)) {}

    void OnOverlay() override {
        Immediate::Label({0, 60, 100, 30}, "训练师组ID: ");
        Immediate::Label({0, 100, 100, 30}, "魂卡ID(|分隔): ");
    }
};

TEST_F(DebugPanel, TheTrainerFormsLabelsShowAtTheirRectangles) {
    ShowGrid();
    ClickButton(5);
    Step();
    // Left of the fields, from the first label's top to the second one's foot.
    const auto labels = [&] {
        std::vector<Color> pixels;
        for (int top = 60; top < 130; ++top) {
            for (int x = 0; x < 100; ++x) {
                // Collects 70 rows of 100 pixels in a fixed order, so two captures can be compared
                // element by element.
                pixels.push_back(PixelAt(x, ScreenHeight - 1 - top));
            }
        }
        return pixels;
    };
    const std::vector<Color> drawn = labels();
    // The panel stops drawing first, so the second capture holds nothing but the two reference
    // labels.
    panel->SetEnabled(false);
    Entity::Create().AddComponent<FormLabels>();
    Step();
    const std::vector<Color> expected = labels();
    // If nothing were drawn, both captures would be one flat colour and match. At least one pixel
    // must differ from the first for the comparison to mean something.
    EXPECT_NE(std::ranges::count(expected, expected.front()), std::ssize(expected)) << "the labels show";
    EXPECT_TRUE(drawn == expected);
}

TEST_F(DebugPanel, EachTrainerFormButtonTakesItsWholeRectangleAndNoMore) {
    ShowGrid();
    ClickButton(5);
    TakeCalls();
    struct Row {
        float left;
        const char* call;
    };
    // Each 60 by 30 from y 140; "确定" calls nothing while the id field is empty.
    const Row rows[] = {
        {0, "FightTestManager.TestTrainer 99999998 "},
        {60, "FightTestManager.TestTrainer 99999999 "},
        {180, nullptr},
    };
    for (const Row& row : rows) {
        // Clicks the centre of the first pixel and of the last one, for example (0.5, 140.5) and
        // (59.5, 169.5) for the left button.
        for (const auto& [x, y] : {std::pair{row.left + 0.5f, 140.5f}, std::pair{row.left + 59.5f, 169.5f}}) {
            ClickAt(x, y);
            const std::vector<std::string> expected =
                row.call ? std::vector<std::string>{row.call} : std::vector<std::string>{};
            EXPECT_EQ(TakeCalls(), expected) << x << ", " << y;
        }
    }
    // Just outside the buttons.
    for (const auto& [x, y] : {std::pair{10.5f, 139.5f}, std::pair{70.5f, 170.5f}, std::pair{240.5f, 150.5f}}) {
        // One click falls just above the row, one just below it and one just right of the last
        // button, which ends at x 240.
        ClickAt(x, y);
        EXPECT_THAT(TakeCalls(), IsEmpty()) << x << ", " << y;
    }
    // The two fields take the text at their first and their last pixel.
    ClickAt(100.5f, 60.5f);
    Input::InjectText("7");
    Step();
    // A click at the far corner of the same field keeps its text, and typing goes on at the end:
    // "7" and "1" make 71. The second field gets "8|" and then "9" in the same way.
    ClickAt(219.5f, 89.5f);
    Input::InjectText("1");
    Step();
    ClickAt(100.5f, 100.5f);
    Input::InjectText("8|");
    Step();
    ClickAt(219.5f, 129.5f);
    Input::InjectText("9");
    Step();
    ClickAt(210, 155);
    EXPECT_THAT(TakeCalls(), ElementsAre("FightTestManager.TestTrainer 71 8|9"));
    EXPECT_TRUE(panel->IsTrainerTestOpen());
    // The lower left pixel of the closing button, which spans x 120 to 180.
    ClickAt(120.5f, 169.5f);
    EXPECT_FALSE(panel->IsTrainerTestOpen());
}

TEST_F(DebugPanel, EachToggleStandsInABoxOfOneHundredByTwenty) {
    ShowGrid();
    Step();
    // The boxes stand at multiples of 120, while the first three toggles are inset by 5 and the
    // fourth is flush at 360.
    for (const int left : {0, 120, 240, 360}) {
        // Right of the toggle, which is 80 wide, the box alone shows.
        EXPECT_THAT(PixelAt(left + 97, ScreenHeight - 261), testing::Not(LooksLike(Colors::Black))) << left;
        // The last row inside the box: it covers layout rows 260 to 279, so screen row 200 is
        // painted and 199 is already black.
        EXPECT_THAT(PixelAt(left + 97, ScreenHeight - 280), testing::Not(LooksLike(Colors::Black))) << left;
        EXPECT_THAT(PixelAt(left + 100, ScreenHeight - 270), LooksLike(Colors::Black)) << left;
        EXPECT_THAT(PixelAt(left + 97, ScreenHeight - 281), LooksLike(Colors::Black)) << left;
    }
    // A click on the box beside a toggle, or just below it, flips nothing.
    for (const float toggle : {5.0f, 125.0f, 245.0f, 360.0f}) {
        // A toggle is 80 wide, so 80.5 is the first pixel past it; at y 280.5 the click is one
        // pixel below the row.
        ClickAt(toggle + 80.5f, 270);
        ClickAt(toggle + 0.5f, 280.5f);
    }
    // These are the states the fixture begins with, so a stray flip of a toggle would show here.
    EXPECT_TRUE(panel->IsShowLog());
    EXPECT_FALSE(panel->m_isUpdate());
    EXPECT_TRUE(battle.showEffect);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(DebugPanel, TheTogglesSwitchLogUpdateModeBattleTestAndEffects) {
    ShowGrid();
    // Clicking the first column and then the last flips a toggle twice, which tests its full width
    // and also restores its state.
    ClickToggle(5);
    EXPECT_FALSE(panel->IsShowLog());
    EXPECT_FALSE(EngineLog::IsEnabled());
    ClickToggleEnd(5);
    EXPECT_TRUE(EngineLog::IsEnabled());

    // The resource version is stored before the update mode.
    std::vector<std::string> stored;
    const Shared listening;
    // Notes the key of each stored value as it changes, because the final values alone would not
    // show which was written first.
    NBConfig::signal().ValueChange().AddListener(
        {&listening, [&](const std::string& key, const Value&) { stored.push_back(key); }});
    ClickToggle(125);
    // Turning update mode on also sets the resource version to 1000.
    EXPECT_EQ(GameConfig::instance().RealResVer(), 1000);
    EXPECT_EQ(PlatformConfig::instance().UpdateMode(), 1);
    EXPECT_THAT(stored, ElementsAre("RealResVer", "UpdateMode"));
    EXPECT_TRUE(panel->m_isUpdate());
    ClickToggleEnd(125);
    // The second click takes the update mode back to 0.
    EXPECT_EQ(PlatformConfig::instance().UpdateMode(), 0);

    ClickToggle(245);
    ClickToggleEnd(245);
    EXPECT_THAT(TakeCalls(), ElementsAre("FightTestManager.SetFightDebugInfoEnabled true",
                                         "FightTestManager.SetFightDebugInfoEnabled false"));
    // The fourth toggle stands at 360, not 365.
    ClickToggle(360);
    // The fake starts with effects shown, so the first click hides them.
    EXPECT_FALSE(battle.showEffect);
    ClickToggleEnd(360);
    EXPECT_TRUE(battle.showEffect);
}

TEST_F(DebugPanel, TheLogButtonRegistersAtInfoAndShowsThenHidesTheConsole) {
    LogControl& control = panel->GetEntity().AddComponent<LogControl>();
    // Puts the log level at END before the button is pressed, so the console has to appear from
    // that state.
    control.SetLogLevel(LogLevel::END);
    Step();
    ShowGrid();
    ClickButton(1);
    EXPECT_TRUE(console->Enabled());
    EXPECT_TRUE(console->show);
    // Switches the log off while the console is open, so that hiding and showing can be told apart
    // by what they do to the log.
    ClickToggle(5);
    ClickButton(1);
    EXPECT_FALSE(console->Enabled());
    EXPECT_FALSE(console->show);
    // Hiding the console leaves the log as its switch says.
    EXPECT_FALSE(EngineLog::IsEnabled());
    // Showing it switches the log on, whatever the switch says.
    ClickButton(1);
    EXPECT_TRUE(console->show);
    EXPECT_TRUE(EngineLog::IsEnabled());
    TakeErrors();
}

TEST_F(DebugPanel, TheConfigButtonDeletesTheStoredPlatformConfig) {
    // The file sits under the persistent data folder, at the path where the button is expected to
    // look for it.
    const std::string stored =
        PathHelper::persistentDataPathResource() + "/config/system/" + NBDebugServerMgr::DefaultFileName;
    FileHelper::WriteAllBytes(stored, "[PlatformCfg]\nIsShowButton=1\n");
    ShowGrid();
    ClickButton(13);
    EXPECT_FALSE(FileHelper::FileExists(stored));
    // By now the file is gone; a second press must pass without logging an error.
    ClickButton(13);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
