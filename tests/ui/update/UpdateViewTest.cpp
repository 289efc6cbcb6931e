/*
 * Drives an UpdateView through parts built by hand under one root entity. The fixture makes the
 * parts, gives them two steps, assigns them to the view's fields and steps once more, so every
 * test begins with a view that has its parts and has started. The tests then call the view and
 * read the outcome back from the same parts: bar value, marker position, label texts, button
 * places and active flags.
 */
#include "ui/update/UpdateView.h"
#include "platform/core/Entity.h"
#include "platform/widgets/LayoutRect.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NBText.h"

namespace Nimbus {
namespace {

// Half of this is the marker's reach to either side of the middle: x = percent / 100 * 600 - 300,
// so 0 gives -300, 50 gives 0 and 100 gives 300.
constexpr float BarWidth = 600;

class UpdateScreenView : public EngineTest {
protected:
    UpdateScreenView() {
        Entity& slider = Part("ProgressSlider");
        slider.GetComponent<LayoutRect>()->SetSizeDelta({BarWidth, 20});
        bar = &slider.AddComponent<NBSlider>();
        marker = &Part("ProgressBox");
        marker->GetTransform().SetLocalPosition({5, 7, 9});
        tip = &Part("Tip");
        tip->SetActive(false);
        sure = &Part("TipSureBtn").AddComponent<NBButton>();
        cancel = &Part("TipCancelBtn").AddComponent<NBButton>();
        description = &Part("DesText").AddComponent<NBText>();
        dots = &Part("DesDotText").AddComponent<NBText>();
        Step(2);
        // The view comes after its parts have had two steps, and its fields are filled before the
        // next one, so it never runs a step with missing parts.
        view = &root.AddComponent<UpdateView>();
        view->ProgressSlider = bar;
        view->ProgressBox = marker;
        view->Tip = tip;
        view->TipSureBtn = sure;
        view->TipCancelBtn = cancel;
        view->DesText = description;
        view->DesDotText = dots;
        Step();
    }

    Entity& Part(const std::string& name) {
        Entity& part = Entity::Create(name, &root);
        part.AddComponent<LayoutRect>();
        return part;
    }

    // Initialised before the constructor body runs, which is why Part can already use it as the
    // parent there.
    Entity& root = Entity::Create("UpdateProgress");
    NBSlider* bar = nullptr;
    Entity* marker = nullptr;
    Entity* tip = nullptr;
    NBButton* sure = nullptr;
    NBButton* cancel = nullptr;
    NBText* description = nullptr;
    NBText* dots = nullptr;
    UpdateView* view = nullptr;
};

TEST_F(UpdateScreenView, TheMarkerTravelsAlongTheBar) {
    ASSERT_TRUE(view->IsStarted());
    // Before the first progress the bar is empty and the marker stays where the template put it.
    EXPECT_FLOAT_EQ(bar->Value(), 0);
    EXPECT_EQ(marker->GetTransform().LocalPosition(), Vector3(5, 7, 9));
    // Fifty comes first, so the marker has to jump down to -300 and then across to 300. Its y and
    // z must keep the 7 and 9 of the start position.
    for (const auto& [percent, x] : {std::pair{50.0f, 0.0f}, {0.0f, -300.0f}, {100.0f, 300.0f}}) {
        view->SetProgressView(percent);
        EXPECT_FLOAT_EQ(bar->Value(), percent / 100);
        EXPECT_EQ(marker->GetTransform().LocalPosition(), Vector3(x, 7, 9)) << percent;
    }
    // The loop ended at 100 percent, so the target lies below the present value and the bar has to
    // run backwards to 0.5.
    view->ProgressTo(50, 1);
    Step(40);
    EXPECT_FLOAT_EQ(view->ProgressValue(), 0.5f);
}

TEST_F(UpdateScreenView, ThreeDotsBecomeTheMovingDots) {
    // The trailing dots are cut from the description and handed to the label of their own, which
    // becomes active.
    view->SetDesText("Checking...");
    EXPECT_EQ(description->OriginalText(), "Checking");
    EXPECT_TRUE(dots->GetEntity().IsActiveSelf());
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // A step as long as DotSeconds moves the dots on by one; the fourth wraps from three back
        // to one.
        Step(1, UpdateView::DotSeconds);
        seen.push_back(dots->OriginalText());
    }
    EXPECT_THAT(seen, testing::ElementsAre(".", "..", "...", "."));
    // A text without the dots hides the dot label again.
    view->SetDesText("Done");
    EXPECT_FALSE(dots->GetEntity().IsActiveSelf());
}

TEST_F(UpdateScreenView, TheDialogHasOneOrTwoButtonsAndReportsTheOneClicked) {
    std::vector<int> clicked;
    // The empty cancel caption makes this a dialog with one button: cancel is hidden and sure
    // moves to SureAlone.
    view->ShowTip("No room", "Quit", "", [&](int button) { clicked.push_back(button); });
    EXPECT_TRUE(tip->IsActiveSelf());
    EXPECT_FALSE(cancel->GetEntity().IsActiveSelf());
    EXPECT_EQ(sure->GetTransform().LocalPosition(), UpdateView::SureAlone);
    sure->onClickFunc();
    EXPECT_FALSE(tip->IsActiveSelf());

    view->ShowTip("No connection", "Retry", "Quit", [&](int button) { clicked.push_back(button); });
    EXPECT_TRUE(cancel->GetEntity().IsActiveSelf());
    EXPECT_EQ(sure->GetTransform().LocalPosition(), UpdateView::SureBeside);
    // Cancel reports 0 and sure reported 1 before it, hence the order 1, 0 below. Either button
    // also closes the dialog.
    cancel->onClickFunc();
    EXPECT_THAT(clicked, testing::ElementsAre(1, 0));
    EXPECT_FALSE(tip->IsActiveSelf());

    // A template without the dialog says what it would have asked.
    view->Tip = nullptr;
    view->ShowTip("No room", "Quit", "", [&](int button) { clicked.push_back(button); });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No room")));
}

} // namespace
} // namespace Nimbus
