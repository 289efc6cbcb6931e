/*
 * Compares calls into Lua through the client's script manager and binder with the same calls
 * written against the Lua C API in a second machine. Calls of a bound method are timed in a loop
 * that runs inside Lua. Calls by name are counted instead: the program is run again with an
 * argument that sends main into CountCalls and out. Both machines load the same Script and work on
 * the same counter, so the ratios show what the client's layers add.
 */
#include "bench/support/Compare.h"
#include "bench/support/Instructions.h"
#include "lua/Binder.h"
#include "lua/LuaScriptManager.h"

#include <lua.hpp>

#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

using namespace Nimbus;

namespace {

/// Calls by name are counted in instructions: each is a fraction of a microsecond, which a loaded machine's noise
/// outweighs.
constexpr long CountedCalls = 10'000;
/// Enough for the machine to compile the function, and for the client to have looked the name up before.
constexpr long WarmingCalls = 1'000;
/// Tells the program, run again under callgrind, to count the calls.
constexpr std::string_view CountArgument = "count";
constexpr double MostOverHand = 2;

struct Counter : Shared {
    // The remainder keeps the total below 1000, so it cannot overflow however many calls the
    // timing makes.
    int Add(int amount) { return total = (total + amount) % 1000; }

    int total = 0;
};

constexpr const char* Script = R"(
    Game = {}
    function Game.Twice(number) return 2 * number end
    function Game.Loop(counter, times) for i = 1, times do counter:Add(1) end end)";

int AddByHand(lua_State* state) {
    // The userdata holds only a pointer to the counter, hence the second dereference. The counter
    // itself is owned by main, which must outlast the calls.
    Counter* counter = *static_cast<Counter**>(luaL_checkudata(state, 1, "Counter"));
    lua_pushinteger(state, counter->Add(static_cast<int>(luaL_checkinteger(state, 2))));
    return 1;
}

/// A second machine, with the counter at index 1.
lua_State* MachineByHand(Counter& counter) {
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    luaL_loadstring(state, Script);
    // Leaves no results, so the userdata created next lands at index 1.
    lua_call(state, 0, 0);
    *static_cast<Counter**>(lua_newuserdata(state, sizeof(Counter*))) = &counter;
    luaL_newmetatable(state, "Counter");
    // The metatable serves as its own __index, so that counter:Add finds the function in it.
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, AddByHand);
    lua_setfield(state, -2, "Add");
    lua_setmetatable(state, 1);
    return state;
}

// Leaves two values, the Game table and the function above it. A call consumes only the function
// and its arguments, so the caller must clear the table away.
void PushByHand(lua_State* state, const char* name) {
    lua_getglobal(state, "Game");
    lua_getfield(state, -1, name);
}

/// Counts the same calls made through the client and by hand.
void CountCalls(const std::function<void()>& call, const std::function<void()>& callByHand) {
    // The order decides that of the counts, the first of which main divides by the second.
    for (const std::function<void()>* work : {&call, &callByHand}) {
        for (long i = 0; i < WarmingCalls; ++i) {
            (*work)();
        }
        Bench::CountStretch([work] {
            for (long i = 0; i < CountedCalls; ++i) {
                (*work)();
            }
        });
    }
}

} // namespace

int main(int count, char** arguments) {
    const bool counting = count == 2 && arguments[1] == CountArgument;
    LuaScriptManager& scripts = LuaScriptManager::instance();
    Lua::Binder().Class<Counter>("Counter").Method("Add", &Counter::Add);
    scripts.Invoke<LuaFunctionPtr>("loadstring", Script)->Call();
    const auto counter = std::make_shared<Counter>();
    lua_State* state = MachineByHand(*counter);

    const auto call = [&] { benchmark::DoNotOptimize(scripts.Invoke<int>("Game.Twice", 21)); };
    const auto callByHand = [&] {
        PushByHand(state, "Twice");
        lua_pushinteger(state, 21);
        lua_pcall(state, 1, 1, 0);
        benchmark::DoNotOptimize(lua_tointeger(state, -1));
        // Drops the result and the Game table but keeps the counter at index 1. Without it the
        // stack would grow with each call.
        lua_settop(state, 1);
    };
    if (counting) {
        CountCalls(call, callByHand);
        lua_close(state);
        return 0;
    }

    // One call by name covers all the rounds, so the bound method makes up nearly all of the time.
    const auto loop = [&](long times) { scripts.Call("Game.Loop", counter, times); };
    const auto loopByHand = [&](long times) {
        PushByHand(state, "Loop");
        lua_pushvalue(state, 1);
        lua_pushinteger(state, times);
        lua_call(state, 2, 0);
        lua_settop(state, 1);
    };
    Bench::AtMost("lua/bound_method", Bench::Ratio(loop, loopByHand), 2);
    lua_close(state);

    const std::vector<double> counts = Bench::CountStretches(arguments[0], std::string(CountArgument));
    // One count for each way of calling; with fewer there is no ratio to form.
    if (counts.size() != 2) {
        std::fprintf(stderr, "lua/call_by_name: the calls were not counted\n");
        return 1;
    }
    Bench::AtMost("lua/call_by_name", counts[0] / counts[1], MostOverHand);
}
