#include "base/Files.h"
#include "base/Text.h"
#include "lua/LuaScriptManager.h"
#include "lua/LuaTable.h"
#include "platform/assets/Levels.h"
#include "platform/core/Folders.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/text/Text.h"
#include "tests/tools/puzzles/PuzzleEditorTest.h"
#include "tools/pieceeditor/RiskData.h"
#include "tools/pieceeditor/RiskPieceMain.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/content/images/Registration.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/Registration.h"

#include <cmath>
#include <filesystem>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;

/// Where the board area's origin stands on the screen, and how much smaller it is drawn.
constexpr Vector2 BoardAreaOrigin{617, 453};
constexpr float BoardAreaScale = 0.5f;
constexpr float CellStep = 62;
/// The state buttons down the left side, from the top.
enum StateButton { Open, Create, Edit, View, Save, SaveAs, Delete, SavePositions };
/// Quotes, a comma, a backslash and a line break, which the file must carry.
const std::string Awkward = "西岭 \"B\", 3\\4\n第二行";

/// A point of the board area on the screen.
Vector2 OnScreen(Vector2 local) {
    return BoardAreaOrigin + local * BoardAreaScale;
}

/// The middle of an edit board cell in the board area; the board is centred on the area's origin.
Vector2 CellMiddle(int cell) {
    const float corner = -3 * CellStep;
    return {corner + CellStep * static_cast<float>(cell % 7), -corner - CellStep * static_cast<float>(cell / 7)};
}

/// The place of a view object on the 500 by 400 ellipse.
Vector2 OnEllipse(float degrees) {
    const float radians = degrees * 3.14159265f / 180;
    return {500 * std::cos(radians), 400 * std::sin(radians)};
}

MATCHER_P(IsNear, expected, "") {
    return std::abs(arg.x - expected.x) < 0.05f && std::abs(arg.y - expected.y) < 0.05f;
}

/// The piece puzzle editor of the sample.
class PieceEditor : public PuzzleEditorTest<RiskPieceMain> {
protected:
    PieceEditor() {
        RegisterImageComponents();
        RegisterPieceEditorComponents();
        // The manager outlives the screen.
        RiskPieceMgr& manager = Manager();
        manager.ClearRiskCfgData();
        manager.Init();
        manager.isSavePosition = false;
        manager.viewList.clear();
        manager.SetCurClickTypeBtn(0);
    }

    static RiskPieceMgr& Manager() { return RiskPieceMgr::GetInstance(); }

    /// Loads the level and waits out its loading bar.
    RiskPieceMain& OpenEditor() {
        screen = &LoadLevel("piecepuzzleeditor");
        return *screen;
    }

    void ChooseType(int type) { Click({710 + (static_cast<float>(type) - 3.5f) * 78, 56}); }
    void PaintCell(int cell) { Click(OnScreen(CellMiddle(cell))); }

    void Paint(int type, std::initializer_list<int> cells) {
        ChooseType(type);
        for (const int cell : cells) {
            PaintCell(cell);
        }
    }

    /// Drags from one point of the board area to another and lets go there.
    void Drag(Vector2 from, Vector2 to) {
        Input::InjectPointer(OnScreen(from));
        Step();
        Input::InjectButton(0, true);
        Step();
        Input::InjectPointer(OnScreen(from) + Vector2(30, 0));
        Step();
        Input::InjectPointer(OnScreen(to));
        Step();
        Input::InjectButton(0, false);
        Step();
    }

    void PressSaveInDialog() { Click({540, 220}); }
    void PressOpenInDialog() { Click({960, 260}); }
    void PressCloseInDialog() { Click({960, 190}); }

    void SaveAsPuzzle(const std::string& group, const std::string& order, const std::string& content = "x",
                      const std::string& seconds = "20") {
        Press(SaveAs);
        Wait(0.6f);
        FillForm(group, order, content, seconds);
        PressSaveInDialog();
        Wait(1.2f);
    }

    std::string FilePath() const { return Manager().FileFullPath(); }
    std::string FileText() const { return ReadFile(FilePath()); }

    Entity& ViewObject(std::string_view name) const {
        for (const Ref<Entity>& shown : Manager().viewList) {
            if (shown && shown->Name() == name) {
                return *shown;
            }
        }
        throw std::runtime_error("no view object " + std::string(name));
    }

    static Vector2 LocalOf(const Entity& entity) { return Vector2(entity.GetTransform().LocalPosition()); }

    std::vector<std::string> ViewNames() const {
        std::vector<std::string> names;
        for (const Ref<Entity>& shown : Manager().viewList) {
            names.push_back(shown ? shown->Name() : "(gone)");
        }
        return names;
    }

    /// The sprite that a cell of the edit board shows, as its index in the cell's list.
    int ShownType(const Entity& board, int cell) const {
        const Entity& shown = *board.FindChild("Piece" + std::to_string(cell));
        const auto& pictures = shown.GetComponent<ImageAssets>()->Assets;
        const auto found = std::ranges::find(pictures, shown.GetComponent<Image>()->GetSprite());
        return static_cast<int>(found - pictures.begin());
    }

