/*
 * Checks the steps of a dialogue and their queue without opening the window. Rows become
 * PlotDialog objects whose name, background, voice and time scale are read back. PlotManage then
 * filters rows and places steps in the queue, and Lua scripts do the same through the bindings.
 * The queue of DialogModel, the saved time scale of PlotDialog and the global time scale are
 * shared by the whole process, so the fixture puts them back after each test. The last test reads
 * the sample content instead of rows made here.
 */
#include "bindings/plot/PlotBindings.h"
#include "platform/core/Time.h"
#include "story/plot/PlotManage.h"
#include "tables/records/DialogTables.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/lua/LuaTest.h"
#include "tests/support/tables/TestTables.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Supplies the name that a row's placeholder is replaced with.
struct Hero final : PlotHero {
    std::string Name() override { return "阿澈"; }
};

// Each test gets a Lua state with the plot bindings, a wired hero and a time scale other than 1.
class PlotStepsTest : public LuaTest {
protected:
    PlotStepsTest() : LuaTest({BindPlot}) {
        // IsGirl answers with the Lua global girl, so a test changes the hero's gender by setting
        // that global.
        Run("DialoguePlotMgr = { IsGirl = function() return girl end }");
        // Any value but 1 would do: it lets a forced normal speed be told apart from the former
        // scale.
        Time::SetScale(0.37F);
    }
    // Runs before the LuaTest base is torn down, so queued events that hold Lua functions are
    // released while the Lua state still exists. The static fields would otherwise carry a forced
    // speed into the next test.
    ~PlotStepsTest() override {
        DialogModel::Instance().PlotList().clear();
        PlotDialog::bTimeScaleChange = false;
        PlotDialog::baseTimeScale = 1;
        Time::SetScale(1);
    }

    // Leaves bTimeScale at its default, so a line made from this row forces normal speed unless
    // the test sets the field to 1.
    static CfgPlotDiaog Row(std::uint8_t type, std::string name) {
        return CfgPlotDiaog{.nGroup = 4013, .type = type, .name = std::move(name), .dialog = "走吧"};
    }

    Hero hero;
    PlotHero::Wiring heroWiring{hero};
    LogCapture logs;
};

// The background follows from the type alone: 1 gives 3, 2 gives 1, and the others tried (0, 3 and
// 4) give 2.
TEST_F(PlotStepsTest, ARowGivesTheSpeakerAndTheBackgroundByLineType) {
    struct Case {
        std::uint8_t type;
        std::string name;
        std::string shown;
        std::uint32_t background;
    };
    // For types 1 and 2 the names "NULL", "0" and anything marked "[NULL]" become the hero's name;
    // the text after the mark is dropped too. For type 3 "NULL" gives an empty name. An empty name
    // stays empty and is not taken for the hero.
    const Case cases[] = {
        {1, "NULL", "阿澈", 3}, {3, "NULL", "", 2},     {2, "0", "阿澈", 1},    {1, "[NULL]老爹", "阿澈", 3},
        {4, "老爹", "老爹", 2}, {0, "老爹", "老爹", 2}, {3, "老爹", "老爹", 2}, {2, "", "", 1},
    };
    for (const Case& c : cases) {
        const CfgPlotDiaog row = Row(c.type, c.name);
        const PlotDialog line(&row);
        EXPECT_EQ(line.Name(), c.shown) << int(c.type) << " " << c.name;
        EXPECT_EQ(line.BcakgroundId(), c.background) << int(c.type);
        EXPECT_EQ(line.plotType, PlotType::kDialog);
        EXPECT_EQ(line.Content(), "走吧");
    }
}

// With audioType unset the common voice 31 is used whatever the gender; with 1 the choice is
// between 33 for a girl and 32 for a boy.
TEST_F(PlotStepsTest, ARowCarriesItsSettingsAndChoosesTheVoiceByTheHerosGender) {
    CfgPlotDiaog row = Row(2, "老爹");
    row.trigger_option = 906;
    row.charPerSecond = 0.07F;
    row.intervalTime = 2.5F;
    row.audio = 31;
    row.audio_boy = 32;
    row.audio_girl = 33;
    row.defaultCamera = 1;
    row.expression = 1207;
    row.talk_object = 5003;
    row.bTimeScale = 1;
    const PlotDialog plain(&row);
    EXPECT_EQ(plain.AudioId(), 31U);
    EXPECT_EQ(plain.OptionId(), 906U);
    EXPECT_FLOAT_EQ(plain.CharPerSecond(), 0.07F);
    EXPECT_FLOAT_EQ(plain.IntervalTime(), 2.5F);
    EXPECT_TRUE(plain.IsUseDefaultCamera());
    EXPECT_EQ(plain.Expression(), 1207U);
    EXPECT_EQ(plain.TalkObject(), 5003U);
    EXPECT_EQ(plain.Type(), 2U);
    EXPECT_TRUE(plain.m_needTimeScalse);

    row.audioType = 1;
    SetGlobal("girl", true);
    // A new line is built after each change of the global, so the check does not depend on when
    // the gender is read.
    EXPECT_EQ(PlotDialog(&row).AudioId(), 33U);
    SetGlobal("girl", false);
    EXPECT_EQ(PlotDialog(&row).AudioId(), 32U);
}

