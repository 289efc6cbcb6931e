/*
 * Calls PopupHelper's dialogue functions and checks what they leave in DialogModel: the queued
 * plot steps, the typing and touch settings, and the answer returned. The fixture loads the rows
 * of group 7201; group 7299 has none and serves as the unknown id. DialogModel is one shared
 * instance, so a case that makes several calls empties Steps() between them, or the next list
 * would still hold the earlier steps. Only the first case runs its lines through the window; the
 * others look at the queue right after the call.
 */
#include "story/plot/PopupHelper.h"
#include "platform/core/Time.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"
#include "tests/story/plot/DialogFixture.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Turns the queue into strings without running it, so that one ElementsAre checks number, order
// and kind of steps together. A step that is no PlotDialog gives "idle" or, for whatever other
// plot type, "event".
std::vector<std::string> Contents() {
    std::vector<std::string> contents;
    for (const PlotPtr& step : DialogModel::Instance().PlotList()) {
        const auto* line = dynamic_cast<const PlotDialog*>(step.get());
        contents.push_back(line ? line->Content() : step->plotType == PlotType::kIdle ? "idle" : "event");
    }
    return contents;
}

class PopupHelperTest : public DialogWindowTest {
protected:
    PopupHelperTest() {
        // The second number of a row decides who queues it: the option and battle calls leave out
        // the row with 4, while the character creation plot takes all three.
        tables.Add(Line(7201, 2, "老爹", "先说"), Line(7201, 4, "旁白", "不说"), Line(7201, 1, "阿澈", "后说"));
        logs.Take();
    }
};

TEST_F(PopupHelperTest, AChoiceWithoutItsGroupStillClosesTheWindowSoThatTheNextLineRunsByTouch) {
    Time::SetScale(0.6F);
    auto choosing = std::make_shared<PlotDialog>("老爹", "选");
    choosing->m_needTimeScalse = false;
    PlotManage::AddPlot(choosing);
    Queue(7102);
    PlotManage::Excute(PlotExcuteType::kManual, 1, 0.05F, true, true);
    Step(3);
    ASSERT_TRUE(choosing->IsStarted());
    // Group 7299 has no rows, so the answer is false, yet the running choice is ended and taken
    // off the queue. Only the line of group 7102 remains, which the next frames then show.
    EXPECT_FALSE(PopupHelper::ShowOptionDialog(7299));
    EXPECT_FALSE(choosing->IsStarted());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.6F);
    EXPECT_THAT(Contents(), ElementsAre("风起了"));
    Step(3);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Speaker(), "旁白");
    Touch();
    Step();
    Touch();
    Step(2);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_FALSE(Shown());
}

TEST_F(PopupHelperTest, AChoiceOnAnEmptyQueueRunsTheGroupAlone) {
    EXPECT_TRUE(PopupHelper::ShowOptionDialog(7201));
    EXPECT_THAT(Contents(), ElementsAre("先说", "后说"));
}

TEST_F(PopupHelperTest, BattleDialoguesQueueTheSpokenRowsAndAlwaysTheCompletionWhenTheyAnswerTrue) {
    int completed = 0;
    const Action complete = [&] { ++completed; };
    EXPECT_TRUE(PopupHelper::ShowBattleDialog(7201, true, complete));
    EXPECT_THAT(Contents(), ElementsAre("先说", "后说", "event"));
    Steps().clear();
    // This overload without touch puts an idle step between the last line and the completion.
    EXPECT_TRUE(PopupHelper::ShowBattleDialog(7201, false, 0U, complete));
    EXPECT_THAT(Contents(), ElementsAre("先说", "后说", "idle", "event"));
    EXPECT_FALSE(DialogModel::Instance().m_touchRunNextEnable);
    Steps().clear();
    // Neither a 9 that the group does not have nor an unknown group queues anything, not even the
    // completion.
    EXPECT_FALSE(PopupHelper::ShowBattleDialog(7201, 9U, complete));
    EXPECT_FALSE(PopupHelper::ShowBattleDialog(7299, true, complete));
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_TRUE(PopupHelper::FindDialog(7201, 0));
    EXPECT_FALSE(PopupHelper::FindDialog(7201, 9));
    // The completions above were only queued as events and then cleared; no frame was stepped that
    // could have run them.
    EXPECT_EQ(completed, 0);
}

TEST_F(PopupHelperTest, TheShortBattleDialogueRunsOnTheBattleSettingsByTouchWithItsBackground) {
    // The long form without touch leaves every setting otherwise first.
    EXPECT_TRUE(PopupHelper::ShowBattleDialog(7201, false, 0U, {}));
    DialogModel& model = DialogModel::Instance();
    // Both values differ from what the short form sets, so the checks below fail if it leaves them
    // as they are.
    model.m_writerNumPerSecond = 0.3F;
    model.m_excuteType = PlotExcuteType::kAuto;
    Steps().clear();
    EXPECT_TRUE(PopupHelper::ShowBattleDialog(7201, 0U, {}));
    EXPECT_EQ(model.m_excuteType, PlotExcuteType::kManual);
    EXPECT_FLOAT_EQ(model.m_intervalTime, 1.0F);
    EXPECT_FLOAT_EQ(model.m_writerNumPerSecond, 0.05F);
    EXPECT_TRUE(model.m_forceEnable);
    EXPECT_TRUE(model.m_touchRunNextEnable);
    EXPECT_TRUE(model.m_showWriterBg);
    EXPECT_THAT(Contents(), ElementsAre("先说", "后说"));
}

TEST_F(PopupHelperTest, TheCharacterCreationPlotTypesAThirtyFifthOfASecondACharacter) {
    int completed = 0;
    PopupHelper::ShowCreateRolePlot(7201, true, [&] { ++completed; }, 3.5F, false);
    DialogModel& model = DialogModel::Instance();
    EXPECT_FLOAT_EQ(model.m_writerNumPerSecond, 1.0F / 35);
    EXPECT_FLOAT_EQ(model.m_intervalTime, 3.5F);
    EXPECT_FALSE(model.m_forceEnable);
    EXPECT_FALSE(model.m_touchRunNextEnable);
    EXPECT_FALSE(model.m_showWriterBg);
    EXPECT_THAT(Contents(), ElementsAre("先说", "不说", "后说", "event"));
    Steps().clear();
    // The call above already left these three at the values expected next, so they are changed to
    // prove that ShowDuskcrewPlot writes them itself.
    model.m_writerNumPerSecond = 0;
    model.m_forceEnable = true;
    model.m_touchRunNextEnable = true;
    PopupHelper::ShowDuskcrewPlot(7201);
    EXPECT_FLOAT_EQ(model.m_writerNumPerSecond, 1.0F / 35);
    EXPECT_FLOAT_EQ(model.m_intervalTime, 2);
    EXPECT_FALSE(model.m_forceEnable);
    EXPECT_FALSE(model.m_touchRunNextEnable);
    // Here the speaker is part of the text, and no completion event follows the lines.
    EXPECT_THAT(Contents(), ElementsAre("老爹:先说", "旁白:不说", "阿澈:后说"));
    Steps().clear();
    PopupHelper::ShowCreateRolePlot(7299, true, [&] { ++completed; }, 3.5F, false);
    // With an unknown group the completion runs inside the call instead of being queued. The count
    // is 1 and not 2 because the first call's event was cleared before it ran.
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("cfgPlotDiaogMgr not id:7299")));
    Step(2);
}

} // namespace
} // namespace Nimbus