    /// Three pieces: type 3 on cells 0, 1 and 8, type 5 on cell 24 (cell 25 painted and emptied again), type 6 on
    /// cells 40, 47 and 48.
    void PaintExample() {
        Paint(3, {0, 1, 8});
        Paint(5, {24, 25});
        Paint(0, {25});
        Paint(6, {40, 47, 48});
    }
};

TEST_F(PieceEditor, PaintsViewsDragsSavesAndReloadsAPuzzleThatTheGameCanRead) {
    OpenEditor();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("未发现文件:")));
    EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
    PaintExample();
    std::vector<int> cells(49, 0);
    for (const auto& [cell, type] : {std::pair{0, 3}, {1, 3}, {8, 3}, {24, 5}, {40, 6}, {47, 6}, {48, 6}}) {
        cells[cell] = type;
    }
    EXPECT_EQ(Manager().GetPieceList(), cells);
    EXPECT_THAT(Manager().GetPieceGroup(5), ElementsAre(24));
    for (int cell = 0; cell < 49; ++cell) {
        EXPECT_EQ(ShownType(*screen->PieceMain, cell), cells[cell]) << cell;
    }
    // The chosen type's button stands out.
    for (int type = 0; type < 8; ++type) {
        const float scale =
            screen->PieceTypeBtn->FindChild("Btn" + std::to_string(type))->GetTransform().LocalScale().x;
        EXPECT_EQ(scale, type == 6 ? 1.5f : 1) << type;
    }
    SaveScreenshot("piece_puzzle_board");

    // Four objects, so the step is 120 degrees: the pieces at 0, 120 and 240, the board copy at -120.
    EXPECT_FALSE(screen->SavePosBtn->GetEntity().IsActiveSelf());
    Press(View);
    EXPECT_TRUE(screen->SavePosBtn->GetEntity().IsActiveSelf());
    EXPECT_FALSE(screen->PieceMain->IsActiveSelf());
    EXPECT_THAT(ViewNames(), ElementsAre("0", "3", "5", "6"));
    EXPECT_THAT(LocalOf(ViewObject("0")), IsNear(OnEllipse(-120)));
    EXPECT_THAT(LocalOf(ViewObject("3")), IsNear(OnEllipse(0)));
    EXPECT_THAT(LocalOf(ViewObject("5")), IsNear(OnEllipse(120)));
    EXPECT_THAT(LocalOf(ViewObject("6")), IsNear(OnEllipse(240)));
    EXPECT_EQ(ViewObject("3").GetTransform().LocalPosition().z, 1);
    // The board copy shows the outline of every piece; a piece only its own cells, its first one at its origin.
    EXPECT_EQ(ViewObject("0").Children().size(), 7u);
    const Entity& three = ViewObject("3");
    ASSERT_EQ(three.Children().size(), 3u);
    EXPECT_THAT(LocalOf(*three.FindChild("Piece8")), IsNear(Vector2(62, -62)));
    EXPECT_EQ(ShownType(three, 1), 3);
    EXPECT_EQ(ShownType(ViewObject("0"), 1), 0);
    SaveScreenshot("piece_puzzle_view");

    // Let go 30 units from its place on the board copy, piece 3 snaps there and stays; 150 units away piece 5 stays
    // where it was dropped, and can still be moved.
    const Vector2 boardCopy = OnEllipse(-120);
    Drag(OnEllipse(0), boardCopy + Vector2(30, 0));
    EXPECT_THAT(LocalOf(ViewObject("3")), IsNear(boardCopy));
    EXPECT_TRUE(ViewObject("3").GetComponent<RiskData>()->DargLock);
    Drag(boardCopy, boardCopy + Vector2(200, 0));
    EXPECT_THAT(LocalOf(ViewObject("3")), IsNear(boardCopy));
    const Vector2 fiveTarget = boardCopy + CellMiddle(24) - CellMiddle(0);
    Drag(OnEllipse(120), fiveTarget + Vector2(150, 0));
    EXPECT_NEAR(LocalOf(ViewObject("5")).x, fiveTarget.x + 150, 0.5);
    EXPECT_FALSE(ViewObject("5").GetComponent<RiskData>()->DargLock);

    // Saving the positions takes the view's layout into the record.
    Press(SavePositions);
    Wait(0.6f);
    EXPECT_EQ(screen->mStateType, StateType::STATE_SAVE);
    FillForm("12", "3", Awkward, "3");
    PressSaveInDialog();
    Wait(0.3f);
    EXPECT_THAT(Messages(), IsEmpty());
    Wait(0.8f);
    EXPECT_THAT(Messages(), ElementsAre("保存成功....."));
    EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
    EXPECT_TRUE(Manager().viewList.empty());
    EXPECT_FALSE(screen->SavePopLayer->IsActiveSelf());
    const std::string file = FileText();
    EXPECT_THAT(file, HasSubstr("local LfgRiskPieces ={ \n"
                                R"([1]={["ID"]=1,["GroupID"]=12,["OrderId"]=3,["Times"]=3,["PieceCfg"]="3 3 0 0 )"));
    EXPECT_THAT(file, HasSubstr(R"(,["Content"]="西岭 \"B\", 3\\4\n第二行",["PiecePos"]="0 -250 -346.41)"));

    const std::string fields = RunInLua(file, R"(
        local r = LfgRiskPieceMgr.GetRiskPieceById(1)
        local g = LfgRiskPieceMgr.GetRiskPieceByGroup(12)
        local o = LfgRiskPieceMgr.GetRiskPieceByGroupOrder(12, 3)
        return table.concat({r.ID, r.GroupID, r.OrderId, r.Times, r.Content, #g, g[1].ID, o.ID,
                             tostring(LfgRiskPieceMgr.GetRiskPieceById(2) == nil)}, "|"))");
    EXPECT_EQ(fields, "1|12|3|3|" + Awkward + "|1|1|1|true");
    EXPECT_EQ(RunInLua(file, "return LfgRiskPieceMgr.GetRiskPieceById(1).PieceCfg"), Manager().GetPieceListToString());

    // A fresh start reads the file back, with the layout.
    OpenEditor();
    const std::shared_ptr<RiskCfgData> read = Manager().GetRiskCfgPieceData(12, 3);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Content, Awkward);
    ASSERT_EQ(read->PiecePostionList.size(), 4u);
    EXPECT_THAT(read->GetPiecePos(3), IsNear(boardCopy));
    EXPECT_THAT(read->GetPiecePos(6), IsNear(OnEllipse(240)));

    // Creating empties the board; opening the puzzle paints it again.
    Press(Create);
    EXPECT_THAT(Messages(), Contains("创建成功!"));
    EXPECT_TRUE(Manager().CheckPieceEmpty());
    EXPECT_EQ(ShownType(*screen->PieceMain, 8), 0);
    Press(Open);
    Wait(0.6f);
    EXPECT_THAT(screen->GroupDropDown->Options(), ElementsAre("12"));
    EXPECT_THAT(screen->OrderDropDown->Options(), ElementsAre("3"));
    const Entity* preview = screen->OpenLayer->FindChild("ViewPiece");
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Children().size(), 7u);
    EXPECT_EQ(ShownType(*preview, 47), 6);
    PressOpenInDialog();
    Wait(0.6f);
    EXPECT_FALSE(screen->OpenLayer->IsActiveSelf());
    EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
    EXPECT_EQ(screen->TitleText->GetText(), Awkward);
    EXPECT_EQ(screen->TimesText->GetText(), "3秒");
    EXPECT_EQ(Manager().GetPieceList(), cells);
    EXPECT_THAT(Manager().GetPieceGroup(6), ElementsAre(40, 47, 48));
    EXPECT_EQ(ShownType(*screen->PieceMain, 47), 6);

    // The view now stands as it was saved, and counts the puzzle's three seconds down.
    Press(View);
    EXPECT_EQ(screen->TimesText->GetText(), "倒计时：2 秒");
    EXPECT_THAT(LocalOf(ViewObject("3")), IsNear(boardCopy));
    EXPECT_NEAR(LocalOf(ViewObject("5")).x, fiveTarget.x + 150, 0.5);
    SaveScreenshot("piece_puzzle_editor");
    Wait(1);
    EXPECT_EQ(screen->TimesText->GetText(), "倒计时：1 秒");
    Wait(1);
    EXPECT_EQ(screen->TimesText->GetText(), "倒计时：0 秒");
    Wait(1);
    EXPECT_FALSE(screen->mcorotine.IsRunning());
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PieceEditor, ACellIsHitWithinItsRectangleOnly) {
    OpenEditor();
    TakeErrors();
    ChooseType(4);
    // The cells are 60 units wide, 62 apart: 29 units off the middle lies inside, 31 in the gap to the next.
    for (const auto& [offset, hit] :
         {std::pair{Vector2(29, 0), true}, {Vector2(0, -29), true}, {Vector2(31, 0), false}, {Vector2(0, 31), false}}) {
        Manager().Init();
        Click(OnScreen(CellMiddle(16) + offset));
        EXPECT_EQ(Manager().GetPieceList()[16], hit ? 4 : 0) << offset.x << " " << offset.y;
        EXPECT_EQ(Manager().CheckPieceEmpty(), !hit);
    }
    // A click exactly on an edge counts. The camera rounds a click, so the cell is moved by the least steps until its
    // edge lies exactly where the click lands.
    Entity& cell = *screen->PieceMain->FindChild("Piece16");
    LayoutRect& area = *cell.GetComponent<LayoutRect>();
    const Vector2 home = area.AnchoredPosition();
    const Vector2 half = area.LocalRect().Size() / 2.0f;
    for (const auto& [axis, side] : {std::pair{0, 1.0f}, {0, -1.0f}, {1, 1.0f}, {1, -1.0f}}) {
        Vector2 edge = CellMiddle(16);
        edge[axis] += side * half[axis];
        const Vector2 click = OnScreen(edge);
        const Vector2 landed = *screen->PieceMain->GetComponent<LayoutRect>()->ScreenToLocal(click, *Camera::Main());
        Vector2 middle = landed;
        middle[axis] = landed[axis] - side * half[axis];
        for (int step = 0; step < 8 && middle[axis] + side * half[axis] != landed[axis]; ++step) {
            middle[axis] = std::nextafter(middle[axis], middle[axis] + side * half[axis] < landed[axis] ? 1e9f : -1e9f);
        }
        ASSERT_EQ(middle[axis] + side * half[axis], landed[axis]) << axis << " " << side;
        area.SetAnchoredPosition(middle);
        Manager().Init();
        Click(click);
        EXPECT_EQ(Manager().GetPieceList()[16], 4) << axis << " " << side;
    }
    area.SetAnchoredPosition(home);
    // Type 0 empties a cell and takes it out of its piece.
    Paint(4, {16, 17});
    Paint(0, {16});
    EXPECT_THAT(Manager().GetPieceGroup(4), ElementsAre(17));
    EXPECT_EQ(ShownType(*screen->PieceMain, 16), 0);
    // A type whose last cell is emptied leaves the view.
    Paint(0, {17});
    Paint(2, {30});
    Press(View);
    EXPECT_THAT(ViewNames(), ElementsAre("0", "2"));
    // Outside edit mode a press paints nothing.
    PaintCell(16);
    Press(Edit);
    EXPECT_EQ(Manager().GetPieceList()[16], 0);
}

