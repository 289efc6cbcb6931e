#include "bench/support/Compare.h"
#include "lua/Binder.h"
#include "lua/LuaScriptManager.h"

#include <lua.hpp>

using namespace Nimbus;

namespace {

struct Counter : Shared {
    int Add(int amount) { return total = (total + amount) % 1000; }

    int total = 0;
};

constexpr const char* Script = R"(
    Game = {}
    function Game.Twice(number) return 2 * number end
    function Game.Loop(counter, times) for i = 1, times do counter:Add(1) end end)";

int AddByHand(lua_State* state) {
    Counter* counter = *static_cast<Counter**>(luaL_checkudata(state, 1, "Counter"));
    lua_pushinteger(state, counter->Add(static_cast<int>(luaL_checkinteger(state, 2))));
    return 1;
}

/// A second machine, with the counter at index 1.
lua_State* MachineByHand(Counter& counter) {
    lua_State* state = luaL_newstate();
    luaL_openlibs(state);
    luaL_loadstring(state, Script);
    lua_call(state, 0, 0);
    *static_cast<Counter**>(lua_newuserdata(state, sizeof(Counter*))) = &counter;
    luaL_newmetatable(state, "Counter");
    lua_pushvalue(state, -1);
    lua_setfield(state, -2, "__index");
    lua_pushcfunction(state, AddByHand);
    lua_setfield(state, -2, "Add");
    lua_setmetatable(state, 1);
    return state;
}

void PushByHand(lua_State* state, const char* name) {
    lua_getglobal(state, "Game");
    lua_getfield(state, -1, name);
}

} // namespace

int main() {
    LuaScriptManager& scripts = LuaScriptManager::instance();
    Lua::Binder().Class<Counter>("Counter").Method("Add", &Counter::Add);
    scripts.Invoke<LuaFunctionPtr>("loadstring", Script)->Call();
    const auto counter = std::make_shared<Counter>();
    lua_State* state = MachineByHand(*counter);

    const auto loop = [&](long times) { scripts.Call("Game.Loop", counter, times); };
    const auto loopByHand = [&](long times) {
        PushByHand(state, "Loop");
        lua_pushvalue(state, 1);
        lua_pushinteger(state, times);
        lua_call(state, 2, 0);
        lua_settop(state, 1);
    };
    Bench::AtMost("lua/bound_method", Bench::Ratio(loop, loopByHand), 2);

    const auto call = [&] { benchmark::DoNotOptimize(scripts.Invoke<int>("Game.Twice", 21)); };
    const auto callByHand = [&] {
        PushByHand(state, "Twice");
        lua_pushinteger(state, 21);
        lua_pcall(state, 1, 1, 0);
        benchmark::DoNotOptimize(lua_tointeger(state, -1));
        lua_settop(state, 1);
    };
    Bench::AtMost("lua/call_by_name", Bench::Ratio(Bench::Repeat(call), Bench::Repeat(callByHand)), 2);
    lua_close(state);
}
