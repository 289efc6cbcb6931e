/*
 * Moves values between the Lua stack and C++ types, and checks them on the way in. A value of the
 * wrong kind throws std::invalid_argument, with what was expected and what was found. Integers
 * beyond 53 bits don't fit a script's number exactly, so they are pushed as decimal text, and the
 * integer readers take such text back. ReadValue and PushValue choose the conversion by kind. Code
 * that handles nested tables reserves stack room at each level, through PushTable or ListLength.
 */
#include "base/Format.h"
#include "base/Numbers.h"
#include "lua/Machine.h"

#include <cmath>

namespace Nimbus::Lua {

namespace {

/// Up to here a script's number holds every integer.
constexpr std::int64_t ExactLimit = std::int64_t{1} << 53;
/// What one level of a nested table needs while it is read or built.
constexpr int NestingSlots = 8;

[[noreturn]] void ThrowOutOfRange(State state, int index, const Value& least, const Value& most) {
    throw std::invalid_argument(
        Format("integer from {0} to {1} expected, got {2}", least, most, ReadValue(state, index)));
}

/// False only for nil, and only if `orNil`.
template <class T>
bool ReadInteger(State state, int index, T least, T most, bool orNil, T& integer) {
    bool isInteger = false;
    const int type = lua_type(state, index);
    if (type == LUA_TNUMBER) {
        const double number = lua_tonumber(state, index);
        constexpr double End = std::is_signed_v<T> ? 0x1p63 : 0x1p64;
        // The range is tested before the cast, because casting a double that doesn't fit is
        // undefined. NaN fails the comparison and is refused below. Fractions are cut off towards
        // zero: 2.7 becomes 2, and for an unsigned type -0.5 becomes 0, hence the bound of -1.
        if (number < End && (std::is_signed_v<T> ? number >= -End : number > -1)) {
            integer = static_cast<T>(number);
            isInteger = true;
        }
    } else if (orNil && type <= LUA_TNIL) {
        return false;
    } else if (type != LUA_TSTRING) {
        ThrowExpected(state, index, "integer");
    } else if (const std::optional<T> parsed = ParseNumber<T>(ReadText(state, index))) {
        integer = *parsed;
        isInteger = true;
    } else {
        ThrowExpected(state, index, "integer");
    }
    if (!isInteger || integer < least || integer > most) {
        ThrowOutOfRange(state, index, least, most);
    }
    return true;
}

template <class T>
T ReadInteger(State state, int index, T least, T most) {
    T integer{};
    ReadInteger(state, index, least, most, false, integer);
    return integer;
}

} // namespace

Kind KindAt(State state, int index) {
    // Gives each type a bit of its own: a table, type 5, becomes 32. A missing value has type -1,
    // which can't be a shift count, so it is raised to nil and becomes 1.
    return static_cast<Kind>(1U << std::max(lua_type(state, index), LUA_TNIL));
}

int Top(State state) {
    return lua_gettop(state);
}

void Pop(State state, int count) {
    lua_pop(state, count);
}

void Reserve(State state, int slots) {
    // Lua doesn't check for room when C++ pushes, so this must come before any pushes that may
    // exceed the free slots.
    if (!lua_checkstack(state, slots)) {
        throw std::length_error("too many values, or tables nested too deeply");
    }
}

void ThrowExpected(State state, int index, std::string_view expected) {
    throw std::invalid_argument(Format("{0} expected, got {1}", expected, Describe(state, index)));
}

bool ReadBool(State state, int index) {
    // Only true and false are taken; nil and 0 are not converted by truthiness.
    if (!lua_isboolean(state, index)) {
        ThrowExpected(state, index, "boolean");
    }
    return lua_toboolean(state, index);
}

std::int64_t ReadSigned(State state, int index, std::int64_t least, std::int64_t most) {
    return ReadInteger(state, index, least, most);
}

std::uint64_t ReadUnsigned(State state, int index, std::uint64_t most) {
    return ReadInteger<std::uint64_t>(state, index, 0, most);
}

bool ReadSignedOrNil(State state, int index, std::int64_t least, std::int64_t most, std::int64_t& number) {
    return ReadInteger(state, index, least, most, true, number);
}

bool ReadUnsignedOrNil(State state, int index, std::uint64_t most, std::uint64_t& number) {
    return ReadInteger<std::uint64_t>(state, index, 0, most, true, number);
}

double ReadNumber(State state, int index, double most) {
    const double number = lua_tonumber(state, index);
    // lua_tonumber gives 0 for what it can't convert, so only a 0 needs the second look. Numeric
    // text such as "1.5" is accepted.
    if (number == 0 && !lua_isnumber(state, index)) {
        ThrowExpected(state, index, "number");
    }
    // Written as a negation so that NaN, for which every comparison is false, is refused too.
    if (!(std::abs(number) <= most)) {
        throw std::invalid_argument(Format("finite number expected, got {0}", number));
    }
    return number;
}

std::string_view ReadText(State state, int index) {
    std::size_t size = 0;
    // A number in the slot is changed into a string in place. The view points into Lua's own
    // memory, so it is valid only while that string stays referenced, for instance on the stack.
    const char* text = lua_tolstring(state, index, &size);
    if (!text) {
        ThrowExpected(state, index, "string");
    }
    return {text, size};
}

Value ReadValue(State state, int index) {
    switch (KindAt(state, index)) {
    case NilKind:
        return {};
    case BoolKind:
        return ReadBool(state, index);
    case NumberKind: {
        const double number = lua_tonumber(state, index);
        // Decides between integer and double: 3.0 becomes the integer 3, while 2.5, NaN, the
        // infinities and whole numbers beyond 2^53 stay doubles.
        const bool whole = number == std::trunc(number) && std::abs(number) <= static_cast<double>(ExactLimit);
        return whole ? Value(static_cast<std::int64_t>(number)) : Value(number);
    }
    case TextKind:
        return ReadText(state, index);
    case TableKind:
        return std::make_shared<LuaTable>(state, index);
    case FunctionKind:
        return std::make_shared<LuaFunction>(state, index);
    default:
        const std::optional<Value> object = PackObject(state, index);
        // What PackObject doesn't recognise is kept as a plain reference, so it can still be
        // handed back to a script.
        return object ? *object : std::make_shared<LuaReference>(state, index);
    }
}

void PushNil(State state) {
    lua_pushnil(state);
}

void PushBool(State state, bool flag) {
    lua_pushboolean(state, flag);
}

void PushSigned(State state, std::int64_t number) {
    // 9007199254740992, which is 2^53, still goes as a number; 9007199254740993 would be rounded
    // and goes as text.
    if (number >= -ExactLimit && number <= ExactLimit) {
        lua_pushnumber(state, static_cast<double>(number));
    } else {
        PushText(state, std::to_string(number));
    }
}

void PushUnsigned(State state, std::uint64_t number) {
    if (number <= ExactLimit) {
        lua_pushnumber(state, static_cast<double>(number));
    } else {
        PushText(state, std::to_string(number));
    }
}

void PushNumber(State state, double number) {
    // The machine keeps its pointers in the spare bits of NaNs, so one from outside must lose them.
    lua_pushnumber(state, std::isnan(number) ? std::numeric_limits<double>::quiet_NaN() : number);
}

void PushText(State state, std::string_view text) {
    // An empty view may have a null pointer, so a real empty string is passed in its place.
    lua_pushlstring(state, text.empty() ? "" : text.data(), text.size());
}

void PushValue(State state, const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Nothing:
        return PushNil(state);
    case Value::Kind::Bool:
        return PushBool(state, value.AsBool());
    case Value::Kind::Signed:
        return PushSigned(state, value.AsInteger());
    case Value::Kind::Unsigned:
        // AsInteger gives the bits as a signed number; the cast turns -1 back into
        // 18446744073709551615, which then goes as text.
        return PushUnsigned(state, static_cast<std::uint64_t>(value.AsInteger()));
    case Value::Kind::Single:
    case Value::Kind::Double:
        return PushNumber(state, value.AsDouble());
    case Value::Kind::Text:
        return PushText(state, value.AsText());
    case Value::Kind::Object:
        return PushShared(state, value.AsObject().get());
    }
}

