#pragma once

#include "base/Delegate.h"
#include "lua/Stack.h"

#include <span>
#include <stdexcept>

namespace Nimbus {

/// A script's error, with its file, line and traceback.
class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a script value alive for C++. Once its machine is closed it is nil, and calls do nothing.
class LuaReference : public Shared {
public:
    LuaReference(Lua::State state, int index);
    LuaReference(const LuaReference&) = delete;
    LuaReference& operator=(const LuaReference&) = delete;
    ~LuaReference() override;

    const void* Identity() const override { return m_identity; }
    void Push(Lua::State state) const;

private:
    const void* m_identity;
    int m_slot;
    int m_machineNumber;
};

namespace Lua {

/// What to call: a function, the member `name` of a table, or the global with the dotted `name`.
struct Callee {
    const LuaReference* reference = nullptr;
    std::string_view name;
};

struct Argument {
    const void* value;
    void (*push)(State, const void*);
};

struct Result {
    void* value = nullptr;
    /// Given the index of the first result.
    void (*read)(State, int, void*) = nullptr;
    /// How many are wanted; -1 for all.
    int count = 0;
};

/// Told of each call from C++ into a script function just before it, with the function at `function` and its
/// arguments above it. There is one at a time, so that a measurement can see what the client calls.
using CallWatch = void (*)(const Callee& callee, State state, int function, int results);
void WatchCalls(CallWatch watch);

/// False when there is no such function; a missing global one is logged. Throws `LuaError`.
bool CallErased(const Callee& callee, std::span<const Argument> arguments, const Result& result);

/// Delegates made from one script function are equal.
DelegateKey KeyOfFunction(State state, int index);
/// False, with nothing pushed, if the key is not that of a script function.
bool TryPushFunction(State state, const DelegateKey& key);
std::shared_ptr<LuaReference> ReadFunction(State state, int index);

} // namespace Lua
} // namespace Nimbus