TEST_F(PieceEditor, TheStateButtonsShowTheStateAndALoadingBarWithoutItsSliderEndsAtOnce) {
    OpenEditor();
    TakeErrors();
    const Ref<NBButton>* buttons[] = {&screen->OpenBtn, &screen->CreateBtn, &screen->EditBtn,
                                      &screen->ViewBtn, &screen->SaveBtn,   &screen->SaveAsBtn};
    const StateType states[] = {StateType::STATE_OPEN, StateType::STATE_CREATE, StateType::STATE_EDIT,
                                StateType::STATE_VIEW, StateType::STATE_SAVE,   StateType::STATE_SAVEAS,
                                StateType::STATE_DEL};
    for (int state = 0; state < 7; ++state) {
        screen->ChangeStateBtn(states[state]);
        for (int button = 0; button < 6; ++button) {
            const Color tint = (*buttons[button])->GetEntity().GetComponent<Image>()->GetColor();
            const Color expected = button == state ? Color{1, 0.92f, 0.016f, 1} : Color{0.5f, 0.5f, 0.5f, 1};
            EXPECT_EQ(tint, expected) << state << " " << button;
        }
    }
    int calls = 0;
    screen->WaitLoading->FindChild("SliderProgress")->DestroyNow();
    screen->ShowLoading(2, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(screen->WaitLoading->IsActiveSelf());
}

TEST_F(PieceEditor, OverwritingKeepsTheIdAndAFormThatIsNotWholeSavesNothing) {
    OpenEditor();
    TakeErrors();
    Paint(2, {10});
    SaveAsPuzzle("4", "2", "first");
    Paint(4, {11});
    SaveAsPuzzle("4", "1", "second", "25");
    // A group's records are written in ascending order, whatever their IDs.
    EXPECT_THAT(FileText(), HasSubstr(R"([1]={["ID"]=2,["GroupID"]=4,["OrderId"]=1,)"));
    EXPECT_THAT(FileText(), HasSubstr(R"([2]={["ID"]=1,["GroupID"]=4,["OrderId"]=2,)"));

    // The dialog comes forward, filled from the puzzle last saved; another group and order asks before overwriting.
    Press(Save);
    EXPECT_EQ(screen->GetEntity().Children().back(), screen->SavePopLayer.Get());
    Wait(0.6f);
    EXPECT_EQ(screen->GroupInput->GetText(), "4");
    EXPECT_EQ(screen->InputOrderId->GetText(), "1");
    EXPECT_EQ(screen->ContentInput->GetText(), "second");
    EXPECT_EQ(screen->TimeSecond->GetText(), "25");
    FillForm("4", "2", "third", "30");
    const std::string before = FileText();
    PressSaveInDialog();
    Wait(0.6f);
    EXPECT_EQ(screen->MsgText->GetText(), "已存在相关ID，是否覆盖原内容?");
    Click({740, 290});
    Wait(0.6f);
    EXPECT_FALSE(screen->ConfirmBox->IsActiveSelf());
    EXPECT_EQ(FileText(), before);
    PressSaveInDialog();
    Wait(0.6f);
    Click({540, 290});
    Wait(1.2f);
    const std::string board = Manager().GetPieceListToString();
    EXPECT_THAT(FileText(), HasSubstr(R"([2]={["ID"]=1,["GroupID"]=4,["OrderId"]=2,["Times"]=30,["PieceCfg"]=")" +
                                      board + R"(",["Content"]="third",)"));
    EXPECT_EQ(Manager().GetRiskCfgDataMaxID(), 2);

    const std::string saved = FileText();
    const std::array<std::array<std::string, 4>, 4> bad = {
        {{"12.5", "1", "x", "30"}, {"12", "1", "x", ""}, {"12", "一", "x", "30"}, {"12", "1", "", "30"}}};
    for (const auto& form : bad) {
        Press(SaveAs);
        Wait(0.6f);
        FillForm(form[0], form[1], form[2], form[3]);
        PressSaveInDialog();
        EXPECT_THAT(Messages(), Contains("请输入相关内容")) << form[0] << form[1] << form[2] << form[3];
        Wait(1.1f);
        EXPECT_EQ(FileText(), saved);
    }

    // A board emptied behind the open dialog is not saved either; an empty board opens no dialog at all.
    FillForm("12", "1", "x", "30");
    Press(Create);
    PressSaveInDialog();
    EXPECT_THAT(Messages(), Contains("没有可保存的内容!"));
    Click({740, 220});
    Wait(1.1f);
    EXPECT_FALSE(screen->SavePopLayer->IsActiveSelf());
    for (const StateButton button : {Save, SaveAs}) {
        Press(button);
        EXPECT_THAT(Messages(), Contains("没有可保存的内容!"));
        EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
        Wait(0.6f);
        EXPECT_FALSE(screen->SavePopLayer->IsActiveSelf());
    }
    EXPECT_EQ(FileText(), saved);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PieceEditor, TheOpenDialogListsTheFirstGroupsOrdersAndFollowsTheChoice) {
    OpenEditor();
    TakeErrors();
    // The open dialog keeps its place among its siblings until an open is confirmed.
    const int place = screen->OpenLayer->SiblingIndex();
    Press(Open);
    EXPECT_EQ(screen->OpenLayer->SiblingIndex(), place);
    Wait(0.6f);
    EXPECT_THAT(Messages(), ElementsAre("没有任何可打开的内容，请先编辑保存一个!"));
    EXPECT_TRUE(screen->OpenLayer->IsActiveSelf());
    EXPECT_EQ(screen->mStateType, StateType::STATE_OPEN);
    PressCloseInDialog();
    EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
    Wait(0.6f);
    EXPECT_FALSE(screen->OpenLayer->IsActiveSelf());

    Paint(1, {3});
    SaveAsPuzzle("2", "5", "two-five", "0");
    Paint(7, {30});
    SaveAsPuzzle("2", "1", "two-one");
    Paint(5, {44});
    SaveAsPuzzle("7", "4", "seven-four");
    Press(Open);
    Wait(0.6f);
    EXPECT_THAT(screen->GroupDropDown->Options(), ElementsAre("2", "7"));
    EXPECT_THAT(screen->OrderDropDown->Options(), ElementsAre("1", "5"));
    const auto previewed = [&](bool activeOnly = false) {
        std::vector<std::string> cells;
        for (const Entity* cell : screen->OpenLayer->FindChild("ViewPiece")->Children()) {
            if (!activeOnly || cell->IsActiveSelf()) {
                cells.push_back(cell->Name());
            }
        }
        return cells;
    };
    Step();
    EXPECT_THAT(previewed(), ElementsAre("Piece3", "Piece30"));
    screen->GroupDropDown->SetValue(1);
    // The empty cells are hidden at once, and gone by the end of the frame.
    EXPECT_THAT(previewed(true), ElementsAre("Piece3", "Piece30", "Piece44"));
    Step();
    EXPECT_THAT(screen->OrderDropDown->Options(), ElementsAre("4"));
    EXPECT_EQ(screen->curGroupID, 7);
    EXPECT_EQ(screen->curOrderID, 4);
    EXPECT_THAT(previewed(), ElementsAre("Piece3", "Piece30", "Piece44"));
    screen->GroupDropDown->SetValue(0);
    screen->OrderDropDown->SetValue(1);
    Step();
    EXPECT_EQ(screen->curOrderID, 5);
    EXPECT_THAT(previewed(), ElementsAre("Piece3"));
    const Entity& preview = *screen->OpenLayer->FindChild("ViewPiece");
    EXPECT_EQ(preview.GetTransform().LocalScale().x, 0.6f);
    EXPECT_THAT(LocalOf(preview), IsNear(Vector2(-150, 150)));
    SaveScreenshot("piece_puzzle_open");

    // Only the chosen group's first record was open to the board; an order that is gone leaves everything so.
    const std::vector<int> board = Manager().GetPieceList();
    screen->curGroupID = 9;
    PressOpenInDialog();
    EXPECT_THAT(TakeErrors(), ElementsAre("========= 未找到相关配置 groupId：9 orderID：5"));
    EXPECT_EQ(Manager().GetPieceList(), board);
    EXPECT_TRUE(screen->OpenLayer->IsActiveSelf());
    screen->curGroupID = 2;
    PressOpenInDialog();
    EXPECT_EQ(screen->GetEntity().Children().back(), screen->OpenLayer.Get());
    Wait(0.6f);
    std::vector<int> opened(49, 0);
    opened[3] = 1;
    EXPECT_EQ(Manager().GetPieceList(), opened);
    EXPECT_EQ(Manager().curGroupID, 2);
    EXPECT_EQ(Manager().curOrderID, 5);
    EXPECT_EQ(screen->TitleText->GetText(), "two-five");
    // Once opened, the lists no longer follow a choice.
    screen->GroupDropDown->SetValue(1);
    Step();
    EXPECT_EQ(screen->curGroupID, 2);
    EXPECT_THAT(screen->OrderDropDown->Options(), ElementsAre("1", "5"));
    // A countdown of 0 ends at once and leaves the time as the opening showed it.
    Press(View);
    EXPECT_EQ(screen->TimesText->GetText(), "0秒");
    EXPECT_FALSE(screen->mcorotine.IsRunning());

    // Closing drops the preview once the dialog has gone.
    Press(Open);
    Wait(0.6f);
    PressCloseInDialog();
    EXPECT_TRUE(screen->OpenLayer->FindChild("ViewPiece"));
    Wait(0.6f);
    EXPECT_FALSE(screen->OpenLayer->FindChild("ViewPiece"));
    screen->GroupDropDown->SetValue(1);
    Step();
    EXPECT_EQ(screen->curGroupID, 2) << "closed, the lists follow no choice";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PieceEditor, DeletingChangesTheStoreUntilSaveAndExitWhichWritesOnceAndEndsInEditing) {
    OpenEditor();
    TakeErrors();
    Paint(3, {20});
    for (const std::string order : {"1", "2", "3"}) {
        SaveAsPuzzle("6", order, "order " + order);
    }
    Press(View);
    Press(Delete);
    EXPECT_EQ(screen->mStateType, StateType::STATE_DEL);
    Wait(0.6f);
    ASSERT_EQ(screen->PGridGroup->Children().size(), 3u);
    const Entity& second = *screen->PGridGroup->Children()[1];
    EXPECT_EQ(second.FindChild("groupID")->GetComponent<Text>()->GetText(), "6");
    EXPECT_EQ(second.FindChild("orderID")->GetComponent<Text>()->GetText(), "2");
    EXPECT_EQ(second.FindChild("Desc")->GetComponent<Text>()->GetText(), "order 2");
    ASSERT_TRUE(second.FindChild("2"));
    second.FindChild("2")->GetComponent<NBButton>()->onClickFunc();
    Step();
    ASSERT_EQ(screen->PGridGroup->Children().size(), 2u);
    EXPECT_EQ(screen->PGridGroup->Children()[1]->FindChild("Desc")->GetComponent<Text>()->GetText(), "order 3");
    EXPECT_EQ(Manager().GetRiskCfgPieceData(6, 2), nullptr);
    EXPECT_THAT(FileText(), HasSubstr("order 2"));
    SaveScreenshot("piece_puzzle_delete");

    // Opened twice, one press writes once.
    Press(Delete);
    Wait(0.6f);
    EXPECT_EQ(screen->PGridGroup->Children().size(), 2u);
    screen->SaveAndExitBtn->onClickFunc();
    Wait(0.6f);
    EXPECT_FALSE(screen->DellLayer->IsActiveSelf());
    Wait(0.6f);
    EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
    EXPECT_THAT(Messages(), ElementsAre("保存成功....."));
    const std::string file = FileText();
    EXPECT_THAT(file, HasSubstr(R"([1]={["ID"]=1,["GroupID"]=6,["OrderId"]=1,)"));
    EXPECT_THAT(file, HasSubstr(R"([2]={["ID"]=3,["GroupID"]=6,["OrderId"]=3,)"));
    EXPECT_THAT(file, testing::Not(HasSubstr("order 2")));

    // With the puzzle last saved gone, the dialog keeps what it holds.
    Manager().RemoveCfgPieceData(6, 3);
    screen->ContentInput->SetText("kept");
    Press(Save);
    EXPECT_EQ(screen->ContentInput->GetText(), "kept");
}

TEST_F(PieceEditor, ViewingAgainAfterAClosedSaveDialogKeepsOneSetAndOneCountdown) {
    OpenEditor();
    TakeErrors();
    Paint(2, {0});
    Paint(5, {9, 10});
    SaveAsPuzzle("3", "1", "pair", "5");
    Press(Open);
    Wait(0.6f);
    PressOpenInDialog();
    Wait(0.6f);
    Press(View);
    EXPECT_EQ(screen->TimesText->GetText(), "倒计时：4 秒");
    Press(Save);
    Wait(0.6f);
    Click({740, 220});
    Wait(0.6f);
    EXPECT_EQ(screen->mStateType, StateType::STATE_SAVE);
    Press(View);
    Step();
    EXPECT_THAT(ViewNames(), ElementsAre("0", "2", "5"));
    int boardCopies = 0;
    for (const Entity* child : screen->PieceMain->Parent()->Children()) {
        boardCopies += child->Name() == "0" ? 1 : 0;
    }
    EXPECT_EQ(boardCopies, 1);
    Wait(1);
    EXPECT_EQ(screen->ShowCountTime, 3);

    // Positions saved in view stay with the record through a later save outside the view.
    Drag(OnEllipse(0), OnEllipse(0) + Vector2(-20, 35));
    const Vector2 moved = LocalOf(ViewObject("2"));
    Press(SavePositions);
    Wait(0.6f);
    PressSaveInDialog();
    Wait(0.6f);
    Click({540, 290});
    Wait(1.2f);
    ASSERT_EQ(Manager().GetRiskCfgPieceData(3, 1)->PiecePostionList.size(), 3u);
    EXPECT_THAT(Manager().GetRiskCfgPieceData(3, 1)->GetPiecePos(2), IsNear(moved));
    Paint(6, {48});
    Press(Save);
    Wait(0.6f);
    PressSaveInDialog();
    Wait(0.6f);
    Click({540, 290});
    Wait(1.2f);
    const std::shared_ptr<RiskCfgData> record = Manager().GetRiskCfgPieceData(3, 1);
    EXPECT_THAT(record->PieceCfg, testing::EndsWith(" 6"));
    EXPECT_EQ(record->PiecePostionList.size(), 3u);
    EXPECT_THAT(record->GetPiecePos(2), IsNear(moved));

    // Nor do the objects of a view that went with its screen.
    Press(View);
    OpenEditor();
    EXPECT_FALSE(Manager().viewList.empty());
    Press(Save);
    Wait(0.6f);
    PressSaveInDialog();
    Wait(0.6f);
    Click({540, 290});
    Wait(1.2f);
    EXPECT_THAT(Manager().GetRiskCfgPieceData(3, 1)->GetPiecePos(2), IsNear(moved));
}

TEST_F(PieceEditor, APuzzleSavedWithoutLayoutIsLaidOnTheEllipseAfterReadingItBack) {
    OpenEditor();
    TakeErrors();
    Paint(1, {0});
    Paint(2, {2});
    Paint(3, {4});
    Paint(4, {6});
    Paint(5, {14});
    Paint(6, {16});
    Paint(7, {18});
    SaveAsPuzzle("1", "1", "seven", "9");
    OpenEditor();
    Press(Open);
    Wait(0.6f);
    EXPECT_NE(screen->OpenLayer->FindChild("ViewPiece"), nullptr);
    PressOpenInDialog();
    Wait(0.6f);
    // Eight objects: the step is 360 / 7, in whole degrees.
    Press(View);
    ASSERT_EQ(Manager().viewList.size(), 8u);
    EXPECT_TRUE(Manager().GetRiskCfgPieceData(1, 1)->PiecePostionList.empty());
    for (int index = 0; index < 8; ++index) {
        const Entity& shown = *Manager().viewList[index];
        EXPECT_EQ(shown.GetComponent<RiskData>()->Angles, 51.0f * static_cast<float>(index - 1)) << index;
        EXPECT_THAT(LocalOf(shown), IsNear(OnEllipse(51.0f * static_cast<float>(index - 1)))) << index;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PieceEditor, APieceSnapsOnlyNearerThanAHundredUnitsInItsParentsSpace) {
    OpenEditor();
    TakeErrors();
    Paint(3, {9});
    Press(View);
    Step();
    Entity& piece = ViewObject("3");
    const Entity& cell = *ViewObject("0").FindChild("Piece9");
    const Vector3 target = piece.Parent()->GetTransform().PointToLocal(cell.GetTransform().Position());
    RiskData& data = *piece.GetComponent<RiskData>();
    for (const auto& [offset, snaps] :
         {std::pair{Vector2(101, 0), false}, {Vector2(60, -81), false}, {Vector2(0, 99), true}}) {
        piece.GetTransform().SetLocalPosition({Vector2(target) + offset, 0});
        data.OnEndDrag(PointerEvent());
        EXPECT_EQ(data.DargLock, snaps) << offset.x << " " << offset.y;
    }
    EXPECT_THAT(LocalOf(piece), IsNear(Vector2(target)));
    EXPECT_EQ(piece.GetTransform().Position(), cell.GetTransform().Position());
    // A locked piece no longer moves.
    const Vector3 locked = piece.GetTransform().LocalPosition();
    Drag(Vector2(target), Vector2(target) + Vector2(120, 0));
    EXPECT_EQ(piece.GetTransform().LocalPosition(), locked);
    // The board copy is dragged, but has no place to snap to.
    Entity& boardCopy = ViewObject("0");
    boardCopy.GetTransform().SetLocalPosition({Vector2(target) + Vector2(5, 5), 1});
    boardCopy.GetComponent<RiskData>()->OnEndDrag(PointerEvent());
    EXPECT_FALSE(boardCopy.GetComponent<RiskData>()->DargLock);
}

TEST_F(PieceEditor, AFailedSaveKeepsTheOldFileAndTheDialogAndShowsWhy) {
    OpenEditor();
    TakeErrors();
    Paint(3, {5});
    SaveAsPuzzle("1", "1", "kept");
    const std::string before = FileText();
    // The file is written beside under this name first; a folder there refuses it, as a read-only folder does.
    std::filesystem::create_directory(FilePath() + ".writing");
    Paint(4, {6});
    Press(SaveAs);
    Wait(0.6f);
    FillForm("1", "2", "lost", "20");
    PressSaveInDialog();
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr("保存失败: cannot write")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("were not saved")));
    Wait(1.2f);
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(screen->SavePopLayer->IsActiveSelf());
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(screen->mStateType, StateType::STATE_SAVEAS);
}

