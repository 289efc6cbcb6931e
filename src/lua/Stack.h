#pragma once

#include "base/Value.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeinfo>

struct lua_State;

namespace google::protobuf {
class Message;
}

namespace Nimbus {
class Object;
}

/// What codecs are made of. An index is a positive position on the stack. The readers throw `std::invalid_argument`
/// for a value that does not fit, and leave the stack as they found it.
namespace Nimbus::Lua {

using State = lua_State*;

/// The types of script values, as bits.
enum Kind : unsigned {
    NilKind = 1 << 0,
    BoolKind = 1 << 1,
    NumberKind = 1 << 3,
    TextKind = 1 << 4,
    TableKind = 1 << 5,
    FunctionKind = 1 << 6,
    ObjectKind = 1 << 7,
    AnyKind = (1 << 11) - 1,
    /// Marks a parameter that takes all remaining arguments.
    RestMark = 1 << 11,
    /// Marks a parameter that may be nil only where nil is its default.
    RequiredMark = 1 << 12,
};

Kind KindAt(State state, int index);
int Top(State state);
void Pop(State state, int count = 1);
[[noreturn]] void ThrowExpected(State state, int index, std::string_view expected);

bool ReadBool(State state, int index);
/// A fraction is cut off. Decimal text serves too, which is how integers beyond 53 bits travel.
std::int64_t ReadSigned(State state, int index, std::int64_t least, std::int64_t most);
std::uint64_t ReadUnsigned(State state, int index, std::uint64_t most);
/// The same, but false for nil, which saves a second look at the value. The number is written rather than returned
/// as an optional, which the compiler would build on the stack and read back in halves, stalling every read.
bool ReadSignedOrNil(State state, int index, std::int64_t least, std::int64_t most, std::int64_t& number);
bool ReadUnsignedOrNil(State state, int index, std::uint64_t most, std::uint64_t& number);
/// Finite, and no larger than `most` either way.
double ReadNumber(State state, int index, double most);
/// Good while the value stays on the stack.
std::string_view ReadText(State state, int index);
Value ReadValue(State state, int index);

void PushNil(State state);
void PushBool(State state, bool flag);
void PushSigned(State state, std::int64_t number);
void PushUnsigned(State state, std::uint64_t number);
void PushNumber(State state, double number);
void PushText(State state, std::string_view text);
void PushValue(State state, const Value& value);

void PushTable(State state);
/// Pops a value into the table below it, at a position from 1.
void StoreItem(State state, int position);
/// Pops a key and a value into the table below them.
void StoreEntry(State state);
/// Throws for anything but a table.
int ListLength(State state, int index);
/// Pushes an item and gives its index.
int FetchItem(State state, int index, int position);
/// Pushes a list of a table's keys and values in turn, ordered by key, and gives its index.
int FetchEntries(State state, int index);

/// A protocol message is the table of its fields, as in the "pb" module.
void ReadMessage(State state, int index, google::protobuf::Message& message);
void PushMessage(State state, const google::protobuf::Message& message);

struct ClassInfo;

/// Stands for a C++ class; `info` is what the running machine knows of it.
struct ClassKey {
    const std::type_info& type;
    ClassInfo* info = nullptr;
};

template <class T>
inline constinit ClassKey KeyOf{typeid(T)};

/// Never null: nil, another class and a destroyed object all throw.
void* ReadObject(State state, int index, ClassKey& key);
/// Null for anything that `ReadObject` would refuse.
void* TryReadObject(State state, int index, ClassKey& key);
bool IsDestroyedObject(State state, int index);
/// Shares the ownership of the object that `ReadObject` gives; throws if it is only borrowed.
std::shared_ptr<void> ReadOwner(State state, int index, ClassKey& key);

// An object is pushed as its dynamic class, and the same object as the same script value. Null is nil.

void PushEngineObject(State state, const Object* object);
void PushShared(State state, const Shared* object);
/// `owner` may be empty if `tracked` is given. With neither, the object must outlive the machine.
void PushObject(State state, ClassKey& key, const void* object, const Trackable* tracked,
                std::shared_ptr<const void> owner = {});
/// A data member of the object at `whole`, which lives as long as that does. False, with nothing pushed, where the
/// member must be copied instead.
bool TryPushPart(State state, ClassKey& key, const void* part, int whole);
/// Room for a copy inside the script value itself; null, with nothing pushed, unless the class is a `Struct`.
void* TryPushInline(State state, ClassKey& key, std::size_t size);
void PushOwned(State state, ClassKey& key, void* object, void (*destroy)(void*));

} // namespace Nimbus::Lua
