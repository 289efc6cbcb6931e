#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/controls/Toggle.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Nimbus {
namespace {

using namespace Colors;
using testing::ElementsAre;

class ControlsTest : public WidgetTest {
protected:
    template <class T>
    T& AddControl(Rect area, const Component* parent = nullptr) {
        return AddBox(area, White, parent).GetEntity().AddComponent<T>();
    }

    /// 100 high, over a content of 300 that starts at its top.
    ScrollView& AddScroller() {
        ScrollView& view = AddControl<ScrollView>({0, 0, 100, 100});
        view.content = AddBox({0, -200, 100, 300}, Grey, &view).GetRect();
        view.horizontal = false;
        return view;
    }

    void Type(std::string text) {
        Input::InjectText(std::move(text));
        Step();
    }

    std::vector<std::string> heard;
};

TEST_F(ControlsTest, AButtonTakesClicksOnItsChildrenAndOnlyThoseThatEndOnIt) {
    Button& button = AddControl<Button>({0, 0, 50, 50});
    AddBox({0, 0, 10, 10}, Red, &button);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Press({5, 5});
    EXPECT_THAT(PixelAt(30, 30), LooksLike(button.pressedTint));
    Release();
    Drag({5, 5}, {90, 90});
    EXPECT_EQ(clicks, 1);

    for (const bool down : {true, false}) {
        Input::InjectTouch(3, {30, 30}, down);
        Step(2);
    }
    EXPECT_EQ(clicks, 2);
    canvas.GetEntity().AddComponent<WidgetGroup>().interactable = false;
    Click({5, 5});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, AButtonMayDestroyItsWindowInItsOwnClick) {
    Graphic& window = AddBox({0, 0, 100, 100}, Red);
    AddControl<Button>({0, 0, 50, 50}, &window).onClick.Add([&] { window.GetEntity().DestroyNow(); });
    Click({5, 5});
    Click({6, 6});
    EXPECT_EQ(CountPixels(Black), 200 * 200);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOn) {
    ToggleGroup& group = canvas.GetEntity().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const std::string name : {"a", "b"}) {
        Toggle& toggle = *toggles.emplace_back(&AddControl<Toggle>({name == "a" ? 0.0f : 50.0f, 0, 40, 40}));
        toggle.SetMark(AddBox({10, 10, 20, 20}, Green, &toggle));
        toggle.SetGroup(group);
        toggle.onChanged.Add([this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    }
    toggles[0]->SetOn(true);
    Click({55, 5});
    Click({55, 5});
    EXPECT_THAT(heard, ElementsAre("a on", "a off", "b on"));
    EXPECT_THAT(PixelAt(20, 20), LooksLike(White));
    EXPECT_THAT(PixelAt(70, 20), LooksLike(Green));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsBounds) {
    Slider& slider = AddControl<Slider>({0, 0, 100, 20});
    slider.fill = AddBox({}, Green, &slider).GetRect();
    slider.most = 10;
    slider.wholeNumbers = true;
    Press({32, 10});
    EXPECT_EQ(slider.Value(), 3);
    EXPECT_EQ(CountPixels(Green), 30 * 20);
    MoveTo({190, 90});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, ASliderSetWithoutNotifyingMovesButTellsNoOne) {
    Slider& slider = AddControl<Slider>({0, 0, 100, 20});
    slider.fill = AddBox({}, Green, &slider).GetRect();
    slider.most = 20;
    std::vector<float> told;
    slider.onChanged.Add([&](float value) { told.push_back(value); });
    slider.SetValueWithoutNotify(7.5f);
    slider.SetValueWithoutNotify(33);
    Step();
    EXPECT_EQ(slider.Value(), 20);
    EXPECT_EQ(CountPixels(Green), 100 * 20);
    slider.SetValue(5);
    EXPECT_THAT(told, ElementsAre(5));
}

TEST_F(ControlsTest, ADragCancelsTheClickAndTheContentGlidesToItsEnd) {
    ScrollView& view = AddScroller();
    AddControl<Button>({0, 0, 100, 300}, view.content.Get()).onClick.Add([&] { heard.push_back("click"); });
    Step();
    Drag({50, 10}, {20, 90});
    EXPECT_NEAR(view.NormalizedPosition().y, 0.65f, 0.1f);
    Step(90);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 0.01f);
    EXPECT_EQ(view.content->OffsetMin().x, 0);
    EXPECT_THAT(heard, testing::IsEmpty());
    Click({50, 50});
    EXPECT_THAT(heard, ElementsAre("click"));
}

TEST_F(ControlsTest, ContentThatIsPulledBeyondItsEdgeResistsAndSpringsBack) {
    ScrollView& view = AddScroller();
    const auto gap = [&] { return 100 - view.content->OffsetMax().y; };
    Step();
    Press({50, 90});
    MoveTo({50, 10}, 4);
    EXPECT_THAT(gap(), testing::AllOf(testing::Gt(10), testing::Lt(40)));
    Release();
    Step(60);
    EXPECT_NEAR(gap(), 0, 0.1f);

    view.limit = ScrollLimit::Hard;
    Drag({50, 90}, {50, 10});
    EXPECT_NEAR(gap(), 0, 0.1f);
    Input::InjectScroll({0, -1});
    Step();
    EXPECT_NEAR(gap(), -40, 0.1f);
}

TEST_F(ControlsTest, AnInputFieldEditsSelectsAndPastes) {
    InputField& field = AddControl<InputField>({0, 0, 120, 30});
    field.label = Add<Text>({}, &field);
    field.label->GetRect().Stretch();
    field.label->SetColor(Black);
    field.characterLimit = 8;
    field.onEndEdit.Add([&](std::string text) { heard.push_back(text); });
    Type("lost");
    Click({60, 20});
    Type("ab云\n");
    Stroke(Key::Left, Key::Shift);
    Stroke(Key('x'), Key::Control);
    Stroke(Key::Home);
    Stroke(Key::Backspace);
    Stroke(Key('v'), Key::Control);
    Stroke(Key::Delete);
    EXPECT_EQ(field.GetText(), "云b");

    Input::InjectComposition("ni");
    Stroke(Key::Backspace);
    EXPECT_EQ(field.label->GetText(), "云nib");
    Input::InjectComposition("");
    Type("0123456789");
    Drag({110, 20}, {1, 20});
    EXPECT_EQ(field.SelectedText(), "云012345b");

    field.masked = true;
    Stroke(Key('x'), Key::Control);
    EXPECT_EQ(field.label->GetText(), "********");
    Stroke(Key::Enter);
    EXPECT_THAT(heard, ElementsAre("云012345b"));
}

TEST_F(ControlsTest, TheCaretStaysInViewOfSeveralLines) {
    InputField& field = AddControl<InputField>({0, 0, 120, 40});
    field.label = Add<Text>({}, &field);
    field.label->GetRect().Stretch();
    field.multiLine = true;
    Click({60, 20});
    Type("one\ntwo\nthree\nfour");
    EXPECT_NEAR(field.label->GetRect().AnchoredPosition().y, field.label->PreferredHeight() - 40, 0.1f);
    Stroke(Key::Up);
    Stroke(Key::End);
    EXPECT_EQ(field.Caret(), 13u);
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAboveEverythingElse) {
    Dropdown& dropdown = AddControl<Dropdown>({0, 180, 100, 20});
    LayoutRect& list = AddBox({0, -20, 100, 20}, Grey, &dropdown).GetRect();
    list.SetPivot({0.5f, 1});
    list.SetOffsets({0, -20}, {100, 0});
    Add<Text>({0, 0, 100, 20}, &AddControl<Toggle>({0, 0, 100, 20}, &list));
    list.GetEntity().SetActive(false);
    dropdown.list = list.GetEntity();
    dropdown.caption = Add<Text>({0, 0, 100, 20}, &dropdown);
    dropdown.SetOptions({"low", "middle", "high"});
    AddControl<Button>({0, 0, 200, 170}).onClick.Add([&] { heard.push_back("beneath"); });

    Click({50, 190});
    Click({50, 130});
    EXPECT_EQ(dropdown.caption->GetText(), "high");
    Click({50, 190});
    Click({150, 20});
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_THAT(heard, testing::IsEmpty());
}

} // namespace
} // namespace Nimbus
