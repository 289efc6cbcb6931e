#pragma once

#include "platform/core/Input.h"
#include "platform/widgets/controls/Selectable.h"
#include "platform/widgets/text/Text.h"

namespace Nimbus {

/// Edits a text while it is selected. Positions count characters. The label fills its parent, which should clip it,
/// and is moved so that the caret stays in view.
class InputField : public Selectable, public DragHandler {
public:
    static void Describe(Fields& fields);

    std::string GetText() const;
    /// Cut to the limit; the caret goes to its end.
    void SetText(std::string_view text);
    bool HasFocus() const { return m_focused; }
    std::size_t Caret() const { return m_caret; }
    std::string SelectedText() const;

    void OnSelect(bool selected) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Text> label;
    /// Seen while the field is empty.
    Ref<Graphic> placeholder;
    /// 0 for none.
    int characterLimit = 0;
    bool multiLine = false;
    /// Shows stars, and lets nothing be copied.
    bool masked = false;
    Color selectionColor{0.4f, 0.65f, 1, 0.45f};
    Listeners<std::string> onChanged;
    /// When it loses the keyboard, which Enter in a single line brings about.
    Listeners<std::string> onEndEdit;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    class Marks;

    std::pair<std::size_t, std::size_t> Selection() const { return std::minmax(m_anchor, m_caret); }
    void Insert(std::string_view text);
    void Erase(std::size_t toward);
    void MoveCaret(std::size_t position, bool selects);
    void MoveCaretTo(const PointerEvent& event, bool selects);
    void OnKey(Key key);
    void OnShortcut(Key key);
    void Show();
    void ShowMarks();

    std::u32string m_text;
    std::size_t m_caret = 0;
    /// The other end of the selection.
    std::size_t m_anchor = 0;
    double m_lastMove = 0;
    bool m_focused = false;
    Ref<Graphic> m_marks;
};

} // namespace Nimbus