void PushTable(State state) {
    // Each nested table passes through here, so deep nesting ends in a length_error and not in an
    // overrun of the stack.
    Reserve(state, NestingSlots);
    lua_newtable(state);
}

void StoreItem(State state, int position) {
    // Expects the item on top and its table just below, and pops the item.
    lua_rawseti(state, -2, position);
}

void StoreEntry(State state) {
    // The key may be an object that has been destroyed.
    if (lua_isnil(state, -2)) {
        // lua_rawset raises an error for a nil key, so the pair is dropped. Both branches take key
        // and value off and leave the table on top.
        lua_pop(state, 2);
    } else {
        lua_rawset(state, -3);
    }
}

int ListLength(State state, int index) {
    if (!lua_istable(state, index)) {
        ThrowExpected(state, index, "table");
    }
    // This room is for the caller, who goes on to push items or fields of the table.
    Reserve(state, NestingSlots);
    return static_cast<int>(lua_objlen(state, index));
}

int FetchItem(State state, int index, int position) {
    lua_rawgeti(state, index, position);
    // The index is absolute and stays right while more is pushed above; the caller pops the item.
    return lua_gettop(state);
}

int FetchEntries(State state, int index) {
    // Returns the index of a flat list with sorted keys: {b = 2, a = 1} becomes {"a", 1, "b", 2},
    // of length 4. `index` must be absolute, since the helper is pushed before the table is
    // copied.
    ListLength(state, index);
    Machine::Current().PushHelper(state, "entries");
    lua_pushvalue(state, index);
    lua_call(state, 1, 1);
    return lua_gettop(state);
}

void CheckEnum(State, int, ClassKey& key, std::int64_t number) {
    const ClassInfo* info = key.info;
    // Tests only against the first and last value of the range; an enum without class info or a
    // range takes any number.
    if (info && info->range && (number < info->range->first || number > info->range->second)) {
        throw std::invalid_argument(Format("{0} expected, got {1}", info->name, number));
    }
}

ValueList Codec<ValueSpan>::Read(State state, int index) {
    Reserve(state, NestingSlots);
    ValueList values;
    // Takes everything from `index` to the top, so it suits only the last parameter; with nothing
    // there the list is empty.
    for (const int top = lua_gettop(state); index <= top; ++index) {
        values.push_back(ReadValue(state, index));
    }
    return values;
}

void Codec<ValueSpan>::Push(State state, ValueSpan values) {
    for (const Value& value : values) {
        // Reserved anew for each value, as the span can be longer than the free stack.
        Reserve(state, NestingSlots);
        PushValue(state, value);
    }
}

} // namespace Nimbus::Lua
