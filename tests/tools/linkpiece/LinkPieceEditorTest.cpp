#include "base/Files.h"
#include "lua/LuaScriptManager.h"
#include "lua/LuaTable.h"
#include "platform/assets/Levels.h"
#include "platform/core/Folders.h"
#include "platform/core/Input.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/text/Text.h"
#include "tests/tools/puzzles/PuzzleEditorTest.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMain.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/Registration.h"

#include <cmath>
#include <filesystem>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr Vector2 Middle{640, 360};
/// The state buttons down the left side, from the top.
enum StateButton { Open, Create, Edit, View, Save, SaveAs, Delete };
/// Quotes, a comma, a backslash and a line break, which the file must carry.
const std::string Awkward = "北门 \"A\", 1\\2\n第二行";

/// The link-piece editor of the sample.
class LinkPieceEditor : public PuzzleEditorTest<RiskLinkPieceMain> {
protected:
    LinkPieceEditor() {
        RegisterLinkPieceComponents();
        // The model outlives the screen; a file without records starts its table afresh.
        RiskLinkPieceMgr& manager = RiskLinkPieceMgr::Instance();
        manager.FilePath = folder.Path();
        WriteFile(manager.FileFullPath(), "--\n");
        manager.LoadCfgData();
        std::filesystem::remove(manager.FileFullPath());
    }

    /// Loads the level and waits out its loading bar.
    RiskLinkPieceMain& OpenEditor() { return LoadLevel("linkpieceeditor"); }

    static Vector2 Slot(int slot) {
        return slot == 0 ? Middle : Middle + RiskLinkPieceMgr::GetCirclePosition((slot - 1) * 60.0f, 150);
    }

    /// A point of a piece on the board, 45 units out in that direction of the unturned piece.
    static Vector2 Towards(int slot, int direction) {
        return Slot(slot) + RiskLinkPieceMgr::GetCirclePosition((direction - 1) * 60.0f, 45);
    }

    std::vector<std::string> BoardLinks() {
        std::vector<std::string> links;
        for (const Entity* child : screen->PieceContain->Children()) {
            if (const RiskLinkData* piece = child->GetComponent<RiskLinkData>()) {
                links.push_back(piece->GetLinkStr());
            }
        }
        return links;
    }

    /// The save form's buttons, with the form in the middle of the screen.
    void PressSaveInForm() { Click(Middle + Vector2(-100, -140)); }

    std::string FileText() const { return ReadFile(RiskLinkPieceMgr::Instance().FileFullPath()); }

    /// Lays out the example: the centre linked to slots 1 and 4, which link back to it.
    void LayOutExample() {
        for (const int slot : {0, 1, 4, 1, 0}) {
            Click(Slot(slot));
        }
        for (const auto& [slot, direction] : {std::pair{0, 1}, {0, 4}, {1, 4}, {4, 1}}) {
            Click(Towards(slot, direction));
        }
    }

    void SaveExample(const std::string& eventId = "1205") {
        Press(Save);
        Wait(0.6f);
        FillForm(eventId, "2", Awkward, "30");
        PressSaveInForm();
    }
};

