/*
 * Checks the developer overlays: the frame rate meter, the function keys and the battle grid. They
 * work only while PlatformConfig's IsShowButton is on, which DeveloperSwitch holds for the life of
 * a fixture. Frames are stepped with chosen lengths and keys are injected, so the expected rates
 * and time scales can be worked out by hand. The grid is checked twice: first as the list of lines
 * computed from the arena's bounds, then as pixels drawn through a camera that looks down on the
 * ground.
 */
#include "tools/DeveloperOverlays.h"
#include "base/Trackable.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "platform/core/FieldValue.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/widgets/WidgetTest.h"
#include "tools/LogControlGUI.h"
#include "tools/ToolPorts.h"
#include "ui/framework/windows/CommonUISignal.h"
#include "ui/framework/windows/UIManager.h"

#include <cmath>
#include <numbers>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

// The number 1 in fixed point with 32 fraction bits, the form the arena's bounds are given in: 9 *
// One stands for 9 units.
constexpr std::int64_t One = std::int64_t{1} << 32;

/// The developer switch is on for each test, and off after it.
class DeveloperSwitch {
public:
    DeveloperSwitch() { PlatformConfig::instance().IsShowButton = true; }
    ~DeveloperSwitch() { PlatformConfig::instance().IsShowButton = false; }
};

class FrameMeter : public WidgetTest {
protected:
    FrameMeter() {
        meter.F_label = &rate;
        meter.M_label = &memory;
        Step();
        // What the first frame counted is left out, so that each test knows all of its frames.
        meter._accum = 0;
        meter._frames = 0;
        // A period of 0.05 s ends within a few frames: 0.016 + 0.017 = 0.033 falls short of it,
        // and another 0.0333 makes 0.0663.
        meter._timeLeft = meter._updateInterval = 0.05f;
    }

    void Frames(std::initializer_list<float> seconds) {
        for (const float frame : seconds) {
            Step(1, frame);
        }
    }

    // Declared ahead of the meter, so that the switch is already on when the meter is created.
    DeveloperSwitch developer;
    FPSM& meter = Entity::Create("meter").AddComponent<FPSM>();
    Text& rate = Add<Text>({0, 0, 100, 20});
    Text& memory = Add<Text>({0, 20, 100, 20});
};

TEST_F(FrameMeter, ShowsTheMeanOfTheFrameRatesOnceThePeriodIsOver) {
    Frames({0.016f, 0.017f});
    EXPECT_EQ(rate.GetText(), "");
    // (62.5 + 58.8235 + 30.0300) / 3.
    Frames({0.0333f});
    // This is the mean of the three rates. Dividing the three frames by their 0.0663 s would give
    // 45.25 instead.
    EXPECT_EQ(rate.GetText(), "50.45FPS");
    EXPECT_EQ(meter._frames, 0);
    // The next period has its full length; the 0.0163 s by which this one ran over is not taken
    // off.
    EXPECT_THAT(meter._timeLeft, FloatEq(0.05f));
    // The next period starts afresh: (40 + 40) / 2.
    Frames({0.025f, 0.025f});
    EXPECT_EQ(rate.GetText(), "40.00FPS");
}

TEST_F(FrameMeter, AtDoubleSpeedShowsTheRealRateAndRunsInScaledTime) {
    meter._timeLeft = meter._updateInterval = 1;
    Time::SetScale(2);
    // Each frame is 0.06 s of scaled time, so the 17th ends the period.
    Step(16, 0.03f);
    EXPECT_EQ(rate.GetText(), "");
    Step(1, 0.03f);
    // The rate is 1 / 0.03, from the real length of a frame. The scaled 0.06 s would read 16.67.
    EXPECT_EQ(rate.GetText(), "33.33FPS");
}

TEST_F(FrameMeter, SkipsAFrameOfStoppedTime) {
    Frames({0.016f});
    Time::SetScale(0);
    // Counted, this frame would add a rate of 2 and lower the mean. The result is the same 50.45
    // as without it.
    Frames({0.5f});
    Time::SetScale(1);
    Frames({0.017f, 0.0333f});
    EXPECT_EQ(rate.GetText(), "50.45FPS");
}

TEST_F(FrameMeter, AFrameOfNextToNoTimeCountsAsAThousandFramesASecond) {
    // (62.5 + 1000 + 25) / 3, where the middle frame alone would read 294,117.
    Frames({0.016f, 0.0000034f, 0.04f});
    EXPECT_EQ(rate.GetText(), "362.50FPS");
}

