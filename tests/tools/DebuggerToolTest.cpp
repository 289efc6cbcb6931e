/*
 * Checks how the debugging tool turns JSON nodes into typed values, calls registered methods and
 * script functions with them, and how the remote debugger keeps its list of objects. Bad input
 * does not throw: the tool logs an error and gives back Nothing or an empty list, so the tests
 * check the result and the log together. Registered members and the remote list also depend on
 * PlatformConfig's IsDebugModel, which the tests set by hand. With it off, calls do nothing and
 * log nothing.
 */
#include "tools/debug/DebuggerTool.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "tests/tools/PickerFixture.h"
#include "tools/debug/DebugRegistry.h"
#include "tools/debug/RemoteDebugServerMgr.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Debugger : public PickerTest {
protected:
    void DebugMode(bool on) { PlatformConfig::instance().IsDebugModel = on; }

    DebuggerTool& tool = Entity::Create("Debugger").AddComponent<DebuggerTool>();
};

TEST_F(Debugger, CheckTypeReadsTheValueAsItsTypeSays) {
    struct Case {
        const char* node;
        Value expected;
        Value::Kind kind;
    };
    // A declared number or bool type converts text as well as a plain JSON value. With another
    // type, or with none, the value keeps the kind it has in the JSON, so 12 marked as text stays
    // a signed number; an array comes back as compact JSON text.
    const Case cases[] = {
        {R"({"type": "int", "value": 12})", 12, Value::Kind::Signed},
        {R"({"type": "int", "value": "-31"})", -31, Value::Kind::Signed},
        {R"({"type": "uint", "value": "4000000007"})", 4000000007u, Value::Kind::Unsigned},
        {R"({"type": "bool", "value": "True"})", true, Value::Kind::Bool},
        {R"({"type": "bool", "value": false})", false, Value::Kind::Bool},
        {R"({"type": "float", "value": "2.75"})", 2.75f, Value::Kind::Single},
        {R"({"type": "double", "value": "0.1"})", 0.1, Value::Kind::Double},
        {R"({"type": "text", "value": 12})", 12, Value::Kind::Signed},
        {R"({"type": "text", "value": "a.b"})", "a.b", Value::Kind::Text},
        {R"({"value": [1, "x"]})", R"([1,"x"])", Value::Kind::Text},
        // Signed up to its largest value, unsigned beyond.
        {R"({"type": "text", "value": 9223372036854775807})", std::int64_t{9223372036854775807}, Value::Kind::Signed},
        {R"({"type": "text", "value": 9223372036854775808})", std::uint64_t{9223372036854775808u},
         Value::Kind::Unsigned},
    };
    for (const Case& c : cases) {
        const Value read = tool.CheckType(c.node);
        EXPECT_EQ(read, c.expected) << c.node;
        // The kind is compared apart from the value, because choosing it is what the type is for.
        EXPECT_EQ(read.GetKind(), c.kind) << c.node;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Debugger, BadNodesAreLoggedAndGiveNothing) {
    // Nested so deep that writing it back out as text would overrun the stack.
    const std::string deep = R"({"value": )" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // In turn: a fraction for an int, a negative uint, a word that is no bool, a number one past
    // the largest 32-bit int (2147483647), text that is not JSON, an array where an object is
    // needed, and the deep nesting.
    for (const std::string node : {R"({"type": "int", "value": "12.5"})", R"({"type": "uint", "value": "-3"})",
                                   R"({"type": "bool", "value": "yes"})", R"({"type": "int", "value": 2147483648})",
                                   "not json", "[1]", deep.c_str()}) {
        // Cut to 40 characters, since the deep node would put 400,000 brackets into a failure
        // message.
        EXPECT_EQ(tool.CheckType(node).GetKind(), Value::Kind::Nothing) << node.substr(0, 40);
        EXPECT_EQ(TakeErrors().size(), 1u) << node.substr(0, 40);
    }
}

TEST_F(Debugger, ArgumentListsTakeEachElementsValue) {
    const char* json = R"([{"type": "int", "value": "7"}, {"type": "double", "value": "1.5"}, {"value": "s"}])";
    // Without types the values stay as the JSON has them, so "7" remains text. The typed call
    // below turns the same element into the number 7.
    EXPECT_THAT(tool.GetObjectArgs(json), ElementsAre(Value("7"), Value("1.5"), Value("s")));
    const ValueList typed = tool.GetObjectArgsWithType(json);
    EXPECT_THAT(typed, ElementsAre(Value(7), Value(1.5), Value("s")));
    EXPECT_EQ(typed[0].GetKind(), Value::Kind::Signed);
    // An object in place of the array gives an empty list and one error.
    EXPECT_THAT(tool.GetObjectArgs(R"({"value": 1})"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is no JSON array")));
}

TEST_F(Debugger, ClassMembersAndMethodsComeOnlyFromTheRegistryAndOnlyInDebugMode) {
    int calls = 0;
    // The counter shows whether the method ran at all, which a result of Nothing alone would not.
    DebugRegistry::AddMethod("Probe.Sum", [&](ValueSpan arguments) {
        ++calls;
        return Value(arguments[0].AsDouble() + arguments[1].AsDouble());
    });
    DebugRegistry::AddField("Probe.Level", [] { return Value(17); });
    // The first two parts name the field and the third is passed over: with debug mode on this
    // reads Probe.Level and gives 17.
    const char* member = R"({"type": "classMember", "value": "Probe.Level.ignored"})";

    DebugMode(false);
    // Refused without a log entry; the check for no errors further down covers these two calls as
    // well.
    EXPECT_EQ(tool.CallFunc("Probe.Sum", {3, 4.25}).GetKind(), Value::Kind::Nothing);
    EXPECT_EQ(tool.CheckType(member).GetKind(), Value::Kind::Nothing);
    EXPECT_EQ(calls, 0);

    DebugMode(true);
    EXPECT_EQ(tool.CallFunc("Probe.Sum", {3, 4.25}), 7.25);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tool.CheckType(member), 17);
    EXPECT_EQ(tool.CheckType(R"({"type": "classMember", "value": "Config.LANG"})"), "cn");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Unknown names and names without a member are logged; nothing is called.
    EXPECT_EQ(tool.CallFunc("Probe.Missing", {}).GetKind(), Value::Kind::Nothing);
    EXPECT_EQ(tool.CallFunc("Probe", {}).GetKind(), Value::Kind::Nothing);
    // PlatformConfig does have this member, but it is not registered, so its value cannot be read
    // by name.
    EXPECT_EQ(tool.CheckType(R"({"type": "classMember", "value": "PlatformConfig.StsSecret"})").GetKind(),
              Value::Kind::Nothing);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no method \"Probe.Missing\""), HasSubstr("\"Probe\" names no"),
                                          HasSubstr("no field \"PlatformConfig.StsSecret\"")));
    EXPECT_EQ(calls, 1);
}