TEST_F(PieceEditor, ADamagedFileLosesNoGoodLineAndIsKeptOnceBeside) {
    std::vector<std::string> cells(49, "0");
    cells[12] = "4";
    const std::string good = R"([1]={["ID"]=4,["GroupID"]=2,["OrderId"]=1,["Times"]=9,["PieceCfg"]=")" +
                             Join(cells, " ") + R"(",["Content"]="好",["PiecePos"]=""},)";
    const std::string damaged = "--\n--\n--\n--\n--\nlocal LfgRiskPieces ={ \n" + good +
                                "\n[2]={[\"ID\"]=five,[\"GroupID\"]=2},\n}\n\n--@主体函数\n";
    WriteFile(folder.Path() + "/designer//[Resources]//Lua//Config//Risk//LfgRiskPiece.lua", damaged);
    OpenEditor();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("line 8")));
    ASSERT_NE(Manager().GetRiskCfgPieceData(2, 1), nullptr);
    EXPECT_EQ(Manager().GetRiskCfgPieceData(2, 1)->ID, 4);
    Paint(1, {0});
    SaveAsPuzzle("2", "2", "second");
    EXPECT_EQ(ReadFile(FilePath() + ".damaged"), damaged);
    EXPECT_THAT(FileText(), HasSubstr(good));
    EXPECT_THAT(FileText(), HasSubstr(R"([2]={["ID"]=5,["GroupID"]=2,["OrderId"]=2,)"));
    SaveAsPuzzle("2", "3", "third");
    EXPECT_EQ(ReadFile(FilePath() + ".damaged"), damaged);
}

