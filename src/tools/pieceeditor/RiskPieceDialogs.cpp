// The save, open and delete dialogs of the piece puzzle editor, and its file.
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/text/Text.h"
#include "tools/pieceeditor/RiskData.h"
#include "tools/pieceeditor/RiskPieceMain.h"
#include "tools/piecepuzzle/RiskPieceMgr.h"
#include "tools/puzzles/PuzzleScreen.h"
#include "ui/framework/controls/NBButton.h"

#include <algorithm>
#include <system_error>

namespace Nimbus {

namespace {

constexpr int DialogOrder = 100;
constexpr float SaveLoadingSeconds = 1;
constexpr Vector3 PreviewPlace{-150, 150, 0};
constexpr float PreviewScale = 0.6f;
// The name is the only link to the preview: onChageValueSet finds the old one by it, and CloseOpen
// the one to remove.
constexpr std::string_view PreviewName = "ViewPiece";
constexpr std::string_view EmptyBoard = "没有可保存的内容!";
constexpr std::string_view FillTheForm = "请输入相关内容";
constexpr std::string_view NothingToOpen = "没有任何可打开的内容，请先编辑保存一个!";
constexpr std::string_view Saved = "保存成功.....";

RiskPieceMgr& Manager() {
    return RiskPieceMgr::GetInstance();
}

/// The cell types of a board text; an item that is no type shows as an empty cell.
std::vector<int> CellTypes(std::string_view pieceCfg) {
    std::vector<int> types;
    for (const std::string_view item : Split(pieceCfg, ' ', EmptyParts::Skip)) {
        const int type = ParseNumber<int>(item).value_or(0);
        // A bad item must still take its place, because the position in the list is the cell's
        // index: "1 x 1" gives 1, 0, 1. Repeated spaces, in contrast, add no cells.
        types.push_back(type >= 0 && type <= RiskCfgData::LastType ? type : 0);
    }
    return types;
}

/// Replaces the options by the numbers, shows the first, and then hands later choices to the handler.
void FillList(const Ref<Dropdown>& list, const std::vector<int>& numbers, Delegate<void(int)> handler) {
    if (!list) {
        return;
    }
    // The old handler goes before the options change and the new one comes after SetValue, so
    // refilling a list does not run either of them. Callers therefore set the first choice
    // themselves.
    list->onChanged.Clear();
    std::vector<std::string> options;
    for (const int number : numbers) {
        options.push_back(std::to_string(number));
    }
    list->SetOptions(std::move(options));
    list->SetValue(0);
    if (handler) {
        list->onChanged.Add(std::move(handler));
    }
}

} // namespace

void RiskPieceMain::OnInitLoad() {
    RiskPieceMgr& manager = Manager();
    manager.FilePath = RiskPieceMgr::GetPlatformFilePath();
    manager.LoadCfgData();
}

void RiskPieceMain::onSave() {
    // Checked before the state changes, so a refused save leaves the editor in the state it was
    // in.
    if (Manager().CheckPieceEmpty()) {
        PopMsgInfo(std::string(EmptyBoard));
        return;
    }
    OpenSaveDialog(StateType::STATE_SAVE);
}

void RiskPieceMain::onSaveAs() {
    if (Manager().CheckPieceEmpty()) {
        PopMsgInfo(std::string(EmptyBoard));
        return;
    }
    OpenSaveDialog(StateType::STATE_SAVEAS);
}

void RiskPieceMain::OpenSaveDialog(StateType state) {
    SetState(state);
    if (SavePopLayer) {
        OpenPopup(*SavePopLayer, DialogOrder);
    }
    const RiskPieceMgr& manager = Manager();
    const std::shared_ptr<RiskCfgData> record = manager.GetRiskCfgPieceData(manager.curGroupID, manager.curOrderID);
    // A board that was neither opened nor saved has no record to show, and the inputs then keep
    // what they hold.
    if (!manager.IsNew && record) {
        PuzzleScreen::FillSaveForm(SaveFormInputs(), {record->Group, record->OrderId, record->Times, record->Content});
    }
}

// Tells the user the reason before it returns nothing, so callers just stop.
std::optional<PuzzleScreen::SaveForm> RiskPieceMain::ReadForm() {
    std::optional<PuzzleScreen::SaveForm> form = PuzzleScreen::ReadSaveForm(SaveFormInputs());
    if (!form) {
        PopMsgInfo(std::string(FillTheForm));
        return std::nullopt;
    }
    // The board may have been cleared behind the open dialog.
    if (Manager().CheckPieceEmpty()) {
        PopMsgInfo(std::string(EmptyBoard));
        return std::nullopt;
    }
    return form;
}

void RiskPieceMain::DoSaveFile() {
    const std::optional<PuzzleScreen::SaveForm> form = ReadForm();
    if (!form) {
        return;
    }
    // A free pair of group and order is saved at once; a taken pair needs the user's consent, and
    // SaveToFile then runs only from the answer.
    if (!Manager().GetRiskCfgPieceData(form->group, form->order)) {
        SaveToFile();
        return;
    }
    AskOverwrite([this] { SaveToFile(); });
}

void RiskPieceMain::SaveToFile() {
    // Read again rather than handed over, because the overwrite question may have stood open for a
    // while; the record takes what the form and the board hold now.
    const std::optional<PuzzleScreen::SaveForm> form = ReadForm();
    if (!form) {
        return;
    }
    RiskPieceMgr& manager = Manager();
    auto record = std::make_shared<RiskCfgData>();
    // Overwriting keeps the ID of the record it replaces and, for now, its layout. A new pair gets
    // the highest ID plus 1.
    if (const std::shared_ptr<RiskCfgData> existing = manager.GetRiskCfgPieceData(form->group, form->order)) {
        record->ID = existing->ID;
        record->OrderId = existing->OrderId;
        record->PiecePostionList = existing->PiecePostionList;
    } else {
        record->ID = manager.GetRiskCfgDataMaxID() + 1;
        record->OrderId = form->order;
    }
    record->Group = form->group;
    record->Times = form->seconds;
    record->Content = form->content;
    record->PieceCfg = manager.GetPieceListToString();
    record->PieceArray = manager.GetPieceList();
    // The layout of the record being edited wins over that of the record being overwritten, so
    // saving 1/2 as 3/4 carries the layout of 1/2 along. This lookup has to come before the
    // current ids change below.
    const std::shared_ptr<RiskCfgData> edited = manager.GetRiskCfgPieceData(manager.curGroupID, manager.curOrderID);
    if (!manager.IsNew && edited) {
        record->PiecePostionList = edited->PiecePostionList;
    }
    // From here on the board counts as the saved record. DoSavePosition refuses ids of 0, which a
    // new board has, so the ids must be set before it is called.
    manager.IsNew = false;
    manager.curGroupID = record->Group;
    manager.curOrderID = record->OrderId;
    if (manager.isSavePosition) {
        DoSavePosition(record.get());
    }
    // The old record under this pair goes first, so that the pair and the ID it hands on stay
    // unique in the table.
    manager.RemoveCfgPieceData(form->group, record->OrderId);
    manager.AddRiskCfgData(record);
    SaveLua();
}

void RiskPieceMain::DoSavePosition(RiskCfgData* riskPieceData) {
    const RiskPieceMgr& manager = Manager();
    // Outside the view there is no layout to take, and the record keeps the one it had. The list may still hold the
    // objects of a screen that has gone.
    const bool viewing = std::ranges::any_of(manager.viewList, [](const Ref<Entity>& shown) { return bool(shown); });
    if (!riskPieceData || manager.curGroupID <= 0 || manager.curOrderID <= 0 || !viewing) {
        return;
    }
    // The whole layout is replaced by where the objects stand now. Each entry is keyed by the
    // number in the object's name, the same number by which PlaceViewObjects asks for it later.
    riskPieceData->PiecePostionList.clear();
    for (const Ref<Entity>& shown : manager.viewList) {
        if (shown) {
            const Vector3 place = shown->GetTransform().LocalPosition();
            riskPieceData->PiecePostionList.emplace_back(ParseNumber<int>(shown->Name()).value_or(0), place.x, place.y);
        }
    }
}

// Serves both the save form and the delete list. A failed write returns before anything closes or
// changes state, so the user can try again; the change is already in the table and goes out with
// the next write that succeeds. True means that the file is written, while the return to the edit
// state still waits for the loading bar.
bool RiskPieceMain::SaveLua() {
    try {
        Manager().WriteCfgFile();
    } catch (const std::system_error& error) {
        EngineLog::Error("The piece puzzles were not saved: {0}", error.what());
        PopMsgInfo(Format("保存失败: {0}", error.what()));
        return false;
    }
    DoSaveClose();
    ShowLoading(SaveLoadingSeconds, [this] {
        // Leaving for the edit state destroys the view objects. SaveToFile has read their places
        // before this point.
        onEdit();
        PopMsgInfo(std::string(Saved));
    });
    return true;
}

void RiskPieceMain::DoSaveClose() {
    // SaveLua also runs from the delete list, when the form is not open. The state is not touched
    // here, so after the close button the editor stays in its save state until another button
    // changes it.
    if (SavePopLayer && SavePopLayer->IsActiveSelf()) {
        ClosePopup(*SavePopLayer, Ease::InBack);
    }
}

void RiskPieceMain::onOpen() {
    SetState(StateType::STATE_OPEN);
    if (!OpenLayer) {
        return;
    }
    if (OpenItemBtn) {
        OpenItemBtn->onClickFunc = [this] { ConfirmOpen(); };
    }
    if (CloseItemBtn) {
        CloseItemBtn->onClickFunc = [this] { CloseOpen(); };
    }
    OpenPopup(*OpenLayer, std::nullopt, [this] { FillOpenLists(); });
}

void RiskPieceMain::FillOpenLists() {
    const RiskPieceMgr& manager = Manager();
    const std::vector<int> groups = manager.GetGroups();
    // Leaves before the choice and the option lists are touched.
    if (groups.empty()) {
        PopMsgInfo(std::string(NothingToOpen));
        return;
    }
    // These two ids are the screen's own and hold the choice in the dialog. Those of the manager
    // name the puzzle on the board and change only when ConfirmOpen takes the choice over.
    curGroupID = 0;
    curOrderID = 0;
    m_groupOptions.clear();
    m_orderOptions.clear();
    for (const int group : groups) {
        m_groupOptions.push_back(group);
        // Taken from the first option; a group numbered 0 lets the next group's orders in too.
        if (curGroupID == 0) {
            curGroupID = m_groupOptions.front();
            for (const std::shared_ptr<RiskCfgData>& record : manager.GetRiskCfgDataByGroup(group)) {
                m_orderOptions.push_back(record->OrderId);
            }
        }
    }
    FillList(GroupDropDown, m_groupOptions, [this](int index) { ChooseGroup(index); });
    FillList(OrderDropDown, m_orderOptions, [this](int index) { ChooseOrder(index); });
    // Filling the list does not call ChooseOrder, so the first order is chosen here and its
    // preview drawn by hand.
    curOrderID = m_orderOptions.empty() ? 0 : m_orderOptions.front();
    onChageValueSet();
}

void RiskPieceMain::ChooseGroup(int index) {
    if (index < 0 || index >= static_cast<int>(m_groupOptions.size())) {
        return;
    }
    curGroupID = m_groupOptions[static_cast<std::size_t>(index)];
    // The orders belong to one group, so a new group replaces them all and the choice falls back
    // to its first order. With no orders it becomes 0, and onChageValueSet then leaves the preview
    // alone.
    m_orderOptions.clear();
    for (const std::shared_ptr<RiskCfgData>& record : Manager().GetRiskCfgDataByGroup(curGroupID)) {
        m_orderOptions.push_back(record->OrderId);
    }
    FillList(OrderDropDown, m_orderOptions, [this](int chosen) { ChooseOrder(chosen); });
    curOrderID = m_orderOptions.empty() ? 0 : m_orderOptions.front();
    onChageValueSet();
}

void RiskPieceMain::ChooseOrder(int index) {
    // An index outside the options keeps the present choice and its preview.
    if (index >= 0 && index < static_cast<int>(m_orderOptions.size())) {
        curOrderID = m_orderOptions[static_cast<std::size_t>(index)];
        onChageValueSet();
    }
}

void RiskPieceMain::onChageValueSet() {
    if (curGroupID < 1 || curOrderID < 1 || !OpenLayer) {
        return;
    }
    const std::shared_ptr<RiskCfgData> record = Manager().GetRiskCfgPieceData(curGroupID, curOrderID);
    if (!record) {
        return;
    }
    // The old preview is destroyed at once because the new copy takes the same name, and a lookup
    // by name must not find the old one. It goes only after the record has been found, so a failed
    // lookup keeps the last picture.
    if (Entity* old = OpenLayer->FindChild(PreviewName)) {
        old->DestroyNow();
    }
    Entity* preview = CopyBoard(std::string(PreviewName), *OpenLayer);
    if (!preview) {
        return;
    }
    // The preview is only looked at.
    if (RiskData* data = preview->GetComponent<RiskData>()) {
        // CopyBoard hands out its copies unlocked for dragging.
        data->DargLock = true;
    }
    preview->GetTransform().SetLocalPosition(PreviewPlace);
    preview->GetTransform().SetLocalScale(Vector3(PreviewScale));
    const std::vector<int> types = CellTypes(record->PieceCfg);
    for (int index = 0; index < static_cast<int>(types.size()); ++index) {
        Entity* cell = preview->FindChild("Piece" + std::to_string(index));
        if (!cell) {
            continue;
        }
        const int type = types[static_cast<std::size_t>(index)];
        // Hidden as well as destroyed, so that an empty cell is out of sight even if the
        // destruction comes later.
        cell->SetActive(type > 0);
        if (type > 0) {
            ShowPicture(*cell, type);
        } else {
            cell->Destroy();
        }
    }
}

void RiskPieceMain::ConfirmOpen() {
    // This has to come first: onEdit empties TimesText and stops the countdown, and would wipe the
    // text that is set below.
    onEdit();
    const std::shared_ptr<RiskCfgData> record = Manager().GetRiskCfgPieceData(curGroupID, curOrderID);
    if (!record) {
        EngineLog::Error("========= 未找到相关配置 groupId：{0} orderID：{1}", curGroupID, curOrderID);
        return;
    }
    PuzzleScreen::SetText(TitleText, record->Content);
    PuzzleScreen::SetText(TimesText, std::to_string(record->Times) + "秒");
    // Kept for onView, which starts each countdown from this value.
    CountTime = record->Times;
    RiskPieceMgr& manager = Manager();
    manager.IsNew = false;
    // Later saves find the opened record through these ids, both to fill the form and to carry its
    // layout over.
    manager.curGroupID = curGroupID;
    manager.curOrderID = curOrderID;
    std::vector<int> types = CellTypes(record->PieceCfg);
    if (types.size() > static_cast<std::size_t>(MAX_PIECE_NUM)) {
        EngineLog::Error("Piece puzzle {0} has {1} cells; those past {2} are left out", record->ID, types.size(),
                         MAX_PIECE_NUM);
    }
    // A short board ends in empty cells, so that every cell can be painted.
    types.resize(MAX_PIECE_NUM, 0);
    // The cell list and the groups describe the same board and are rebuilt together. A board of "1
    // 0 1" adds the types 1, 0, 1 to the list and puts cells 0 and 2 into the group of type 1.
    manager.GetPieceList().clear();
    manager.m_pieceDict.clear();
    for (int index = 0; index < MAX_PIECE_NUM; ++index) {
        const int type = types[static_cast<std::size_t>(index)];
        manager.GetPieceList().push_back(type);
        if (type > 0) {
            manager.SetPieceGroup(type, index);
        }
        if (Entity* cell = PieceMain ? PieceMain->FindChild("Piece" + std::to_string(index)) : nullptr) {
            // Empty cells are drawn too, or the picture of the board before would stay in them.
            ShowPicture(*cell, type);
        }
    }
    OpenLayer->SetSiblingIndex(DialogOrder);
    ClosePopup(*OpenLayer, Ease::InBack);
    ClearListHandlers();
}

void RiskPieceMain::CloseOpen() {
    if (OpenLayer) {
        // The closing calls back later, so the callback holds its own reference and checks that
        // the dialog is still there. The preview stays visible until then.
        const Ref<Entity> dialog = OpenLayer;
        ClosePopup(*OpenLayer, Ease::InBack, [dialog] {
            Entity* preview = dialog ? dialog->FindChild(PreviewName) : nullptr;
            if (preview) {
                preview->Destroy();
            }
        });
    }
    ClearListHandlers();
    onEdit();
}

// Both ways out of the dialog end here, so the lists no longer act on the choice once it is
// closed. FillOpenLists adds the handlers again at the next opening.
void RiskPieceMain::ClearListHandlers() {
    for (const Ref<Dropdown>& list : {GroupDropDown, OrderDropDown}) {
        if (list) {
            list->onChanged.Clear();
        }
    }
}

void RiskPieceMain::OpenDell() {
    // The state is set directly and not through SetState, so the state buttons do not change.
    // SaveAndExit brings the remembered state back.
    mPreState = mStateType;
    mStateType = StateType::STATE_DEL;
    if (!DellLayer) {
        return;
    }
    if (SaveAndExitBtn) {
        SaveAndExitBtn->onClickFunc = [this] { SaveAndExit(); };
    }
    OpenPopup(*DellLayer, DialogOrder, [this] { DoDell(); });
}

// Builds the rows from the table, both when the dialog opens and after each deletion, so the list
// matches the table.
void RiskPieceMain::DoDell() {
    if (!PGridGroup || !PItemObj) {
        return;
    }
    PuzzleScreen::ClearRows(*PGridGroup);
    for (const std::shared_ptr<RiskCfgData>& record : Manager().GetAllRecords()) {
        Entity& row = PItemObj->Copy(PGridGroup.Get());
        row.GetTransform().SetLocalScale({1, 1, 1});
        row.SetActive(true);
        if (!row.FindChild("groupID")) {
            continue;
        }
        NBButton* control = PuzzleScreen::LabelRow(row, record->ID, std::to_string(record->Group),
                                                   std::to_string(record->OrderId), record->Content);
        if (!control) {
            continue;
        }
        // The row keeps the ID and looks the record up at the press, so a record that has gone by
        // then is simply ignored. Only the table changes here; the file keeps the record until
        // SaveAndExit writes it.
        control->onClickFunc = [this, id = record->ID] {
            if (const std::shared_ptr<RiskCfgData> found = Manager().GetRiskCfgDataByID(id)) {
                Manager().RemoveCfgPieceData(found->Group, found->OrderId);
                DoDell();
            }
        };
    }
}

void RiskPieceMain::SaveAndExit() {
    // A failed write keeps the list open, with the deletions still to be saved.
    if (!SaveLua() || !DellLayer) {
        return;
    }
    ClosePopup(*DellLayer, Ease::OutBack, [this] { mStateType = mPreState; });
}

} // namespace Nimbus
