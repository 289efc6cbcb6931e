#pragma once

#include "base/OrderedMap.h"
#include "base/Text.h"
#include "lua/Binder.h"

#include <lua.hpp>

#include <deque>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

// Private to the lua libraries.
namespace Nimbus::Lua {

struct ClassInfo {
    struct Link {
        ClassInfo* other;
        void* (*cast)(void*);
    };

    ClassKey* key = nullptr;
    std::string name;
    /// Registry slots: the prelude's record of the class, and the metatable of its objects.
    int record = LUA_NOREF;
    int metatable = LUA_NOREF;
    std::vector<Link> bases;
    std::vector<Link> derived;
    Value (*pack)(const void*) = nullptr;
    bool isInline = false;
    /// For an enumeration.
    std::optional<std::pair<std::int64_t, std::int64_t>> range;
    bool isEnum = false;
    /// Also those of an enumeration, for the stubs.
    struct Constant {
        Value value;
        TypeWriter written;
    };
    OrderedMap<std::string, Constant> constants;
    std::map<std::string, TypeWriter, std::less<>> propertyTypes;
};

/// The overloads of one name.
struct Function {
    struct Candidate {
        void (*thunk)(Call&);
        std::span<const Parameter> parameters;
        alignas(void*) std::array<std::byte, Native::Capacity> callable;
        ValueList defaults;
        /// Whether a parameter has `RequiredMark` and no default.
        bool refusesNil;
        /// For the stubs: a static function and a method of one name are overloads of each other.
        Role role;
        std::span<const TypeWriter> results;
    };

    const ClassInfo* owner;
    std::string name;
    Role role;
    std::vector<Candidate> candidates;
    int slot = LUA_NOREF;
};

/// The virtual machine and all that is bound to it. There is one at a time, used under `Lock()`.
class Machine {
public:
    Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();

    static std::recursive_mutex& Lock();
    /// Null when there is none, and while it closes.
    static Machine* Find() { return s_current; }
    static Machine& Current();

    /// Locks, runs `work` in a protected call on an empty stack, and throws `LuaError` if it fails. Without a machine
    /// it does nothing.
    template <class Work>
    static void Enter(const Work& work) {
        Enter([](State state, const void* erased) { (*static_cast<const Work*>(erased))(state); }, &work);
    }

    bool IsEntered() const { return m_depth > 0; }
    /// Pushes a member of the table that the prelude returned.
    void PushHelper(State state, const char* name) const;
    ClassInfo& ClassOf(State state, ClassKey& key) { return key.info ? *key.info : AddClass(state, &key); }
    ClassInfo& AddClass(State state, ClassKey* key);

    /// Tells references to this machine from those to earlier ones.
    const int number;
    /// The coroutine that last called into C++, on which calls back into scripts run.
    State running;
    int identitiesSlot = LUA_NOREF;
    std::deque<ClassInfo> classes;
    std::deque<Function> functions;
    std::map<std::string, ClassInfo*, std::less<>> tables;
    std::map<std::tuple<const ClassInfo*, Role, std::string>, Function*> functionsByName;
    std::unordered_map<std::type_index, void (*)(State, const Shared&)> boxes;
    /// The parts of each dotted name looked up from C++, as `PushGlobal` keeps them.
    std::unordered_map<std::string, std::vector<int>, TextHash, std::equal_to<>> nameParts;
    /// What the collector let go of. Destructors may run any code, so they wait until no script is running.
    std::vector<std::shared_ptr<const void>> released;

private:
    static void Enter(void (*work)(State, const void*), const void* context);
    void ReleaseCollected();

    static inline Machine* s_current = nullptr;
    State m_main;
    int m_helpersSlot = LUA_NOREF;
    int m_tracebackSlot = LUA_NOREF;
    int m_trampolineSlot = LUA_NOREF;
    int m_depth = 0;
};

/// The script side of classes; it returns a table of helpers.
extern const std::string_view Prelude;

/// The closure behind every bound function; its upvalue is the `Function`.
int Dispatch(State state);
/// The finaliser of objects.
int Collect(State state);

/// The class name for an object, else the name of the type.
std::string Describe(State state, int index);
/// Nothing if it is no object of ours, or must travel as a reference to the script value.
std::optional<Value> PackObject(State state, int index);
/// Pushes the global with a dotted name, or nil, above the tables on the way to it.
void PushGlobal(State state, std::string_view name);
void LogMissingFunction(std::string_view name);
/// Calls the function at `function` with the arguments above it, for C++.
void CallScript(const Callee& callee, State state, int function, int results);
void Reserve(State state, int slots);

/// For a C function: runs `body`, and raises a script error for a C++ exception. Only `std::exception` is caught,
/// since the machine's own errors unwind through here too.
template <class Body>
int Raising(State state, const Body& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        luaL_where(state, 1);
        lua_pushstring(state, error.what());
    }
    lua_concat(state, 2);
    return lua_error(state);
}

template <lua_CFunction Body>
int Exposed(State state) {
    return Raising(state, [state] { return Body(state); });
}

} // namespace Nimbus::Lua
