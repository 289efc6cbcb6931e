/*
 * Splits a script into tokens: get returns the code of the next one and leaves its text in
 * m_curToken. The first character after blanks and comments picks the reader, and each reader cuts
 * its token from the front of m_rest, a view, so the script must outlive the tokenizer. The
 * previous token is kept as well, since the meaning of a plus or minus depends on it.
 */
#include "framework/script/DslToken.h"

#include "base/Text.h"

#include <algorithm>

namespace Nimbus {

namespace {

using enum TokenCode;

constexpr std::string_view Blanks = " \t\r\n";
constexpr std::string_view Delimiters = "{}()[],;";
constexpr std::string_view OperatorCharacters = "~`!%^&*-+=|:<>?/";

// Parallel to Delimiters: ")" stands at index 3 in both, so the two must change together.
constexpr TokenCode DelimiterCodes[] = {OpenBrace,   CloseBrace,   OpenParenthesis, CloseParenthesis,
                                        OpenBracket, CloseBracket, Comma,           Semicolon};

struct Operator {
    std::string_view text;
    TokenCode code;
};

// Longest first, since the first match wins. Each operator character is also listed alone.
constexpr Operator Operators[] = {
    {">>>=", Shift},       {">>>", Shift},        {">>=", Shift},        {"<<=", Shift},     {"||=", LogicalOr},
    {"&&=", LogicalAnd},   {">>", Shift},         {"<<", Shift},         {"||", LogicalOr},  {"&&", LogicalAnd},
    {"==", Equality},      {"!=", Equality},      {"<=", Comparison},    {">=", Comparison}, {"++", Prefix},
    {"--", Prefix},        {"+=", Assignment},    {"-=", Assignment},    {"*=", Assignment}, {"/=", Assignment},
    {"%=", Assignment},    {"&=", Assignment},    {"|=", Assignment},    {"^=", Assignment}, {"=", Assignment},
    {"`", Assignment},     {"?", Conditional},    {":", Conditional},    {"|", BitOr},       {"^", BitXor},
    {"&", BitAnd},         {"<", Comparison},     {">", Comparison},     {"+", Additive},    {"-", Additive},
    {"*", Multiplicative}, {"/", Multiplicative}, {"%", Multiplicative}, {"~", Prefix},      {"!", Prefix},
};

bool IsOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

bool IsDigit(char c, bool hexadecimal) {
    return IsAsciiDigit(c) || (hexadecimal && IsOneOf(c, "abcdefABCDEF"));
}

} // namespace

// A null character ends the script, so the one At returns past the end can't be confused with
// text.
DslToken::DslToken(std::string_view input) : m_rest(input.substr(0, input.find('\0'))) {}

bool DslToken::EndsWord(char c) {
    return c == '#' || IsOneOf(c, Blanks) || IsOneOf(c, Delimiters) || IsOneOf(c, OperatorCharacters);
}

TokenCode DslToken::get() {
    m_lastToken = m_curToken;
    m_lastLineNumber = m_lineNumber;
    SkipBlanksAndComments();
    if (m_rest.empty()) {
        m_curToken = "<<eof>>";
        return End;
    }

    const char first = At(0);
    if (IsOneOf(first, OperatorCharacters)) {
        return ReadOperator();
    }
    // A period before a digit starts a number such as .5 and is left to ReadWord.
    if (first == '.' && m_rest.size() > 1 && !IsAsciiDigit(At(1))) {
        Take(1);
        return Period;
    }
    if (const std::size_t index = Delimiters.find(first); index != std::string_view::npos) {
        Take(1);
        return DelimiterCodes[index];
    }
    return first == '"' || first == '\'' ? ReadString() : ReadWord();
}

char DslToken::At(std::size_t offset) const {
    return offset < m_rest.size() ? m_rest[offset] : '\0';
}

void DslToken::Advance() {
    if (m_rest.front() == '\n') {
        ++m_lineNumber;
    }
    m_rest.remove_prefix(1);
}

void DslToken::Take(std::size_t length) {
    // A length past the end is cut to what is left. Newlines inside aren't counted here, so
    // ReadString counts its own.
    m_curToken = m_rest.substr(0, length);
    m_rest.remove_prefix(m_curToken.size());
}

void DslToken::SkipBlanksAndComments() {
    while (!m_rest.empty()) {
        if (IsOneOf(At(0), Blanks)) {
            Advance();
        } else if (At(0) == '#' || m_rest.starts_with("//")) {
            // Stops before the newline, so that Advance counts it.
            m_rest.remove_prefix(std::min(m_rest.find('\n'), m_rest.size()));
        } else if (m_rest.starts_with("/*")) {
            SkipBlockComment();
        } else {
            return;
        }
    }
}

void DslToken::SkipBlockComment() {
    constexpr std::size_t MarkLength = 2;
    m_rest.remove_prefix(MarkLength);
    while (!m_rest.empty() && !m_rest.starts_with("*/")) {
        Advance();
    }
    m_rest.remove_prefix(std::min(MarkLength, m_rest.size()));
}

TokenCode DslToken::ReadOperator() {
    const Operator& found =
        *std::ranges::find_if(Operators, [&](const Operator& candidate) { return m_rest.starts_with(candidate.text); });
    Take(found.text.size());
    // A plus or minus without an operand before it is a sign: in a = -b the last token is "=", so
    // the minus becomes Prefix.
    return found.code == Additive && !FollowsOperand() ? Prefix : found.code;
}

// Judged by the text alone, so neither a closing bracket nor a string such as "(x" counts. Stored scripts rely on it.
bool DslToken::FollowsOperand() const {
    // An empty string literal leaves an empty last token, which has no front character and doesn't
    // count as an operand. After ")" a minus is Prefix, so (a) - b * c groups as ((a) - b) * c.
    return !m_lastToken.empty() && !IsOneOf(m_lastToken.front(), Delimiters) &&
           !IsOneOf(m_lastToken.front(), OperatorCharacters);
}

TokenCode DslToken::ReadString() {
    const char quote = At(0);
    Advance();
    std::size_t length = 0;
    while (length < m_rest.size() && At(length) != quote) {
        if (At(length) == '\n') {
            ++m_lineNumber;
        }
        // A backslash takes the next character with it, so an escaped quote doesn't end the
        // string; the backslash stays in the token. At the end of the input this may overshoot by
        // one, which Take cuts.
        length += At(length) == '\\' ? 2 : 1;
    }
    Take(length);
    if (!m_rest.empty()) {
        Advance();
    }
    return String;
}

TokenCode DslToken::ReadWord() {
    constexpr std::string_view HexadecimalMark = "0x";
    const bool hexadecimal = m_rest.starts_with(HexadecimalMark);
    bool numeric = true;
    std::size_t length = hexadecimal ? HexadecimalMark.size() : 0;
    for (; length < m_rest.size() && !EndsWord(At(length)); ++length) {
        if (At(length) != '.') {
            numeric = numeric && IsDigit(At(length), hexadecimal);
            continue;
        }
        const bool endsInput = length + 1 == m_rest.size();
        // A dot stays in the word only while all before it is numeric and a digit or the end of
        // input follows: 1.5 is one token, while 1.x gives 1, a period and x.
        if (!numeric || !(endsInput || IsDigit(At(length + 1), hexadecimal))) {
            break;
        }
    }
    Take(length);

    if (m_curToken == "true") {
        return True;
    }
    if (m_curToken == "false") {
        return False;
    }
    return numeric ? Number : Identifier;
}

} // namespace Nimbus
