#pragma once

#include <cstddef>
#include <string_view>

namespace Nimbus {

/// An operator's code is also its precedence: the higher binds tighter.
enum class TokenCode : short {
    Assignment = 1,
    Conditional,
    LogicalOr,
    LogicalAnd,
    BitOr,
    BitXor,
    BitAnd,
    Equality,
    Comparison,
    Shift,
    Additive,
    Multiplicative,
    Prefix,
    OpenBrace,
    CloseBrace,
    OpenParenthesis,
    CloseParenthesis,
    OpenBracket,
    CloseBracket,
    Period,
    Identifier,
    String,
    Number,
    True,
    False,
    Comma,
    Semicolon,
    End,
};

/// Cuts a script into tokens, and never fails. Token texts point into the input, which must outlive them.
class DslToken {
public:
    /// A NUL ends the input.
    explicit DslToken(std::string_view input);

    /// Reads the next token; `End` for ever once the input is used up.
    TokenCode get();

    /// The token read last and the line it ended on.
    std::string_view getCurToken() const { return m_curToken; }
    int getLineNumber() const { return m_lineNumber; }
    /// The same for the token before it.
    std::string_view getLastToken() const { return m_lastToken; }
    int getLastLineNumber() const { return m_lastLineNumber; }

    /// Whether the character is a blank, a delimiter, an operator character or the start of a comment.
    static bool EndsWord(char c);

private:
    char At(std::size_t offset) const;
    void Advance();
    void Take(std::size_t length);
    void SkipBlanksAndComments();
    void SkipBlockComment();
    TokenCode ReadOperator();
    TokenCode ReadString();
    TokenCode ReadWord();
    bool FollowsOperand() const;

    std::string_view m_rest;
    std::string_view m_curToken;
    std::string_view m_lastToken;
    int m_lineNumber = 1;
    int m_lastLineNumber = 1;
};

} // namespace Nimbus