TEST_F(Debugger, AScriptFunctionIsFoundByItsDottedNameAndGetsTheArgumentsAsValues) {
    Run("Dev = {Tools = {join = function(a, b, c) return a .. '|' .. tostring(b) .. '|' .. tostring(c) end}}");
    // The first argument looks like the end of a call followed by more script. It is passed as a
    // value, so it comes back unchanged as text and none of it runs.
    const ValueList results = tool.CallLuaFunc("Dev.Tools.join", {"x) os.exit(1) --", 7, true});
    EXPECT_THAT(results, ElementsAre(Value("x) os.exit(1) --|7|true")));
    EXPECT_THAT(tool.CallLuaFunc("Dev.Tools.nope", {}), IsEmpty());
    // The whole text is looked up as a name and is not run as script.
    EXPECT_THAT(tool.CallLuaFunc("print(1)", {}), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no script function \"Dev.Tools.nope\""),
                                          HasSubstr("no script function \"print(1)\"")));
    // Calls that find no function count too: one success and two misses make 3.
    EXPECT_EQ(tool.index, 3);
    // Nothing was compiled, so no temporary functions are left behind.
    EXPECT_EQ(Run<Value>("return TESTFUNC0").GetKind(), Value::Kind::Nothing);
    Run("Dev.Tools.fail = function() error('broken on purpose') end");
    // An error raised inside the script function is caught and logged, and the caller gets an
    // empty list.
    EXPECT_THAT(tool.CallLuaFunc("Dev.Tools.fail", {}), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken on purpose")));
}

TEST_F(Debugger, RemoteDebuggingListsTheKeptObjectsInDebugModeOnly) {
    RemoteDebugServerMgr remote;
    Entity& root = Entity::Create("PlatformRoot");
    NBDontDestroyOnLoadMgr& keeper = NBDontDestroyOnLoadMgr::Instance();
    // The keeper passes objects on to the remote debugger while this is set; further down it is
    // cleared to show the difference.
    keeper.isDebugger = true;

    DebugMode(false);
    remote.Init(&root);
    EXPECT_FALSE(remote.GameObjList());
    DebugMode(true);
    // Debug mode is on but the server's asset is not installed, so Init logs one error and there
    // is still no list.
    remote.Init(&root);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("RemoteDebugServerMgr Can not load RemoteDebugServer")));
    EXPECT_FALSE(remote.GameObjList());

    // Kept before the server exists, so it does not appear in the list, which starts out empty.
    Entity& early = Entity::Create("Early");
    keeper.DontDestroyOnLoad(early);
    InstallAssets({{"builtin/RemoteDebugServer.json", R"({"type": "Template"})"}});
    remote.Init(&root);
    ASSERT_TRUE(remote.Server());
    EXPECT_EQ(remote.Server()->Parent(), &root);
    ASSERT_TRUE(remote.GameObjList());
    EXPECT_THAT(*remote.GameObjList(), IsEmpty());

    Entity& kept = Entity::Create("Kept");
    Entity& gone = Entity::Create("Gone");
    keeper.DontDestroyOnLoad(kept);
    keeper.DontDestroyOnLoad(gone);
    // A null object is passed over and adds no entry.
    remote.AddDontDestroyOnLoadObject(nullptr);
    keeper.isDebugger = false;
    keeper.DontDestroyOnLoad(Entity::Create("Quiet"));
    ASSERT_EQ(remote.GameObjList()->size(), 2u);
    EXPECT_EQ(remote.GameObjList()->at(0).Get(), &kept);
    // A destroyed object keeps its place: the list still has two entries afterwards, also after
    // the remove call, which is not told of any object.
    gone.DestroyNow();
    remote.RemoveDontDestroyOnLoadObject();
    EXPECT_EQ(remote.GameObjList()->size(), 2u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
