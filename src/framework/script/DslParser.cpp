/*
 * Turns script text into a list of top-level statements, reading one token ahead. ReadExpression
 * handles operators by level and calls ReadOperand for what stands between them; ReadOperand
 * builds functions, whose brackets lead back into ReadExpression. Drafts hold a statement while it
 * grows, and ReadScript turns each finished one into an item through the arena. A syntax error is
 * thrown from wherever it is found, and parse turns it into a line and a message.
 */
#include "framework/script/DslParser.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/script/DslToken.h"
#include "framework/script/StatementDraft.h"
#include "framework/script/SyntaxArena.h"

#include <stdexcept>

namespace Nimbus::DslParser {

namespace {

using enum TokenCode;

class SyntaxError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Relies on the order of TokenCode: operator levels run from loosest to tightest, and a closing
// bracket directly follows its opening one.
TokenCode NextCode(TokenCode code) {
    return static_cast<TokenCode>(static_cast<int>(code) + 1);
}

/// Holds the arena's use by the parse, which ends when the parse does.
class ArenaUse {
public:
    ArenaUse() : m_arena(SyntaxArena::Create()) {}
    ArenaUse(const ArenaUse&) = delete;
    ArenaUse& operator=(const ArenaUse&) = delete;
    ~ArenaUse() { m_arena->EndParse(); }

    SyntaxArena& Arena() const { return *m_arena; }

private:
    SyntaxArena* m_arena;
};

/// Recursive descent with one token of lookahead.
class Parser {
public:
    explicit Parser(std::string_view script) : m_tokens(script), m_token(m_tokens.get()) {}

    int Line() const { return m_tokens.getLineNumber(); }

    void ReadScript(std::vector<std::shared_ptr<ScriptableDataInfo>>& items) {
        if (AtClosingBracket()) {
            FailExpecting("a statement");
        }
        do {
            const StatementDraft statement = ReadExpression(Assignment);
            // Omitted statements are dropped: a;;b; gives two items.
            if (!statement.IsEmpty()) {
                items.push_back(statement.ToItem(Arena()));
            }
        } while (SkipSeparator());
        if (m_token != End && !AtClosingBracket()) {
            FailExpecting("\";\"");
        }
    }

private:
    bool AtName() const { return m_token >= Identifier && m_token <= False; }
    bool AtParams() const { return m_token == OpenParenthesis || m_token == OpenBracket || m_token == Period; }
    bool AtClosingBracket() const {
        return m_token == CloseBrace || m_token == CloseParenthesis || m_token == CloseBracket;
    }

    SyntaxArena& Arena() const { return m_arenaUse.Arena(); }

    void Advance() { m_token = m_tokens.get(); }

    bool Skip(TokenCode code) {
        if (m_token != code) {
            return false;
        }
        Advance();
        return true;
    }

    bool SkipSeparator() { return Skip(Comma) || Skip(Semicolon); }

    [[noreturn]] void FailExpecting(std::string_view expected) const {
        // An unclosed string is the whole rest of the file.
        constexpr std::size_t LongestQuote = 40;
        throw SyntaxError(Format("expected {0} but found \"{1}\"", expected,
                                 Utf16Substring(m_tokens.getCurToken(), 0, LongestQuote)));
    }

    // Chains such as a + b + c grow in a loop without opening brackets, so the nesting limit
    // doesn't bound them. Callers test after each link, before the next one is added.
    static void CheckDepth(int depth) {
        if (depth > MaxTreeDepth) {
            throw SyntaxError(Format("more than {0} operators or calls are chained", MaxTreeDepth));
        }
    }

    /// Takes the current token, a name or an operator, as a value.
    ValueData ReadValue(int line) {
        // Copied before Advance, which replaces the current token. The code, not the text, sets
        // the type, so a quoted "12" stays a string and an operator stays an identifier.
        ValueData value(std::string(m_tokens.getCurToken()), IdType::Identifier);
        value.SetLine(line);
        if (m_token == String) {
            value.SetType(IdType::String);
        } else if (m_token == Number) {
            value.SetType(IdType::Number);
        } else if (m_token == True || m_token == False) {
            value.SetType(IdType::Boolean);
        }
        Advance();
        return value;
    }

    /// Reads operands joined by operators of that level or a tighter one.
    StatementDraft ReadExpression(TokenCode loosest) {
        // Before a prefix operator there is no operand, so -a becomes an operation with an empty
        // left side.
        StatementDraft left = ReadOperand();
        // In a - b * c - d, the first minus reads its right side from the next tighter level and
        // so takes b * c, but stops at the second minus, which then gets the whole a - b * c as
        // its left side.
        while (m_token >= loosest && m_token <= Prefix) {
            left = m_token == Conditional ? ReadConditional(left) : ReadOperation(left);
            CheckDepth(left.Depth());
        }
        return left;
    }

