/*
 * Runs small Lua chunks and checks what crosses between them and C++ through the fixture's
 * `scripts` object. Calls by dotted name come first, then result conversion, errors with their
 * tracebacks, and the search paths that decide which copy of a script is loaded. The later tests
 * cover the life of the bridge: binding over frames, events, threads, the load error screen, and
 * transfers that tie a Lua table to an entity. The fixture collects warnings and errors, and most
 * expectations compare the whole list, so an extra report fails a test just as a lost one does.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "base/Vector.h"
#include "lua/Binder.h"
#include "lua/NBLuaTransfer.h"
#include "tests/support/lua/LuaTest.h"

#include <filesystem>
#include <thread>

namespace Nimbus {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using BridgeTest = LuaTest;

TEST_F(BridgeTest, CallsByDottedName) {
    Run("Game = {Math = {Pair = function(a, b) return Vector2(a, b), b end}}");
    // Pair returns two values. A typed Invoke converts the first and drops the rest, while
    // CallFunction hands back both in a list.
    EXPECT_EQ(scripts.Invoke<Vector2>("Game.Math.Pair", 1, 2.5f), Vector2(1, 2.5f));
    EXPECT_THAT(scripts.CallFunction("Game.Math.Pair", ValueList{1, 2}).value(), ElementsAre(testing::_, Value(2)));
    EXPECT_TRUE(scripts.IsFuncExists("Game.Math.Pair"));
    EXPECT_FALSE(scripts.IsFuncExists("Game.Math"));

    EXPECT_FALSE(scripts.Invoke<bool>("Game.None.Deeper"));
    // The list is exact, so asking IsFuncExists about a table just before must not have warned
    // either.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Game.None.Deeper")));
    EXPECT_FALSE(scripts.CallFunction("None", {}));
    EXPECT_EQ(scripts.GetFunction("None"), nullptr);
}

// The three changes differ in kind: a new function in the same table, a new table under the same
// name, then no table at all. A function or table remembered from the first call would still
// answer 42 or 63.
TEST_F(BridgeTest, ACallByNameFindsWhatTheNameHoldsAtTheTimeOfTheCall) {
    Run("Game = {Twice = function(n) return 2 * n end}");
    EXPECT_EQ(scripts.Invoke<int>("Game.Twice", 21), 42);
    Run("Game.Twice = function(n) return 3 * n end");
    EXPECT_EQ(scripts.Invoke<int>("Game.Twice", 21), 63);
    Run("Game = {Twice = function(n) return n - 1 end}");
    EXPECT_EQ(scripts.Invoke<int>("Game.Twice", 21), 20);
    Run("Game = nil");
    EXPECT_EQ(scripts.Invoke<int>("Game.Twice", 21), 0);
    EXPECT_FALSE(scripts.IsFuncExists("Game.Twic"));

    // The globals' metatable is asked, as a script's own look-up would ask it.
    Run("setmetatable(_G, {__index = function(_, name) return name == 'Lazy' and {Five = function() return 5 end} "
        "or nil end})");
    EXPECT_EQ(scripts.Invoke<int>("Lazy.Five"), 5);
    Run("setmetatable(_G, nil)");
    // Once the metatable is gone the name must stop resolving, so what `__index` supplied may not
    // be kept from the earlier call.
    EXPECT_FALSE(scripts.IsFuncExists("Lazy.Five"));
}

TEST_F(BridgeTest, AnIntegerResultTakesNilAsTheDefaultAndChecksItsRange) {
    // A kind that the table lacks gives nil, which is how "none" reaches the default 0 below.
    Run("function Give(kind) return ({fraction = 2.75, text = '9007199254740993', over = 256, list = {}})[kind] end");
    EXPECT_EQ(scripts.Invoke<int>("Give", "none"), 0);
    EXPECT_EQ(scripts.Invoke<int>("Give", "fraction"), 2);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would become 9007199254740992.
    // The value therefore travels as text and must be parsed as an integer.
    EXPECT_EQ(scripts.Invoke<std::int64_t>("Give", "text"), 9007199254740993);
    // 256 fits 16 bits but not 8, so the same result passes here and is refused below for
    // std::uint8_t.
    EXPECT_EQ(scripts.Invoke<std::uint16_t>("Give", "over"), 256);
    // Turns the exception into its text. A call that does not throw gives an empty string, so the
    // HasSubstr check fails with a readable mismatch.
    const auto errorOf = [](const auto& call) {
        try {
            call();
        } catch (const LuaError& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_THAT(errorOf([this] { scripts.Invoke<std::uint8_t>("Give", "over"); }),
                HasSubstr("bad result of Give (integer from 0 to 255 expected, got 256)"));
    EXPECT_THAT(errorOf([this] { scripts.Invoke<unsigned>("Give", "list"); }),
                HasSubstr("bad result of Give (integer expected, got table)"));
}

TEST_F(BridgeTest, AnErrorHasFileLineAndTracebackAndTheNextCallWorks) {
    WriteFile(folder / "lua/ui/bag.lua", "local function inner() return nil + 1 end\nfunction Open() inner() end");
    WriteFile(folder / "lua/broken.lua", "\nif");
    scripts.AddSearchPath(folder / "lua");
    scripts.Require("ui.Bag");
    EXPECT_THROW(scripts.Call("Open"), LuaError);
    EXPECT_EQ(scripts.GuardedInvoke<int>("Open"), 0);
    // Two calls failed but one error is listed: the throwing call leaves the report to its caller,
    // while the guarded one reports and returns the default.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("ui/Bag.lua:1: attempt"), HasSubstr("ui/Bag.lua:2"))));
    EXPECT_THAT(ErrorOf("require 'broken'"), HasSubstr("broken.lua:2:"));
    EXPECT_THAT(ErrorOf("require 'absent'"), HasSubstr(folder / "lua/absent.lua"));
    // Taken as a path from the search folder this would reach the existing broken.lua, so it is
    // refused for its name and not because nothing is there.
    EXPECT_THAT(ErrorOf("dofile '../lua/broken'"), HasSubstr("not the name of a script"));
    EXPECT_THAT(ErrorOf("error({})"), HasSubstr("table"));

    // Here the look-up of the name itself raises, before there is a function to call. That must
    // also surface as a LuaError and leave the state usable; math is a real global, so the next
    // call does not reach `__index`.
    Run("setmetatable(_G, {__index = function(_, name) error('undeclared ' .. name) end})");
    EXPECT_THROW(scripts.Call("Typo.Run"), LuaError);
    EXPECT_EQ(scripts.Invoke<int>("math.max", 1, 2), 2);
}

TEST_F(BridgeTest, TheFirstSearchPathWins) {
    for (const std::string place : {"downloaded", "shipped"}) {
        // The three leading bytes are the UTF-8 byte order mark. It is not Lua, so it has to be
        // dropped before the text is compiled.
        WriteFile(folder / (place + "/where.lua"), "\xEF\xBB\xBFreturn '" + place + "'");
        scripts.AddSearchPath(folder / place);
    }
    EXPECT_EQ(scripts.Require<std::string>("where"), "downloaded");
    scripts.RemoveSeachPath(folder / "downloaded");
    EXPECT_EQ(scripts.DoFile<std::string>("where.lua"), "shipped");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(BridgeTest, ADownloadedScriptThatCannotBeReadIsNamedAndTheShippedOneRuns) {
    // A directory with the script's name exists but cannot be read as a file, which makes the read
    // fail without touching permissions.
    std::filesystem::create_directories(folder / "downloaded/where.lua");
    WriteFile(folder / "shipped/where.lua", "return 'shipped'");
    scripts.AddSearchPath(folder / "downloaded");
    scripts.AddSearchPath(folder / "shipped");
    EXPECT_EQ(scripts.Require<std::string>("where"), "shipped");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(folder / "downloaded/where.lua")));
}

TEST_F(BridgeTest, AScriptCutShortIsNamedByTheCopyThatWasRead) {
    WriteFile(folder / "downloaded/ui/shop.lua", "function Open()\n    return {1, 2,");
    WriteFile(folder / "shipped/ui/shop.lua", "function Open() return {1, 2, 3} end");
    scripts.AddSearchPath(folder / "downloaded");
    scripts.AddSearchPath(folder / "shipped");
    // Unlike a file that cannot be read, one that does not compile ends the search: the intact
    // shipped copy is not run in its place. The full path tells which copy was at fault.
    EXPECT_THAT(ErrorOf("require 'ui.shop'"),
                AllOf(HasSubstr("The script " + folder / "downloaded/ui/shop.lua" + " does not load: "),
                      HasSubstr("ui/shop.lua:2:")));
}

TEST_F(BridgeTest, BindTakesTwoFramesAndTheLooperRaisesEvents) {
    scripts.SetBindings([](Lua::Binder& lua) { lua.Globals().Constant("bound", true); });
    const RoutineHandle binding = Start(scripts.Bind());
    Step();
    // After the first frame the bindings can already be used, yet the routine needs one more frame
    // to finish.
    EXPECT_TRUE(Run<bool>("return bound") && binding.IsRunning());
    Step();
    EXPECT_FALSE(binding.IsRunning());

    // The handlers are defined in the reverse of the expected order, so the result reflects the
    // order in which the events are raised.
    Run(R"(order = ""
           for _, name in ipairs({"OnLateFrame", "OnFrame", "OnFixedStep"}) do
               _G[name] = function() order = order .. name .. " " end
           end)");
    scripts.Register(Entity::Create());
    Step();
    EXPECT_EQ(Run<std::string>("return order"), "OnFixedStep OnFrame OnLateFrame ");
    scripts.Close();
    Step();
    // math.max exists in Lua, so the 0 shows that a closed bridge answers with the default and
    // does not run the call.
    EXPECT_EQ(scripts.Invoke<int>("math.max", 1), 0);
}

TEST_F(BridgeTest, ThreadsTakeTurns) {
    constexpr int Turns = 2000;
    // The script reads, adds and stores in separate steps, and creates objects on each call so
    // that memory management is at work too. Calls that overlapped could lose a count; taking
    // turns gives exactly 2 * 2000 = 4000.
    Run("count = 0; function Count() count = count + Vector2(1, 0).x; return {} end");
    const auto count = [this] {
        for (int i = 0; i < Turns; ++i) {
            scripts.Invoke("Count");
        }
    };
    std::thread loader(count);
    count();
    loader.join();
    EXPECT_EQ(Run<int>("return count"), 2 * Turns);
}

// Stands in for the real screen. Text returns the id as digits, so the expected strings show which
// message ids were asked for, and the confirm action is kept for the test to run when it chooses.
struct RecordingScreen final : LuaErrorScreen {
    std::string Text(int stringId) override { return std::to_string(stringId); }
    void ShowMessage(const std::string& title, const std::string& text, Action onConfirm) override {
        events.push_back(title + " " + text);
        confirm = std::move(onConfirm);
    }
    void ClearDownloadsAndQuit() override { events.push_back("quit"); }

    std::vector<std::string> events;
    Action confirm;
};

TEST_F(BridgeTest, ALoadErrorIsShownAndEndsInQuitting) {
    RecordingScreen screen;
    const LuaErrorScreen::Wiring wiring(screen);
    Run("LuaMain = {GetError = function() return problem end}; problem = 'unasked'");
    scripts.ShowLuaErrors();
    // A message needs both this flag and a problem from GetError. The call before had a problem
    // but no flag, and the next has the flag but no problem, so neither shows anything.
    scripts.mIsLoadLuaError = true;
    Run("problem = nil");
    scripts.ShowLuaErrors();
    Run("problem = 'bad file'");
    scripts.ShowLuaErrors();
    // Confirming does not open the second message at once: the list still has one entry until a
    // frame has passed. Confirming that second message is what quits.
    screen.confirm();
    EXPECT_THAT(screen.events, ElementsAre("100050009 bad file"));
    Step();
    screen.confirm();
    EXPECT_THAT(screen.events, ElementsAre(testing::_, "100050009 100050019", "quit"));

    scripts.RecordLoadError("Init threw");
    scripts.ShowLuaErrors();
    // LuaMain.GetError would still return 'bad file' here, so the recorded text takes precedence
    // over it.
    EXPECT_EQ(screen.events.back(), "100050009 Init threw");
}

TEST_F(BridgeTest, ATransferMakesItsTableOnceTheClassIsThere) {
    Entity& window = Entity::Create("bag");
    std::optional<NBLuaTransfer> transfer(Value::From(&window));
    EXPECT_EQ(transfer->luaTable(), nullptr);
    transfer->ReigstWithTableString("Bag");
    EXPECT_EQ(transfer->luaTable(), nullptr);
    Run("Bag = {New = function() end}");
    EXPECT_EQ(transfer->luaTable(), nullptr);
    // Of the three empty answers one leaves an error: a class that is not there yet is silently
    // waited for, but a New that returns nothing is reported.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bag.New")));

    // `made` holds its values weakly, so it lets the test watch the table without keeping it
    // alive.
    Run(R"(made = setmetatable({}, {__mode = "v"})
           function Bag.New(transfer) made[1] = setmetatable({transfer = transfer}, {__index = Bag}); return made[1] end
           function Bag:LuaComponentInit() self.title = self.transfer.bindObj.Name end
           function Bag:Title(suffix) return self.title .. suffix end)");
    // The table is passed as self. Its title "bag" was set by LuaComponentInit from the entity's
    // name, so the answer also proves that the initialiser ran when the table was made.
    EXPECT_EQ(transfer->Invoke<std::string>("Title", transfer->luaTable(), 2), "bag2");
    transfer.reset();
    scripts.LuaGC();
    EXPECT_TRUE(Run<bool>("return made[1] == nil"));
}

TEST_F(BridgeTest, ATransferForgetsMissingNamesOnlyWithTheTable) {
    // The first Call finds no Hook and that miss is remembered, so adding Hook to the same table
    // changes nothing. Registering a name while a table is set neither replaces the table nor
    // clears the miss. Registering the table again does clear it, and runs LuaComponentInit a
    // second time.
    Run(R"(local transfer, calls, inits = NBLuaTransfer.New(), 0, 0
           local view = {LuaComponentInit = function() inits = inits + 1 end}
           transfer:ReigstWithTable(view)
           transfer:Call("Hook")
           function view.Hook() calls = calls + 1 end
           transfer:ReigstWithTableString("Other")
           transfer:Call("Hook")
           assert(calls == 0 and transfer.luaTable == view)
           transfer:ReigstWithTable(view)
           transfer:Call("Hook")
           assert(calls == 1 and inits == 2 and transfer:GetLuaFunction("Hook") == view.Hook))");
}

std::vector<std::string> g_watched;

// `function` is the stack index of the function and its arguments lie above it: with the function
// at 3 and the top at 5 there are two. The first is read only if there is one, else 0 is recorded.
void Watch(const Lua::Callee& callee, Lua::State state, int function, int results) {
    const int arguments = Lua::Top(state) - function;
    const int first = arguments > 0 ? Lua::Read<int>(state, function + 1) : 0;
    g_watched.push_back(
        Format("{0} {1} {2} {3} {4}", callee.name, callee.reference != nullptr, arguments, first, results));
}

TEST_F(BridgeTest, AWatchIsToldOfEachCallIntoScriptsWithItsArgumentsUntilItIsTakenAway) {
    Run("Game = {Twice = function(n) return 2 * n end}");
    const LuaFunctionPtr twice = scripts.GetFunction("Game.Twice");
    Lua::WatchCalls(&Watch);
    // Takes the watch away even if a call below throws, so that it cannot reach into later tests.
    const ScopeExit unwatch([] { Lua::WatchCalls(nullptr); });
    EXPECT_EQ(scripts.Invoke<int>("Game.Twice", 21, 5), 42);
    EXPECT_EQ(twice->Invoke<int>(17), 34);
    scripts.Call("Game.Missing", 3);
    Lua::WatchCalls(nullptr);
    twice->Call(13);
    // The surplus argument 5 is counted although Twice ignores it. A call through a held reference
    // has an empty name, the missing function never reaches the watch, and 13 came after the watch
    // was removed.
    EXPECT_THAT(g_watched, ElementsAre("Game.Twice False 2 21 1", " True 1 17 1"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Game.Missing")));
}

} // namespace
} // namespace Nimbus