TEST_F(LinkPieceEditor, LaysOutLinksSavesAndReloadsAPuzzleThatTheGameCanRead) {
    screen = &OpenEditor();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("未发现文件:"), "未发现配置数据！！"));
    LayOutExample();
    EXPECT_THAT(BoardLinks(), ElementsAre("0 1 4", "1 4", "4 1"));

    // The right button removes every piece it passes over while held.
    Click(Slot(2));
    Click(Slot(3));
    Input::InjectPointer(Slot(2));
    Input::InjectButton(1, true);
    Step();
    Input::InjectPointer(Slot(3));
    Step(2);
    // Outside the ring it removes nothing, the centre included.
    Input::InjectPointer(Middle + Vector2(0, 260));
    Step(2);
    Input::InjectButton(1, false);
    Step();
    EXPECT_THAT(BoardLinks(), ElementsAre("0 1 4", "1 4", "4 1"));

    SaveExample();
    Wait(0.3f);
    EXPECT_THAT(Messages(), IsEmpty());
    Wait(0.8f);
    EXPECT_THAT(Messages(), ElementsAre("保存成功....."));
    EXPECT_EQ(RiskLinkPieceMgr::Instance().mStateType, StateType::STATE_EDIT);
    EXPECT_FALSE(screen->SavePopLayer->IsActiveSelf());
    const std::string file = FileText();
    EXPECT_THAT(file, HasSubstr("local LfgRiskLinkPieces ={ \n"
                                R"([1]={["ID"]=1,["eventID"]=1205,["GroupID"]=2,["Times"]=30,["PieceCfg"]="0 1 4",)"
                                R"(["PieceLink"]="0 1 4_1 4_4 1",["Content"]="北门 \"A\", 1\\2\n第二行"},)"
                                "\n}\n"));

    const std::string fields = RunInLua(file, R"(
        local r = LfgRiskLinkPieceMgr.GetRiskPieceById(1)
        return table.concat({r.ID, r.eventID, r.GroupID, r.Times, r.PieceCfg, r.PieceLink, r.Content}, "|"))");
    EXPECT_EQ(fields, "1|1205|2|30|0 1 4|0 1 4_1 4_4 1|" + Awkward);
    EXPECT_EQ(RunInLua(file, R"(
        local found = LfgRiskLinkPieceMgr.GetRiskPieceByEventID(1205)
        return table.concat({found.ID, tostring(LfgRiskLinkPieceMgr.GetRiskPieceByEventID(1206)),
                             tostring(LfgRiskLinkPieceMgr.GetRiskPieceById(2))}, " "))"),
              "1 nil nil");

    // A fresh start reads the file back; opening the puzzle lays its board out again.
    screen = &OpenEditor();
    const RiskLinkCfgData* read = RiskLinkPieceMgr::Instance().GetRiskLinkCfgData(1205);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Content, Awkward);
    EXPECT_THAT(BoardLinks(), IsEmpty());
    Press(Open);
    Wait(0.6f);
    EXPECT_EQ(screen->TimeText->GetText(), "30");
    EXPECT_EQ(screen->OpenContent->Children().size(), 3u);
    Click(Middle + Vector2(-300, -100));
    Wait(0.6f);
    EXPECT_FALSE(screen->OpenLayer->IsActiveSelf());
    EXPECT_THAT(BoardLinks(), ElementsAre("0 1 4", "1 4", "4 1"));
    EXPECT_EQ(screen->TitleText->GetText(), Awkward);
    EXPECT_EQ(screen->TimesText->GetText(), "30秒");

    // View mode turns every piece away; clicks turn each back a step at a time until the links meet.
    RiskLinkPieceMgr::Instance().SeedRandom(7);
    Press(View);
    for (const int slot : {0, 1, 4}) {
        const RiskLinkData& piece = *RiskLinkPieceMgr::Instance().GetPieceData(slot)->GetComponent<RiskLinkData>();
        EXPECT_THAT((std::vector{120.0f, 180.0f, 240.0f, 300.0f}), Contains(piece.angles)) << slot;
        const float shown = piece.GetEntity().GetTransform().LocalEulerAngles().z;
        EXPECT_NEAR(std::fmod(shown + 360, 360), piece.angles, 0.01) << slot;
        while (piece.angles > 0) {
            Click(Slot(slot));
            Wait(0.6f);
        }
    }
    EXPECT_TRUE(screen->PieceContain->FindChild("wanjiemigong_UI"));
    EXPECT_THAT(Messages(), Contains("解锁成功!"));
    SaveScreenshot("link_piece_editor");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LinkPieceEditor, PressesExactlyOnTheEdgesOfTheRingsCount) {
    screen = &OpenEditor();
    TakeErrors();
    // 70 and 220 units from the middle lie on the board's ring; 221 lies outside it.
    Click(Middle + Vector2(70, 0));
    Click(Middle + Vector2(0, 220));
    Click(Middle + Vector2(-221, 0));
    Click(Middle + Vector2(-69, 0));
    EXPECT_THAT(BoardLinks(), ElementsAre("1", "2", "0"));
    // Around a piece, 20 and 100 units count for a link, and nearer than 20 is its middle.
    Click(Slot(0) + Vector2(0, -20));
    Click(Slot(0) + Vector2(19, 0));
    Click(Slot(1) + Vector2(-64, 0));
    EXPECT_THAT(BoardLinks(), ElementsAre("1 4", "2", "0 5"));
    // In edit mode a second press switches a link off again.
    Click(Slot(0) + Vector2(0, -20));
    EXPECT_THAT(BoardLinks(), ElementsAre("1 4", "2", "0"));
    // Angles run from 0 on the right, counter-clockwise, and stay below 360.
    const Entity& board = *screen->PieceContain;
    EXPECT_EQ(RiskLinkPieceMgr::GetClickAngle(board, 790, 360, 70, 220), 0);
    EXPECT_NEAR(RiskLinkPieceMgr::GetClickAngle(board, 640, 210, 70, 220), 270, 1e-3);
    EXPECT_NEAR(RiskLinkPieceMgr::GetClickAngle(board, 540, 460, 70, 220), 135, 1e-3);
    // The right button at the angle 0 takes the piece of slot 1.
    Click(Slot(1), 1);
    EXPECT_THAT(BoardLinks(), ElementsAre("2", "0"));
}

