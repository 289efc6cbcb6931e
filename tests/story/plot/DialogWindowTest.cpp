/*
 * Drives the dialogue window frame by frame and checks what the player sees against what is left
 * in the queue. A typical test queues steps, calls Excute with a mode, a typing speed and the two
 * touch switches, then alternates Step with touches or clicks. It reads the result from the view
 * (speaker, typed text, choices, avatars) and from the single queue held by DialogModel. Queueing
 * comes before Excute, and frames must pass before the view shows a change. The tests run from
 * typing and timing through skipping, events, choices and closing to the avatars on the two sides.
 */
#include "framework/core/NBTimer.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "story/plot/DialogFacade.h"
#include "story/plot/DialogOper.h"
#include "story/plot/DialogSignal.h"
#include "story/plot/DialogView.h"
#include "story/plot/PlotManage.h"
#include "story/plot/PopupHelper.h"
#include "tables/records/DialogTables.h"
#include "tables/records/ModelTables.h"
#include "tests/story/plot/DialogFixture.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/resources/TestResources.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/containers/NBUIAvatarContainer.h"
#include "ui/content/containers/Registration.h"
#include "ui/framework/controls/Registration.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Three characters at 0.05 s need 0.15 s, about five frames of 0.033 s. The first touch therefore
// comes while only one character stands, and there is typing left for it to complete.
TEST_F(DialogWindowTest, ATouchFirstCompletesTheTypingThenMovesOnAndTheLastLineClosesTheWindow) {
    Queue(7101);
    // 0.05 s a character: a frame of 0.033 s types at most one.
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(2);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Speaker(), "老爹");
    EXPECT_TRUE(View()->bottomNode->IsActiveSelf());
    EXPECT_TRUE(View()->writerBg->IsActiveSelf());
    Step(2);
    EXPECT_EQ(Typed(), "出");
    Touch();
    Step();
    EXPECT_EQ(Typed(), "出发吧");
    // Completing the text must not take the line off the queue; that is left to the next touch.
    EXPECT_EQ(Steps().size(), 2U);
    Touch();
    Step(2);
    EXPECT_EQ(Speaker(), "阿澈");
    EXPECT_EQ(Steps().size(), 1U);
    // The second line needs the same two touches, one for its typing and one to leave. With it the
    // queue runs empty, and that closes the window.
    Touch();
    Step();
    Touch();
    Step(2);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_FALSE(Shown());
}

// The last two arguments of Excute switch off both uses of a touch: completing the typing and
// moving on. Each is tried at the moment when it would otherwise act.
TEST_F(DialogWindowTest, WithBothTouchesOffTouchesAreIgnored) {
    Queue(7101);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, false, false);
    Step(3);
    Touch();
    Step(2);
    // A touch that still worked would have completed the text to three characters.
    EXPECT_EQ(Typed(), "出发");
    // Eight frames, about 0.26 s, have passed by the next touch, more than the 0.15 s the text
    // needs. This touch meets a finished line and would move on if it were allowed to.
    Step(3);
    Touch();
    Step(2);
    EXPECT_EQ(Speaker(), "老爹");
    EXPECT_EQ(Steps().size(), 2U);
}

TEST_F(DialogWindowTest, InAutomaticModeALineLeavesAfterItsIntervalOfScaledTime) {
    Queue(7101);
    // The cast is unchecked and holds only because Queue filled an empty queue, which makes the
    // front step a PlotDialog. The interval is set on the queued step itself, before the window
    // runs it.
    static_cast<PlotDialog&>(*Steps().front()).m_intervalTime = 0.2F;
    // At 0.01 s a character the three characters take 0.03 s, less than one frame, so the wait
    // measured below is the interval and not the typing.
    PlotManage::Excute(PlotExcuteType::kAuto, 5, 0.01F, true, true);
    Step(5);
    ASSERT_EQ(Typed(), "出发吧");
    // 0.2 s in frames of 0.033 s is seven frames; the line is still there after five.
    Step(5);
    EXPECT_EQ(Speaker(), "老爹");
    Step(4);
    EXPECT_EQ(Speaker(), "阿澈");
}

