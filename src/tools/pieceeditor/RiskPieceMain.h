#pragma once

#include "tools/puzzles/PuzzleEditorScreen.h"

#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

namespace Nimbus {

class RiskCfgData;

/// The piece puzzle editor screen: the board whose 49 cells are painted with piece types, the view that lays the
/// pieces out round it to be dragged on, and the open, save and delete dialogs. Its objects come from the screen's
/// layout; the puzzles and the board being edited are those of `RiskPieceMgr`.
class RiskPieceMain final : public PuzzleEditorScreen {
public:
    RiskPieceMain();

    static constexpr float RadiusX = 500;
    static constexpr float RadiusY = 400;
    static constexpr int MAX_PIECE_NUM = 49;
    static constexpr int TypeButtonCount = 8;

    static void Describe(Fields& fields);

    void onPieceTypeBtnClick(int id);
    void onOpen();
    void onCreate();
    void onEdit();
    void onView();
    void onSave();
    void onSaveAs();
    void DoSaveFile();
    void DoSaveClose();
    void OpenDell();
    void OnSavePos();

    /// Reads the puzzle file into the manager; a missing or empty file leaves it as it is.
    void OnInitLoad();
    /// Shows the chosen puzzle in the open dialog.
    void onChageValueSet();
    /// Writes the file from the store, then closes the save dialog and shows the loading bar. A failed write shows
    /// its error, keeps the dialog and gives false.
    bool SaveLua();
    /// Writes the record of the save dialog into the store and the file.
    void SaveToFile();
    /// Fills the delete list with a row per record.
    void DoDell();
    /// Takes the layout of the view objects into the record, while there are any.
    void DoSavePosition(RiskCfgData* riskPieceData);

    StateType mStateType = StateType::STATE_EDIT;
    StateType mPreState = StateType::STATE_EDIT;
    int curGroupID = 0;
    int curOrderID = 0;
    int CountTime = 0;
    int ShowCountTime = 0;
    RoutineHandle mcorotine;

    Ref<Entity> PieceMain;
    Ref<Entity> PieceTypeBtn;
    Ref<NBButton> SavePosBtn;
    Ref<Dropdown> OrderDropDown;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void SetState(StateType state);
    Routine CountDownTIme();
    void StopCountDown();
    /// Shows the cell's picture of that type, when it has one.
    static void ShowPicture(Entity& cell, int type);
    /// A copy of the edit board under its parent, for the view and the preview.
    Entity* CopyBoard(std::string name, Entity& parent);
    void PaintClickedCell();
    void PlaceViewObjects();
    void MakeViewObjects();
    void OpenSaveDialog(StateType state);
    std::optional<PuzzleScreen::SaveForm> ReadForm();
    void FillOpenLists();
    void ChooseGroup(int index);
    void ChooseOrder(int index);
    void ConfirmOpen();
    void CloseOpen();
    void ClearListHandlers();
    void SaveAndExit();

    std::vector<int> m_groupOptions;
    std::vector<int> m_orderOptions;
    std::minstd_rand m_random;
};

void RegisterPieceEditorComponents();

} // namespace Nimbus
