#pragma once

#include "base/Delegate.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/tween/Ease.h"
#include "tools/puzzles/PuzzleScreen.h"

#include <optional>
#include <string>

namespace Nimbus {

class Dropdown;
class InputField;
class NBButton;
class Text;

/// What the two puzzle editor screens have alike: the parts of their layouts that carry the same names (the state
/// buttons, the save, open, overwrite and delete dialogs, the title, the floating message and the loading bar) and
/// the steps that they take on them in the same way.
class PuzzleEditorScreen : public Component {
public:
    /// Declares the shared parts; each screen declares these first, then its own.
    static void Describe(Fields& fields);

    /// A floating message that rises and goes.
    void PopMsgInfo(const std::string& text);
    /// Fills the loading bar over that time, then hides it and calls back.
    void ShowLoading(float seconds, Action callback = {});
    /// Tints the state buttons, the one of the state in the screen's own colour.
    void ChangeStateBtn(StateType state);

    Ref<NBButton> OpenBtn;
    Ref<NBButton> CreateBtn;
    Ref<NBButton> EditBtn;
    Ref<NBButton> ViewBtn;
    Ref<NBButton> SaveBtn;
    Ref<NBButton> SaveAsBtn;
    Ref<NBButton> DellBtn;
    Ref<Entity> SavePopLayer;
    Ref<InputField> GroupInput;
    Ref<InputField> InputOrderId;
    Ref<InputField> ContentInput;
    Ref<InputField> TimeSecond;
    Ref<NBButton> DoSaveButton;
    Ref<NBButton> SaveCloseButton;
    Ref<Entity> ConfirmBox;
    Ref<Text> MsgText;
    Ref<NBButton> ConfirmBtn;
    Ref<NBButton> CancleBtn;
    Ref<Entity> OpenLayer;
    Ref<Dropdown> GroupDropDown;
    Ref<NBButton> OpenItemBtn;
    Ref<NBButton> CloseItemBtn;
    Ref<Entity> DellLayer;
    Ref<Entity> PItemObj;
    Ref<Entity> PGridGroup;
    Ref<NBButton> SaveAndExitBtn;
    Ref<Text> TitleText;
    Ref<Text> TimesText;
    Ref<Entity> PopMsg;
    Ref<Entity> WaitLoading;

protected:
    explicit PuzzleEditorScreen(Color chosen) : m_chosen(chosen) {}

    void OpenPopup(Entity& popup, std::optional<int> order, Action done = {});
    void ClosePopup(Entity& popup, Ease ease, Action done = {});
    PuzzleScreen::SaveInputs SaveFormInputs() const;
    /// Pops the overwrite question in; its yes button runs the save.
    void AskOverwrite(Action save);

private:
    Color m_chosen;
};

} // namespace Nimbus
