#include "helpers/widgets/WidgetHelpers.h"

#include "base/Text.h"
#include "helpers/widgets/ConsoleLog.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {
namespace {

class WidgetHelpersTest : public WidgetTest {
protected:
    WidgetHelpersTest() : WidgetTest(480, 300) {}
};

TEST_F(WidgetHelpersTest, TheConsoleCollectsWhileHiddenAndItsControlsWork) {
    EngineLog::SetPrinting(false);
    ConsoleLog& console = Entity::Create("console").AddComponent<ConsoleLog>();
    for (int i = 0; i < 3; ++i) {
        EngineLog::Warning("the same 警告");
    }
    Stroke(Key::BackQuote);
    SaveScreenshot("console");
    const int ink = CountPixels(Colors::Yellow);
    ASSERT_GT(ink, 0);
    Click({310, 38});
    Step();
    EXPECT_NEAR(CountPixels(Colors::Yellow), ink / 3, ink / 20);

    for (int i = 0; i < 50; ++i) {
        EngineLog::Info("line {0}", i);
    }
    Step();
    EXPECT_EQ(CountPixels(Colors::Yellow), 0) << "it follows the end";
    Click({410, 38});
    MoveTo({200, 100});
    Input::InjectScroll({0, 100});
    Step();
    EXPECT_GT(CountPixels(Colors::Yellow), 0);

    Drag({200, 270}, {200, 290});
    Click({100, 38});
    EXPECT_EQ(console.entries.size(), 53u);
    Click({100, 58});
    console.SetEnabled(false);
    EngineLog::Info("unheard");
    EXPECT_TRUE(console.entries.empty());
}

TEST_F(WidgetHelpersTest, TheConsolesClearAndCollapseExplainThemselves) {
    Entity::Create("console").AddComponent<ConsoleLog>().show = true;
    MoveTo({200, 150});
    const int plain = CountPixels(Colors::White);
    struct Hover {
        Vector2 at;
        bool explained;
    };
    for (const auto& [at, explained] : {Hover{{410, 38}, false}, Hover{{100, 38}, true}, Hover{{310, 38}, true}}) {
        MoveTo(at);
        EXPECT_EQ(CountPixels(Colors::White) > plain, explained) << at.x;
    }
    SaveScreenshot("console tooltip");
}

TEST_F(WidgetHelpersTest, ProgressFillsTheBarAndCountsOn) {
    Slider& bar = Add<Slider>({});
    Text& label = Add<Text>({});
    TweenHelper::DOProgress(bar, &label, 120, 100, 0.2f);
    TweenHelper::ToColor(label, Colors::Red, 0.2f);
    Step(10);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(label.GetText(), "120 / 100");
    EXPECT_EQ(label.GetColor(), Colors::Red);

    TweenHelper::DOProgress(bar, &label, 0, 0, 0.2f);
    label.GetEntity().Destroy();
    Step(10);
    EXPECT_EQ(bar.Value(), 0);
}

TEST_F(WidgetHelpersTest, CamerasAreFoundByLayerAndAnObjectGetsItsOwnOrder) {
    Camera& other = Entity::Create("other").AddComponent<Camera>();
    Tools::SetCameraMask(camera, 31, false);
    EXPECT_EQ(Tools::FindCameraForLayer(31), &other);
    other.SetEnabled(false);
    EXPECT_EQ(Tools::FindCameraForLayer(31), nullptr);

    Tools::SetUIDeep(AddBox({0, 0, 9, 9}, Colors::Red).GetEntity(), 3);
    AddBox({0, 0, 9, 9}, Colors::Blue);
    Step();
    EXPECT_THAT(PixelAt(4, 4), LooksLike(Colors::Red));
}

TEST_F(WidgetHelpersTest, ArabicIsWrappedJoinedAndTurnedRound) {
    Text& label = Add<Text>({0, 0, 40, 40});
    EXPECT_EQ(Arabo::ReConstruct("a b unbreakable c\n\nd", label), "a b\nunbreakable\nc\n\nd");
    const std::string shaped = Arabo::ReConstruct("\u0628\u064E\u062A 12", label);
    EXPECT_EQ(shaped, ToUtf8(std::u32string{0x202D, U'1', U'2', U' ', 0xFE96, 0xFE91}));
    label.SetText(shaped);
    EXPECT_LT(label.Layout().CellOf(4).x, label.Layout().CellOf(5).x);
}

} // namespace
} // namespace Nimbus