    StatementDraft ReadOperation(const StatementDraft& left) {
        const TokenCode level = m_token;
        FunctionDraft operation(ReadValue(Line()), Arena());
        operation.BeginParams(ParamClass::Operator);
        operation.Add(left);
        // For Prefix the next code lies past the loop's range, so the right side is a single
        // operand.
        operation.Add(ReadExpression(NextCode(level)));
        return StatementDraft(std::move(operation));
    }

    /// a ? b : c becomes ?(a) { b } :() { c }.
    StatementDraft ReadConditional(const StatementDraft& condition) {
        StatementDraft statement(ReadBranch(condition, Line()));
        // Both marks share the code Conditional. The first branch stops at anything looser, so a ?
        // b = 1 : c fails here at "=".
        if (m_token != Conditional) {
            FailExpecting("\":\"");
        }
        statement.Add(ReadBranch({}, ValueData::NoLine));
        return statement;
    }

    FunctionDraft ReadBranch(const StatementDraft& condition, int line) {
        FunctionDraft branch(ReadValue(line), Arena());
        branch.BeginParams(ParamClass::Conditional);
        branch.Add(condition);
        branch.BeginBody();
        branch.Add(ReadExpression(NextCode(Conditional)));
        return branch;
    }

    StatementDraft ReadOperand() {
        const int line = m_tokens.getLastLineNumber();
        if (AtParams() || m_token == OpenBrace) {
            ValueData unnamed;
            unnamed.SetLine(line);
            return StatementDraft(ReadFunction(std::move(unnamed)));
        }
        StatementDraft chain;
        // Names that follow one another join one statement: if(a){b}else{c} gives it two
        // functions, and only the first carries the line.
        while (AtName()) {
            chain.Add(ReadFunction(ReadValue(chain.IsEmpty() ? line : ValueData::NoLine)));
        }
        return chain;
    }

    FunctionDraft ReadFunction(ValueData name) {
        FunctionDraft function(std::move(name), Arena());
        while (AtParams()) {
            ReadParams(function);
            CheckDepth(function.Depth());
        }
        if (m_token == OpenBrace) {
            function.BeginBody();
            ReadBracketed(function);
            CheckDepth(function.Depth());
        }
        return function;
    }

    void ReadParams(FunctionDraft& function) {
        const bool afterPeriod = Skip(Period);
        if (AtName()) {
            ReadMember(function);
            return;
        }
        // Without a period the token is "(" or "[", as AtParams saw; the brace and the error are
        // reached only after one.
        if (m_token == OpenParenthesis) {
            function.BeginParams(afterPeriod ? ParamClass::PeriodParenthesis : ParamClass::Parenthesis);
        } else if (m_token == OpenBracket) {
            function.BeginParams(afterPeriod ? ParamClass::PeriodBracket : ParamClass::Bracket);
        } else if (m_token == OpenBrace) {
            function.BeginParams(ParamClass::PeriodBrace);
        } else {
            FailExpecting("a member");
        }
        ReadBracketed(function);
    }

    void ReadMember(FunctionDraft& function) {
        ValueData member = ReadValue(m_tokens.getLastLineNumber());
        // a.b stores b as a string, while number and boolean members keep their type.
        if (member.GetIdType() == IdType::Identifier) {
            member.SetType(IdType::String);
        }
        function.BeginParams(ParamClass::Period);
        function.Add(StatementDraft(FunctionDraft(std::move(member), Arena())));
    }

    /// Reads from the current token, an opening bracket, to its partner, whose code is the next one.
    void ReadBracketed(FunctionDraft& function) {
        // Brackets are the way recursion grows with the input, so this bounds the stack. A throw
        // skips the decrement, which doesn't matter because the parse ends with it.
        if (++m_nesting > MaxNesting) {
            throw SyntaxError(Format("more than {0} brackets are open", MaxNesting));
        }
        const TokenCode closing = NextCode(m_token);
        const std::string_view opening = m_tokens.getCurToken();
        const int openingLine = Line();
        Advance();
        do {
            // An empty pair still adds one empty expression.
            function.Add(ReadExpression(Assignment));
        } while (SkipSeparator());
        if (!Skip(closing)) {
            FailExpecting(Format("a separator or the end of the \"{0}\" of line {1}", opening, openingLine));
        }
        --m_nesting;
    }

    ArenaUse m_arenaUse;
    DslToken m_tokens;
    TokenCode m_token;
    int m_nesting = 0;
};

} // namespace

std::optional<DslError> parse(std::string_view script, std::vector<std::shared_ptr<ScriptableDataInfo>>& items) {
    // Outside the try block, since the handler asks the parser for the line it reached. Items
    // appended before the error stay in the list, and other exceptions pass through.
    Parser parser(script);
    try {
        parser.ReadScript(items);
    } catch (const SyntaxError& error) {
        return DslError{parser.Line(), error.what()};
    }
    return std::nullopt;
}

} // namespace Nimbus::DslParser
