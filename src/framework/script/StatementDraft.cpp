#include "framework/script/StatementDraft.h"

#include "framework/script/SyntaxArena.h"

#include <algorithm>

namespace Nimbus {

namespace {

/// Makes a node in the arena; a node with lists is given the arena again, for them.
template <class Node, class... Arguments>
std::shared_ptr<Node> New(SyntaxArena& arena, Arguments&&... arguments) {
    return std::allocate_shared<Node>(SyntaxAllocator<Node>(arena), std::forward<Arguments>(arguments)...);
}

} // namespace

FunctionDraft::FunctionDraft(ValueData name, SyntaxArena& arena)
    : m_arena(&arena), m_name(New<ValueData>(arena, std::move(name))) {}

void FunctionDraft::BeginParams(ParamClass paramClass) {
    if (m_call) {
        auto outer = New<CallData>(*m_arena, *m_arena);
        outer->SetCall(std::move(m_call));
        m_call = std::move(outer);
        ++m_depth;
    } else {
        m_call = NewNamedCall();
    }
    m_call->SetParamClass(paramClass);
}

void FunctionDraft::BeginBody() {
    m_withBody = NewFunction();
    m_withBody->SetExtentClass(ExtentClass::Statements);
}

void FunctionDraft::Add(const StatementDraft& statement) {
    if (statement.IsEmpty()) {
        return;
    }
    m_depth = std::max(m_depth, statement.Depth() + 1);
    if (m_withBody) {
        m_withBody->AddStatement(statement.ToCompactNode(*m_arena));
    } else {
        m_call->AddParams(statement.ToCompactNode(*m_arena));
    }
}

std::shared_ptr<const FunctionData> FunctionDraft::ToFunction() const {
    return m_withBody ? m_withBody : NewFunction();
}

SyntaxNode FunctionDraft::ToCompactNode() const {
    if (m_withBody) {
        return m_withBody;
    }
    if (!m_call) {
        return m_name;
    }
    if (SyntaxNode number = FoldSignedNumber()) {
        return number;
    }
    return m_call;
}

std::shared_ptr<CallData> FunctionDraft::NewNamedCall() const {
    auto call = New<CallData>(*m_arena, *m_arena);
    call->SetName(m_name);
    return call;
}

std::shared_ptr<FunctionData> FunctionDraft::NewFunction() const {
    auto function = New<FunctionData>(*m_arena, *m_arena);
    function->SetCall(m_call ? m_call : NewNamedCall());
    return function;
}

SyntaxNode FunctionDraft::FoldSignedNumber() const {
    const std::string& sign = m_name->GetId();
    if ((sign != "-" && sign != "+") || m_call->GetParamNum() != 1) {
        return nullptr;
    }
    const auto* operand = m_call->GetParam(0)->As<ValueData>();
    if (!operand || !operand->IsNumber()) {
        return nullptr;
    }
    return New<ValueData>(*m_arena, sign == "-" ? sign + operand->GetId() : operand->GetId(), IdType::Number);
}

int StatementDraft::Depth() const {
    int depth = 0;
    for (const FunctionDraft& function : m_functions) {
        depth = std::max(depth, function.Depth());
    }
    return depth;
}

SyntaxNode StatementDraft::ToCompactNode(SyntaxArena& arena) const {
    if (m_functions.size() == 1) {
        return m_functions.front().ToCompactNode();
    }
    auto statement = New<StatementData>(arena, arena);
    Fill(*statement);
    return statement;
}

std::shared_ptr<ScriptableDataInfo> StatementDraft::ToItem(SyntaxArena& arena) const {
    auto item = New<ScriptableDataInfo>(arena, arena);
    Fill(*item);
    item->SetLoaded(true);
    return item;
}

void StatementDraft::Fill(StatementData& statement) const {
    for (const FunctionDraft& function : m_functions) {
        statement.Functions().push_back(function.ToFunction());
    }
}

} // namespace Nimbus
