/*
 * Turns text with color and link tags into plain characters, each paired with a style. The parser
 * walks the text once, offers each bracketed piece to OpenTags, and keeps as ordinary characters
 * whatever is not accepted as a tag. Tags left open last until the end of the text.
 */
#include "platform/widgets/text/Markup.h"

#include "base/Text.h"

namespace Nimbus {

namespace {

std::optional<Color> ParseColor(std::string_view text) {
    using namespace Colors;
    constexpr std::pair<std::string_view, Color> Names[] = {{"black", Black},  {"grey", Grey},   {"white", White},
                                                            {"red", Red},      {"green", Green}, {"blue", Blue},
                                                            {"yellow", Yellow}};
    for (const auto& [name, color] : Names) {
        if (EqualsIgnoreCase(name, text)) {
            return color;
        }
    }
    return Color::Parse(text);
}

/// What follows the prefix, without quotes.
std::optional<std::string_view> ValueAfter(std::string_view prefix, std::string_view tag) {
    if (!tag.starts_with(prefix)) {
        return std::nullopt;
    }
    tag.remove_prefix(prefix.size());
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

// Colors nest, so closing one brings back the color around it. Links do not: a new one replaces
// the open one, and a single closing tag ends it.
struct OpenTags {
    std::vector<Color> colors;
    int link = Markup::NoLink;

    /// False if it is no tag.
    bool Apply(std::string_view tag, std::vector<std::string>& links) {
        if (const std::optional<Color> color = ParseColor(ValueAfter("color=", tag).value_or(""))) {
            colors.push_back(*color);
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (const std::optional<std::string_view> target = ValueAfter("a href=", tag)) {
            // The index is taken before the target is added, so the first link is 0.
            link = static_cast<int>(links.size());
            links.emplace_back(*target);
        } else if (tag == "/a" && link != Markup::NoLink) {
            link = Markup::NoLink;
        } else {
            // An unknown tag, or a closing tag with nothing open, stays visible as text.
            return false;
        }
        return true;
    }
};

} // namespace

Markup Markup::Parse(std::string_view text, bool readsTags) {
    const std::u32string source = ToUtf32(text);
    Markup markup;
    OpenTags open;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Stopping at the next "<" keeps a text full of them linear.
        const std::size_t end = readsTags && source[i] == U'<' ? source.find_first_of(U"<>", i + 1) : source.npos;
        if (end != source.npos && source[end] == U'>' &&
            open.Apply(ToUtf8(std::u32string_view(source).substr(i + 1, end - i - 1)), markup.links)) {
            // For "<color=red>Hi" `end` is 10, and the loop's own step moves on to the H at 11.
            i = end;
            continue;
        }
        markup.characters += source[i];
        // One style is added per character, so both sequences keep the same length. `i` is the
        // place in the UTF-32 source, tags included: the H above gets 11, though it is the first
        // character.
        markup.styles.push_back({i, open.colors.empty() ? std::nullopt : std::optional(open.colors.back()), open.link});
    }
    return markup;
}

} // namespace Nimbus
