#pragma once

#include "base/Delegate.h"
#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "tools/puzzles/PuzzleState.h"

#include <optional>
#include <span>
#include <string>

namespace Nimbus {

class Entity;
class InputField;
class NBButton;
class Text;
struct Color;

/// What the two puzzle editor screens show alike: floating messages, the loading bar, dialogs that pop in and out,
/// and the tint of the state buttons. Each tween lives as long as the owner given, the screen.
namespace PuzzleScreen {

inline constexpr int MessageOrder = 101;
inline constexpr int LoadingOrder = 200;

/// A state button and the state that it stands for.
struct StateButton {
    StateType state;
    const Ref<NBButton>* button;
};

/// Gives the button its click, or logs that the layout lacks it.
void Bind(const Ref<NBButton>& button, Action action, std::string_view screen);
/// A copy of the message template beside it, drawn over its siblings, that rises 300 units in 1 s and goes.
void PopMessage(const Ref<Entity>& pattern, const std::string& text);
/// Fills the slider "SliderProgress" of the cover over that time, then hides the cover and calls back. Without the
/// slider the cover is hidden and the callback runs at once.
void ShowLoading(const Ref<Entity>& cover, float seconds, Action callback, const Ref<Object>& owner);
/// Shows the dialog, at that place among its siblings when one is given, and scales it from 0.1 to 1 in 0.5 s.
void PopIn(Entity& popup, std::optional<int> order, Action done, const Ref<Object>& owner);
/// Scales the dialog to 0.1 in 0.5 s, then hides it.
void PopOut(Entity& popup, Ease ease, Action done, const Ref<Object>& owner);
/// Tints every button grey, then the button of the state with the chosen colour.
void PaintStateButtons(std::span<const StateButton> buttons, StateType state, Color chosen);

/// The save dialog's four inputs, as the layout names them.
struct SaveInputs {
    const Ref<InputField>& group;
    const Ref<InputField>& order;
    const Ref<InputField>& seconds;
    const Ref<InputField>& content;
};

/// What the save dialog holds once it has been checked.
struct SaveForm {
    int group = 0;
    int order = 0;
    int seconds = 0;
    std::string content;
};

/// Fills the save dialog from a record.
void FillSaveForm(const SaveInputs& inputs, const SaveForm& form);
/// The dialog's numbers and text; nothing when one is missing or not whole, as the file holds them as integers.
std::optional<SaveForm> ReadSaveForm(const SaveInputs& inputs);

/// The box that asks before a save replaces a record.
struct ConfirmParts {
    const Ref<Entity>& box;
    const Ref<NBButton>& yes;
    const Ref<NBButton>& no;
    const Ref<Text>& message;
};

/// Pops the box in with the question; its yes button saves, and either button closes it.
void AskOverwrite(const ConfirmParts& parts, Action save, const Ref<Object>& owner);

/// Destroys the delete list's rows at once, last first, so that the new rows take their places.
void ClearRows(Entity& grid);
/// Writes a delete-list row's labels and names its button for the record; null when the row has no button.
NBButton* LabelRow(Entity& row, int id, const std::string& group, const std::string& order, const std::string& desc);

void SetText(const Ref<Text>& label, const std::string& text);

} // namespace PuzzleScreen

} // namespace Nimbus