// Pins the comparison at the boundary: a line leaves when the elapsed time equals its interval,
// without waiting for a further frame.
TEST_F(DialogWindowTest, InAutomaticModeALineLeavesOnTheFrameThatReachesItsInterval) {
    // Frames of a sixteenth of a second add up exactly, so an interval of two frames is reached, not passed.
    const auto framesShown = [this](float interval) {
        // Expects an empty queue, since the interval is set on the front step and that has to be
        // the first line of this very run.
        Queue(7101);
        static_cast<PlotDialog&>(*Steps().front()).m_intervalTime = interval;
        PlotManage::Excute(PlotExcuteType::kAuto, 5, 0.01F, true, true);
        int frames = 0;
        // The cap of 40 ends the loop if the second speaker never appears; the last check below
        // makes sure the count did not come from the cap.
        while (Speaker() != "阿澈" && frames < 40) {
            Step(1, 0.0625F);
            ++frames;
        }
        // Removes the second line, which is still queued, and closes the window, so that the next
        // run starts from the same state.
        DialogSignal::Instance().clearDialog().Dispatch();
        Step();
        return frames;
    };
    // The first showing of the window takes a frame more, so the later ones are compared.
    framesShown(0.12F);
    // Two frames make 0.125 s. Intervals of 0.12 and 0.125 are both met by then, while 0.13 needs
    // a third frame at 0.1875 s. Only differences are compared, because the count also holds the
    // frames for opening and typing.
    const int belowTwoFrames = framesShown(0.12F);
    EXPECT_EQ(framesShown(0.125F), belowTwoFrames);
    EXPECT_EQ(framesShown(0.13F), belowTwoFrames + 1);
    EXPECT_LT(belowTwoFrames, 40);
}

// The event stands behind two unread lines, so skipping has to reach past them to run it. The
// counter shows that it is neither lost with the queue nor run again as the window closes.
TEST_F(DialogWindowTest, SkipRunsALastEventOnceThenClosesAndEmptiesTheQueue) {
    int runs = 0;
    Queue(7101);
    PlotManage::AddPlot(std::make_shared<PlotEvent>([&] { ++runs; }));
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    View()->skipButton->onClick();
    Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_FALSE(Shown());
}

// A bare Plot opens the window but is no line of dialogue, so no text background appears and the
// skip button has no effect yet.
TEST_F(DialogWindowTest, SkipDoesNothingBeforeTheTextBackgroundShows) {
    PlotManage::AddPlot(std::make_shared<Plot>());
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    ASSERT_TRUE(Shown());
    View()->skipButton->onClick();
    Step(3);
    // The bare step holds the queue.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Steps().size(), 1U);
}

// The exception must not escape the frame or leave the event at the front, where it would be run
// again on each frame. It is logged, the event is dropped, and the narrator's line behind it
// shows.
TEST_F(DialogWindowTest, AFailingEventIsLoggedAndLeavesTheQueueOnce) {
    int runs = 0;
    PlotManage::AddPlot(std::make_shared<PlotEvent>([&] {
        ++runs;
        throw std::runtime_error("the callback broke");
    }));
    Queue(7102);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(4);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Speaker(), "旁白");
    EXPECT_EQ(Steps().size(), 1U);
    EXPECT_THAT(logs.TakeErrors(), testing::Contains(HasSubstr("Plot event failed")));
    TakeErrors();
}

// plotType is a public field that can disagree with the class of the step. Here a plain Plot
// claims to be a dialogue and a PlotIdle claims to be an event. Each is dropped with one error,
// hence two in all, and the real line after them still shows.
TEST_F(DialogWindowTest, AStepWhoseClassDoesNotMatchItsTypeIsDropped) {
    auto pretender = std::make_shared<Plot>();
    pretender->plotType = PlotType::kDialog;
    PlotManage::AddPlot(pretender);
    auto eventLike = std::make_shared<PlotIdle>();
    eventLike->plotType = PlotType::kEvent;
    PlotManage::AddPlot(eventLike);
    Queue(7102);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(5);
    EXPECT_EQ(Typed().empty(), false);
    EXPECT_EQ(Steps().size(), 1U);
    EXPECT_EQ(logs.TakeErrors().size(), 2U);
}

