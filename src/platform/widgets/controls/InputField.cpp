/*
 * Edits a UTF-32 text between two indexes, the caret and the anchor, which are equal when nothing
 * is selected. OnFrame feeds typed text and keys to the field while it has the focus that OnSelect
 * grants. Changes to the text go through Insert, which replaces the selection, and then MoveCaret,
 * which calls Show to renew the label. ShowMarks then measures the label's new layout to place the
 * caret or selection and to scroll the label.
 */
#include "platform/widgets/controls/InputField.h"

#include "base/Text.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/host/Window.h"
#include "platform/widgets/Canvas.h"

namespace Nimbus {

/// The caret or the selection, as a child of the label.
class InputField::Marks final : public Graphic {
public:
    void Show(std::vector<Rect> rects) {
        // A focused field calls this in every frame, so the mesh is rebuilt just when the
        // rectangles differ.
        if (rects != m_rects) {
            m_rects = std::move(rects);
            MarkMeshDirty();
        }
    }

private:
    void OnBuildMesh(Geometry& mesh) override {
        for (const Rect& rect : m_rects) {
            AddRect(mesh, rect, {}, GetColor());
        }
    }

    std::vector<Rect> m_rects;
};

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Add("label", &InputField::label);
    fields.Add("placeholder", &InputField::placeholder);
    fields.Add("characterLimit", &InputField::characterLimit);
    fields.Add("multiLine", &InputField::multiLine);
    fields.Add("masked", &InputField::masked);
    fields.Add("selectionColor", &InputField::selectionColor);
}

std::string InputField::GetText() const {
    return ToUtf8(m_text);
}

void InputField::SetText(std::string_view text) {
    // Selects the whole text, so that Insert replaces it under the same filter and limit as
    // typing.
    m_anchor = 0;
    m_caret = m_text.size();
    Insert(text);
}

std::string InputField::SelectedText() const {
    const auto [first, end] = Selection();
    return ToUtf8(m_text.substr(first, end - first));
}

// Replaces the selection; with an empty text it deletes it. The label is already renewed when
// onChanged runs, and replacing a text by an equal one stays silent.
void InputField::Insert(std::string_view text) {
    const std::u32string before = m_text;
    const auto [first, end] = Selection();
    m_text.erase(first, end - first);
    std::u32string added = ToUtf32(text);
    // Control characters are dropped, tabs included: "a\r\nb" becomes "a\nb" in a multi-line field
    // and "ab" in a single line.
    std::erase_if(added, [&](char32_t c) { return c < U' ' && !(c == U'\n' && multiLine); });
    if (characterLimit > 0) {
        // The room is counted after the selection is gone: with a limit of 10, 8 characters and 3
        // of them selected, 5 fit. A text already over the limit gives a negative room, hence the
        // clamp to 0.
        added.resize(Clamp<std::ptrdiff_t>(characterLimit - std::ssize(m_text), 0, std::ssize(added)));
    }
    m_text.insert(first, added);
    MoveCaret(first + added.size(), false);
    if (m_text != before) {
        onChanged(GetText());
    }
}

void InputField::Erase(std::size_t toward) {
    if (m_anchor == m_caret) {
        // Without a selection, the stretch from the caret to the target becomes one. At either end
        // of the text it is empty, and nothing is deleted.
        m_anchor = std::min(toward, m_text.size());
    }
    Insert({});
}

void InputField::MoveCaret(std::size_t position, bool selects) {
    m_caret = std::min(position, m_text.size());
    m_anchor = selects ? m_anchor : m_caret;
    // Restarts the blinking, so the caret is visible right after a move.
    m_lastMove = Time::Real();
    Show();
}

