#include "framework/script/StatementDraft.h"

#include <algorithm>

namespace Nimbus {

FunctionDraft::FunctionDraft(ValueData name) : m_name(std::make_shared<ValueData>(std::move(name))) {}

void FunctionDraft::BeginParams(ParamClass paramClass) {
    if (m_call) {
        auto outer = std::make_shared<CallData>();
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
        m_withBody->AddStatement(statement.ToCompactNode());
    } else {
        m_call->AddParams(statement.ToCompactNode());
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
    auto call = std::make_shared<CallData>();
    call->SetName(m_name);
    return call;
}

std::shared_ptr<FunctionData> FunctionDraft::NewFunction() const {
    auto function = std::make_shared<FunctionData>();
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
    return std::make_shared<ValueData>(sign == "-" ? sign + operand->GetId() : operand->GetId(), IdType::Number);
}

int StatementDraft::Depth() const {
    int depth = 0;
    for (const FunctionDraft& function : m_functions) {
        depth = std::max(depth, function.Depth());
    }
    return depth;
}

SyntaxNode StatementDraft::ToCompactNode() const {
    if (m_functions.size() == 1) {
        return m_functions.front().ToCompactNode();
    }
    auto statement = std::make_shared<StatementData>();
    Fill(*statement);
    return statement;
}

std::shared_ptr<ScriptableDataInfo> StatementDraft::ToItem() const {
    auto item = std::make_shared<ScriptableDataInfo>();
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