// An option named "0" is hidden, but it keeps its place in the list, so the third label stays at
// index 2. An option whose group is 0 queues nothing new, and the dialogue goes on with the step
// after the choosing line.
TEST_F(DialogWindowTest, ChoicesShowTheirLabelsAndAChoiceOfZeroGoesOnAndStopsTheLine) {
    Time::SetScale(0.4F);
    tables.Add(CfgPlotDiaog{.nGroup = 7103, .type = 2, .name = "老爹", .dialog = "选", .trigger_option = 906},
               CfgDialogOption{.Id = 906, .option_name = {"去镇上", "0", "回家", "0"}, .option = {7102, 0, 0, 0}});
    Queue(7103);
    Queue(7101);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(4);
    ASSERT_EQ(Typed(), "选");
    // The choosing row leaves bTimeScale unset, so while it shows it forces the scale from 0.4 to
    // 1.
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    const std::vector<DialogView::DialogOption>& options = View()->optionList;
    ASSERT_EQ(options.size(), 3U);
    std::vector<std::string> shown;
    for (const DialogView::DialogOption& option : options) {
        shown.push_back(option.image->GetEntity().IsActiveSelf() ? option.text->GetText() : "-");
    }
    EXPECT_THAT(shown, ElementsAre("去镇上", "-", "回家"));
    Step(3);
    // Touches do not move past the choices.
    Touch();
    Step(3);
    // All three steps are still there: the choosing line and the two lines of 7101.
    EXPECT_EQ(Steps().size(), 3U);
    EXPECT_TRUE(View()->optionTran->IsActiveSelf());
    // Index 2 is the label whose group is 0. The panel of choices hides within the click itself,
    // before another frame runs.
    options[2].button->onClick();
    EXPECT_FALSE(View()->optionTran->IsActiveSelf());
    Step(5);
    EXPECT_EQ(Speaker(), "老爹");
    EXPECT_THAT(Typed(), testing::StartsWith("出"));
    // Only the choosing line has left; both lines of 7101 remain, the first of them now being
    // typed.
    EXPECT_EQ(Steps().size(), 2U);
    // The choosing line forced normal speed; it was stopped as it left, and the scale came back.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.4F);
}

// All three entries are named here, so none is hidden and each neighbouring pair can be compared.
TEST_F(DialogWindowTest, TheChoicesReadDownwardsOneBelowTheOtherWithoutOverlapping) {
    tables.Add(CfgPlotDiaog{.nGroup = 7103, .type = 2, .name = "老爹", .dialog = "选", .trigger_option = 907},
               CfgDialogOption{.Id = 907, .option_name = {"东", "西", "南", "0"}, .option = {7102, 7101, 0, 0}});
    Queue(7103);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(4);
    const std::vector<DialogView::DialogOption>& options = View()->optionList;
    ASSERT_EQ(options.size(), 3U);
    for (std::size_t i = 1; i < options.size(); ++i) {
        const auto* above = options[i - 1].image->GetEntity().GetComponent<LayoutRect>();
        const auto* below = options[i].image->GetEntity().GetComponent<LayoutRect>();
        ASSERT_TRUE(above && below);
        EXPECT_TRUE(options[i].image->GetEntity().IsActiveSelf()) << i;
        // The same x for every entry makes a straight column. Since y grows upwards, the entry
        // above has the larger y, and the difference below is the distance from one entry to the
        // next.
        EXPECT_EQ(below->AnchoredPosition().x, above->AnchoredPosition().x) << i;
        // A whole entry's height at least, so that no choice covers part of the next.
        EXPECT_GE(above->AnchoredPosition().y - below->AnchoredPosition().y, below->SizeDelta().y) << i;
    }
}

