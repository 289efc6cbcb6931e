/*
 * Cuts a text into units and shows one more of them each time charsPerSecond has passed.
 * SetTypewriter resets the progress, has Split fill m_pairs and sets isActive; OnFrame then calls
 * TypeOne until currentPos reaches m_total, and Finish puts the full source text into the widget.
 * m_curPos picks the pair and the two other cursors walk its plain and coloured parts, so they
 * must be reset whenever m_pairs is replaced.
 */
#include "ui/framework/controls/NBTypewriterEffect.h"

#include "base/Text.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/widgets/text/Text.h"

namespace Nimbus {

namespace {

constexpr std::string_view ColorMarker = "<color=#";
constexpr std::string_view ColorOpening = "<color=";
constexpr std::string_view ColorClosing = "</color>";

/// The pieces of a plain run: whole characters, and each tag in it as one unit.
void AddUnits(std::string_view text, std::vector<std::string>& units) {
    const std::u32string characters = ToUtf32(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // A '<' with no '>' after it counts as an ordinary character: "a<b>c" gives "a", "<b>" and
        // "c", while "a<b" gives three single characters.
        const std::size_t close = characters[i] == U'<' ? characters.find(U'>', i) : std::u32string::npos;
        const std::size_t end = close == std::u32string::npos ? i + 1 : close + 1;
        units.push_back(ToUtf8(std::u32string_view(characters).substr(i, end - i)));
        i = end - 1;
    }
}

} // namespace

void NBTypewriterEffect::Describe(Fields& fields) {
    fields.Add("charsPerSecond", &NBTypewriterEffect::charsPerSecond);
}

void NBTypewriterEffect::OnStarted() {
    timer = 0;
    myText = GetEntity().GetComponent<Text>();
    // A SetTypewriter call before the start has set isActive, and then the widget is left alone;
    // otherwise it starts blank.
    if (myText && !isActive) {
        myText->SetText("");
    }
}

void NBTypewriterEffect::SetTypewriter(std::optional<std::string> value) {
    if (!myText) {
        myText = GetEntity().GetComponent<Text>();
    }
    words = value ? *value : (myText ? myText->GetText() : std::string());
    // A call while typing starts over; nothing of the unfinished text is kept.
    m_pairs.clear();
    m_curPos = m_curNothingPos = m_curColorPos = 0;
    currentPos = 0;
    timer = 0;
    lastText.clear();
    Split();
    isActive = true;
}

// For "Hi <color=#f00>you</color>!" the first pair holds three plain and three coloured units, the
// second holds the "!", and m_total is 7. An opening tag that is never closed colours the rest of
// the text.
void NBTypewriterEffect::Split() {
    m_total = 0;
    m_pairs.emplace_back();
    std::string_view rest = words;
    const bool colored = rest.find(ColorMarker) != std::string_view::npos;
    while (!rest.empty()) {
        const std::size_t open = colored ? rest.find(ColorOpening) : std::string_view::npos;
        const std::size_t headEnd = open == std::string_view::npos ? open : rest.find('>', open);
        if (headEnd == std::string_view::npos) {
            AddUnits(rest, m_pairs.back().plain);
            break;
        }
        AddUnits(rest.substr(0, open), m_pairs.back().plain);
        Pair& pair = m_pairs.back();
        pair.colorHead = std::string(rest.substr(open + 1, headEnd - open - 1));
        rest.remove_prefix(headEnd + 1);
        const std::size_t close = rest.find(ColorClosing);
        const std::string_view inside = rest.substr(0, close);
        for (const char32_t character : ToUtf32(inside)) {
            pair.colorText.push_back(ToUtf8(std::u32string(1, character)));
        }
        pair.colorRump = "/color";
        rest = close == std::string_view::npos ? std::string_view() : rest.substr(close + ColorClosing.size());
        m_pairs.emplace_back();
    }
    for (const Pair& pair : m_pairs) {
        m_total += static_cast<int>(pair.plain.size() + pair.colorText.size());
    }
}

void NBTypewriterEffect::OnFrame() {
    if (!isActive) {
        return;
    }
    timer += Time::Delta() * Time::Scale();
    if (timer < charsPerSecond) {
        return;
    }
    // The overshoot is dropped, so a frame types at most one unit however long it was.
    timer = 0;
    TypeOne();
    if (currentPos >= m_total) {
        Finish();
    }
}

void NBTypewriterEffect::TypeOne() {
    if (m_curPos >= m_pairs.size()) {
        return;
    }
    const Pair& pair = m_pairs[m_curPos];
    if (m_curNothingPos < pair.plain.size()) {
        lastText += pair.plain[m_curNothingPos++];
        ++currentPos;
        Show(lastText);
    } else if (m_curColorPos < pair.colorText.size()) {
        lastText += "<" + pair.colorHead + ">" + pair.colorText[m_curColorPos++] + "<" + pair.colorRump + ">";
        ++currentPos;
        Show(lastText);
    } else {
        // Moving on to the next pair uses up a tick without typing. An empty text reaches Finish
        // this way, with currentPos and m_total both 0.
        ++m_curPos;
        m_curNothingPos = m_curColorPos = 0;
    }
}

void NBTypewriterEffect::Finish() {
    isActive = false;
    timer = 0;
    m_curPos = m_curNothingPos = m_curColorPos = 0;
    currentPos = 0;
    lastText.clear();
    m_pairs.clear();
    m_total = 0;
    Show(words);
    // Comes last, with the state already cleared, so that the callback can start another text
    // without Finish wiping it.
    if (onFinishCallBack) {
        onFinishCallBack();
    }
}

void NBTypewriterEffect::Show(const std::string& text) {
    if (myText) {
        myText->SetText(text);
    }
}

} // namespace Nimbus