TEST_F(PieceEditor, AScriptsRecordWithAShortBoardOrTypesBeyondTheButtonsOpensAsEmptyCells) {
    OpenEditor();
    TakeErrors();
    auto record = std::make_shared<RiskCfgData>();
    record->ID = 8;
    record->Group = 5;
    record->OrderId = 2;
    record->PieceCfg = "0 9 -2 7 x 1";
    Manager().AddRiskCfgData(record);
    Press(Open);
    Wait(0.6f);
    PressOpenInDialog();
    Wait(0.6f);
    std::vector<int> cells(49, 0);
    cells[3] = 7;
    cells[5] = 1;
    EXPECT_EQ(Manager().GetPieceList(), cells);
    EXPECT_THAT(Manager().GetPieceGroup(7), ElementsAre(3));
    EXPECT_EQ(ShownType(*screen->PieceMain, 1), 0);
    EXPECT_EQ(ShownType(*screen->PieceMain, 3), 7);
    // Every cell of the padded board can be painted.
    Paint(2, {48});
    EXPECT_EQ(Manager().GetPieceList()[48], 2);
    // Creating from editing empties the time that the opening showed.
    EXPECT_EQ(screen->TimesText->GetText(), "0秒");
    Press(Create);
    EXPECT_EQ(screen->TimesText->GetText(), "");
    EXPECT_EQ(screen->mStateType, StateType::STATE_EDIT);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PieceEditor, AFirstGroupNumberedZeroListsTheNextGroupsOrdersTooAndShowsNoPreview) {
    OpenEditor();
    TakeErrors();
    Paint(3, {7});
    SaveAsPuzzle("0", "3", "zero");
    Paint(2, {8});
    SaveAsPuzzle("4", "1", "four");
    Press(Open);
    Wait(0.6f);
    EXPECT_THAT(screen->GroupDropDown->Options(), ElementsAre("0", "4"));
    EXPECT_THAT(screen->OrderDropDown->Options(), ElementsAre("3", "1"));
    EXPECT_EQ(screen->curGroupID, 0);
    EXPECT_EQ(screen->curOrderID, 3);
    EXPECT_EQ(screen->OpenLayer->FindChild("ViewPiece"), nullptr);
    // Choosing the group lists its own orders alone.
    screen->GroupDropDown->SetValue(1);
    EXPECT_THAT(screen->OrderDropDown->Options(), ElementsAre("1"));
    EXPECT_NE(screen->OpenLayer->FindChild("ViewPiece"), nullptr);
}

} // namespace
} // namespace Nimbus
