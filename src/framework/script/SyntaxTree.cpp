#include "framework/script/SyntaxTree.h"

#include "base/Text.h"
#include "framework/script/Utility.h"

#include <algorithm>

namespace Nimbus {

namespace {

IdType DeduceType(const std::string& id) {
    if (id == "true" || id == "false") {
        return IdType::Boolean;
    }
    if (Utility::needQuote(id)) {
        return IdType::String;
    }
    return IsAsciiDigit(id.front()) || id.front() == '.' ? IdType::Number : IdType::Identifier;
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

const ISyntaxComponent& OrNullSyntax(const ISyntaxComponent* node) {
    if (node) {
        return *node;
    }
    return NullSyntax::Instance();
}

} // namespace

const NullSyntax& NullSyntax::Instance() {
    static const NullSyntax instance;
    return instance;
}

const std::string& NullSyntax::GetId() const {
    static const std::string empty;
    return empty;
}

ValueData::ValueData(std::string id) : m_id(std::move(id)), m_type(DeduceType(m_id)) {}

void CallData::SetName(std::shared_ptr<const ValueData> name) {
    m_name = std::move(name);
    m_call.reset();
}

void CallData::SetCall(std::shared_ptr<const CallData> call) {
    m_call = std::move(call);
    m_name.reset();
}

void CallData::SetParamClass(ParamClass paramClass) {
    if (paramClass >= ParamClass::None && paramClass <= ParamClass::Conditional) {
        m_paramClass = paramClass;
    }
}

const ISyntaxComponent* CallData::GetParam(int index) const {
    return HasIndex(m_params, index) ? m_params[index].get() : nullptr;
}

const std::string& CallData::GetParamId(int index) const {
    return OrNullSyntax(GetParam(index)).GetId();
}

void CallData::SetParam(int index, SyntaxNode param) {
    if (HasIndex(m_params, index)) {
        m_params[index] = std::move(param);
    }
}

void CallData::AddParams(SyntaxNode param) {
    m_params.push_back(std::move(param));
    if (!HaveParam()) {
        m_paramClass = ParamClass::Parenthesis;
    }
}

const ISyntaxComponent& CallData::InnermostName() const {
    const CallData* call = this;
    while (call->IsHighOrder()) {
        call = call->Call();
    }
    return OrNullSyntax(call->Name());
}

const FunctionData& FunctionData::NullFunctionData() {
    static const FunctionData instance;
    return instance;
}

void FunctionData::SetExtentClass(ExtentClass extentClass) {
    if (extentClass == ExtentClass::None || extentClass == ExtentClass::Statements) {
        m_extentClass = extentClass;
    }
}

const ISyntaxComponent& FunctionData::GetStatement(int index) const {
    return OrNullSyntax(HasIndex(m_statements, index) ? m_statements[index].get() : nullptr);
}

void FunctionData::SetStatement(int index, SyntaxNode statement) {
    if (HasIndex(m_statements, index)) {
        m_statements[index] = std::move(statement);
    }
}

void FunctionData::AddStatement(SyntaxNode statement) {
    m_statements.push_back(std::move(statement));
    m_extentClass = ExtentClass::Statements;
}

const ISyntaxComponent& FunctionData::Head() const {
    return OrNullSyntax(Call());
}

StatementData::StatementData(SyntaxArena& arena)
    : m_functions(std::allocate_shared<FunctionList>(SyntaxAllocator<FunctionList>(arena),
                                                     SyntaxAllocator<FunctionList::value_type>(arena))) {}

bool StatementData::IsValid() const {
    return !Functions().empty() &&
           std::ranges::all_of(Functions(), [](const auto& function) { return function->IsValid(); });
}

const FunctionData& StatementData::At(int index) const {
    return HasIndex(Functions(), index) ? *Functions()[index] : FunctionData::NullFunctionData();
}

void ScriptableDataInfo::Clear() {
    StatementData::Clear();
    m_loaded = false;
    m_resourceName.clear();
}

} // namespace Nimbus
