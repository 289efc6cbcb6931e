#include "framework/script/SyntaxTree.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

TEST(SyntaxTree, AValueDeducesItsType) {
    using enum IdType;
    const std::pair<std::string, IdType> cases[] = {
        {"true", Boolean},   {"a b", String}, {"12", Number},  {".5", Number}, {"-5", String},  {"1.x", String},
        {"x_1", Identifier}, {"", String},    {"a\\", String}, {"a#", String}, {"1.５", Number}};
    for (const auto& [text, type] : cases) {
        EXPECT_EQ(ValueData(text).GetIdType(), type) << text;
    }
}

TEST(SyntaxTree, AnIndexOutOfRangeReadsAndWritesNothing) {
    CallData call;
    FunctionData function;
    call.AddParams(std::make_shared<ValueData>("a"));
    function.AddStatement(std::make_shared<ValueData>("a"));
    const auto other = std::make_shared<ValueData>("b");
    for (const int index : {-1, 1}) {
        call.SetParam(index, other);
        function.SetStatement(index, other);
        EXPECT_EQ(call.GetParam(index), nullptr);
        EXPECT_EQ(call.GetParamId(index), "");
        EXPECT_EQ(&function.GetStatement(index), &NullSyntax::Instance());
    }
    EXPECT_EQ(call.GetParamId(0), "a");
    EXPECT_EQ(function.GetStatement(0).GetId(), "a");
    call.SetParam(0, other);
    function.SetStatement(0, other);
    EXPECT_EQ(call.GetParamId(0), "b");
    EXPECT_EQ(function.GetStatement(0).GetId(), "b");
}

TEST(SyntaxTree, ACallIsValidByItsInnermostNameOrItsList) {
    const auto inner = std::make_shared<CallData>();
    CallData outer;
    outer.SetName(std::make_shared<ValueData>("dropped"));
    outer.SetCall(inner);
    EXPECT_EQ(outer.Name(), nullptr);
    inner->SetName(std::make_shared<ValueData>());
    EXPECT_FALSE(outer.IsValid());
    inner->SetName(std::make_shared<ValueData>("", IdType::String));
    EXPECT_TRUE(outer.IsValid());
    EXPECT_EQ(outer.GetIdType(), IdType::String);

    CallData unnamed;
    unnamed.AddParams(inner);
    EXPECT_TRUE(unnamed.IsValid());
    unnamed.SetParamClass(static_cast<ParamClass>(9));
    unnamed.SetParamClass(static_cast<ParamClass>(-1));
    EXPECT_EQ(unnamed.GetParamClass(), ParamClass::Parenthesis);
}

TEST(SyntaxTree, StatementsShareACopiedListUntilCleared) {
    StatementData original;
    StatementData copy;
    copy.CopyFrom(original);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_EQ(&copy.Last(), &FunctionData::NullFunctionData());

    const auto function = std::make_shared<FunctionData>();
    original.Functions().push_back(function);
    original.Clear();
    EXPECT_EQ(&copy.First(), function.get());
    EXPECT_EQ(&copy.Second(), &FunctionData::NullFunctionData());
    function->SetExtentClass(static_cast<ExtentClass>(2));
    EXPECT_FALSE(copy.IsValid());
    function->SetExtentClass(ExtentClass::Statements);
    EXPECT_TRUE(copy.IsValid());
}

} // namespace
} // namespace Nimbus