TEST_F(LinkPieceEditor, AMessageRisesQuicklyAtFirstAndGoesAfterASecond) {
    screen = &OpenEditor();
    TakeErrors();
    screen->PopMsgInfo("量");
    const auto height = [&] {
        for (const Entity* child : screen->GetEntity().Children()) {
            if (child->Name() == "PopMsg" && child->IsActiveSelf()) {
                return child->GetTransform().LocalPosition().y;
            }
        }
        return -1.0f;
    };
    // Drawn over everything that the layout holds.
    EXPECT_TRUE(screen->GetEntity().Children().back()->IsActiveSelf());
    EXPECT_EQ(screen->GetEntity().Children().back()->Name(), "PopMsg");
    Step(10);
    EXPECT_THAT(height(), testing::AllOf(testing::Gt(200), testing::Lt(245)));
    Step(18);
    EXPECT_NEAR(height(), 300, 0.5);
    Step(5);
    EXPECT_EQ(height(), -1);
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(LinkPieceEditor, ALoneCentreIsWrittenAsItsSlotAlone) {
    screen = &OpenEditor();
    TakeErrors();
    Click(Middle);
    SaveExample("8");
    Wait(1.2f);
    EXPECT_THAT(FileText(), HasSubstr(R"(["PieceCfg"]="0",["PieceLink"]="0",)"));
}

TEST_F(LinkPieceEditor, TheOpenDialogPreviewsTheChosenPuzzleAndStaysOpenOverAnEmptyTable) {
    screen = &OpenEditor();
    TakeErrors();
    Press(Open);
    Wait(0.6f);
    EXPECT_THAT(Messages(), ElementsAre("没有任何可打开的内容，请先编辑保存一个!"));
    EXPECT_TRUE(screen->OpenLayer->IsActiveSelf());
    EXPECT_THAT(screen->GroupDropDown->Options(), IsEmpty());
    Click(Middle + Vector2(-300, -170));
    EXPECT_EQ(RiskLinkPieceMgr::Instance().mStateType, StateType::STATE_EDIT);
    Wait(0.6f);
    EXPECT_FALSE(screen->OpenLayer->IsActiveSelf());

    LayOutExample();
    SaveExample("41");
    Wait(1.2f);
    Click(Slot(3));
    Press(SaveAs);
    Wait(0.6f);
    FillForm("42", "1", "second", "75");
    PressSaveInForm();
    Wait(1.2f);
    Press(Open);
    Wait(0.6f);
    EXPECT_EQ(RiskLinkPieceMgr::Instance().mStateType, StateType::STATE_OPEN);
    EXPECT_THAT(screen->GroupDropDown->Options(), ElementsAre("41", "42"));
    EXPECT_EQ(screen->TimeText->GetText(), "30");
    for (const int option : {1, 0, 1}) {
        screen->GroupDropDown->SetValue(option);
        Step();
        EXPECT_EQ(screen->TimeText->GetText(), option == 1 ? "75" : "30");
    }
    EXPECT_EQ(screen->OpenContent->Children().size(), 4u);
    Click(Middle + Vector2(-300, -100));
    Wait(0.6f);
    EXPECT_EQ(screen->TimesText->GetText(), "75秒");
    EXPECT_THAT(BoardLinks(), ElementsAre("0 1 4", "1 4", "4 1", "3"));
    EXPECT_EQ(RiskLinkPieceMgr::Instance().eventID, 42);
    // Each opening starts from the first puzzle.
    Press(Open);
    Wait(0.6f);
    EXPECT_EQ(screen->GroupDropDown->Value(), 0);
    EXPECT_EQ(screen->TimeText->GetText(), "30");
    // Closed without a choice, the dialog no longer hears its drop-down.
    Click(Middle + Vector2(-300, -170));
    Wait(0.6f);
    EXPECT_FALSE(screen->OpenLayer->IsActiveSelf());
    screen->GroupDropDown->SetValue(1);
    Step();
    EXPECT_EQ(screen->TimeText->GetText(), "30");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LinkPieceEditor, OverwritingKeepsOnlyTheIdAndAFormThatIsNotWholeSavesNothing) {
    screen = &OpenEditor();
    TakeErrors();
    LayOutExample();
    SaveExample("1205");
    Wait(1.2f);
    SaveExample("77");
    Wait(1.2f);
    // A second puzzle on the same board, saved over the first one. The form opens with the record's values.
    Click(Slot(6));
    FillForm("", "", "", "");
    Press(Save);
    Wait(0.6f);
    EXPECT_EQ(screen->GroupInput->GetText(), "77");
    EXPECT_EQ(screen->InputOrderId->GetText(), "2");
    EXPECT_EQ(screen->ContentInput->GetText(), Awkward);
    EXPECT_EQ(screen->TimeSecond->GetText(), "30");
    FillForm("1205", "9", "东门", "45");
    PressSaveInForm();
    Wait(0.6f);
    EXPECT_EQ(screen->MsgText->GetText(), "已存在相关ID，是否覆盖原内容?");
    EXPECT_THAT(FileText(), HasSubstr(R"(["ID"]=1,["eventID"]=1205,["GroupID"]=2,)"));
    Click(Middle + Vector2(-100, -70));
    Wait(1.2f);
    EXPECT_THAT(FileText(), HasSubstr(R"([1]={["ID"]=1,["eventID"]=1205,["GroupID"]=9,["Times"]=45,)"
                                      R"(["PieceCfg"]="0 1 4 6",["PieceLink"]="0 1 4_1 4_4 1_6",["Content"]="东门"},)"
                                      "\n[2]={[\"ID\"]=2,[\"eventID\"]=77,"));

    const std::string before = FileText();
    const std::pair<std::string, std::string> bad[][2] = {
        {{"12.5", "1"}, {"x", "30"}}, {{"12", "1"}, {"x", ""}}, {{"12", "一"}, {"x", "30"}}, {{"12", "1"}, {"", "30"}}};
    for (const auto& form : bad) {
        Press(SaveAs);
        Wait(0.6f);
        FillForm(form[0].first, form[0].second, form[1].first, form[1].second);
        PressSaveInForm();
        EXPECT_THAT(Messages(), Contains("请输入相关内容"));
        Wait(1.1f);
        EXPECT_EQ(FileText(), before);
    }

    // Save As on an empty board says so and saves nothing either. Create clears the board and goes back to editing.
    Press(View);
    Press(Create);
    Step();
    EXPECT_THAT(screen->PieceContain->Children(), IsEmpty());
    EXPECT_EQ(RiskLinkPieceMgr::Instance().mStateType, StateType::STATE_EDIT);
    Press(SaveAs);
    Wait(0.6f);
    FillForm("12", "1", "x", "30");
    PressSaveInForm();
    EXPECT_THAT(Messages(), Contains("没有创建任何解密块数据！"));
    EXPECT_EQ(FileText(), before);
    EXPECT_THAT(TakeErrors(), Contains("没有创建任何解密块数据！"));
}

TEST_F(LinkPieceEditor, ADeleteDialogWithoutItsRowTemplateListsNothing) {
    screen = &OpenEditor();
    TakeErrors();
    LayOutExample();
    SaveExample("31");
    Wait(1.2f);
    screen->PItemObj = {};
    Press(Delete);
    Wait(0.6f);
    EXPECT_TRUE(screen->PGridGroup->Children().empty());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LinkPieceEditor, DeletingRemovesRowsAndSaveAndExitWritesOnceAndEndsInEditing) {
    screen = &OpenEditor();
    TakeErrors();
    LayOutExample();
    for (const std::string eventId : {"31", "32", "33"}) {
        SaveExample(eventId);
        Wait(1.2f);
    }
    Press(View);
    Press(Delete);
    Wait(0.6f);
    ASSERT_EQ(screen->PGridGroup->Children().size(), 3u);
    const Entity& second = *screen->PGridGroup->Children()[1];
    EXPECT_EQ(second.FindChild("groupID")->GetComponent<Text>()->GetText(), "32");
    EXPECT_EQ(second.FindChild("Desc")->GetComponent<Text>()->GetText(), Awkward);
    ASSERT_TRUE(second.FindChild("2"));
    second.FindChild("2")->GetComponent<NBButton>()->onClickFunc();
    Step();
    EXPECT_EQ(screen->PGridGroup->Children().size(), 2u);
    EXPECT_THAT(FileText(), HasSubstr("\"eventID\"]=32"));
    screen->SaveAndExitBtn->onClickFunc();
    Wait(1.2f);
    EXPECT_EQ(RiskLinkPieceMgr::Instance().mStateType, StateType::STATE_EDIT);
    EXPECT_FALSE(screen->DellLayer->IsActiveSelf());
    const std::string file = FileText();
    EXPECT_THAT(file, HasSubstr("[1]={[\"ID\"]=1,[\"eventID\"]=31,"));
    EXPECT_THAT(file, HasSubstr("[2]={[\"ID\"]=3,[\"eventID\"]=33,"));
    EXPECT_THAT(file, testing::Not(HasSubstr("=32,")));
}

TEST_F(LinkPieceEditor, AFailedSaveKeepsTheOldFileAndTheFormAndShowsWhy) {
    screen = &OpenEditor();
    TakeErrors();
    LayOutExample();
    SaveExample("5");
    Wait(1.2f);
    const std::string path = RiskLinkPieceMgr::Instance().FileFullPath();
    const std::string before = FileText();
    // The file is written beside under this name first; a folder there refuses it, as a read-only folder does.
    std::filesystem::create_directory(path + ".writing");
    SaveExample("6");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("保存失败: cannot write")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("were not saved")));
    Wait(1.2f);
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(screen->SavePopLayer->IsActiveSelf());
    EXPECT_THAT(Messages(), IsEmpty());
}

} // namespace
} // namespace Nimbus