void InputField::MoveCaretTo(const PointerEvent& event, bool selects) {
    if (!m_focused || !label || !event.pressHit.camera) {
        return;
    }
    // The camera of the press is used throughout a drag, even when the pointer has left the field.
    if (const std::optional<Vector2> point = label->GetRect().ScreenToLocal(event.position, *event.pressHit.camera)) {
        MoveCaret(label->Layout().CaretAt(*point - label->LayoutOrigin()), selects);
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    MoveCaretTo(event, Input::IsHeld(Key::Shift));
}

void InputField::OnDrag(const PointerEvent& event) {
    MoveCaretTo(event, true);
}

void InputField::OnSelect(bool selected) {
    const bool hadFocus = std::exchange(m_focused, selected && IsUsable());
    // Drops the selection on both gain and loss of focus, and renews the label through Show.
    MoveCaret(m_caret, false);
    if (hadFocus && !m_focused) {
        onEndEdit(GetText());
    }
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    if (m_marks) {
        m_marks->SetEnabled(false);
    }
    // The flag is cleared before deselecting, so that an OnSelect(false) coming from it finds no
    // focus to lose and onEndEdit runs once.
    if (std::exchange(m_focused, false)) {
        Events::Select(nullptr);
        onEndEdit(GetText());
    }
}

void InputField::OnFrame() {
    if (m_focused && !Input::TypedText().empty()) {
        Insert(Input::TypedText());
    }
    // While an input method composes, the keys are its own.
    for (const Key key : Input::KeyStrokes()) {
        // The focus is tested for each key, since Enter or Escape earlier in the same frame may
        // have ended it.
        if (m_focused && Input::Composition().empty()) {
            Input::IsHeld(Key::Control) ? OnShortcut(key) : OnKey(key);
        }
    }
    if (m_focused) {
        Show();
    }
}

void InputField::OnKey(Key key) {
    const bool selects = Input::IsHeld(Key::Shift);
    // Left or Right without Shift first collapses a selection to its start or end, instead of
    // stepping a character.
    const bool collapses = !selects && m_anchor != m_caret;
    const std::size_t previous = m_caret > 0 ? m_caret - 1 : 0;
    const auto moveBy = [&](Vector2 cells) {
        if (label) {
            const TextLayout& layout = label->Layout();
            // Offsets are in line heights from the lower left corner of the caret's cell. With
            // lines of 20, Up aims 30 higher, the middle of the line above, and Down 10 lower, the
            // middle of the line below. Home and End stay at half height and go far sideways.
            MoveCaret(layout.CaretAt(layout.CellOf(m_caret).Min() + cells * layout.LineHeight()), selects);
        }
    };
    constexpr float Far = 10'000;
    switch (key) {
    case Key::Backspace:
        return Erase(previous);
    case Key::Delete:
        return Erase(m_caret + 1);
    case Key::Left:
        return MoveCaret(collapses ? Selection().first : previous, selects);
    case Key::Right:
        return MoveCaret(collapses ? Selection().second : m_caret + 1, selects);
    case Key::Up:
        return moveBy({0, 1.5f});
    case Key::Down:
        return moveBy({0, -0.5f});
    case Key::Home:
        return moveBy({-Far, 0.5f});
    case Key::End:
        return moveBy({Far, 0.5f});
    case Key::Enter:
        return multiLine ? Insert("\n") : Events::Select(nullptr);
    case Key::Escape:
        return Events::Select(nullptr);
    default:
        return;
    }
}

void InputField::OnShortcut(Key key) {
    Window* window = Window::Current();
    if (key == Key('a')) {
        m_anchor = 0;
        MoveCaret(m_text.size(), true);
    } else if (key == Key('v') && window) {
        // Pasting goes through Insert too, so the filter and the limit hold.
        Insert(window->ClipboardText());
    } else if ((key == Key('c') || key == Key('x')) && window && !masked && m_anchor != m_caret) {
        window->SetClipboardText(SelectedText());
        if (key == Key('x')) {
            Insert({});
        }
    }
}

void InputField::Show() {
    if (!IsLive() || !label) {
        return;
    }
    std::u32string shown = m_text;
    // The composition goes into the copy alone, so GetText and the limit do not count it. It is
    // masked with the rest, and hides the placeholder.
    shown.insert(m_caret, m_focused ? ToUtf32(Input::Composition()) : U"");
    if (masked) {
        shown.assign(shown.size(), U'*');
    }
    if (placeholder) {
        placeholder->SetEnabled(shown.empty());
    }
    // Tags are shown as typed, so that characters of the text and cells of the layout keep the
    // same indexes.
    label->SetReadsTags(false);
    label->SetWraps(multiLine);
    label->SetText(ToUtf8(shown));
    if (m_focused) {
        ShowMarks();
    } else if (m_marks) {
        m_marks->SetEnabled(false);
    }
}

void InputField::ShowMarks() {
    constexpr float CaretWidth = 2;
    if (!m_marks) {
        m_marks = Entity::Create("Caret", &label->GetEntity()).AddComponent<Marks>();
        m_marks->takesHits = false;
    }
    const TextLayout& layout = label->Layout();
    const Vector2 origin = label->LayoutOrigin();
    const auto cellOf = [&](std::size_t character) {
        const Rect cell = layout.CellOf(character);
        return Rect::FromCorners(origin + cell.Min(), origin + cell.Max());
    };
    // The caret stands behind the composition, which is shown but not part of the text.
    Rect caret = cellOf(m_caret + ToUtf32(Input::Composition()).size());
    caret.width = CaretWidth;

    std::vector<Rect> rects;
    for (auto [i, end] = Selection(); i < end; ++i) {
        rects.push_back(cellOf(i));
    }
    m_marks->SetColor(rects.empty() ? label->GetColor() : selectionColor);
    // Visible in the first half of each second since the last move, and not at all beside a
    // selection.
    if (rects.empty() && std::fmod(Time::Real() - m_lastMove, 1) < 0.5) {
        rects.push_back(caret);
    }
    static_cast<Marks&>(*m_marks).Show(std::move(rects));
    m_marks->GetTransform().ResetLocal();
    m_marks->SetEnabled(true);

    LayoutRect& rect = label->GetRect();
    const Rect& view = rect.LocalRect();
    // Moves the label no further than the caret needs. In a view from 0 to 100, a caret at 150 to
    // 152 gives a shift of -52; back at 60 the label stays, and at 30 it goes to -30.
    const Vector2 shift =
        glm::min(glm::max(rect.AnchoredPosition(), view.Min() - caret.Min()), view.Max() - caret.Max());
    // A single line moves only to the left and several lines only up, so no gap opens before the
    // start of the text.
    rect.SetAnchoredPosition(multiLine ? Vector2(0, std::max(shift.y, 0.0f)) : Vector2(std::min(shift.x, 0.0f), 0));

    const Canvas* canvas = GetEntity().GetComponentInParent<Canvas>();
    if (const Camera* camera = canvas && Window::Current() ? canvas->ViewCamera() : nullptr) {
        // Taken after the label was moved, as the point goes through its transform.
        const Vector3 onScreen = camera->WorldToScreen(label->GetTransform().PointToWorld(Vector3(caret.Min(), 0)));
        Window::Current()->SetTextCursor(onScreen.x, onScreen.y);
    }
}

} // namespace Nimbus
