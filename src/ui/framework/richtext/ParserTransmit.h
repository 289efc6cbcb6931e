#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

class InlineText;

/// Where a tag was found in a source text, in bytes, and its two parts.
struct TagMatch {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string_view first;
    std::string_view second;

    std::size_t Length() const { return end - start; }
};

/// Finds one kind of markup and turns it into output. The texts come from players, so each parser scans by hand.
class IParser {
public:
    virtual ~IParser() = default;
    int Hot() const { return m_hot; }
    void SetHot(int hot) { m_hot = hot; }
    /// Appends the output of the match; says whether it used it.
    virtual bool ParsetContent(InlineText& text, std::string& output, const TagMatch& match, int matchNumber) = 0;
    /// What the parser matches, as a pattern, for those who read it.
    virtual std::string_view GetRegex() const = 0;
    /// Every match that does not overlap the one before.
    virtual std::vector<TagMatch> Matches(std::string_view source) const = 0;

private:
    int m_hot = 0;
};

/// "<a href=target>label</a>"; the target holds no space, line feed or ">".
class HrefParser final : public IParser {
public:
    bool ParsetContent(InlineText& text, std::string& output, const TagMatch& match, int matchNumber) override;
    std::string_view GetRegex() const override { return R"(<a href=([^>\n\s]+)>(.*?)(</a>))"; }
    std::vector<TagMatch> Matches(std::string_view source) const override;
};

/// "[id#name]", with an optional minus sign and digits for the atlas id.
class EmojiParser final : public IParser {
public:
    bool ParsetContent(InlineText& text, std::string& output, const TagMatch& match, int matchNumber) override;
    std::string_view GetRegex() const override { return R"(\[(\-{0,1}\d{0,})#(.+?)\])"; }
    std::vector<TagMatch> Matches(std::string_view source) const override;
};

/// The chain of parsers that every inline text runs through. Main thread only.
class ParserTransmit {
public:
    static ParserTransmit& mIns();

    void DoParse(InlineText& text, std::string& output, std::string_view source);
    void AddParser(std::shared_ptr<IParser> parser);
    void RemoveParser(const std::shared_ptr<IParser>& parser);

private:
    ParserTransmit();

    std::vector<std::shared_ptr<IParser>> m_parsers;
    std::vector<std::pair<IParser*, TagMatch>> m_matches;
};

} // namespace Nimbus