// A null row is allowed and gives a step that is not a dialogue. A line built from texts is a
// dialogue, but has background 0 because no row type decides it.
TEST_F(PlotStepsTest, WithoutARowTheStepIsABareOne) {
    const PlotDialog line(nullptr);
    EXPECT_EQ(line.plotType, PlotType::kNormal);
    EXPECT_TRUE(line.m_needTimeScalse);
    EXPECT_EQ(line.Name(), "");
    const PlotDialog spoken("老爹", "走吧", 77);
    EXPECT_EQ(spoken.plotType, PlotType::kDialog);
    EXPECT_EQ(spoken.BcakgroundId(), 0U);
}

// The former scale must be saved only by the first line that forces normal speed. If the second
// Start saved what it finds, it would save 1, and 0.37 would be lost once both had stopped.
TEST_F(PlotStepsTest, ALineThatForcesNormalSpeedPutsTheFormerScaleBackAlsoWhenTwoFollow) {
    CfgPlotDiaog row = Row(1, "老爹");
    PlotDialog forced(&row);
    PlotDialog second(&row);
    forced.Start();
    EXPECT_TRUE(forced.IsStarted());
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    second.Start();
    forced.Stop();
    EXPECT_FALSE(forced.IsStarted());
    EXPECT_FLOAT_EQ(Time::Scale(), 0.37F);
    second.Stop();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.37F);

    // A further round shows that the two stops left the shared state ready to save and restore
    // again.
    second.Start();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    second.Stop();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.37F);

    // With bTimeScale at 1 the line leaves the scale alone, both when it starts and when it stops.
    row.bTimeScale = 1;
    PlotDialog keeping(&row);
    keeping.Start();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.37F);
    EXPECT_TRUE(keeping.IsDone());
    keeping.Stop();
}

// Positions count from 0, and the size itself is allowed and appends: last goes in at 1 behind a
// single step. With three steps queued, 4 is the first position too far.
TEST_F(PlotStepsTest, InsertTakesListPositionsAndRefusesAnyOtherWithoutInserting) {
    auto first = std::make_shared<PlotIdle>();
    auto last = std::make_shared<PlotIdle>();
    auto front = std::make_shared<PlotIdle>();
    PlotManage::AddPlot(first);
    PlotManage::InsertPlot(last, 1);
    PlotManage::InsertPlot(front, 0);
    for (int index : {-1, 4, 97}) {
        EXPECT_THROW(PlotManage::InsertPlot(std::make_shared<Plot>(), index), std::out_of_range) << index;
    }
    const PlotQueue& queue = DialogModel::Instance().PlotList();
    // Also shows that none of the refused steps got in before the exception was thrown.
    EXPECT_THAT(queue, ElementsAre(front, first, last));
}

TEST_F(PlotStepsTest, DialogueRowsAreFilteredByTriggerTypeInTableOrder) {
    TestTables tables;
    CfgPlotDiaog a = Row(1, "甲");
    a.trigger_type = 2;
    CfgPlotDiaog b = Row(2, "乙");
    b.trigger_type = 5;
    CfgPlotDiaog c = Row(3, "丙");
    c.trigger_type = 2;
    tables.Add(a, b, c);
    // Drops what was logged while the tables were filled, so that the checks below see only errors
    // from the lookups.
    logs.Take();

    std::vector<std::string> names;
    for (const CfgPlotDiaog* row : PlotManage::GetDialogueCfgs(4013, 2)) {
        names.push_back(row->name);
    }
    EXPECT_THAT(names, ElementsAre("甲", "丙"));
    // A known group without a row of that type is an ordinary empty result, and so is group 0;
    // neither logs. Only a group missing from the table is reported.
    EXPECT_THAT(PlotManage::GetDialogueCfgs(4013, 7), IsEmpty());
    EXPECT_THAT(PlotManage::GetDialogueCfgs(0, 2), IsEmpty());
    EXPECT_THAT(logs.TakeErrors(), IsEmpty());
    EXPECT_THAT(PlotManage::GetDialogueCfgs(4014, 2), IsEmpty());
    EXPECT_THAT(logs.TakeErrors(), ElementsAre(HasSubstr("cfgPlotDiaogMgr not id:4014")));
}

