#pragma once

#include "framework/script/SyntaxArena.h"

#include <memory>
#include <string>
#include <vector>

// The tree of a parsed script. Nodes link downwards only and are constant once linked, so any number of threads may
// read one. A plain pointer or reference lasts as long as its parent; copy a shared pointer to outlive the file. The
// parser makes a file's nodes and their lists in one arena, which a node keeps as long as it lives.

namespace Nimbus {

enum class IdType { Identifier, Number, String, Boolean };

enum class ParamClass {
    None,
    Parenthesis,       ///< f(a, b)
    Bracket,           ///< f[a, b]
    Period,            ///< a.b
    PeriodParenthesis, ///< a.(b, c)
    PeriodBracket,     ///< a.[b, c]
    PeriodBrace,       ///< a.{b; c}
    Operator,          ///< a + b
    Conditional,       ///< Either half of a ? b : c
};

enum class ExtentClass { None, Statements };

class ISyntaxComponent {
public:
    virtual ~ISyntaxComponent() = default;

    virtual bool IsValid() const = 0;
    virtual const std::string& GetId() const = 0;
    virtual IdType GetIdType() const = 0;

    /// Null when the node is of another kind.
    template <class Node>
    const Node* As() const {
        return dynamic_cast<const Node*>(this);
    }
};

using SyntaxNode = std::shared_ptr<const ISyntaxComponent>;
using SyntaxNodeList = std::vector<SyntaxNode, SyntaxAllocator<SyntaxNode>>;

/// The base of every node class.
class AbstractSyntaxCompoent : public ISyntaxComponent {};

/// Stands for a statement that is not there.
class NullSyntax final : public AbstractSyntaxCompoent {
public:
    static const NullSyntax& Instance();

    bool IsValid() const override { return false; }
    const std::string& GetId() const override;
    IdType GetIdType() const override { return IdType::Identifier; }
};

/// An identifier, number, string or boolean, as it was written.
class ValueData final : public AbstractSyntaxCompoent {
public:
    static constexpr int NoLine = -1;

    ValueData() = default;
    ValueData(std::string id, IdType type) : m_id(std::move(id)), m_type(type) {}
    /// Deduces the type. Whatever needs quoting is a string, "-5" too.
    explicit ValueData(std::string id);

    bool IsValid() const override { return HaveId(); }
    const std::string& GetId() const override { return m_id; }
    IdType GetIdType() const override { return m_type; }
    bool HaveId() const { return !m_id.empty() || m_type == IdType::String; }
    bool IsNumber() const { return m_type == IdType::Number; }
    /// Only a statement's first name has one: the line on which the token before the statement ended.
    int GetLine() const { return m_line; }

    void SetId(std::string id) { m_id = std::move(id); }
    void SetType(IdType type) { m_type = type; }
    void SetLine(int line) { m_line = line; }

private:
    std::string m_id;
    IdType m_type = IdType::Identifier;
    int m_line = NoLine;
};

/// A name with a parameter list; or, in the high-order f(a)(b), another call with one.
class CallData final : public AbstractSyntaxCompoent {
public:
    CallData() = default;
    /// Keeps the parameter list in the arena.
    explicit CallData(SyntaxArena& arena) : m_params(SyntaxAllocator<SyntaxNode>(arena)) {}

    bool IsValid() const override { return HaveId() || HaveParam(); }
    /// These three answer for the name of the innermost call.
    const std::string& GetId() const override { return InnermostName().GetId(); }
    IdType GetIdType() const override { return InnermostName().GetIdType(); }
    bool HaveId() const { return InnermostName().IsValid(); }

    /// A call has a name or an inner call; setting one drops the other.
    bool IsHighOrder() const { return m_call != nullptr; }
    const ValueData* Name() const { return m_name.get(); }
    const CallData* Call() const { return m_call.get(); }
    void SetName(std::shared_ptr<const ValueData> name);
    void SetCall(std::shared_ptr<const CallData> call);

    /// Whether a list was written, even an empty one.
    bool HaveParam() const { return m_paramClass != ParamClass::None; }
    ParamClass GetParamClass() const { return m_paramClass; }
    /// Ignores a value that is no class.
    void SetParamClass(ParamClass paramClass);

