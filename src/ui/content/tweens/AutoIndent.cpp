/*
 * Indents the lines of a text component by putting a run of transparent letters before them.
 * OnStarted builds that run once from the count, and OnFrame calls Indent whenever the text
 * differs from the last one written here. Unless forced, a text of a single line keeps its content
 * and its original alignment.
 */
#include "ui/content/tweens/AutoIndent.h"

#include "base/Format.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/widgets/text/Text.h"

#include <algorithm>

namespace Nimbus {

namespace {

/// A text this much higher than its font size has more than one line.
constexpr float OneLineHeight = 1.5f;
/// An indent is a few letters; a script's huge count must not take the memory.
constexpr int MostLetters = 256;

} // namespace

void AutoIndent::Describe(Fields& fields) {
    fields.Add("force", &AutoIndent::force);
    fields.Add("forceAnchor", &AutoIndent::forceAnchor);
    fields.Add("count", &AutoIndent::count);
}

void AutoIndent::OnStarted() {
    text = GetEntity().GetComponent<Text>();
    if (text) {
        oriAnchor = text->GetAlignment();
    }
    if (count > MostLetters) {
        EngineLog::Error("AutoIndent on {0}: count {1} is more than {2} letters; {2} are used", GetEntity().Name(),
                         count, MostLetters);
    }
    const int letters = std::clamp(count, 0, MostLetters);
    // The letters take up width but have zero alpha; a count of 2 puts "ss" between the tags.
    addValue = Format("<color=#00000000>{0}</color>", std::string(static_cast<std::size_t>(letters), 's'));
}

void AutoIndent::OnFrame() {
    if (text && text->GetText() != lastText) {
        Indent(text->GetText());
    }
}

void AutoIndent::Indent(const std::string& content) {
    // At a font size of 20, a height up to 30 counts as one line. Such a text is not stored in
    // lastText, so it is measured again on the next frame.
    if (!force && text->PreferredHeight() <= OneLineHeight * static_cast<float>(text->FontSize())) {
        text->SetAlignment(oriAnchor);
        return;
    }
    std::string indented;
    if (count > 0) {
        std::size_t start = 0;
        while (true) {
            const std::size_t feed = content.find('\n', start);
            // On the last line feed is npos, and substr cuts the oversized length at the end of
            // the text.
            const std::string_view line = std::string_view(content).substr(start, feed - start);
            if (start > 0) {
                indented += '\n';
            }
            // A line that already holds the run is kept as it is, so indenting a text again does
            // not widen it.
            if (line.find(addValue) == std::string_view::npos) {
                indented += addValue;
            }
            indented += line;
            if (feed == std::string::npos) {
                break;
            }
            start = feed + 1;
        }
    } else {
        indented = content;
    }
    text->SetText(indented);
    text->SetAlignment(forceAnchor);
    // Remembered so that OnFrame does not take this component's own output for a new text.
    lastText = indented;
}

} // namespace Nimbus
