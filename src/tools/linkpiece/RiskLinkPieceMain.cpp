#include "tools/linkpiece/RiskLinkPieceMain.h"

#include "platform/core/ComponentType.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"
#include "tools/linkpiece/RiskLinkData.h"
#include "tools/linkpiece/RiskLinkPieceMgr.h"
#include "ui/framework/controls/NBButton.h"

namespace Nimbus {

namespace {

constexpr int MessageOrder = 101;
constexpr int LoadingOrder = 200;
constexpr float MessageRise = 300;
constexpr float MessageSeconds = 1;
constexpr float PopupSeconds = 0.5f;
constexpr float PopupSmall = 0.1f;
constexpr float StartLoadingSeconds = 1.5f;
constexpr Color Unchosen = Colors::Grey;
constexpr Color Chosen = Colors::Yellow;

RiskLinkPieceMgr& Manager() {
    return RiskLinkPieceMgr::Instance();
}

void Bind(const Ref<NBButton>& button, Action action) {
    if (button) {
        button->onClickFunc = std::move(action);
    } else {
        EngineLog::Error("The link-piece editor's layout lacks a button");
    }
}

/// A piece is named for its slot, "0" to "6".
std::optional<int> SlotOfName(const std::string& name) {
    for (int slot = 0; slot <= RiskLinkPieceMgr::LastSlot; ++slot) {
        if (name == std::to_string(slot)) {
            return slot;
        }
    }
    return std::nullopt;
}

void Paint(const Ref<NBButton>& button, Color color) {
    Image* image = button ? button->GetEntity().GetComponent<Image>() : nullptr;
    if (image) {
        image->SetColor(color);
    }
}

} // namespace

void RiskLinkPieceMain::Describe(Fields& fields) {
    fields.Add("LinkPiece", &RiskLinkPieceMain::LinkPiece);
    fields.Add("PieceContain", &RiskLinkPieceMain::PieceContain);
    fields.Add("PopMsg", &RiskLinkPieceMain::PopMsg);
    fields.Add("WaitLoading", &RiskLinkPieceMain::WaitLoading);
    fields.Add("OpenBtn", &RiskLinkPieceMain::OpenBtn);
    fields.Add("CreateBtn", &RiskLinkPieceMain::CreateBtn);
    fields.Add("EditBtn", &RiskLinkPieceMain::EditBtn);
    fields.Add("ViewBtn", &RiskLinkPieceMain::ViewBtn);
    fields.Add("SaveBtn", &RiskLinkPieceMain::SaveBtn);
    fields.Add("SaveAsBtn", &RiskLinkPieceMain::SaveAsBtn);
    fields.Add("DellBtn", &RiskLinkPieceMain::DellBtn);
    fields.Add("SavePopLayer", &RiskLinkPieceMain::SavePopLayer);
    fields.Add("GroupInput", &RiskLinkPieceMain::GroupInput);
    fields.Add("InputOrderId", &RiskLinkPieceMain::InputOrderId);
    fields.Add("ContentInput", &RiskLinkPieceMain::ContentInput);
    fields.Add("TimeSecond", &RiskLinkPieceMain::TimeSecond);
    fields.Add("DoSaveButton", &RiskLinkPieceMain::DoSaveButton);
    fields.Add("SaveCloseButton", &RiskLinkPieceMain::SaveCloseButton);
    fields.Add("ConfirmBox", &RiskLinkPieceMain::ConfirmBox);
    fields.Add("MsgText", &RiskLinkPieceMain::MsgText);
    fields.Add("ConfirmBtn", &RiskLinkPieceMain::ConfirmBtn);
    fields.Add("CancleBtn", &RiskLinkPieceMain::CancleBtn);
    fields.Add("OpenLayer", &RiskLinkPieceMain::OpenLayer);
    fields.Add("GroupDropDown", &RiskLinkPieceMain::GroupDropDown);
    fields.Add("OpenContent", &RiskLinkPieceMain::OpenContent);
    fields.Add("TimeText", &RiskLinkPieceMain::TimeText);
    fields.Add("OpenItemBtn", &RiskLinkPieceMain::OpenItemBtn);
    fields.Add("CloseItemBtn", &RiskLinkPieceMain::CloseItemBtn);
    fields.Add("DellLayer", &RiskLinkPieceMain::DellLayer);
    fields.Add("PItemObj", &RiskLinkPieceMain::PItemObj);
    fields.Add("PGridGroup", &RiskLinkPieceMain::PGridGroup);
    fields.Add("SaveAndExitBtn", &RiskLinkPieceMain::SaveAndExitBtn);
    fields.Add("TitleText", &RiskLinkPieceMain::TitleText);
    fields.Add("TimesText", &RiskLinkPieceMain::TimesText);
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
    manager.FilePath = PuzzleFiles::GetPlatformFilePath();
    manager.FileName = "[Resources]//Lua//Config//Risk//LfgRiskLinkPiece.lua";
    manager.LoadCfgData();
    ShowLoading(StartLoadingSeconds);
}

void RiskLinkPieceMain::OnFrame() {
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
    if (Input::ButtonWentDown(0)) {
        const float angle =
            RiskLinkPieceMgr::GetClickAngle(GetEntity(), pointer.x, pointer.y, BoardInnerRadius, BoardOuterRadius);
        if (angle < 0) {
            return;
        }
        const int slot = angle == RiskLinkPieceMgr::CentreAngle ? 0 : RiskLinkPieceMgr::GetPieceLinkID(angle);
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
        data->SetLinks({});
    }
    return &piece;
}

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
        if (slot && Manager().GetPieceData(*slot) == child) {
            pieces.push_back(child);
        }
    }
    return pieces;
}

