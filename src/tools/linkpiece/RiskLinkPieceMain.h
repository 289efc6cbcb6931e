#pragma once

#include "tools/linkpiece/RiskLinkCfgData.h"
#include "tools/puzzles/PuzzleEditorScreen.h"

#include <optional>

namespace Nimbus {

/// The link-piece editor screen on its root: the board with its pieces, the state buttons, and the open, save and
/// delete dialogs. Its objects come from the screen's layout; its state and tables are those of `RiskLinkPieceMgr`.
class RiskLinkPieceMain final : public PuzzleEditorScreen {
public:
    RiskLinkPieceMain();

    static constexpr float BoardInnerRadius = 70;
    static constexpr float BoardOuterRadius = 220;

    static void Describe(Fields& fields);

    void CleanContent();
    /// Writes the file from the table, then closes the save form and shows the loading bar. A failed write shows
    /// its error and keeps the form.
    bool SaveToCfgFile();

    void onOpen();
    void onCreate();
    void onEdit();
    void onView();
    void onSave();
    void onSaveAs();
    void DoSaveFile();
    void DoSaveClose();
    void OpenDell();
    /// Shows the puzzle of that event in the open dialog's preview.
    void onChageValueSet(int chosenEventId);

    Ref<Entity> LinkPiece;
    Ref<Entity> PieceContain;
    Ref<Entity> OpenContent;
    Ref<Text> TimeText;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    void SetState(StateType state);
    /// Copies of the piece template for the record's pieces, into the container.
    void PlacePieces(const RiskLinkCfgData& record, Entity& container, bool entersBoard);
    Entity* MakePiece(int slot, Entity& container);
    /// The pieces of the board in the order of the container's children.
    std::vector<Entity*> BoardPieces() const;
    void PressBoard();
    /// Fills the form from the record last opened or saved, when there is one.
    void OpenSaveForm(StateType state);
    std::optional<PuzzleScreen::SaveForm> ReadForm();
    void SaveToFile();
    void OpenChosen();
    void CloseOpenDialog();
    void FillDeleteRows();
    void SaveAndExit();

    int m_chosenEventId = 0;
    std::vector<int> m_optionEvents;
};

void RegisterLinkPieceComponents();

} // namespace Nimbus