TEST_F(DialogWindowTest, AChosenGroupReplacesTheChoosingLineAndTheWindowReopensAndRuns) {
    // The chosen group has three rows, but the one of type 4 is not queued, which is why its text
    // is absent from the expected order below.
    tables.Add(Line(7104, 1, "旁白", "风起了"), Line(7104, 4, "x", "不说"), Line(7104, 2, "阿澈", "走"),
               CfgPlotDiaog{.nGroup = 7103, .type = 2, .name = "老爹", .dialog = "选", .trigger_option = 906},
               CfgDialogOption{.Id = 906, .option_name = {"去镇上", "0", "回家", "0"}, .option = {7104, 0, 0, 0}});
    Queue(7103);
    Queue(7101);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(5);
    // The queue is read straight after the click, with no frame between, so this is the order the
    // choice itself leaves behind. The new lines go where the choosing line stood, ahead of the
    // lines already waiting.
    View()->optionList[0].button->onClick();
    std::vector<std::string> queued;
    for (const PlotPtr& step : Steps()) {
        // The unchecked cast relies on all steps here being PlotDialog, which holds because only
        // table rows were queued.
        queued.push_back(static_cast<PlotDialog&>(*step).Content());
    }
    EXPECT_THAT(queued, ElementsAre("风起了", "走", "出发吧", "好的"));
    Step(4);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Speaker(), "旁白");
    // Reopened, the window takes touches again.
    Touch();
    Step();
    Touch();
    Step(2);
    EXPECT_EQ(Speaker(), "阿澈");
}

// The signal ends the dialogue from outside while both lines are still queued. The second half
// shows that nothing of the cleared run keeps a later one from opening and typing.
TEST_F(DialogWindowTest, ClearDialogFinishesAndClosesAndAReopenedWindowRunsAgain) {
    Queue(7101);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    DialogSignal::Instance().clearDialog().Dispatch();
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_THAT(Steps(), IsEmpty());
    Queue(7102);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Speaker(), "旁白");
    EXPECT_FALSE(Typed().empty());
}

// Guards against the destroyed window's frame step living on beside that of the new one. With two
// steps a frame, 0.2 s would be used up in four frames instead of seven, and the first speaker
// would be gone by the check after five.
TEST_F(DialogWindowTest, AWindowDestroyedWhileOpenIsMadeAgainAndStepsOnceAFrame) {
    Queue(7102);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    ASSERT_TRUE(Shown());
    // A script may destroy the panel while it shows; it never leaves the stage.
    View()->Destory();
    Step();
    // Its line is still queued; the next showing starts from a queue of its own.
    Steps().clear();
    Queue(7101);
    static_cast<PlotDialog&>(*Steps().front()).m_intervalTime = 0.2F;
    PlotManage::Excute(PlotExcuteType::kAuto, 5, 0.01F, true, true);
    Step(5);
    ASSERT_TRUE(Shown());
    ASSERT_EQ(Typed(), "出发吧");
    // 0.2 s in frames of 0.033 s is seven frames, as in a window never destroyed.
    Step(5);
    EXPECT_EQ(Speaker(), "老爹");
    Step(4);
    EXPECT_EQ(Speaker(), "阿澈");
}

// An operation is finished when its dialogue is: at once if no row fits, otherwise when the window
// closes. Until then it stays in RUN, so whatever waits for it waits for the player.
TEST_F(DialogWindowTest, AnOperationCompletesAtOnceWithoutRowsAndOtherwiseWhenTheWindowCloses) {
    auto none = std::make_shared<DialogOper>(7101);
    none->SetDialogType(3);
    none->Execute();
    // The Step of an operation is its state, not the fixture's Step that runs frames.
    EXPECT_EQ(none->Step, Oper::END);
    Step(2);
    EXPECT_FALSE(Shown());

    auto all = std::make_shared<DialogOper>(7101);
    // AllRows turns the filter by type off, so both lines of 7101 are queued. Its value is the
    // -100 seen in the text below.
    all->SetDialogType(DialogOper::AllRows);
    all->Execute();
    Step(3);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(all->Step, Oper::RUN);
    EXPECT_EQ(Steps().size(), 2U);
    View()->skipButton->onClick();
    Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(all->Step, Oper::END);
    EXPECT_EQ(all->ToString(), "DialogOper dialogId = 7101 dialogType = -100");

    auto missing = std::make_shared<DialogOper>(7109);
    // The unknown group is already reported on construction. Taking the errors here leaves the one
    // from Execute alone for the next check.
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("cfgPlotDiaogMgr not id:7109")));
    missing->Execute();
    EXPECT_EQ(missing->Step, Oper::END);
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("DialogOper, not dialogue")));
}

