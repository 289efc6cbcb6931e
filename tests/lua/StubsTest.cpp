/*
 * Binds a few made-up classes and compares the Lua stub files written for them, most of them as
 * whole text. BindKites covers the different shapes a binding can take, and the fixture passes it
 * to the Lua state and then collects the stubs as a map from file name to content. Because the
 * text is compared exactly, a change in the order, spacing or type names of the writer shows up
 * here. The last test also has Lua compile each file.
 */
#include "lua/Stubs.h"
#include "base/Vector.h"
#include "framework/signals/Signal.h"
#include "lua/Binder.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

using testing::HasSubstr;

enum class Wind { Calm = 3, Gale = -1 };

/// Never bound; but "Tail" is the name of another class.
struct Tail {};
// Bound below under the name "Tail", so that this name belongs to a class other than the struct
// Tail.
struct Ribbon {};

struct Kite : Shared {
    explicit Kite(int knots = 4) : knots(knots) {}
    double Height() const { return 12.75; }
    void SetHeight(double) {}
    void Lift(float, bool) {}

    int knots;
    std::int64_t serial = 0;
    Signal<int, std::string> tugged;
};

struct BoxKite final : Kite {};

constexpr std::string_view Heading =
    "---@meta\n"
    "-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.\n";

void BindKites(Lua::Binder& lua) {
    lua.Class<Kite>("Kite")
        .Constructor<int>(4)
        .Property("Height", &Kite::Height, &Kite::SetHeight)
        .ReadOnly("tugged", &Kite::tugged)
        .Field("serial", &Kite::serial)
        .WriteOnly("Colour", [](Kite&, const std::string&) {})
        .StaticProperty("count", [] { return 9; })
        .Property("Gauge", [](const Kite& kite) { return Value(kite.knots); })
        .PropertyType("Gauge", &Lua::WriteType<int>)
        .Method("Fly", [](Kite&, std::optional<Wind>, const std::vector<Tail*>&) {})
        .Method("Reel",
                [](Kite&, int turns, int& left, std::string& note) {
                    // The two reference parameters go both ways: the stub lists them as optional
                    // arguments and again as returns after the boolean.
                    left = turns - 1;
                    note = "reeled";
                    return turns > 0;
                })
        .Static("Pick", [](int) { return 1; })
        .Method("Pick", [](Kite&, std::string_view) { return "text"; })
        .Method("Lift", &Kite::Lift, true)
        .Static("Watch", [](Delegate<bool(const Kite&, double)>) {})
        .Static("Hear", [](Delegate<void(int, ValueSpan)>) {})
        .Static("Index",
                [](const std::map<std::string, std::pair<int, Wind>>& index) { return static_cast<int>(index.size()); })
        .Method("end", [](Kite&, Vector3) {})
        .Constant("Ratio", 0.35f)
        .Static("Serials",
                [](const std::vector<std::int64_t>& all) {
                    // The optional return is what puts the question mark after the result type in
                    // the stub, and 64-bit integers are shown as integer|string.
                    return all.empty() ? std::nullopt : std::optional(all.front());
                })
        .Static("Tag", [](const Value&) {})
        .Constant("Motto", "up \"high\"\\\n7")
        .Constant("Fast", true)
        .Constant("MAX_SPAN", 4000000000U)
        .Constant("Huge", std::numeric_limits<double>::infinity())
        .Constant("Up", Vector3(0, 1, 0));
    lua.Class<BoxKite, Kite>("Sky.BoxKite").Method("Part", [](BoxKite&) -> TestHost* { return nullptr; });
    lua.Class<Ribbon>("Tail");
    lua.Enum<Wind>("Wind", {{"Calm", Wind::Calm}, {"Gale", Wind::Gale}});
    lua.Globals().Static("Launch", [](ValueSpan rest) { return static_cast<int>(rest.size()); });
}

struct StubsTest : LuaTest {
    StubsTest() : LuaTest({BindKites}) {}

    // Initialised after the base class has made the bindings, so each test starts with stubs of
    // what BindKites bound.
    std::map<std::string, std::string> files = Lua::WriteStubs();
};

