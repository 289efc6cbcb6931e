/*
 * Enters C++ functions, constants, classes and enumerations into the Lua machine. `Binder` finds
 * or makes the record of a type or table and gives it its name, and `Members` then fills it. A
 * callable name has one `Function` with its overloads as candidates, and scripts see a single
 * closure over `Dispatch` for it. Records on the C++ side refer to their Lua counterparts by
 * registry slots, so a change usually touches both, inside `Machine::Enter`.
 */
#include "lua/Machine.h"

#include <algorithm>

namespace Nimbus::Lua {

namespace {

/// The tables of the prelude's class record, by `Role`.
constexpr std::array Groups{"members", "members", "getters", "setters", "staticGetters", "staticSetters"};

/// Pops the member into its class.
void Store(State state, const ClassInfo& info, Role role, std::string_view name) {
    // The empty name stands for the globals. A class therefore needs its name before its members
    // are stored, which is why publishing comes first.
    if (info.name.empty()) {
        lua_pushvalue(state, LUA_GLOBALSINDEX);
    } else {
        lua_rawgeti(state, LUA_REGISTRYINDEX, info.record);
        lua_getfield(state, -1, Groups[static_cast<int>(role)]);
        lua_remove(state, -2);
    }
    PushText(state, name);
    // The member now lies below the table and the name, hence -3. The final pop removes the table
    // and the member itself, so the caller's stack ends one value shorter.
    lua_pushvalue(state, -3);
    lua_rawset(state, -3);
    lua_pop(state, 2);
}

/// Whether an object's metatable may copy the member when it is made: the operators and `ToString`.
bool IsOperator(std::string_view name) {
    return name.starts_with("__") || name == "ToString";
}

/// A metatable made before an operator was bound would lack it, and a base's operator reaches its derived classes.
void RefreshOperators(State state) {
    for (const ClassInfo& info : Machine::Current().classes) {
        // No metatable has been made yet, so there is no copy to bring up to date.
        if (info.metatable == LUA_NOREF) {
            continue;
        }
        Machine::Current().PushHelper(state, "operators");
        lua_rawgeti(state, LUA_REGISTRYINDEX, info.record);
        lua_rawgeti(state, LUA_REGISTRYINDEX, info.metatable);
        lua_call(state, 2, 0);
    }
}

Function& FunctionOf(State state, const ClassInfo& info, Role role, std::string_view name) {
    Machine& machine = Machine::Current();
    // A static function and a method of one name are overloads of each other.
    Function*& function =
        machine.functionsByName[{&info, role == Role::Static ? Role::Method : role, std::string(name)}];
    // `function` refers to the map's own entry, so the assignment below also records it for the
    // next overload.
    if (!function) {
        function = &machine.functions.emplace_back(Function{&info, std::string(name), role});
        // The closure keeps this bare address, so a `Function` must not move or go away while
        // scripts can call it.
        lua_pushlightuserdata(state, function);
        lua_pushcclosure(state, Dispatch, 1);
        // Two references are needed: `luaL_ref` takes the copy for the registry, and `Store` takes
        // the original for the class.
        lua_pushvalue(state, -1);
        function->slot = luaL_ref(state, LUA_REGISTRYINDEX);
        Store(state, info, role, name);
        if ((role == Role::Method || role == Role::Static) && IsOperator(name)) {
            RefreshOperators(state);
        }
    }
    return *function;
}

void GiveName(State state, ClassInfo& info, std::string_view name) {
    info.name = name;
    if (!name.empty()) {
        Machine::Current().PushHelper(state, "publish");
        lua_rawgeti(state, LUA_REGISTRYINDEX, info.record);
        PushText(state, name);
        lua_call(state, 2, 0);
    }
    // The globals are entered too, under the empty name, so that `PublishTable` finds them again
    // instead of making a second record.
    Machine::Current().tables[info.name] = &info;
}

} // namespace

void Members::Add(Role role, std::string_view name, const Native& native, std::initializer_list<Value> defaults) {
    if (defaults.size() > native.parameters.size()) {
        throw std::logic_error(std::string(name) + " has more defaults than parameters");
    }
    // A setter's candidate is not flagged as required, even if its parameter carries the mark.
    const bool isSetter = role == Role::Setter || role == Role::StaticSetter;
    const bool required = std::ranges::any_of(native.parameters, [](Parameter it) { return it.kinds & RequiredMark; });
    Function::Candidate candidate{native.thunk, native.parameters, {}, defaults, required && !isSetter,
                                  role,         native.results};
    // The candidate keeps its own bytes of the callable, so the caller's need not last. This works
    // only for callables that can be copied bytewise and fit into the array.
    std::memcpy(candidate.callable.data(), native.callable, native.size);
    Machine::Enter([&](State state) {
        // An area may be bound twice, by itself and by one that builds on it.
        std::vector<Function::Candidate>& candidates = FunctionOf(state, m_info, role, name).candidates;
        if (std::ranges::count(candidates, native.thunk, &Function::Candidate::thunk) == 0) {
            candidates.push_back(candidate);
        }
    });
}

void Members::AddConstant(std::string_view name, const Value& value, TypeWriter written) {
    m_info.constants[std::string(name)] = {value, written};
    Machine::Enter([&](State state) {
        PushValue(state, value);
        // Constants share the "members" table with methods and static functions, so for one name
        // the value stored last is what scripts find.
        Store(state, m_info, Role::Static, name);
    });
}

void Members::AddBase(const Inheritance& inheritance) {
    Machine::Enter([&](State state) {
        ClassInfo& base = Machine::Current().ClassOf(state, inheritance.base);
        // `Class` adds `Component` or `Shared` by itself, so a base that is also named would
        // otherwise be linked twice.
        if (&base == &m_info || std::ranges::count(m_info.bases, &base, &ClassInfo::Link::other) > 0) {
            return;
        }
        m_info.bases.push_back({&base, inheritance.up});
        // Without a way down, the base does not learn of this class, and only the link upwards
        // exists.
        if (inheritance.down) {
            base.derived.push_back({&m_info, inheritance.down});
        }
        lua_rawgeti(state, LUA_REGISTRYINDEX, m_info.record);
        lua_getfield(state, -1, "bases");
        lua_rawgeti(state, LUA_REGISTRYINDEX, base.record);
        // The size after the insertion is the 1-based index, so the Lua list keeps the order of
        // `m_info.bases`.
        StoreItem(state, static_cast<int>(m_info.bases.size()));
    });
}

void Members::SetPropertyType(std::string_view name, TypeWriter written) {
    m_info.propertyTypes[std::string(name)] = written;
}

void Members::SetPacker(Value (*pack)(const void*)) {
    m_info.pack = pack;
}

void Members::SetInline() {
    m_info.isInline = true;
}

ClassInfo& Binder::Publish(ClassKey& key, std::string_view name) {
    Machine& machine = Machine::Current();
    Machine::Enter([&](State state) { GiveName(state, machine.ClassOf(state, key), name); });
    return *key.info;
}

ClassInfo& Binder::PublishTable(std::string_view name) {
    Machine& machine = Machine::Current();
    // A name already present, even a class's, is extended and not published again.
    if (!machine.tables.contains(name)) {
        Machine::Enter([&](State state) { GiveName(state, machine.AddClass(state, nullptr), name); });
    }
    return *machine.tables.find(name)->second;
}

void Binder::AddEnumerator(ClassInfo& info, std::string_view name, std::int64_t value, bool limits) {
    info.isEnum = true;
    Members(info).AddConstant(name, value);
    if (limits) {
        // The first value is both ends of the range. Values 3, 1 and 7 give 3 to 3, then 1 to 3,
        // then 1 to 7; a gap such as 5 lies inside too.
        const auto [least, most] = info.range.value_or(std::pair(value, value));
        info.range = {std::min(least, value), std::max(most, value)};
    }
}

void Binder::AddBox(const std::type_info& type, void (*push)(State, const Shared&)) {
    Machine::Current().boxes[type] = push;
}

std::vector<BoundFunction> BoundFunctions() {
    std::vector<BoundFunction> all;
    Machine::Enter([&](State state) {
        // Overloads are listed together at the place of their name's first registration, and they
        // share one `LuaFunction`.
        for (const Function& function : Machine::Current().functions) {
            lua_rawgeti(state, LUA_REGISTRYINDEX, function.slot);
            const auto closure = std::make_shared<LuaFunction>(state, 1);
            lua_pop(state, 1);
            for (const Function::Candidate& candidate : function.candidates) {
                all.push_back({function.owner->name, function.name, function.role, candidate.parameters, closure});
            }
        }
    });
    return all;
}

} // namespace Nimbus::Lua