TEST_F(FrameMeter, ShowsNothingWithoutTheDeveloperSwitch) {
    Frames({0.016f, 0.017f, 0.0333f});
    ASSERT_EQ(rate.GetText(), "50.45FPS");
    // Given a text, so that the check can see it being emptied.
    memory.SetText("memory");
    PlatformConfig::instance().IsShowButton = false;
    Frames({0.016f, 0.017f, 0.0333f});
    EXPECT_EQ(rate.GetText(), "");
    EXPECT_EQ(memory.GetText(), "");
    // Switched on again, the meter starts a period of its own.
    PlatformConfig::instance().IsShowButton = true;
    // Anything left over from the frames before the switch went off would change this mean of
    // exactly 40.
    Frames({0.025f, 0.025f});
    EXPECT_EQ(rate.GetText(), "40.00FPS");
}

TEST_F(FrameMeter, ALayoutSetsItsLabelsAndPeriodByName) {
    Text& other = Add<Text>({0, 40, 100, 20});
    for (const char* label : {"F_label", "M_label"}) {
        FieldValue value;
        // The reference is to the base Object, so SetField has to find out for itself that it
        // holds a Text.
        value.data = Ref<Object>(static_cast<Object*>(&other));
        meter.SetField(label, value);
    }
    // A layout's number arrives as a double and is stored in a float; 0.25 is exact in both.
    meter.SetField("_updateInterval", FieldValue{0.25});
    EXPECT_EQ(meter.F_label.Get(), &other);
    EXPECT_EQ(meter.M_label.Get(), &other);
    EXPECT_FLOAT_EQ(meter._updateInterval, 0.25f);
}

TEST_F(FrameMeter, EmptiesTheMemoryLineEveryTwoSeconds) {
    memory.SetText("old");
    // 59 frames of 0.033 s make 1.947 s, just short of two seconds, and two more make 2.013 s.
    Step(59, 0.033f);
    EXPECT_EQ(memory.GetText(), "old");
    Step(2, 0.033f);
    EXPECT_EQ(memory.GetText(), "");
}

// Trackable ties the signal listeners to the fixture, whose members they write to.
class HotKeys : public EngineTest, public Trackable {
protected:
    HotKeys() {
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        // The flag is static and shared by the tests, so it is reset on the way in and again on
        // the way out.
        Gather::keyDown = false;
        Entity::Create("keys").AddComponent<Gather>();
        // The signals outlive the test, so their listeners go with it.
        CommonUISignal::Instance().LockUI().AddListener(
            {this, [this](const std::string& reason) { locks.push_back(reason); }});
        CommonUISignal::Instance().UnLockUI().AddListener({this, [this] { locks.push_back("unlock"); }});
        Step();
    }

    ~HotKeys() override {
        Gather::keyDown = false;
        // A test may end with the UI locked, as the one for F1 does, and the lock must not reach
        // the next test.
        UIManager::DestroyInstance();
    }

    void Press(int function) {
        // Counts on the function keys having consecutive values: 7 gives F1 + 6, which is F7. The
        // key is held for one frame and let go in the next, as the actions come on release.
        const auto key = static_cast<Key>(static_cast<int>(Key::F1) + function - 1);
        Input::InjectKey(key, true);
        Step();
        Input::InjectKey(key, false);
        Step();
    }

    // Optional so that a test can switch the developer mode off midway with reset().
    std::optional<DeveloperSwitch> developerSwitch{std::in_place};
    std::vector<std::string> locks;
};

TEST_F(HotKeys, F1TurnsTheUiLockOverOnEachRelease) {
    Press(1);
    EXPECT_TRUE(UIManager::instance().IsLock());
    Press(1);
    EXPECT_FALSE(UIManager::instance().IsLock());
    Press(1);
    // The lock signal carries the key's name as its reason. Three presses leave the UI locked.
    EXPECT_THAT(locks, ElementsAre("F1", "unlock", "F1"));
}

TEST_F(HotKeys, F2F3AndF4ScaleTime) {
    Press(2);
    Press(2);
    Press(2);
    // Three presses lead from 1 to 4, so F2 adds to the scale; doubling would give 8. F4 then
    // lowers it to 3.2, and F3 goes straight back to 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 4);
    Press(4);
    EXPECT_FLOAT_EQ(Time::Scale(), 3.2f);
    Press(3);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // Beyond what the engine allows, the scale stays.
    Time::SetScale(100);
    Press(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 100);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("out of range")));
}

TEST_F(HotKeys, F7TurnsSoundAndMusicOverEachFromItsOwnState) {
    GameConfig& config = GameConfig::instance();
    config.SetIsOpenSound(true);
    config.SetIsOpenBgMusic(false);
    // The two settings start out different, so a key that copied one to the other, or set both
    // alike, would be noticed.
    Press(7);
    EXPECT_FALSE(config.IsOpenSound());
    EXPECT_TRUE(config.IsOpenBgMusic());
    // F5 leaves the sound as it is.
    Press(5);
    EXPECT_FALSE(config.IsOpenSound());
}

