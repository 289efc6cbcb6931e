/*
 * Runs the screen of the piece puzzle editor, where cells are painted in the edit state and pieces
 * are dragged in the view state. OnStarted binds the buttons and loads the table; from then on
 * OnFrame acts by mStateType. The board lives in RiskPieceMgr in two forms, the type of each cell
 * and the cells of each type, which must change together because the view draws its board from the
 * first and its pieces from the second. Entering either state destroys the old view objects, and
 * entering the view makes new ones from the board.
 */
#include "tools/pieceeditor/RiskPieceMain.h"

#include "base/Numbers.h"
#include "platform/core/ComponentType.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/text/Text.h"
#include "tools/pieceeditor/RiskData.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"
#include "tools/puzzles/PuzzleScreen.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/framework/controls/NBButton.h"

#include <cmath>
#include <numbers>

namespace Nimbus {

namespace {

constexpr float StartLoadingSeconds = 1.5f;
constexpr float ChosenTypeScale = 1.5f;
constexpr float FullTurn = 360;
constexpr Color Chosen{1, 0.92f, 0.016f, 1};
/// Where a piece of the view stands before the first layout places it.
constexpr int ScatterWidth = 400;
constexpr int ScatterHeight = 100;
constexpr float BoardCopyDepth = 1;

RiskPieceMgr& Manager() {
    return RiskPieceMgr::GetInstance();
}

std::string CellName(int index) {
    return "Piece" + std::to_string(index);
}

} // namespace

RiskPieceMain::RiskPieceMain() : PuzzleEditorScreen(Chosen) {}

void RiskPieceMain::Describe(Fields& fields) {
    PuzzleEditorScreen::Describe(fields);
    fields.Add("PieceMain", &RiskPieceMain::PieceMain);
    fields.Add("PieceTypeBtn", &RiskPieceMain::PieceTypeBtn);
    fields.Add("SavePosBtn", &RiskPieceMain::SavePosBtn);
    fields.Add("OrderDropDown", &RiskPieceMain::OrderDropDown);
}

void RiskPieceMain::OnStarted() {
    for (const Ref<Entity>& hidden : {SavePopLayer, OpenLayer}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    // SetState and not onEdit, which does nothing when the state is already the edit state.
    SetState(StateType::STATE_EDIT);
    // Each button hands its number to the click handler, so the number in the name "Btn0", "Btn1"
    // and so on is the piece type it chooses.
    for (int id = 0; id < TypeButtonCount && PieceTypeBtn; ++id) {
        Entity* child = PieceTypeBtn->FindChild("Btn" + std::to_string(id));
        NBButton* button = child ? child->GetComponent<NBButton>() : nullptr;
        if (button) {
            button->SetParamCallFunc(
                [this](const Value& chosen) { onPieceTypeBtnClick(static_cast<int>(chosen.AsInteger())); }, id);
        }
    }
    const std::pair<const Ref<NBButton>*, void (RiskPieceMain::*)()> clicks[] = {
        {&OpenBtn, &RiskPieceMain::onOpen},          {&CreateBtn, &RiskPieceMain::onCreate},
        {&EditBtn, &RiskPieceMain::onEdit},          {&ViewBtn, &RiskPieceMain::onView},
        {&SaveBtn, &RiskPieceMain::onSave},          {&SaveAsBtn, &RiskPieceMain::onSaveAs},
        {&DoSaveButton, &RiskPieceMain::DoSaveFile}, {&SaveCloseButton, &RiskPieceMain::DoSaveClose},
        {&DellBtn, &RiskPieceMain::OpenDell},        {&SavePosBtn, &RiskPieceMain::OnSavePos}};
    for (const auto& [button, click] : clicks) {
        // The member pointer is captured by value, since the table is local and gone by the time a
        // button is pressed.
        PuzzleScreen::Bind(*button, [this, click] { (this->*click)(); }, "piece puzzle editor");
    }
    OnInitLoad();
    ShowLoading(StartLoadingSeconds);
}

void RiskPieceMain::OnFrame() {
    if (SavePosBtn) {
        SavePosBtn->GetEntity().SetActive(mStateType == StateType::STATE_VIEW);
    }
    if (mStateType == StateType::STATE_EDIT && Input::ButtonWentDown(0)) {
        PaintClickedCell();
    }
    if (mStateType == StateType::STATE_VIEW) {
        PlaceViewObjects();
    }
}

void RiskPieceMain::onPieceTypeBtnClick(int id) {
    for (int number = 0; number < TypeButtonCount && PieceTypeBtn; ++number) {
        if (Entity* button = PieceTypeBtn->FindChild("Btn" + std::to_string(number))) {
            button->GetTransform().SetLocalScale(Vector3(number == id ? ChosenTypeScale : 1));
        }
    }
    // The number is passed on even when no button carries it; PaintClickedCell checks it before
    // painting.
    Manager().SetCurClickTypeBtn(id);
}

void RiskPieceMain::PaintClickedCell() {
    const LayoutRect* board = PieceMain ? PieceMain->GetComponent<LayoutRect>() : nullptr;
    const Camera* camera = Camera::Main();
    // Mapped into the board's own space, so the point can be compared directly with the local
    // positions of the cells.
    const std::optional<Vector2> point =
        board && camera ? board->ScreenToLocal(Input::PointerPosition(), *camera) : std::nullopt;
    if (!point) {
        return;
    }
    const int type = Manager().CurClickTypeBtn();
    // Scripts may choose any type, and a layout may hold more cells than the board.
    if (type < 0 || type > RiskCfgData::LastType) {
        EngineLog::Error("The piece puzzle editor has no piece type {0}", type);
        return;
    }
    const int count = std::min(static_cast<int>(PieceMain->Children().size()), MAX_PIECE_NUM);
    for (int index = 0; index < count; ++index) {
        // Found by name and not by child order, because the number in the name is the cell's index
        // in the manager's list.
        Entity* cell = PieceMain->FindChild(CellName(index));
        const LayoutRect* area = cell ? cell->GetComponent<LayoutRect>() : nullptr;
        if (!area) {
            continue;
        }
        const Vector3 middle = cell->GetTransform().LocalPosition();
        const Vector2 half = area->LocalRect().Size() / 2.0f;
        // The edges count as hits. A cell of 80 by 80 with its middle at (100, -50) takes x from
        // 60 to 140 and y from -90 to -10.
        const bool hit = point->x >= middle.x - half.x && point->x <= middle.x + half.x &&
                         point->y >= middle.y - half.y && point->y <= middle.y + half.y;
        if (hit) {
            ShowPicture(*cell, type);
            // The picture, the cell list and the groups change in one go. The search then ends, so
            // a press on an edge shared by two cells paints only the one with the lower index.
            Manager().SetPiece(index, type);
            Manager().SetPieceGroup(type, index);
            return;
        }
    }
}

// The type is the index into the cell's own pictures, with 0 for an empty cell. A type without a
// picture leaves the cell as it looks now.
void RiskPieceMain::ShowPicture(Entity& cell, int type) {
    Image* image = cell.GetComponent<Image>();
    const ImageAssets* pictures = cell.GetComponent<ImageAssets>();
    if (image && pictures && type >= 0 && type < static_cast<int>(pictures->Assets.size())) {
        image->SetSprite(pictures->Assets[static_cast<std::size_t>(type)]);
    }
}

void RiskPieceMain::SetState(StateType state) {
    mStateType = state;
    ChangeStateBtn(state);
}

void RiskPieceMain::onCreate() {
    // Leaving the edit state here is what lets the call to onEdit below do its work; it would
    // return at once if the state were still the edit state.
    SetState(StateType::STATE_CREATE);
    RiskPieceMgr& manager = Manager();
    // Until the next save or opening, the save form is not filled from a record and no earlier
    // layout is carried over.
    manager.IsNew = true;
    manager.curGroupID = 0;
    manager.curOrderID = 0;
    manager.ResetAllPiece();
    manager.m_pieceDict.clear();
    if (PieceMain) {
        for (Entity* cell : PieceMain->Children()) {
            ShowPicture(*cell, 0);
        }
    }
    manager.DestoryViewList();
    onEdit();
    PopMsgInfo("创建成功!");
}

void RiskPieceMain::onEdit() {
    if (mStateType == StateType::STATE_EDIT) {
        return;
    }
    SetState(StateType::STATE_EDIT);
    for (const Ref<Entity>& shown : {PieceMain, PieceTypeBtn}) {
        if (shown) {
            shown->SetActive(true);
        }
    }
    if (TimesText) {
        TimesText->SetText("");
    }
    StopCountDown();
    Manager().DestoryViewList();
}

void RiskPieceMain::onView() {
    if (mStateType == StateType::STATE_VIEW) {
        return;
    }
    SetState(StateType::STATE_VIEW);
    for (const Ref<Entity>& hidden : {PieceMain, PieceTypeBtn}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    // Coming back from a save dialog that was closed in view, the first set and its countdown are still there.
    StopCountDown();
    Manager().DestoryViewList();
    // The countdown uses up this copy, so CountTime is still whole for the next view.
    ShowCountTime = CountTime;
    mcorotine = StartRoutine(CountDownTIme());
    MakeViewObjects();
}

// Counts down before it shows, so a time of 3 shows 2 at once, then 1 and 0 a second apart. A time
// of 0 shows nothing.
Routine RiskPieceMain::CountDownTIme() {
    while (ShowCountTime > 0) {
        --ShowCountTime;
        if (TimesText) {
            TimesText->SetText("倒计时：" + std::to_string(ShowCountTime) + " 秒");
        }
        co_await Seconds(1);
    }
}

void RiskPieceMain::StopCountDown() {
    if (mcorotine) {
        mcorotine.Stop();
        // The handle is emptied so that a second stop, as when the edit state follows a finished
        // view, does nothing.
        mcorotine = {};
    }
}

// Copies the board object with the pictures it shows now, under a name that other code looks it up
// by. The result is null only when there is no PieceMain. The copy can be dragged and counts as
// not yet placed, which makes PlaceViewObjects give it a place if it is in the view list.
Entity* RiskPieceMain::CopyBoard(std::string name, Entity& parent) {
    if (!PieceMain) {
        return nullptr;
    }
    Entity& copy = PieceMain->Copy(&parent);
    copy.SetName(std::move(name));
    if (RiskData* data = copy.GetComponent<RiskData>()) {
        data->DargLock = false;
        data->isInit = false;
    }
    // onView hides PieceMain before the copies are made, so a copy has to be switched on itself.
    copy.SetActive(true);
    return &copy;
}

void RiskPieceMain::MakeViewObjects() {
    Entity* parent = PieceMain ? PieceMain->Parent() : nullptr;
    if (!parent) {
        return;
    }
    RiskPieceMgr& manager = Manager();
    Entity* board = CopyBoard("0", *parent);
    manager.viewList.push_back(*board);
    const std::vector<int>& cells = manager.GetPieceList();
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        Entity* cell = board->FindChild(CellName(index));
        if (!cell) {
            continue;
        }
        const bool taken = cells[static_cast<std::size_t>(index)] > 0;
        // The board copy shows each taken cell with the empty picture, as a place to be filled,
        // and loses the other cells.
        ShowPicture(*cell, 0);
        cell->SetActive(taken);
        if (!taken) {
            cell->Destroy();
        }
    }
    const PieceRect bounds = manager.GetPieceRect(*board);
    board->GetTransform().SetLocalPosition({-bounds.GetWidth() / 2, bounds.GetHeight() / 2, BoardCopyDepth});

    std::uniform_int_distribution<int> across(0, ScatterWidth - 1);
    std::uniform_int_distribution<int> down(0, ScatterHeight - 1);
    for (const auto& [type, group] : OrderedMap(manager.m_pieceDict)) {
        if (group.empty()) {
            continue;
        }
        // The name carries the type as a number. RiskData reads it to find the target cell,
        // DoSavePosition to store the place, and PlaceViewObjects to find that place again.
        Entity* piece = CopyBoard(std::to_string(type), *parent);
        const int x = across(m_random);
        const int y = down(m_random);
        // With the draws from 0 to 399 and from 0 to 99, x lies between -400 and -1 and y between
        // 0 and 99.
        piece->GetTransform().SetLocalPosition({static_cast<float>(x - ScatterWidth), static_cast<float>(y), 0});
        manager.viewList.push_back(*piece);
        Vector3 first{0, 0, 0};
        std::vector<Entity*> shown;
        for (int index = 0; index < MAX_PIECE_NUM; ++index) {
            Entity* cell = piece->FindChild(CellName(index));
            if (!cell) {
                continue;
            }
            const bool inGroup = std::ranges::find(group, index) != group.end();
            ShowPicture(*cell, inGroup ? type : 0);
            cell->SetActive(inGroup);
            if (!inGroup) {
                cell->Destroy();
                continue;
            }
            if (index == group.front()) {
                first = cell->GetTransform().LocalPosition();
            }
            // The shift has to wait until all cells are seen, because the front of the group need
            // not be its lowest index: in a group of 5 and 2, the loop meets cell 2 before it
            // knows where cell 5 stands.
            shown.push_back(cell);
        }
        // The group's first cell becomes the piece's origin, which the drag snaps onto the board copy's cell.
        for (Entity* cell : shown) {
            const Vector3 at = cell->GetTransform().LocalPosition();
            // With the first cell at (120, -40), a cell at (200, -40) moves to (80, 0) and the
            // first one to (0, 0).
            cell->GetTransform().SetLocalPosition({at.x - first.x, at.y - first.y, at.z});
        }
    }
}

void RiskPieceMain::PlaceViewObjects() {
    RiskPieceMgr& manager = Manager();
    const int count = static_cast<int>(manager.viewList.size());
    // The board copy is in the list but takes no share of the circle. One board and three pieces
    // give a step of 120, so the pieces at indexes 1 to 3 get 0, 120 and 240 degrees. The lower
    // limit of 1 prevents a division by zero when there are no pieces.
    const int step = static_cast<int>(FullTurn) / std::max(1, count - 1);
    const std::shared_ptr<RiskCfgData> record = manager.GetRiskCfgPieceData(manager.curGroupID, manager.curOrderID);
    for (int index = 0; index < count; ++index) {
        Entity* shown = manager.viewList[static_cast<std::size_t>(index)].Get();
        RiskData* data = shown ? shown->GetComponent<RiskData>() : nullptr;
        // This runs on every frame of the view, so each object is placed only once; otherwise a
        // dragged piece would jump back.
        if (!data || data->isInit) {
            continue;
        }
        data->isInit = true;
        data->Angles = static_cast<float>(step * (index - 1));
        Vector2 place;
        // A saved layout wins over the even spread around the middle.
        if (record && !record->PiecePostionList.empty()) {
            place = record->GetPiecePos(ParseNumber<int>(shown->Name()).value_or(0));
        } else {
            const float radians = data->Angles * std::numbers::pi_v<float> / (FullTurn / 2);
            // The pieces stand on an ellipse: 0 degrees gives (RadiusX, 0), and 90 degrees gives
            // (0, RadiusY) but for rounding.
            place = {std::cos(radians) * RadiusX, std::sin(radians) * RadiusY};
        }
        shown->GetTransform().SetLocalPosition({place, 1});
    }
}

void RiskPieceMain::OnSavePos() {
    // Set before the form opens, because SaveToFile looks at it only once the form is confirmed.
    // The view objects are still there at that point, since opening the form does not destroy
    // them.
    Manager().isSavePosition = true;
    onSave();
}

void RegisterPieceEditorComponents() {
    ComponentType::Register<RiskPieceMain, RiskData>();
}

} // namespace Nimbus
