// The open, save and delete dialogs of the link-piece editor.
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/text/Text.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMain.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"
#include "tools/puzzles/PuzzleScreen.h"
#include "ui/framework/controls/NBButton.h"

#include <system_error>

namespace Nimbus {

namespace {

constexpr int DialogOrder = 100;
constexpr int OpenDialogOrder = 110;
constexpr float SaveLoadingSeconds = 1;
constexpr std::string_view NothingToOpen = "没有任何可打开的内容，请先编辑保存一个!";
constexpr std::string_view NotFound = "========= 未找到相关配置 eventID：";
constexpr std::string_view EmptyBoard = "没有创建任何解密块数据！";
constexpr std::string_view FillTheForm = "请输入相关内容";
constexpr std::string_view Saved = "保存成功.....";

RiskLinkPieceMgr& Manager() {
    return RiskLinkPieceMgr::Instance();
}

} // namespace

// Wires the dialog's buttons first and fills the list in the callback given to OpenPopup. The
// choice is reset, so one from an earlier opening is not carried over.
void RiskLinkPieceMain::onOpen() {
    SetState(StateType::STATE_OPEN);
    m_chosenEventId = 0;
    if (!OpenLayer) {
        return;
    }
    if (OpenItemBtn) {
        OpenItemBtn->onClickFunc = [this] { OpenChosen(); };
    }
    if (CloseItemBtn) {
        CloseItemBtn->onClickFunc = [this] { CloseOpenDialog(); };
    }
    OpenPopup(*OpenLayer, OpenDialogOrder, [this] {
        const std::vector<RiskLinkCfgData> records = Manager().Records();
        // With nothing saved the dialog stays up with no choice made, until its close button is
        // pressed.
        if (records.empty()) {
            PopMsgInfo(std::string(NothingToOpen));
            return;
        }
        // Runs parallel to the options: the dropdown reports an index, and the event at that index
        // is the one chosen.
        m_optionEvents.clear();
        std::vector<std::string> options;
        for (const RiskLinkCfgData& record : records) {
            m_optionEvents.push_back(record.eventID);
            options.push_back(std::to_string(record.eventID));
        }
        m_chosenEventId = m_optionEvents.front();
        if (GroupDropDown) {
            // Handlers of an earlier opening go first, or they would pile up and run while the
            // options are replaced. The new one is added after SetValue, so the first preview
            // comes from the direct call at the end.
            GroupDropDown->onChanged.Clear();
            GroupDropDown->SetOptions(std::move(options));
            GroupDropDown->SetValue(0);
            GroupDropDown->onChanged.Add([this](int index) {
                if (index >= 0 && index < static_cast<int>(m_optionEvents.size())) {
                    m_chosenEventId = m_optionEvents[index];
                    onChageValueSet(m_chosenEventId);
                }
            });
        }
        onChageValueSet(m_chosenEventId);
    });
}

// Shows a preview only: the pieces go into OpenContent and are not entered with the manager, so
// the board being edited stays as it is.
void RiskLinkPieceMain::onChageValueSet(int chosenEventId) {
    const RiskLinkCfgData* record = Manager().GetRiskLinkCfgData(chosenEventId);
    if (!record) {
        EngineLog::Error("{0}{1}", NotFound, chosenEventId);
        return;
    }
    // A copy, so that the rest does not hang on a pointer into the manager's records.
    const RiskLinkCfgData shown = *record;
    if (OpenContent) {
        for (Entity* child : OpenContent->Children()) {
            child->Destroy();
        }
    }
    PuzzleScreen::SetText(TimeText, std::to_string(shown.times));
    if (OpenContent) {
        PlacePieces(shown, *OpenContent, false);
    }
}

// Replaces the board with the chosen puzzle. The manager forgets its pieces before their entities
// are destroyed, and the new ones are entered after that; in another order the manager would hold
// destroyed pieces or lose the new ones. If the record is not found, the board and the dialog stay
// as they are.
void RiskLinkPieceMain::OpenChosen() {
    SetState(StateType::STATE_EDIT);
    const RiskLinkCfgData* found = Manager().GetRiskLinkCfgData(m_chosenEventId);
    if (!found) {
        EngineLog::Error("{0}{1}", NotFound, m_chosenEventId);
        return;
    }
    const RiskLinkCfgData record = *found;
    PuzzleScreen::SetText(TitleText, record.Content);
    PuzzleScreen::SetText(TimesText, std::to_string(record.times) + "秒");
    // OpenSaveForm looks the record up by this event, so the save form starts with the opened
    // puzzle's values.
    Manager().eventID = record.eventID;
    Manager().groupID = record.groupID;
    Manager().ClearPieceData();
    CleanContent();
    if (PieceContain) {
        PlacePieces(record, *PieceContain, true);
    }
    if (OpenLayer) {
        OpenLayer->SetSiblingIndex(DialogOrder);
        ClosePopup(*OpenLayer, Ease::InBack);
    }
    if (GroupDropDown) {
        // A later change of the dropdown must not draw a preview for a closed dialog.
        GroupDropDown->onChanged.Clear();
    }
    SetState(StateType::STATE_EDIT);
}

// Leaves without opening: the choice is not used and the board keeps its pieces.
void RiskLinkPieceMain::CloseOpenDialog() {
    if (OpenLayer) {
        ClosePopup(*OpenLayer, Ease::InBack);
    }
    if (GroupDropDown) {
        GroupDropDown->onChanged.Clear();
    }
    SetState(StateType::STATE_EDIT);
}

void RiskLinkPieceMain::onSave() {
    if (BoardPieces().empty()) {
        EngineLog::Error("{0}", EmptyBoard);
        return;
    }
    OpenSaveForm(StateType::STATE_SAVE);
}

// Opens the form even for an empty board; ReadForm refuses that when the user confirms.
void RiskLinkPieceMain::onSaveAs() {
    OpenSaveForm(StateType::STATE_SAVEAS);
}

void RiskLinkPieceMain::OpenSaveForm(StateType state) {
    SetState(state);
    if (SavePopLayer) {
        OpenPopup(*SavePopLayer, DialogOrder);
    }
    // The form is filled only if the current event has a record; otherwise the inputs are left as
    // they are.
    if (const RiskLinkCfgData* record = Manager().GetRiskLinkCfgData(Manager().eventID)) {
        PuzzleScreen::FillSaveForm(SaveFormInputs(),
                                   {record->eventID, record->groupID, record->times, record->Content});
    }
}

// Gives the form only when it can be read and the board has pieces, and tells the user otherwise.
// DoSaveFile and SaveToFile both call it, because the inputs may change while the overwrite
// question is open.
std::optional<PuzzleScreen::SaveForm> RiskLinkPieceMain::ReadForm() {
    // The group input holds the event and the order input the group.
    std::optional<PuzzleScreen::SaveForm> form = PuzzleScreen::ReadSaveForm(SaveFormInputs());
    if (!form) {
        PopMsgInfo(std::string(FillTheForm));
        return std::nullopt;
    }
    if (BoardPieces().empty()) {
        EngineLog::Error("{0}", EmptyBoard);
        PopMsgInfo(std::string(EmptyBoard));
        return std::nullopt;
    }
    return form;
}

void RiskLinkPieceMain::DoSaveFile() {
    const std::optional<PuzzleScreen::SaveForm> form = ReadForm();
    if (!form) {
        return;
    }
    // The event identifies a puzzle here, so an event that already has a record is written only
    // after the user agrees.
    if (!Manager().GetRiskLinkCfgData(form->group)) {
        SaveToFile();
        return;
    }
    AskOverwrite([this] { SaveToFile(); });
}

// Builds the record from the form and the pieces on the board, swaps it for any record of the same
// event and writes the file. The texts and the lists are filled together: the texts go to the
// file, the lists serve reopening without a reload.
void RiskLinkPieceMain::SaveToFile() {
    const std::optional<PuzzleScreen::SaveForm> form = ReadForm();
    if (!form) {
        return;
    }
    RiskLinkPieceMgr& manager = Manager();
    // Points to the manager's record, so its ID has to be read before the removal further down.
    const RiskLinkCfgData* existing = manager.GetRiskLinkCfgData(form->group);
    // An overwritten record keeps only its ID: the form says what the puzzle is now.
    RiskLinkCfgData record;
    record.ID = existing ? existing->ID : manager.GetRiskLinkCfgMaxIndex();
    record.eventID = form->group;
    record.groupID = form->order;
    record.times = form->seconds;
    record.Content = form->content;
    for (Entity* piece : BoardPieces()) {
        const RiskLinkData* data = piece->GetComponent<RiskLinkData>();
        record.Pieces += piece->Name() + " ";
        record.PieceArr.push_back(piece->Name());
        record.PieceLink += (data ? data->GetLinkStr() : piece->Name()) + "_";
        // The conversion cannot fail, because BoardPieces returns only pieces named "0" to "6".
        record.PieceLinkList[std::stoi(piece->Name())] = data ? data->GetLinks() : std::vector<int>();
    }
    // Removes the last separator. A centre linked to 3 and a piece 3 linked to 6 give "0 3 " and
    // "0 3_3 6_", which become "0 3" and "0 3_3 6", the forms that the reader splits.
    for (std::string* joined : {&record.Pieces, &record.PieceLink}) {
        if (joined->size() > 1) {
            joined->pop_back();
        }
    }
    manager.eventID = record.eventID;
    manager.groupID = record.groupID;
    manager.RemoveRiskLinkCfgData(form->group);
    manager.AddRiskLinkCfgData(record);
    SaveToCfgFile();
}

// On failure the user sees the reason, the save dialog stays open for another try, and the changed
// records remain in the manager. On success the dialog closes and the message follows after the
// loading display.
bool RiskLinkPieceMain::SaveToCfgFile() {
    try {
        Manager().WriteCfgFile();
    } catch (const std::system_error& error) {
        EngineLog::Error("The link-piece puzzles were not saved: {0}", error.what());
        PopMsgInfo(Format("保存失败: {0}", error.what()));
        return false;
    }
    if (SavePopLayer) {
        ClosePopup(*SavePopLayer, Ease::InBack, [this] { SetState(StateType::STATE_EDIT); });
    }
    ShowLoading(SaveLoadingSeconds, [this] {
        SetState(StateType::STATE_EDIT);
        PopMsgInfo(std::string(Saved));
    });
    return true;
}

// Closes the form without writing; editing resumes once the dialog has closed.
void RiskLinkPieceMain::DoSaveClose() {
    if (SavePopLayer) {
        ClosePopup(*SavePopLayer, Ease::InBack, [this] { SetState(StateType::STATE_EDIT); });
    }
}

void RiskLinkPieceMain::OpenDell() {
    RiskLinkPieceMgr& manager = Manager();
    // Remembered before SetState overwrites it; SaveAndExit goes back to this state.
    manager.mPreState = manager.mStateType;
    SetState(StateType::STATE_DEL);
    if (!DellLayer) {
        return;
    }
    if (SaveAndExitBtn) {
        SaveAndExitBtn->onClickFunc = [this] { SaveAndExit(); };
    }
    OpenPopup(*DellLayer, DialogOrder, [this] { FillDeleteRows(); });
}

void RiskLinkPieceMain::FillDeleteRows() {
    if (!PGridGroup || !PItemObj) {
        return;
    }
    // The rows are built anew each time, so that they match the manager's current records.
    PuzzleScreen::ClearRows(*PGridGroup);
    for (const RiskLinkCfgData& record : Manager().Records()) {
        Entity& row = PItemObj->Copy(PGridGroup.Get());
        row.SetActive(true);
        NBButton* control = PuzzleScreen::LabelRow(row, record.ID, std::to_string(record.eventID),
                                                   std::to_string(record.groupID), record.Content);
        if (!control) {
            continue;
        }
        // The handler outlives this loop, so it keeps a reference to the row and a copy of the ID
        // instead of the record. If either the record or the row is gone, a press does nothing.
        const Ref<Entity> held = row;
        control->onClickFunc = [held, id = record.ID] {
            if (Manager().GetRiskLinkCfgDataByID(id) && held) {
                // Changes only the records in memory; the file follows when SaveAndExit writes it.
                Manager().RemoveRiskLinkCfgDataByID(id);
                held->Destroy();
            }
        };
    }
}

void RiskLinkPieceMain::SaveAndExit() {
    SaveToCfgFile();
    if (DellLayer) {
        // The earlier state returns only when the dialog has closed, so the board takes no presses
        // before that.
        ClosePopup(*DellLayer, Ease::OutBack, [] {
            RiskLinkPieceMgr& manager = Manager();
            manager.mStateType = manager.mPreState;
        });
    }
}

} // namespace Nimbus