TEST_F(HotKeys, WithTheDeveloperSwitchOffNoKeyActs) {
    developerSwitch.reset();
    GameConfig::instance().SetIsOpenSound(true);
    // F3 is left out because it sets the scale to 1, which could not be told from a key that does
    // nothing.
    for (const int function : {1, 2, 4, 7}) {
        Press(function);
    }
    EXPECT_FALSE(UIManager::instance().IsLock());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(GameConfig::instance().IsOpenSound());
    EXPECT_THAT(locks, testing::IsEmpty());
}

// Lets the tests give whole units and scales them to raw fixed point.
ArenaBoundsRaw Bounds(std::int64_t width, std::int64_t halfWidth, std::int64_t height, std::int64_t halfHeight,
                      std::int64_t forward) {
    return {width * One, halfWidth * One, height * One, halfHeight * One, forward * One};
}

std::vector<std::array<float, 4>> Straight(const std::vector<BattleGrid::GroundLine>& lines) {
    std::vector<std::array<float, 4>> straight;
    // The circle's 360 segments come last and are dropped. The sum stands on the left because
    // size() - 360 would wrap round to a huge number for a shorter list.
    for (std::size_t i = 0; i + 360 < lines.size(); ++i) {
        straight.push_back({lines[i].from.x, lines[i].from.y, lines[i].to.x, lines[i].to.y});
    }
    return straight;
}

TEST(BattleGridLines, OutlineForwardBoundAndTheBossCircle) {
    const std::vector<BattleGrid::GroundLine> lines = BattleGrid::Lines(Bounds(18, 9, 24, 12, 4));
    ASSERT_EQ(lines.size(), 366U);
    // Six straight lines come before the circle's 360. A step of 18 from -9 gives the two sides, a
    // step of 24 from -12 gives back and front, and the forward pair lies at -12 and 4. The back
    // line is therefore in the list twice.
    EXPECT_THAT(Straight(lines),
                ElementsAre(std::array{-9.0f, -12.0f, -9.0f, 12.0f}, std::array{9.0f, -12.0f, 9.0f, 12.0f},
                            std::array{-9.0f, -12.0f, 9.0f, -12.0f}, std::array{-9.0f, 12.0f, 9.0f, 12.0f},
                            std::array{-9.0f, -12.0f, 9.0f, -12.0f}, std::array{-9.0f, 4.0f, 9.0f, 4.0f}));
    // The circle of 6 around (0, -13), a degree a segment.
    const BattleGrid::GroundLine& first = lines[6];
    EXPECT_NEAR(first.from.x, 6, 1e-5);
    EXPECT_NEAR(first.from.y, -13, 1e-5);
    EXPECT_NEAR(first.to.x, 6 * std::cos(std::numbers::pi / 180), 1e-5);
    EXPECT_NEAR(first.to.y, -13 + 6 * std::sin(std::numbers::pi / 180), 1e-5);
    // A quarter turn on, the circle reaches its point nearest the arena's middle: -13 + 6 = -7.
    EXPECT_NEAR(lines[6 + 90].from.x, 0, 1e-5);
    EXPECT_NEAR(lines[6 + 90].from.y, -7, 1e-5);
    // The last segment ends where the first began, so the circle is closed. The tolerance is wider
    // than for the first segments.
    EXPECT_NEAR(lines.back().to.x, 6, 1e-4);
    EXPECT_NEAR(lines.back().to.y, -13, 1e-4);
}

TEST(BattleGridLines, StepInFixedPointWithinTheBounds) {
    // A width step smaller than the arena gives inner lines; the forward lines lie at the back and at the bound.
    const auto lines = Straight(BattleGrid::Lines(Bounds(6, 9, 24, 12, 14)));
    // A step of 6 from -9 gives lines at -9, -3, 3 and 9. The forward bound of 14 is drawn
    // although it lies beyond the half height of 12.
    EXPECT_THAT(lines, ElementsAre(std::array{-9.0f, -12.0f, -9.0f, 12.0f}, std::array{-3.0f, -12.0f, -3.0f, 12.0f},
                                   std::array{3.0f, -12.0f, 3.0f, 12.0f}, std::array{9.0f, -12.0f, 9.0f, 12.0f},
                                   std::array{-9.0f, -12.0f, 9.0f, -12.0f}, std::array{-9.0f, 12.0f, 9.0f, 12.0f},
                                   std::array{-9.0f, -12.0f, 9.0f, -12.0f}, std::array{-9.0f, 14.0f, 9.0f, 14.0f}));
    // Without an arena the steps would never end: only the circle is left.
    EXPECT_EQ(BattleGrid::Lines({}).size(), 360U);
}

