/*
 * Lets a script function run as a C++ routine, and gives routines to scripts as objects. Read
 * wraps the function with the "stepper" helper; RunScript then calls that step repeatedly and
 * awaits whatever each call gives.
 */
#include "lua/Machine.h"

namespace Nimbus::Lua {

namespace {

Routine RunScript(LuaFunctionPtr step) {
    while (true) {
        const Value yielded = step->Invoke();
        // The stepper turns a bare yield into true, so false can only mean that the body has
        // ended.
        if (yielded.IsNothing() || yielded == Value(false)) {
            co_return;
        }
        if (const auto nested = yielded.AsObject<Box<Routine>>()) {
            co_await nested->content;
        } else if (const auto running = yielded.AsObject<Box<RoutineHandle>>()) {
            co_await running->content;
        } else if (yielded.IsNumber()) {
            co_await Seconds(static_cast<float>(yielded.AsDouble()));
        } else {
            co_await yielded.AsObject<Wait>();
        }
    }
}

} // namespace

Routine Codec<Routine>::Read(State state, int index) {
    if (!lua_isfunction(state, index)) {
        return *static_cast<Routine*>(ReadObject(state, index, KeyOf<Routine>));
    }
    Machine::Current().PushHelper(state, "stepper");
    lua_pushvalue(state, index);
    lua_call(state, 1, 1);
    // The reference must be made before the pop, as it alone keeps the step alive afterwards.
    auto step = std::make_shared<LuaFunction>(state, lua_gettop(state));
    lua_pop(state, 1);
    return RunScript(std::move(step));
}

void Codec<Routine>::Push(State state, const Routine& routine) {
    if (!routine) {
        return PushNil(state);
    }
    PushOwned(state, KeyOf<Routine>, new Routine(routine), [](void* copy) { delete static_cast<Routine*>(copy); });
}

} // namespace Nimbus::Lua