// With an event as the only step no line is ever shown, so the window has to close without a
// touch.
TEST_F(DialogWindowTest, AQueueThatEndsWithAnEventClosesOnceTheEventHasRun) {
    int runs = 0;
    PlotManage::AddPlot(std::make_shared<PlotEvent>([&] { ++runs; }));
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(DialogWindowTest, AnEndedQueueClosesTheWindowWithoutDestroyingIt) {
    Queue(7102);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    // Kept only to compare addresses at the end: the same view after closing means it was hidden,
    // not destroyed and made anew.
    const DialogView* opened = View();
    ASSERT_TRUE(Shown());
    Touch();
    Step();
    Touch();
    Step(3);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(View(), opened);
}

// The probe starts at a place far from the window, and the test asserts that the two differ, so
// the final match can only come from a move.
TEST_F(DialogWindowTest, TheSpeakersAvatarBringsTheReflectionProbeToTheWindow) {
    Entity& probe = Entity::Create("UIReflectionProbe");
    probe.GetTransform().SetPosition({312, -47, 9});
    auto line = std::make_shared<PlotDialog>("老爹", "走");
    line->m_dialogType = 1;
    // A talk object other than 0 is needed, since 0 means nobody speaks and no avatar appears.
    line->m_talkObject = 5;
    PlotManage::AddPlot(line);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(4);
    ASSERT_TRUE(View()->leftPoint->GetEntity().IsActiveSelf());
    const Vector3 window = View()->GetEntity().GetTransform().Position();
    ASSERT_NE(window, Vector3(312, -47, 9));
    EXPECT_EQ(probe.GetTransform().Position(), window);
    TakeErrors();
}

// Gives the body first and then mount, head, back, left and right hand, with a different id for
// each so that a mix-up of parts shows.
struct Hero final : PlotHero {
    std::array<std::uint32_t, 6> Models() override { return {2101, 2102, 2103, 2104, 2105, 2106}; }
};

TEST_F(DialogWindowTest, TheSpeakerIsTheHeroForTalkObjectOneAFaceRowOrTheModelOfThatId) {
    Hero hero;
    // Declared after the hero and so destroyed before it, which keeps the hero alive for as long
    // as the wiring exists.
    const PlotHero::Wiring heroWiring{hero};
    tables.Add(EveryPartFace());
    using namespace NBAvatarPartType;
    struct Case {
        std::uint32_t talkObject;
        std::vector<std::pair<int, std::uint32_t>> worn;
    };
    // Worn is compared in order, with the mount ahead of the body, although the hero lists the
    // body first. Talk object 2 has no face row, so it becomes the model id of the body and no
    // other part is worn.
    const Case cases[] = {
        {1, {{MOUNT, 2102}, {CLOTH, 2101}, {HEAD, 2103}, {BACK, 2104}, {LHAND, 2105}, {RHAND, 2106}}},
        {3001, {{MOUNT, 3102}, {CLOTH, 3101}, {HEAD, 3103}, {BACK, 3104}, {LHAND, 3105}, {RHAND, 3106}}},
        {2, {{CLOTH, 2}}}};
    // The waiting step keeps the queue from running empty between the cases, which would close the
    // window.
    OpenBehindAStep();
    for (const Case& c : cases) {
        Say(1, c.talkObject, AvatarFrames);
        EXPECT_EQ(Worn(View()->leftPoint), c.worn) << c.talkObject;
        MoveOn();
    }
    TakeErrors();
}

// Covers both outcomes on one side: the same speaker again must not be rebuilt, and a different
// one must not inherit parts. The second speaker has a body only, so any mount, head or hand left
// over would show.
TEST_F(DialogWindowTest, ANewSpeakerOnTheSameSideWearsNothingOfTheOneBeforeAndTheSameKeepsItsAvatar) {
    tables.Add(EveryPartFace());
    using namespace NBAvatarPartType;
    OpenBehindAStep();
    Say(1, 3001, AvatarFrames);
    const Ref<NBUIAvatarContainer>& left = View()->leftPoint;
    const Ref<NBUIAvatarContainer>& right = View()->rightPoint;
    EXPECT_THAT(Worn(left), ElementsAre(Pair(MOUNT, 3102), Pair(CLOTH, 3101), Pair(HEAD, 3103), Pair(BACK, 3104),
                                        Pair(LHAND, 3105), Pair(RHAND, 3106)));
    // Kept to compare identity, as a rebuilt avatar would wear the same ids but a different part
    // object.
    const AvatarPartPtr body = left->TAvatar()->GetPartByType(CLOTH);
    MoveOn();

    Say(1, 3001, AvatarFrames);
    EXPECT_EQ(left->TAvatar()->GetPartByType(CLOTH), body);
    MoveOn();

    // Talk object 2 has no face row: its own id is the body, and on the same side it wears nothing of the speaker
    // before.
    Say(1, 2, AvatarFrames);
    EXPECT_THAT(Worn(left), ElementsAre(Pair(CLOTH, 2)));
    EXPECT_THAT(Worn(right), IsEmpty());
    TakeErrors();
}

// The last line of each round has the same talk object as the line before it, but on the other
// side. Comparing talk objects alone would take the speaker for unchanged, so the side has to
// count too.
TEST_F(DialogWindowTest, ASpeakerWhoChangesSidesWearsNothingOfTheOneWhoStoodThereBefore) {
    tables.Add(EveryPartFace());
    using namespace NBAvatarPartType;
    OpenBehindAStep();
    const Ref<NBUIAvatarContainer>& left = View()->leftPoint;
    const Ref<NBUIAvatarContainer>& right = View()->rightPoint;
    // Read slowly, the avatars have loaded before each touch; read fast, they are still on their way.
    for (const int frames : {AvatarFrames, 2}) {
        Say(1, 3001, frames);
        MoveOn();
        Say(2, 2, AvatarFrames);
        EXPECT_THAT(Worn(right), ElementsAre(Pair(CLOTH, 2))) << frames;
        EXPECT_THAT(Worn(left), IsEmpty()) << frames;
        MoveOn();
        // Talk object 2, seen on the right, now speaks from where the speaker with every part stood.
        Say(1, 2, AvatarFrames);
        EXPECT_TRUE(left->GetEntity().IsActiveSelf()) << frames;
        EXPECT_THAT(Worn(left), ElementsAre(Pair(CLOTH, 2))) << frames;
        EXPECT_THAT(Worn(right), IsEmpty()) << frames;
        MoveOn();
    }
    TakeErrors();
}

// Exactly one side is active after each line. A line with talk object 0 changes neither, so its
// result depends on the case before it and the order of the table matters.
TEST_F(DialogWindowTest, ALineOfTypeOneStandsOnTheLeftAnyOtherOnTheRightAndNobodyKeepsTheSide) {
    struct Case {
        std::uint32_t type;
        std::uint32_t talkObject;
        bool left;
    };
    // The last case is the telling one: type 2 would stand on the right, but with nobody speaking
    // the left side of the case before stays.
    const Case cases[] = {{1, 5, true}, {2, 5, false}, {0, 0, false}, {3, 5, false}, {1, 5, true}, {2, 0, true}};
    OpenBehindAStep();
    for (const Case& c : cases) {
        Say(c.type, c.talkObject);
        EXPECT_EQ(View()->leftPoint->GetEntity().IsActiveSelf(), c.left) << c.type << " " << c.talkObject;
        EXPECT_EQ(View()->rightPoint->GetEntity().IsActiveSelf(), !c.left) << c.type << " " << c.talkObject;
        MoveOn();
    }
    TakeErrors();
}

} // namespace
} // namespace Nimbus