void RiskLinkPieceMain::PopMsgInfo(const std::string& text) {
    EngineLog::Info("{0}", text);
    if (!PopMsg) {
        return;
    }
    Entity& message = PopMsg->Copy(PopMsg->Parent());
    message.GetTransform().SetLocalPosition({0, 0, 0});
    message.SetSiblingIndex(MessageOrder);
    if (Entity* label = message.FindChild("msg")) {
        if (Text* words = label->GetComponent<Text>()) {
            words->SetText(text);
        }
    }
    message.SetActive(true);
    const Ref<Entity> held = message;
    Tweens::Move(message.GetTransform(), {0, MessageRise, 0}, MessageSeconds, Space::Local)
        ->SetEase(Ease::OutQuart)
        .SetTarget(held)
        .OnComplete([held] {
            if (held) {
                held->Destroy();
            }
        });
}

void RiskLinkPieceMain::ShowLoading(float seconds, Action callback) {
    const Ref<Entity> cover = WaitLoading;
    const auto finish = [cover, callback] {
        if (cover) {
            cover->SetActive(false);
        }
        if (callback) {
            callback();
        }
    };
    Entity* bar = cover ? cover->FindChild("SliderProgress") : nullptr;
    const Ref<Slider> slider = bar ? bar->GetComponent<Slider>() : nullptr;
    if (!slider) {
        finish();
        return;
    }
    cover->SetActive(true);
    cover->SetSiblingIndex(LoadingOrder);
    slider->SetValue(0);
    Tweens::FromTo<float>(0, 1, seconds,
                          [slider](float value) {
                              if (slider) {
                                  slider->SetValue(value);
                              }
                          })
        ->SetTarget(Ref<Object>(this))
        .OnComplete(finish);
}

void RiskLinkPieceMain::ChangeStateBtn(StateType state) {
    const std::pair<StateType, const Ref<NBButton>*> buttons[] = {
        {StateType::STATE_OPEN, &OpenBtn}, {StateType::STATE_CREATE, &CreateBtn},
        {StateType::STATE_EDIT, &EditBtn}, {StateType::STATE_VIEW, &ViewBtn},
        {StateType::STATE_SAVE, &SaveBtn}, {StateType::STATE_SAVEAS, &SaveAsBtn}};
    for (const auto& [owner, button] : buttons) {
        Paint(*button, Unchosen);
    }
    for (const auto& [owner, button] : buttons) {
        if (owner == state) {
            Paint(*button, Chosen);
        }
    }
}

void RiskLinkPieceMain::SetState(StateType state) {
    Manager().mStateType = state;
    ChangeStateBtn(state);
}

void RiskLinkPieceMain::CleanContent() {
    if (PieceContain) {
        for (Entity* child : PieceContain->Children()) {
            child->Destroy();
        }
    }
}

void RiskLinkPieceMain::OpenPopup(Entity& popup, int order, Action done) {
    popup.SetActive(true);
    popup.SetSiblingIndex(order);
    popup.GetTransform().SetLocalScale(Vector3(PopupSmall));
    Tweens::Scale(popup.GetTransform(), {1, 1, 1}, PopupSeconds)
        ->SetEase(Ease::OutBack)
        .SetTarget(Ref<Object>(this))
        .OnComplete(std::move(done));
}

void RiskLinkPieceMain::ClosePopup(Entity& popup, Ease ease, Action done) {
    const Ref<Entity> held = popup;
    Tweens::Scale(popup.GetTransform(), Vector3(PopupSmall), PopupSeconds)
        ->SetEase(ease)
        .SetTarget(Ref<Object>(this))
        .OnComplete([held, done] {
            if (held) {
                held->SetActive(false);
            }
            if (done) {
                done();
            }
        });
}

void RiskLinkPieceMain::onCreate() {
    Manager().ClearPieceData();
    if (PieceContain) {
        for (Entity* child : PieceContain->Children()) {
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
