#include "base/Text.h"
#include "bench/app/Town.h"
#include "bench/support/Compare.h"
#include "lua/Reference.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"

#include <lua.hpp>

#include <stdexcept>

using namespace Nimbus;

namespace {

/// Town frames whose script calls are timed; fixed steps fall on some of them only.
constexpr int RecordedFrames = 30;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(what);
}

/// One call that the client made into a script, with its function and arguments kept in the registry.
struct Call {
    /// The table that the name is looked up in, if it is not the global one: a reference for the client's call, and
    /// its slot for the hand-written one.
    std::shared_ptr<LuaReference> holder;
    int holderSlot = LUA_NOREF;
    std::string name;
    std::vector<std::string> steps;
    std::vector<int> arguments;
    /// Made once the recording is done, as the client's calls have theirs ready on the stack.
    std::vector<Lua::Argument> pushers;
    int results = 0;
};

struct Recording {
    lua_State* state = nullptr;
    std::vector<Call> calls;
    /// Set when a call could not be recorded; the client's own call goes on regardless.
    bool incomplete = false;
};

Recording g_recording;

int Keep(lua_State* state, int index) {
    lua_pushvalue(state, index);
    return luaL_ref(state, LUA_REGISTRYINDEX);
}

void Record(const Lua::Callee& callee, lua_State* state, int function, int results) {
    if (!lua_checkstack(state, 2)) {
        g_recording.incomplete = true;
        return;
    }
    Call& call = g_recording.calls.emplace_back();
    call.name = callee.name;
    call.results = results;
    if (callee.reference) {
        callee.reference->Push(state);
        call.holder = std::make_shared<LuaReference>(state, lua_gettop(state));
        call.holderSlot = luaL_ref(state, LUA_REGISTRYINDEX);
    }
    for (std::string_view step : Split(call.name, '.')) {
        call.steps.emplace_back(step);
    }
    for (int index = function + 1; index <= lua_gettop(state); ++index) {
        call.arguments.push_back(Keep(state, index));
    }
    // Frames call from the main state.
    if (lua_pushthread(state) == 1) {
        g_recording.state = state;
    }
    lua_pop(state, 1);
}

void PushKept(Lua::State state, const void* slot) {
    lua_rawgeti(state, LUA_REGISTRYINDEX, *static_cast<const int*>(slot));
}

/// The call as the client makes it: entering the machine, finding the function, pushing and calling.
void CallThroughClient(const Call& call) {
    if (!Lua::CallErased({call.holder.get(), call.name}, call.pushers, {nullptr, nullptr, call.results})) {
        Fail("a recorded function went missing");
    }
}

/// The same call written with the C API alone, above `base`.
void CallByHand(lua_State* state, const Call& call, int base) {
    if (call.holder) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, call.holderSlot);
        if (!call.name.empty()) {
            lua_getfield(state, -1, call.name.c_str());
        }
    } else {
        lua_getglobal(state, call.steps.front().c_str());
        for (std::size_t i = 1; i < call.steps.size(); ++i) {
            lua_getfield(state, -1, call.steps[i].c_str());
        }
    }
    for (const int slot : call.arguments) {
        lua_rawgeti(state, LUA_REGISTRYINDEX, slot);
    }
    // Inside the machine's own entry, so the error goes on to the caller of that entry.
    if (lua_pcall(state, static_cast<int>(call.arguments.size()), call.results, 0) != 0) {
        lua_error(state);
    }
    lua_settop(state, base);
}

int CallAllByHand(lua_State* state) {
    const auto& calls = *static_cast<const std::vector<Call>*>(lua_touserdata(state, lua_upvalueindex(1)));
    const int base = lua_gettop(state);
    for (const Call& call : calls) {
        CallByHand(state, call, base);
    }
    return 0;
}

/// The hand-written calls run inside one entry to the machine, as the client's calls from a frame do, so that what
/// they call back into C++ meets the same machine. The one entry is shared by all the calls of the frames.
std::shared_ptr<LuaReference> HandWritten(lua_State* state, const std::vector<Call>& calls) {
    lua_pushlightuserdata(state, const_cast<std::vector<Call>*>(&calls));
    lua_pushcclosure(state, &CallAllByHand, 1);
    auto function = std::make_shared<LuaReference>(state, lua_gettop(state));
    lua_pop(state, 1);
    return function;
}

void Measure() {
    Bench::TownVisit visit;
    Window& window = visit.GetWindow();
    Lua::WatchCalls(&Record);
    for (int frame = 0; frame < RecordedFrames; ++frame) {
        window.RunFrame(Bench::FrameSeconds);
    }
    Lua::WatchCalls(nullptr);
    if (g_recording.incomplete) {
        Fail("no room on the stack to record a call");
    }
    for (Call& call : g_recording.calls) {
        for (const int& slot : call.arguments) {
            call.pushers.push_back({&slot, &PushKept});
        }
    }
    const std::vector<Call>& calls = g_recording.calls;
    lua_State* state = g_recording.state;
    if (calls.empty() || !state) {
        Fail("the town frames made no calls from the main state");
    }
    const auto ours = [&calls] {
        for (const Call& call : calls) {
            CallThroughClient(call);
        }
    };
    const std::shared_ptr<LuaReference> handWritten = HandWritten(state, calls);
    const auto byHand = [&handWritten] { Lua::CallErased({handWritten.get()}, {}, {}); };
    Bench::AtMost("app/town_script_calls_over_hand_written", Bench::Ratio(Bench::Repeat(ours), Bench::Repeat(byHand)),
                  1.3);
    Engine::Current().Quit();
}

} // namespace

int main() {
    return Bench::RunReporting("app/calls", &Measure);
}