/// The arena seen from above, through the main camera.
class ArenaOverlay : public WidgetTest {
protected:
    ArenaOverlay() : WidgetTest(128, 128) {
        Entity& eye = top.GetEntity();
        eye.SetTag(std::string(Camera::MainTag));
        // Above the middle and turned to look straight down; without perspective, distances on the
        // ground keep their proportions in the picture.
        eye.GetTransform().SetPosition({0, 30, 0});
        eye.GetTransform().SetEulerAngles({90, 0, 0});
        top.orthographic = true;
        top.orthographicSize = 16;
        top.depth = 1;
        top.backgroundColor = Colors::Black;
        // The grid needs this switch as well as the developer switch.
        panel.SetIsShowBattleGrid(true);
        Step();
    }

    // The same bounds as in the first test of the lines, so the places of the lines are known from
    // there.
    struct Arena final : BattleTools {
        ArenaBoundsRaw Bounds() override { return {18 * One, 9 * One, 24 * One, 12 * One, 4 * One}; }
    };

    /// Whether a pixel next to where the camera shows the ground point is red.
    bool RedNear(Vector2 ground) { return ColourNear(ground, Colors::Red); }

    bool ColourNear(Vector2 ground, Color colour) {
        // The ground point's second coordinate is the world's z; the height is 0.
        const Vector2 middle(top.WorldToScreen({ground.x, 0, ground.y}));
        // Looks at a square of 3 by 3 pixels, because rounding may put a thin line one pixel to
        // the side.
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (testing::Matches(LooksLike(colour, 0.1f))(PixelAt(middle + Vector2(dx, dy)))) {
                    return true;
                }
            }
        }
        return false;
    }

    DeveloperSwitch developerSwitch;
    Arena arena;
    // Declared after the arena, which it refers to, so it is also destroyed first.
    BattleTools::Wiring wiring{arena};
    Camera& top = Entity::Create("eye").AddComponent<Camera>();
    BattleGrid& grid = top.GetEntity().AddComponent<BattleGrid>();
    LogControlGUI& panel = Entity::Create("Log").AddComponent<LogControlGUI>();
};

TEST_F(ArenaOverlay, DrawsTheBoundsAndTheCircleInRed) {
    Step();
    // The points lie on the right side, the left side, the forward bound at 4 and the top of the
    // circle. The middle of the arena has no line.
    EXPECT_TRUE(RedNear({9, 0}));
    EXPECT_TRUE(RedNear({-9, 5}));
    EXPECT_TRUE(RedNear({3, 4}));
    EXPECT_TRUE(RedNear({0, -7}));
    EXPECT_FALSE(RedNear({0, 0}));
    ASSERT_TRUE(grid.mat);
}

TEST_F(ArenaOverlay, ItsLinesInvertWhatIsBehindThemAndIgnoreDepth) {
    ASSERT_TRUE(grid.mat);
    const Material& material = *grid.mat;
    // With these factors the result is the line's colour times (1 - background), and nothing of
    // the background is added: over black, red stays red.
    EXPECT_EQ(material.GetInt(PropertyId("_SrcBlend")), static_cast<int>(BlendFactor::OneMinusDestinationColor));
    EXPECT_EQ(material.GetInt(PropertyId("_DstBlend")), static_cast<int>(BlendFactor::Zero));
    EXPECT_EQ(material.GetInt(PropertyId("_Cull")), static_cast<int>(Cull::Off));
    EXPECT_EQ(material.GetInt(PropertyId("_ZWrite")), 0);
    EXPECT_EQ(material.GetInt(PropertyId("_ZTest")), static_cast<int>(DepthTest::Always));
    // Over white the red lines take out all but the red: (1, 0, 0) times (1 - white) is black.
    top.backgroundColor = Colors::White;
    Step();
    EXPECT_TRUE(ColourNear({9, 0}, Colors::Black));
    EXPECT_FALSE(RedNear({9, 0}));
}

TEST_F(ArenaOverlay, DrawsNothingWithEitherSwitchOff) {
    panel.SetIsShowBattleGrid(false);
    Step();
    EXPECT_EQ(CountPixels(Colors::Red, 0.1f), 0);
    // Switched on again, so that the second half depends on the developer switch alone.
    panel.SetIsShowBattleGrid(true);
    PlatformConfig::instance().IsShowButton = false;
    Step();
    EXPECT_EQ(CountPixels(Colors::Red, 0.1f), 0);
}

} // namespace
} // namespace Nimbus
