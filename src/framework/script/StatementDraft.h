#pragma once

#include "framework/script/SyntaxTree.h"

namespace Nimbus {

class StatementDraft;
class SyntaxArena;

/// A function that the parser is still reading. Empty statements given to it are dropped. Its nodes are made in the
/// arena, which must outlive the draft.
class FunctionDraft {
public:
    FunctionDraft(ValueData name, SyntaxArena& arena);

    /// A second list makes the call so far the callee of a new one.
    void BeginParams(ParamClass paramClass);
    void BeginBody();
    /// Adds to the body once that is begun, and to the latest parameter list before.
    void Add(const StatementDraft& statement);

    int Depth() const { return m_depth; }
    std::shared_ptr<const FunctionData> ToFunction() const;
    SyntaxNode ToCompactNode() const;

private:
    std::shared_ptr<CallData> NewNamedCall() const;
    std::shared_ptr<FunctionData> NewFunction() const;
    SyntaxNode FoldSignedNumber() const;

    SyntaxArena* m_arena;
    std::shared_ptr<const ValueData> m_name;
    /// Each is null until it is begun: most functions are a bare name.
    std::shared_ptr<CallData> m_call;
    std::shared_ptr<FunctionData> m_withBody;
    int m_depth = 1;
};

/// A statement that has been read but not yet placed, which decides the nodes it becomes.
class StatementDraft {
public:
    StatementDraft() = default;
    explicit StatementDraft(FunctionDraft function) { Add(std::move(function)); }

    void Add(FunctionDraft function) { m_functions.push_back(std::move(function)); }
    bool IsEmpty() const { return m_functions.empty(); }
    int Depth() const;

    /// The smallest node that says it all, for a parameter or a statement of a body.
    SyntaxNode ToCompactNode(SyntaxArena& arena) const;
    /// At the top level, functions stay functions.
    std::shared_ptr<ScriptableDataInfo> ToItem(SyntaxArena& arena) const;

private:
    void Fill(StatementData& statement) const;

    std::vector<FunctionDraft> m_functions;
};

} // namespace Nimbus