    const SyntaxNodeList& Params() const { return m_params; }
    int GetParamNum() const { return static_cast<int>(m_params.size()); }
    /// Out of range these give null, give the empty text and do nothing.
    const ISyntaxComponent* GetParam(int index) const;
    const std::string& GetParamId(int index) const;
    void SetParam(int index, SyntaxNode param);
    void AddParams(SyntaxNode param);

private:
    const ISyntaxComponent& InnermostName() const;

    std::shared_ptr<const ValueData> m_name;
    std::shared_ptr<const CallData> m_call;
    SyntaxNodeList m_params;
    ParamClass m_paramClass = ParamClass::None;
};

/// A call with an optional body: f(a) { b; c }.
class FunctionData final : public AbstractSyntaxCompoent {
public:
    static const FunctionData& NullFunctionData();

    FunctionData() = default;
    /// Keeps the body in the arena.
    explicit FunctionData(SyntaxArena& arena) : m_statements(SyntaxAllocator<SyntaxNode>(arena)) {}

    bool IsValid() const override { return HaveStatement() || Head().IsValid(); }
    const std::string& GetId() const override { return Head().GetId(); }
    IdType GetIdType() const override { return Head().GetIdType(); }
    bool HaveId() const { return m_call && m_call->HaveId(); }
    bool HaveParam() const { return m_call && m_call->HaveParam(); }

    /// May be null, though never in a parsed function.
    const CallData* Call() const { return m_call.get(); }
    void SetCall(std::shared_ptr<const CallData> call) { m_call = std::move(call); }

    /// Whether a body was written, even an empty one.
    bool HaveStatement() const { return m_extentClass == ExtentClass::Statements; }
    ExtentClass GetExtentClass() const { return m_extentClass; }
    /// Ignores a value that is no class.
    void SetExtentClass(ExtentClass extentClass);

    const SyntaxNodeList& Statements() const { return m_statements; }
    int GetStatementNum() const { return static_cast<int>(m_statements.size()); }
    /// Out of range these give the `NullSyntax` and do nothing.
    const ISyntaxComponent& GetStatement(int index) const;
    void SetStatement(int index, SyntaxNode statement);
    void AddStatement(SyntaxNode statement);

    void Clear() { *this = FunctionData(); }

private:
    const ISyntaxComponent& Head() const;

    std::shared_ptr<const CallData> m_call;
    SyntaxNodeList m_statements;
    ExtentClass m_extentClass = ExtentClass::None;
};

/// Functions written one after the other: if (a) { b } else { c }.
class StatementData : public AbstractSyntaxCompoent {
public:
    using FunctionList =
        std::vector<std::shared_ptr<const FunctionData>, SyntaxAllocator<std::shared_ptr<const FunctionData>>>;

    StatementData() = default;
    /// Keeps the function list in the arena, until cleared.
    explicit StatementData(SyntaxArena& arena);
    StatementData(const StatementData&) = delete;
    StatementData& operator=(const StatementData&) = delete;

    bool IsValid() const override;
    const std::string& GetId() const override { return First().GetId(); }
    IdType GetIdType() const override { return First().GetIdType(); }

    const FunctionList& Functions() const { return *m_functions; }
    FunctionList& Functions() { return *m_functions; }
    /// Each is the `NullFunctionData` where there are too few.
    const FunctionData& First() const { return At(0); }
    const FunctionData& Second() const { return At(1); }
    const FunctionData& Last() const { return At(static_cast<int>(m_functions->size()) - 1); }

    /// Shares the other's list rather than copying it, until either is cleared.
    void CopyFrom(const StatementData& other) { m_functions = other.m_functions; }
    virtual void Clear() { m_functions = std::make_shared<FunctionList>(); }

private:
    const FunctionData& At(int index) const;

    std::shared_ptr<FunctionList> m_functions = std::make_shared<FunctionList>();
};

/// A top-level statement of a script file.
class ScriptableDataInfo final : public StatementData {
public:
    using StatementData::StatementData;

    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    const std::string& ResourceName() const { return m_resourceName; }
    void SetResourceName(std::string name) { m_resourceName = std::move(name); }

    void Clear() override;

private:
    bool m_loaded = false;
    std::string m_resourceName;
};

} // namespace Nimbus
