/*
 * Runs the editor screen: it wires the buttons, loads the puzzles and, while editing, turns
 * pointer presses into pieces put on or taken off the board. A board piece exists twice, as an
 * entity under the container and as the manager's entry for its slot, and code that changes one
 * has to change the other. MakePiece builds the entity for presses as well as for stored puzzles,
 * and entering it with the manager is a separate step. The mode lives in the manager; handlers
 * change it through SetState so that the buttons follow.
 */
#include "tools/linkpiece/RiskLinkPieceMain.h"

#include "platform/core/ComponentType.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/text/Text.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"
#include "tools/puzzles/PuzzleScreen.h"
#include "ui/framework/controls/NBButton.h"

namespace Nimbus {

namespace {

constexpr float StartLoadingSeconds = 1.5f;
constexpr Color Chosen = Colors::Yellow;

RiskLinkPieceMgr& Manager() {
    return RiskLinkPieceMgr::Instance();
}

void Bind(const Ref<NBButton>& button, Action action) {
    PuzzleScreen::Bind(button, std::move(action), "link-piece editor");
}

/// A piece is named for its slot, "0" to "6".
std::optional<int> SlotOfName(const std::string& name) {
    // Compares whole texts, so "03" or "7" is no slot, and callers need not handle a failed
    // conversion.
    for (int slot = 0; slot <= RiskLinkPieceMgr::LastSlot; ++slot) {
        if (name == std::to_string(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

} // namespace

RiskLinkPieceMain::RiskLinkPieceMain() : PuzzleEditorScreen(Chosen) {}

void RiskLinkPieceMain::Describe(Fields& fields) {
    PuzzleEditorScreen::Describe(fields);
    fields.Add("LinkPiece", &RiskLinkPieceMain::LinkPiece);
    fields.Add("PieceContain", &RiskLinkPieceMain::PieceContain);
    fields.Add("OpenContent", &RiskLinkPieceMain::OpenContent);
    fields.Add("TimeText", &RiskLinkPieceMain::TimeText);
}

void RiskLinkPieceMain::OnStarted() {
    for (const Ref<Entity>& hidden : {SavePopLayer, OpenLayer}) {
        if (hidden) {
            hidden->SetActive(false);
        }
    }
    Bind(OpenBtn, [this] { onOpen(); });
    Bind(CreateBtn, [this] { onCreate(); });
    Bind(EditBtn, [this] { onEdit(); });
    Bind(ViewBtn, [this] { onView(); });
    Bind(SaveBtn, [this] { onSave(); });
    Bind(SaveAsBtn, [this] { onSaveAs(); });
    Bind(DoSaveButton, [this] { DoSaveFile(); });
    Bind(SaveCloseButton, [this] { DoSaveClose(); });
    Bind(DellBtn, [this] { OpenDell(); });
    RiskLinkPieceMgr& manager = Manager();
    manager.mStateType = StateType::STATE_EDIT;
    manager.mPreState = StateType::STATE_EDIT;
    // Path and name come before LoadCfgData, which is given neither as an argument.
    manager.FilePath = PuzzleFiles::GetPlatformFilePath();
    manager.FileName = "[Resources]//Lua//Config//Risk//LfgRiskLinkPiece.lua";
    manager.LoadCfgData();
    ShowLoading(StartLoadingSeconds);
}

void RiskLinkPieceMain::OnFrame() {
    // Dialogs set other states, which keeps presses meant for them from changing the board.
    if (Manager().mStateType == StateType::STATE_EDIT) {
        PressBoard();
    }
}

void RiskLinkPieceMain::PressBoard() {
    RiskLinkPieceMgr& manager = Manager();
    if (!PieceContain) {
        return;
    }
    const Vector2 pointer = Input::PointerPosition();
    // Button 0 adds one piece per press, while button 1 removes for as long as it is held, so
    // pieces can be wiped off by dragging.
    if (Input::ButtonWentDown(0)) {
        const float angle =
            RiskLinkPieceMgr::GetClickAngle(GetEntity(), pointer.x, pointer.y, BoardInnerRadius, BoardOuterRadius);
        if (angle < 0) {
            return;
        }
        // The centre has an angle value of its own for slot 0; other angles map to the outer
        // slots.
        const int slot = angle == RiskLinkPieceMgr::CentreAngle ? 0 : RiskLinkPieceMgr::GetPieceLinkID(angle);
        // A press on a taken slot adds nothing; the piece there handles it in its own
        // OnPointerDown.
        if (!manager.IsContainPiece(slot)) {
            if (Entity* piece = MakePiece(slot, *PieceContain)) {
                manager.AddLinkPieceData(slot, *piece);
            }
        }
    }
    if (Input::IsButtonHeld(1)) {
        const float angle =
            RiskLinkPieceMgr::GetClickAngle(*PieceContain, pointer.x, pointer.y, BoardInnerRadius, BoardOuterRadius);
        const int slot = RiskLinkPieceMgr::GetPieceLinkID(angle);
        if (angle >= 0 && manager.IsContainPiece(slot)) {
            manager.RemovePieceData(slot);
        }
    }
}

// Slot 0 sits in the middle and the others on a circle: slot 1 at angle 0, slot 4 at three times
// SlotStep. The piece is not yet known to the manager; a caller that wants it on the board must
// add it.
Entity* RiskLinkPieceMain::MakePiece(int slot, Entity& container) {
    if (!LinkPiece) {
        EngineLog::Error("The link-piece editor has no piece template");
        return nullptr;
    }
    Entity& piece = LinkPiece->Copy(&container);
    const Vector2 place =
        slot < 1 ? Vector2(0, 0)
                 : RiskLinkPieceMgr::GetCirclePosition(static_cast<float>(slot - 1) * RiskLinkPieceMgr::SlotStep,
                                                       RiskLinkPieceMgr::SlotRadius);
    piece.GetTransform().SetLocalPosition({place, 0});
    piece.GetTransform().SetLocalScale({1, 1, 1});
    piece.SetName(std::to_string(slot));
    piece.SetActive(true);
    if (RiskLinkData* data = piece.GetComponent<RiskLinkData>()) {
        // Hides all link markers, whichever of them the template shows.
        data->SetLinks({});
    }
    return &piece;
}

// With entersBoard false the pieces are only shown, as in the open dialog's preview; with true
// they become part of the edited board.
void RiskLinkPieceMain::PlacePieces(const RiskLinkCfgData& record, Entity& container, bool entersBoard) {
    for (const std::string& entry : record.PieceArr) {
        // Scripts may hand in records of their own.
        const std::optional<int> slot = SlotOfName(entry);
        if (!slot) {
            EngineLog::Error("Puzzle {0} has no slot \"{1}\"", record.ID, entry);
            continue;
        }
        Entity* piece = MakePiece(*slot, container);
        if (!piece) {
            // MakePiece fails only without a template, so the remaining entries would fail as
            // well.
            return;
        }
        if (RiskLinkData* data = piece->GetComponent<RiskLinkData>()) {
            data->SetLinks(record.LinksOf(*slot));
        }
        if (entersBoard) {
            Manager().AddLinkPieceData(*slot, *piece);
        }
    }
}

std::vector<Entity*> RiskLinkPieceMain::BoardPieces() const {
    std::vector<Entity*> pieces;
    if (!PieceContain) {
        return pieces;
    }
    for (Entity* child : PieceContain->Children()) {
        const std::optional<int> slot = SlotOfName(child->Name());
        // The name alone is not enough: the manager must hold this very entity, so a piece it has
        // forgotten is not saved even if it is still in the container.
        if (slot && Manager().GetPieceData(*slot) == child) {
            pieces.push_back(child);
        }
    }
    return pieces;
}

void RiskLinkPieceMain::SetState(StateType state) {
    Manager().mStateType = state;
    ChangeStateBtn(state);
}

// Does not tell the manager, so ClearPieceData has to be called along with it, as OpenChosen does.
void RiskLinkPieceMain::CleanContent() {
    if (PieceContain) {
        for (Entity* child : PieceContain->Children()) {
            child->Destroy();
        }
    }
}

void RiskLinkPieceMain::onCreate() {
    Manager().ClearPieceData();
    if (PieceContain) {
        for (Entity* child : PieceContain->Children()) {
            // Only pieces are destroyed; other children of the container stay.
            if (SlotOfName(child->Name())) {
                child->Destroy();
            }
        }
    }
    onEdit();
}

void RiskLinkPieceMain::onEdit() {
    SetState(StateType::STATE_EDIT);
}

// Scrambles the board for solving. The random angle is stored and shown at once, because the board
// check reads the stored value. Presses turn by 60 degrees, so an outer piece can come back to a
// whole turn only if its start is a multiple of 60.
void RiskLinkPieceMain::onView() {
    SetState(StateType::STATE_VIEW);
    for (const auto& [slot, piece] : Manager().Pieces()) {
        if (RiskLinkData* data = piece->GetComponent<RiskLinkData>()) {
            data->angles = static_cast<float>(Manager().GetRandRotationVal());
            piece->GetTransform().SetLocalEulerAngles({0, 0, data->angles});
        }
    }
}

void RegisterLinkPieceComponents() {
    ComponentType::Register<RiskLinkPieceMain, RiskLinkData>();
}

} // namespace Nimbus
