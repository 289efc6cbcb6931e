/*
 * Breaks a label's text into lines so that a word is not split where it can move down whole.
 * AdaptLines takes the tags out, finds by measuring how much fits on each line, and then joins the
 * lines with the tags put back. Positions in CutTag and CutLine all refer to the text without
 * tags, which must not change between cutting and joining.
 */
#include "base/Text.h"
#include "platform/widgets/layout/Layout.h"
#include "ui/framework/controls/NBText.h"

namespace Nimbus {

namespace {

struct CutTag {
    /// The character of the text without tags in front of which it stood.
    std::size_t position;
    std::u32string text;
};

struct CutLine {
    std::size_t first;
    std::size_t end;
    /// Ends with a line break of its own.
    bool flagged;
};

/// Takes out the tags made only of word characters, remembering where each stood.
std::vector<CutTag> TakeTags(std::u32string& text, const std::u32string& wordCharacters) {
    std::vector<CutTag> tags;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = text.find(U'<', from);
        const std::size_t close = open == std::u32string::npos ? open : text.find(U'>', open + 1);
        if (close == std::u32string::npos) {
            return tags;
        }
        const std::u32string_view inside = std::u32string_view(text).substr(open + 1, close - open - 1);
        const bool isTag = std::ranges::all_of(
            inside, [&](char32_t character) { return wordCharacters.find(character) != std::u32string::npos; });
        // A pair of brackets around other characters is ordinary text and stays in, to be measured
        // and broken like the rest.
        if (!isTag) {
            from = close;
            continue;
        }
        // Earlier tags are already gone, so the position counts plain characters: with b and /
        // among the word characters, "<b>ab</b>" leaves "ab" and tags at 0 and 2.
        tags.push_back({open, text.substr(open, close - open + 1)});
        text.erase(open, close - open + 1);
        from = open;
    }
}

} // namespace

void NBText::AdaptLines() {
    const SizeFitter* fitter = GetEntity().GetComponent<SizeFitter>();
    if (!Wraps() || (fitter && fitter->IsLive() && fitter->horizontal == FitMode::Preferred)) {
        // Without wrapping, or with a width that follows the text, there is no fixed width to
        // break at. The setting is switched off, so later texts skip this step too.
        isAdapt = false;
        return;
    }
    const float width = GetRect().LocalRect().width;
    // The height of a single character serves as the measure: a piece fits when it is no taller
    // than that.
    const float oneLine = HeightAt(U"1", width);
    const std::u32string words = ToUtf32(m_Content);
    const auto isWord = [&](char32_t character) { return words.find(character) != std::u32string::npos; };
    const auto fits = [&](std::u32string_view piece) { return HeightAt(std::u32string(piece), width) <= oneLine; };

    std::u32string plain = ToUtf32(GetText());
    const std::vector<CutTag> tags = ReadsTags() ? TakeTags(plain, words) : std::vector<CutTag>();

    std::vector<CutLine> lines;
    std::size_t start = 0;
    while (start < plain.size()) {
        const std::u32string_view rest = std::u32string_view(plain).substr(start);
        if (fits(rest)) {
            lines.push_back({start, plain.size(), false});
            break;
        }
        // Binary search for the longest piece that fits. The piece of length low fits, with 0
        // taken as fitting, and that of length high does not, so at the end rest[low] is the first
        // character too many.
        std::size_t low = 0;
        std::size_t high = rest.size();
        while (high - low > 1) {
            const std::size_t middle = (low + high) / 2;
            if (fits(rest.substr(0, middle))) {
                low = middle;
            } else {
                high = middle;
            }
        }
        std::size_t length = low;
        std::size_t next = start + length;
        bool flagged = false;
        // A line feed of the text ends the line and is kept as its break.
        const std::size_t feed = rest.find(U'\n');
        if (feed != std::u32string_view::npos && feed <= length) {
            length = feed;
            next = start + feed + 1;
            flagged = true;
        } else if (!isWord(rest[length])) {
            // No break is written here, as the label's own wrapping can part the text in front of
            // a character that is not a word character. A tab at this place is dropped.
            next += rest[length] == U'\t' ? 1 : 0;
        } else {
            flagged = true;
            std::size_t trailing = 0;
            // Counts the word characters at the line's end. If "hello world" has room for 8
            // characters, the cut falls inside "world" with 2 trailing, so the length becomes 6
            // and the whole word starts the next line.
            for (std::size_t i = length; i-- > 1 && isWord(rest[i]);) {
                ++trailing;
            }
            // A word that fills the line from its start has nowhere better to go and is cut where
            // the room ends.
            if (trailing > 0 && trailing + 1 < length) {
                length -= trailing;
                next = start + length;
            }
        }
        // Not even one character fits. The rest goes out as one line, since the loop would
        // otherwise never advance.
        if (next == start) {
            lines.push_back({start, plain.size(), flagged});
            break;
        }
        lines.push_back({start, start + length, flagged});
        start = next;
    }
    // An empty text still needs one line to carry its tags.
    if (lines.empty()) {
        lines.push_back({0, 0, false});
    }

    std::u32string shown;
    std::size_t tag = 0;
    for (const CutLine& line : lines) {
        std::u32string piece = plain.substr(line.first, line.end - line.first);
        std::size_t inserted = 0;
        for (; tag < tags.size() && tags[tag].position <= line.end; ++tag) {
            const std::size_t at = tags[tag].position < line.first ? 0 : tags[tag].position - line.first;
            piece.insert(at + inserted, tags[tag].text);
            // Tags already put in push the later ones along: in "ab" with tags at 0 and 2, the
            // second goes in at 2 + 3 = 5.
            inserted += tags[tag].text.size();
        }
        shown += piece;
        if (line.flagged) {
            shown += U'\n';
        }
    }
    // Behind a line feed or a tab that ended the text, past the last line.
    for (; tag < tags.size(); ++tag) {
        shown += tags[tag].text;
    }
    // Calls the base version on purpose: this class's own SetText would parse the text again,
    // replace m_originalText and come back here.
    Text::SetText(ToUtf8(shown));
}

} // namespace Nimbus
