/*
 * Runs the C++ function behind a script call, choosing among its overloads by the arguments on the
 * Lua stack. `Dispatch` takes the `Function` from its closure and hands it to `RunBest`, which
 * tries candidates through `Run` until one returns. The shared `Call` carries the argument
 * position: zero after an exception means that the function itself failed, and anything else lets
 * the next candidate be tried on the same arguments.
 */
#include "base/Format.h"
#include "base/ScopeExit.h"
#include "base/TypeName.h"
#include "lua/Machine.h"

namespace Nimbus::Lua {

namespace {

using Candidate = Function::Candidate;

// Positions count from 1. With three parameters and one default this gives 3; without defaults it
// gives 4, past the last, so no parameter counts as optional.
int FirstDefault(const Candidate& candidate) {
    return static_cast<int>(candidate.parameters.size() - candidate.defaults.size()) + 1;
}

/// Whether the arguments have the right count and script types; classes and ranges are checked as they are read.
bool Resembles(State state, const Candidate& candidate, int given) {
    int position = 0;
    for (const Parameter& parameter : candidate.parameters) {
        if (parameter.kinds & RestMark) {
            return true;
        }
        ++position;
        const unsigned kinds = parameter.kinds | (position >= FirstDefault(candidate) ? NilKind : 0U);
        if (!(kinds & KindAt(state, position))) {
            return false;
        }
    }
    return given <= position;
}

void RefuseNil(Call& call, const Candidate& candidate) {
    for (int position = 1; position < FirstDefault(candidate); ++position) {
        const Parameter& parameter = candidate.parameters[position - 1];
        if ((parameter.kinds & RequiredMark) && IsNil(call.state, position)) {
            call.position = position;
            ThrowExpected(call.state, position, ShortTypeName(*parameter.type));
        }
    }
}

/// Gives the number of results. After an exception, `call.position` says whether an argument was the cause.
int Run(Call& call, const Candidate& candidate) {
    call = {call.state, candidate.callable.data()};
    if (candidate.refusesNil) {
        RefuseNil(call, candidate);
    }
    // Missing arguments become nil, lest they be confused with what is pushed meanwhile.
    int top = lua_gettop(call.state);
    const int count = static_cast<int>(candidate.parameters.size());
    if (top < count && !(candidate.parameters.back().kinds & RestMark)) {
        Reserve(call.state, count + LUA_MINSTACK);
        lua_settop(call.state, count);
        top = count;
    }
    // `GivenOrDefault` pushes one value for a parameter with a default, given or not, and these
    // must not count as results. With three parameters, one default and one result, `top` becomes
    // 4 and the stack ends at 5, which gives 1.
    if (!candidate.defaults.empty()) {
        call.defaults = &candidate.defaults;
        call.parameterCount = count;
        top += static_cast<int>(candidate.defaults.size());
    }
    candidate.thunk(call);
    return lua_gettop(call.state) - top;
}

std::string FullName(const Function& function) {
    return function.owner->name.empty() ? function.name : function.owner->name + "." + function.name;
}

std::string ArgumentError(const Function& function, int position, const char* reason) {
    const bool hasSelf =
        function.role == Role::Method || function.role == Role::Getter || function.role == Role::Setter;
    if (hasSelf && position == 1) {
        return Format("bad self for '{0}' ({1})", FullName(function), reason);
    }
    if (function.role == Role::Setter || function.role == Role::StaticSetter) {
        return Format("bad value for '{0}' ({1})", FullName(function), reason);
    }
    return Format("bad argument #{0} to '{1}' ({2})", position - hasSelf, FullName(function), reason);
}

/// Failing a candidate that resembles the arguments, those with room for them are tried, for their conversions and
/// for the sake of a precise message: that of the one which got furthest.
int RunBest(State state, const Function& function) {
    const int given = lua_gettop(state);
    const bool single = function.candidates.size() == 1;
    Call call{state, nullptr};
    int furthest = 0;
    std::string failure;
    for (const bool strict : {true, false}) {
        for (const Candidate& candidate : function.candidates) {
            // A lone candidate runs in the strict pass unchecked, for its precise message. Of
            // several, each runs at most once: in the first pass if it resembles the arguments, in
            // the second if not.
            const bool eligible = single ? strict
                                         : strict == Resembles(state, candidate, given) &&
                                               (strict || std::cmp_less_equal(given, candidate.parameters.size()));
            if (!eligible) {
                continue;
            }
            try {
                return Run(call, candidate);
            } catch (const std::exception& error) {
                // The function may already have acted, so trying another candidate could repeat
                // its effects.
                if (call.position == 0) {
                    const bool fromScript = dynamic_cast<const LuaError*>(&error);
                    throw LuaError(fromScript ? error.what() : Format("{0}: {1}", FullName(function), error.what()));
                }
                if (call.position > furthest) {
                    furthest = call.position;
                    failure = ArgumentError(function, furthest, error.what());
                }
                // Padding and pushed defaults go, so that the next candidate finds the original
                // arguments.
                lua_settop(state, given);
            }
        }
    }
    throw LuaError(failure.empty() ? Format("too many arguments to '{0}'", FullName(function)) : failure);
}

} // namespace

int Call::GivenOrDefault() const {
    // With three parameters and one default, position 3 gives 0, the first default, while position
    // 2 gives -1 and is read where it lies.
    const int which = position - 1 - (parameterCount - static_cast<int>(defaults->size()));
    if (which < 0) {
        return position;
    }
    // A given value is pushed as a copy too, because `Run` has counted one value for it either
    // way.
    IsNil(state, position) ? PushValue(state, (*defaults)[which]) : lua_pushvalue(state, position);
    return lua_gettop(state);
}

int Dispatch(State state) {
    return Raising(state, [state] {
        Machine& machine = Machine::Current();
        // Calls can nest, so the outer state is put back when the lambda is left, by an exception
        // too.
        const ScopeExit restore([&machine, outer = std::exchange(machine.running, state)] { machine.running = outer; });
        return RunBest(state, *static_cast<const Function*>(lua_touserdata(state, lua_upvalueindex(1))));
    });
}

} // namespace Nimbus::Lua
