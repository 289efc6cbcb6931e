/*
 * Runs the animations, dialogs and form fields of the puzzle editors as free functions that keep
 * no state of their own. What must outlast a call is copied into the tween or click handler, since
 * many arguments are only references to a screen's members, and the handlers test an object again
 * before they use it. The overwrite question is built from the two popup functions: it opens with
 * `PopIn`, and both its buttons close it with `PopOut`.
 */
#include "tools/puzzles/PuzzleScreen.h"

#include "base/Numbers.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Slider.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/controls/NBButton.h"

namespace Nimbus::PuzzleScreen {

namespace {

constexpr float MessageRise = 300;
constexpr float MessageSeconds = 1;
constexpr float PopupSeconds = 0.5f;
constexpr float PopupSmall = 0.1f;
constexpr int ConfirmOrder = 101;
constexpr char Overwrite[] = "已存在相关ID，是否覆盖原内容?";

void Paint(const Ref<NBButton>& button, Color color) {
    Image* image = button ? button->GetEntity().GetComponent<Image>() : nullptr;
    if (image) {
        image->SetColor(color);
    }
}

std::string TextOf(const Ref<InputField>& field) {
    return field ? field->GetText() : std::string();
}

void SetTextOf(const Ref<InputField>& field, const std::string& text) {
    if (field) {
        field->SetText(text);
    }
}

void SetLabel(const Entity& row, std::string_view name, const std::string& text) {
    const Entity* child = row.FindChild(name);
    Text* label = child ? child->GetComponent<Text>() : nullptr;
    if (label) {
        label->SetText(text);
    }
}

} // namespace

void Bind(const Ref<NBButton>& button, Action action, std::string_view screen) {
    if (button) {
        button->onClickFunc = std::move(action);
    } else {
        EngineLog::Error("The {0}'s layout lacks a button", screen);
    }
}

void PopMessage(const Ref<Entity>& pattern, const std::string& text) {
    EngineLog::Info("{0}", text);
    if (!pattern) {
        return;
    }
    Entity& message = pattern->Copy(pattern->Parent());
    message.GetTransform().SetLocalPosition({0, 0, 0});
    message.SetSiblingIndex(MessageOrder);
    if (Entity* label = message.FindChild("msg")) {
        if (Text* words = label->GetComponent<Text>()) {
            words->SetText(text);
        }
    }
    message.SetActive(true);
    // The message is the target of its own tween. It may be gone before the rise ends, for
    // instance with its parent, hence the test before `Destroy`.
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

void ShowLoading(const Ref<Entity>& cover, float seconds, Action callback, const Ref<Object>& owner) {
    // Holds copies, since the tween calls it after `ShowLoading` has returned. The cover is hidden
    // before the callback runs, so the callback may show it again.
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
        // Here the callback runs before `ShowLoading` returns, so a caller must have its own state
        // ready before the call.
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
        ->SetTarget(owner)
        .OnComplete(finish);
}

void PopIn(Entity& popup, std::optional<int> order, Action done, const Ref<Object>& owner) {
    popup.SetActive(true);
    if (order) {
        popup.SetSiblingIndex(*order);
    }
    // Without this the first opening would start from the layout's scale, while later ones would
    // find the 0.1 that `PopOut` leaves.
    popup.GetTransform().SetLocalScale(Vector3(PopupSmall));
    Tweens::Scale(popup.GetTransform(), {1, 1, 1}, PopupSeconds)
        ->SetEase(Ease::OutBack)
        .SetTarget(owner)
        .OnComplete(std::move(done));
}

void PopOut(Entity& popup, Ease ease, Action done, const Ref<Object>& owner) {
    const Ref<Entity> held = popup;
    Tweens::Scale(popup.GetTransform(), Vector3(PopupSmall), PopupSeconds)
        ->SetEase(ease)
        .SetTarget(owner)
        .OnComplete([held, done] {
            if (held) {
                held->SetActive(false);
            }
            if (done) {
                done();
            }
        });
}

void PaintStateButtons(std::span<const StateButton> buttons, StateType state, Color chosen) {
    // All are greyed first, so the tint of the previous state goes without being remembered. A
    // state that is not in the list leaves every listed button grey.
    for (const StateButton& entry : buttons) {
        Paint(*entry.button, Colors::Grey);
    }
    for (const StateButton& entry : buttons) {
        if (entry.state == state) {
            Paint(*entry.button, chosen);
        }
    }
}

void FillSaveForm(const SaveInputs& inputs, const SaveForm& form) {
    SetTextOf(inputs.group, std::to_string(form.group));
    SetTextOf(inputs.content, form.content);
    SetTextOf(inputs.seconds, std::to_string(form.seconds));
    SetTextOf(inputs.order, std::to_string(form.order));
}

std::optional<SaveForm> ReadSaveForm(const SaveInputs& inputs) {
    const std::optional<int> group = ParseNumber<int>(TextOf(inputs.group));
    const std::optional<int> order = ParseNumber<int>(TextOf(inputs.order));
    const std::optional<int> seconds = ParseNumber<int>(TextOf(inputs.seconds));
    std::string content = TextOf(inputs.content);
    // The tests ask whether a number was read, not whether it is 0, so an order of 0 passes. A
    // missing content input reads as empty text and so gives no form.
    if (!group || !order || !seconds || content.empty()) {
        return std::nullopt;
    }
    return SaveForm{*group, *order, *seconds, std::move(content)};
}

void AskOverwrite(const ConfirmParts& parts, Action save, const Ref<Object>& owner) {
    if (!parts.box) {
        return;
    }
    const Ref<Entity> box = parts.box;
    const auto close = [box, owner] {
        if (box) {
            PopOut(*box, Ease::InBack, {}, owner);
        }
    };
    if (parts.yes) {
        // Each question replaces the handlers of the one before, so the button runs the latest
        // save only. The save comes first: if it throws, the box stays open.
        parts.yes->onClickFunc = [save, close] {
            save();
            close();
        };
    }
    if (parts.no) {
        parts.no->onClickFunc = close;
    }
    // The question is written once the box has reached full size, after this call has returned, so
    // the handler needs its own copy of the reference.
    const Ref<Text> message = parts.message;
    PopIn(*box, ConfirmOrder, [message] { SetText(message, Overwrite); }, owner);
}

void ClearRows(Entity& grid) {
    // Taken before the loop, which therefore does not walk the grid's children while they are
    // being destroyed.
    const std::vector<Entity*> old = grid.Children();
    for (auto row = old.rbegin(); row != old.rend(); ++row) {
        (*row)->DestroyNow();
    }
}

NBButton* LabelRow(Entity& row, int id, const std::string& group, const std::string& order, const std::string& desc) {
    SetLabel(row, "groupID", group);
    SetLabel(row, "orderID", order);
    SetLabel(row, "Desc", desc);
    Entity* button = row.FindChild("Button");
    NBButton* control = button ? button->GetComponent<NBButton>() : nullptr;
    if (control) {
        // From here on the name carries the record: id 12 names the button "12". A search for
        // "Button" no longer finds it, so a row is labelled once, and new rows must be copied from
        // one that has not been labelled.
        button->SetName(std::to_string(id));
    }
    return control;
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

} // namespace Nimbus::PuzzleScreen
