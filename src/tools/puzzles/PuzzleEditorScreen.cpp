/*
 * Passes a screen's own members to the shared helpers of `PuzzleScreen`, so that both editors
 * animate, tint and ask in the same way. The methods here choose which parts go in, and the
 * helpers do the work. The loading bar, the dialogs and the overwrite question also get the screen
 * itself, as the owner of their tweens. `Describe` ties the parts to the names they carry in the
 * layouts.
 */
#include "tools/puzzles/PuzzleEditorScreen.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/controls/NBButton.h"

namespace Nimbus {

void PuzzleEditorScreen::Describe(Fields& fields) {
    fields.Add("OpenBtn", &PuzzleEditorScreen::OpenBtn);
    fields.Add("CreateBtn", &PuzzleEditorScreen::CreateBtn);
    fields.Add("EditBtn", &PuzzleEditorScreen::EditBtn);
    fields.Add("ViewBtn", &PuzzleEditorScreen::ViewBtn);
    fields.Add("SaveBtn", &PuzzleEditorScreen::SaveBtn);
    fields.Add("SaveAsBtn", &PuzzleEditorScreen::SaveAsBtn);
    fields.Add("DellBtn", &PuzzleEditorScreen::DellBtn);
    fields.Add("SavePopLayer", &PuzzleEditorScreen::SavePopLayer);
    fields.Add("GroupInput", &PuzzleEditorScreen::GroupInput);
    fields.Add("InputOrderId", &PuzzleEditorScreen::InputOrderId);
    fields.Add("ContentInput", &PuzzleEditorScreen::ContentInput);
    fields.Add("TimeSecond", &PuzzleEditorScreen::TimeSecond);
    fields.Add("DoSaveButton", &PuzzleEditorScreen::DoSaveButton);
    fields.Add("SaveCloseButton", &PuzzleEditorScreen::SaveCloseButton);
    fields.Add("ConfirmBox", &PuzzleEditorScreen::ConfirmBox);
    fields.Add("MsgText", &PuzzleEditorScreen::MsgText);
    fields.Add("ConfirmBtn", &PuzzleEditorScreen::ConfirmBtn);
    fields.Add("CancleBtn", &PuzzleEditorScreen::CancleBtn);
    fields.Add("OpenLayer", &PuzzleEditorScreen::OpenLayer);
    fields.Add("GroupDropDown", &PuzzleEditorScreen::GroupDropDown);
    fields.Add("OpenItemBtn", &PuzzleEditorScreen::OpenItemBtn);
    fields.Add("CloseItemBtn", &PuzzleEditorScreen::CloseItemBtn);
    fields.Add("DellLayer", &PuzzleEditorScreen::DellLayer);
    fields.Add("PItemObj", &PuzzleEditorScreen::PItemObj);
    fields.Add("PGridGroup", &PuzzleEditorScreen::PGridGroup);
    fields.Add("SaveAndExitBtn", &PuzzleEditorScreen::SaveAndExitBtn);
    fields.Add("TitleText", &PuzzleEditorScreen::TitleText);
    fields.Add("TimesText", &PuzzleEditorScreen::TimesText);
    fields.Add("PopMsg", &PuzzleEditorScreen::PopMsg);
    fields.Add("WaitLoading", &PuzzleEditorScreen::WaitLoading);
}

void PuzzleEditorScreen::PopMsgInfo(const std::string& text) {
    // No owner goes in here: the tween of a message is tied to the copy that it moves, not to the
    // screen.
    PuzzleScreen::PopMessage(PopMsg, text);
}

void PuzzleEditorScreen::ShowLoading(float seconds, Action callback) {
    PuzzleScreen::ShowLoading(WaitLoading, seconds, std::move(callback), Ref<Object>(this));
}

void PuzzleEditorScreen::ChangeStateBtn(StateType state) {
    // The table points at this screen's own buttons and is needed only during the call. `DellBtn`
    // is not in it, so its tint stays as it is.
    const PuzzleScreen::StateButton buttons[] = {
        {StateType::STATE_OPEN, &OpenBtn}, {StateType::STATE_CREATE, &CreateBtn},
        {StateType::STATE_EDIT, &EditBtn}, {StateType::STATE_VIEW, &ViewBtn},
        {StateType::STATE_SAVE, &SaveBtn}, {StateType::STATE_SAVEAS, &SaveAsBtn}};
    PuzzleScreen::PaintStateButtons(buttons, state, m_chosen);
}

void PuzzleEditorScreen::OpenPopup(Entity& popup, std::optional<int> order, Action done) {
    PuzzleScreen::PopIn(popup, order, std::move(done), Ref<Object>(this));
}

void PuzzleEditorScreen::ClosePopup(Entity& popup, Ease ease, Action done) {
    PuzzleScreen::PopOut(popup, ease, std::move(done), Ref<Object>(this));
}

PuzzleScreen::SaveInputs PuzzleEditorScreen::SaveFormInputs() const {
    // The four fields have one type, so a swap would still compile: they must stay in the order
    // group, order, seconds, content that `SaveInputs` declares. The result refers to the members
    // and must not outlive the screen.
    return {GroupInput, InputOrderId, TimeSecond, ContentInput};
}

void PuzzleEditorScreen::AskOverwrite(Action save) {
    // The parts follow `ConfirmParts`: box, yes, no, message. The `PuzzleScreen::` prefix is
    // needed, since the plain name would find this method itself.
    PuzzleScreen::AskOverwrite({ConfirmBox, ConfirmBtn, CancleBtn, MsgText}, std::move(save), Ref<Object>(this));
}

} // namespace Nimbus
