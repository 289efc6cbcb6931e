/*
 * Splits a source text into plain stretches and tags, and writes the output with each tag replaced
 * by what its parser appends. DoParse first collects the matches of all parsers in the chain, then
 * walks them in order of position with a cursor, copying the text between them unchanged. The
 * parsers record their finds on the InlineText as they go: links as character ranges in the
 * output, sprites through AddSprite. Matches hold views into the source, so the source must stay
 * alive and unchanged until DoParse returns.
 */
#include "ui/framework/richtext/ParserTransmit.h"

#include "platform/core/EngineLog.h"
#include "ui/framework/richtext/InlineText.h"

#include <algorithm>
#include <numeric>

namespace Nimbus {

namespace {

constexpr std::string_view LinkOpen = "<a href=";
constexpr std::string_view LinkClose = "</a>";
constexpr std::size_t ParserCapacity = 8;

bool IsTargetCharacter(char c) {
    return c != '>' && c != '\n' && c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// In "<a href=shop>Go</a>" the target starts at 8 and ends at 12, the close tag is found at 15,
// and the match covers 0 to 19 with "shop" and "Go" as its parts.
std::vector<TagMatch> HrefParser::Matches(std::string_view source) const {
    std::vector<TagMatch> matches;
    std::size_t from = 0;
    while ((from = source.find(LinkOpen, from)) != source.npos) {
        const std::size_t targetStart = from + LinkOpen.size();
        std::size_t targetEnd = targetStart;
        while (targetEnd < source.size() && IsTargetCharacter(source[targetEnd])) {
            ++targetEnd;
        }
        // An empty target, or one cut short by white space or the end of the text, makes no link.
        // The scan moves on by one byte, so a proper opening inside the rejected stretch is still
        // found.
        if (targetEnd == source.size() || source[targetEnd] != '>' || targetEnd == targetStart) {
            ++from;
            continue;
        }
        const std::size_t close = source.find(LinkClose, targetEnd + 1);
        if (close == source.npos) {
            // No later link can close either; looking again for each would cost the square of the length.
            break;
        }
        matches.push_back({from, close + LinkClose.size(), source.substr(targetStart, targetEnd - targetStart),
                           source.substr(targetEnd + 1, close - targetEnd - 1)});
        from = close + LinkClose.size();
    }
    return matches;
}

std::vector<TagMatch> EmojiParser::Matches(std::string_view source) const {
    std::vector<TagMatch> matches;
    std::size_t from = 0;
    while ((from = source.find('[', from)) != source.npos) {
        std::size_t i = from + 1;
        // Sign and digits are both optional, so "[#smile]" matches with an empty id and
        // "[-1#smile]" with "-1".
        if (i < source.size() && source[i] == '-') {
            ++i;
        }
        while (i < source.size() && IsDigit(source[i])) {
            ++i;
        }
        if (i == source.size() || source[i] != '#') {
            ++from;
            continue;
        }
        // The name is at least one character, up to the first "]" after that.
        const std::size_t close = source.find(']', i + 2);
        // The search began two past the "#", so "[2#]]" gives the name "]" instead of an empty
        // one.
        if (close == source.npos) {
            // Nor is there one for any later tag.
            break;
        }
        matches.push_back(
            {from, close + 1, source.substr(from + 1, i - from - 1), source.substr(i + 1, close - i - 1)});
        from = close + 1;
    }
    return matches;
}

bool HrefParser::ParsetContent(InlineText& text, std::string& output, const TagMatch& match, int) {
    if (match.Length() == 0) {
        return false;
    }
    HrefTagInfo link;
    // The start must be taken before the label is appended. With "Hi " already in the output and
    // the label "Go", the link runs from 3 up to, but not including, 5. Characters are counted
    // here, while the match positions are bytes.
    link.StartIndex = static_cast<int>(CountCharacters(output));
    link.EndIndex = link.StartIndex + static_cast<int>(CountCharacters(match.second));
    link.Name = std::string(match.first);
    output += match.second;
    text.AddHrefData(std::move(link));
    return true;
}

bool EmojiParser::ParsetContent(InlineText& text, std::string& output, const TagMatch& match, int matchNumber) {
    if (match.Length() == 0) {
        return false;
    }
    return text.AddSprite(output, match.first, match.second, matchNumber);
}

ParserTransmit& ParserTransmit::mIns() {
    static ParserTransmit chain;
    return chain;
}

ParserTransmit::ParserTransmit() {
    m_parsers.reserve(ParserCapacity);
    m_parsers.push_back(std::make_shared<HrefParser>());
    m_parsers.push_back(std::make_shared<EmojiParser>());
}

void ParserTransmit::AddParser(std::shared_ptr<IParser> parser) {
    if (!parser) {
        return;
    }
    // Parsers are compared by pointer, so a second object of the same class is accepted and runs
    // after the first.
    if (std::ranges::find(m_parsers, parser) != m_parsers.end()) {
        EngineLog::Warning("has contains it  :{0}", parser->GetRegex());
        return;
    }
    m_parsers.push_back(std::move(parser));
}

void ParserTransmit::RemoveParser(const std::shared_ptr<IParser>& parser) {
    std::erase(m_parsers, parser);
}

void ParserTransmit::DoParse(InlineText& text, std::string& output, std::string_view source) {
    m_matches.clear();
    for (const std::shared_ptr<IParser>& parser : m_parsers) {
        for (const TagMatch& match : parser->Matches(source)) {
            m_matches.emplace_back(parser.get(), match);
        }
    }
    // With no tags the source passes through as it is, and sorting and copying are skipped.
    if (m_matches.empty()) {
        output += source;
        return;
    }
    // By place; at one place the parser earlier in the chain goes first, as it was collected.
    std::vector<std::size_t> order(m_matches.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is not stable by itself; the index as second key settles ties.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::pair(m_matches[a].second.start, a) < std::pair(m_matches[b].second.start, b);
    });
    std::size_t cursor = 0;
    // A parser may parse another text, so the list is taken out while it runs.
    std::vector<std::pair<IParser*, TagMatch>> matches;
    matches.reserve(order.size());
    for (const std::size_t index : order) {
        matches.push_back(m_matches[index]);
    }
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const auto& [parser, match] = matches[i];
        if (match.start < cursor) {
            // Inside an earlier match, such as a sprite in a link's label: that one has it already.
            continue;
        }
        // For "a[1#b]c" the match is 1 to 6: "a" is copied, the parser appends its part, the
        // cursor moves to 6, and "c" follows after the loop.
        output += source.substr(cursor, match.start - cursor);
        // The number is the place in the sorted list and counts skipped matches too: after a link
        // with one sprite in its label, the next tag gets 2.
        parser->ParsetContent(text, output, match, static_cast<int>(i));
        cursor = match.end;
    }
    output += source.substr(cursor);
    m_matches.clear();
}

} // namespace Nimbus