TEST_F(StubsTest, AClassListsItsPropertiesConstantsAndEachOverloadWithItsTypes) {
    // Members are sorted by byte, not by binding order, so capitals come before lower case and
    // "end" is last. As a keyword "end" needs the bracket form with self written out. The newline
    // in Motto becomes \010 with three digits, so that the following 7 is not read as part of the
    // escape. A vector has no literal, so Up is nil with a type.
    EXPECT_EQ(files["Kite.lua"], std::string(Heading) + R"(
---@class Kite
---@field Colour string write-only
---@field Gauge integer read-only
---@field Height number
---@field count integer static, read-only
---@field serial integer|string
---@field tugged Signal read-only, dispatches (integer, string)
---@overload fun(arg1?: integer): Kite
Kite = {}

Kite.Fast = true
Kite.Huge = math.huge
Kite.MAX_SPAN = 4000000000
Kite.Motto = "up \"high\"\\\0107"
Kite.Ratio = 0.35
---@type Vector3
Kite.Up = nil

---@param arg1? Wind
---@param arg2 unknown[]
function Kite:Fly(arg1, arg2) end

---@param arg1? fun(arg1: integer, ...: any)
function Kite.Hear(arg1) end

---@param arg1 table<string, { [1]: integer, [2]: Wind }>
---@return integer
function Kite.Index(arg1) end

---@param arg1 number
---@param arg2? boolean
function Kite:Lift(arg1, arg2) end

---@param arg1? integer
---@return Kite
function Kite.New(arg1) end

---@param arg1 integer
---@return integer
---@overload fun(self: Kite, arg1: string): string
function Kite.Pick(arg1) end

---@param arg1 integer
---@param arg2? integer
---@param arg3? string
---@return boolean
---@return integer
---@return string
function Kite:Reel(arg1, arg2, arg3) end

---@param arg1 (integer|string)[]
---@return (integer|string)?
function Kite.Serials(arg1) end

---@param arg1? any
function Kite.Tag(arg1) end

---@param arg1? fun(arg1: Kite, arg2: number): boolean
function Kite.Watch(arg1) end

---@param arg1 Vector3
Kite["end"] = function(self, arg1) end
)");
}

TEST_F(StubsTest, ANestedClassNamesItsBoundBasesAndItsOuterTable) {
    EXPECT_EQ(files["Sky.BoxKite.lua"], std::string(Heading) + R"(
---@class Sky.BoxKite: Kite
Sky.BoxKite = {}

---@return Component?
function Sky.BoxKite:Part() end
)");
    // The outer table gets a file of its own, since assigning Sky.BoxKite fails in Lua while Sky
    // is nil.
    EXPECT_EQ(files["Sky.lua"], std::string(Heading) + "\nSky = {}\n");
}

TEST_F(StubsTest, AnEnumerationIsATableOfItsValuesInOrder) {
    // The order is by value, so -1 comes before 3 although Calm was bound first.
    EXPECT_EQ(files["Wind.lua"], std::string(Heading) + R"(
---@enum Wind
Wind = {
    Gale = -1,
    Calm = 3,
}
)");
}

TEST_F(StubsTest, AClassThatScriptsMetButNoOneBoundStaysUnknownThoughItsNameIsTaken) {
    const Tail tail;
    // Passing the pointer to a script makes the type known to the bridge without binding it. The
    // stubs are then written anew, because `files` dates from before this call.
    Run("local tail = ...", &tail);
    EXPECT_THAT(Lua::WriteStubs()["Kite.lua"], HasSubstr("\n---@param arg2 unknown[]\nfunction Kite:Fly("));
}

TEST_F(StubsTest, GlobalsGoInTheirOwnFile) {
    EXPECT_THAT(files["_G.lua"], HasSubstr("\n---@param ... any\n---@return integer\nfunction Launch(...) end\n"));
}

TEST_F(StubsTest, EveryFileIsLuaThatLoads) {
    for (const auto& [name, text] : files) {
        // loadstring compiles the text without running it, so this finds syntax errors only.
        // assert passes the compiler's message on, with the file name in it.
        Run("local text, name = ...; assert(loadstring(text, name))", text, name);
    }
}

} // namespace
} // namespace Nimbus