// The order is fixed, and either callback may be absent: without an event the completion still
// runs, and with neither the call does nothing.
TEST_F(PlotStepsTest, AnEventRunsItsCallbackThenItsCompletion) {
    std::vector<std::string> calls;
    PlotEvent both([&] { calls.push_back("event"); }, [&] { calls.push_back("done"); });
    both.OnEvent();
    PlotEvent({}, [&] { calls.push_back("only done"); }).OnEvent();
    PlotEvent(nullptr).OnEvent();
    EXPECT_THAT(calls, ElementsAre("event", "done", "only done"));
    EXPECT_EQ(both.plotType, PlotType::kEvent);
}

// InsertPlot counts from 0 even when called from Lua, so position 2 appends behind two steps.
// PlotList is indexed from 1 as Lua tables are, so PlotList[2] is the event. With three steps
// queued, 4 and -1 are refused and the size stays 3.
TEST_F(PlotStepsTest, ScriptsFillTheQueueAndABadInsertIsAScriptErrorThatInsertsNothing) {
    Run(R"(
        local line = PlotDialog.New("老爹", "走吧")
        PlotManage.AddPlot(line)
        PlotManage.AddPlot(PlotEvent.New(function() heard = (heard or 0) + 1 end))
        local bare = Plot()
        bare.plotType = PlotType.kDialog
        PlotManage.InsertPlot(bare, 2)
        assert(line.Name == "老爹" and line.Content == "走吧")
        local model = DialogModel.instance
        model.TouchEndEnable = false
        model.PlotList[2]:OnEvent()
    )");
    EXPECT_THAT(ErrorOf("PlotManage.InsertPlot(PlotIdle(), 4)"), HasSubstr("InsertPlot: index 4 outside 0..3"));
    EXPECT_THAT(ErrorOf("PlotManage.InsertPlot(PlotIdle(), -1)"), HasSubstr("outside"));
    EXPECT_EQ(DialogModel::Instance().PlotList().size(), 3U);
    // Writing TouchEndEnable in the script sets this field.
    EXPECT_FALSE(DialogModel::Instance().m_forceEnable);
    EXPECT_EQ(Run<int>("return heard"), 1);
    // The destructor does not reset this field, so it is put back here for the tests that follow.
    DialogModel::Instance().m_forceEnable = true;
}

// The spare models share no queue with each other or with DialogModel, whose queue stays empty. A
// step read back from a list still offers Name, so scripts see it as the PlotDialog it is. These
// models have no InsertPlot; steps can only be added at the end.
TEST_F(PlotStepsTest, SpareModelsKeepTheirOwnQueuesWithAWholeWriterSpeed) {
    Run(R"(
        first = DialogPlot1Model()
        second = DialogPlot2Model.New()
        first:AddPlot(PlotIdle())
        first:AddPlot(PlotDialog.New("老爹", "走吧"))
        second:AddPlot(PlotIdle())
        first.WriterNumPerSecond = 7
        first.IntervalTime = 1.75
    )");
    EXPECT_EQ(Run<int>("return #first.PlotList"), 2);
    EXPECT_EQ(Run<std::string>("return first.PlotList[2].Name"), "老爹");
    EXPECT_EQ(Run<int>("return #second.PlotList"), 1);
    EXPECT_FLOAT_EQ(Run<float>("return first.IntervalTime"), 1.75F);
    EXPECT_TRUE(Run<bool>("return second.ShowWriterBg and second.WriterNumPerSecond == 0"));
    // The speed is whole: a fraction does not survive the field.
    EXPECT_EQ(Run<int>("return first.WriterNumPerSecond"), 7);
    Run("first.WriterNumPerSecond = 2.75");
    EXPECT_NE(Run<float>("return first.WriterNumPerSecond"), 2.75F);
    EXPECT_TRUE(Run<bool>("return first.InsertPlot == nil"));
    EXPECT_TRUE(DialogModel::Instance().PlotList().empty());
}

// Keeps the sample content usable: the hero opens group 9001, its third line leads to the choices,
// and the first choice leads to group 9002. An option named "0" is an unused slot.
TEST_F(PlotStepsTest, TheSampleDialogueHasTwoGroupsAndALineWithTwoChoices) {
    TestTables sample(NIMBUS_SAMPLE_CONTENT);
    const std::vector<const CfgPlotDiaog*> first = PlotManage::GetDialogueCfgs(9001, 0);
    // Has to stop the test on failure, since the rows are indexed up to 2 below.
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(PlotDialog(first[0]).Name(), "阿澈");
    EXPECT_EQ(first[1]->talk_object, 220001U);
    EXPECT_EQ(PlotManage::GetDialogueCfgs(9002, 0).size(), 1U);
    const CfgDialogOption* choice =
        DBConfigManager::Instance().cfgDialogOptionMgr().GetConfig(first[2]->trigger_option);
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->option_name[1], "0");
    EXPECT_EQ(choice->option[0], 9002U);
    EXPECT_THAT(logs.TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
