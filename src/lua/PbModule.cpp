/*
 * Converts between script tables and protobuf messages by reflection, and offers this to scripts
 * as `pb.encode` and `pb.decode`. Both find the message type by the name in argument 1. On the way
 * in, Fill walks the fields of the message's descriptor, not the keys of the table, and Store sets
 * one value, going back to Fill for a nested message. On the way out, PushMessage and PushField
 * call each other in the same way. Keys that the message type doesn't have are ignored without an
 * error.
 */
#include "base/Format.h"
#include "lua/Machine.h"
#include "lua/Modules.h"
#include "net/messages/ProtoBufHelper.h"
#include "net/messages/Schema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace Nimbus::Lua {

namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

/// It also stops a table that holds itself.
constexpr int MaxNesting = 64;

std::unique_ptr<Message> NewMessage(State state, int index) {
    const std::string name(ReadText(state, index));
    const Message* prototype = FindMessagePrototype(name);
    if (!prototype) {
        throw std::invalid_argument(Format("there is no message type '{0}'", name));
    }
    // New makes an empty message of the prototype's own type; the caller owns it.
    return std::unique_ptr<Message>(prototype->New());
}

/// A number or the name of a value.
int ReadEnumerator(State state, int index, const google::protobuf::EnumDescriptor& type) {
    // The kind decides the look-up, so the text "2" is searched for as a name and never taken as
    // the number 2. A number that the enum doesn't declare is refused here, before reflection sees
    // it.
    const auto* value = KindAt(state, index) == TextKind ? type.FindValueByName(Read<std::string>(state, index))
                                                         : type.FindValueByNumber(Read<int>(state, index));
    if (!value) {
        throw std::invalid_argument(Format("{0} is no value of {1}", ReadText(state, index), type.name()));
    }
    return value->number();
}

// Declared ahead because Store and Fill call each other, one level deeper for each nested message.
void Fill(State state, int index, Message& message, int depth);

/// Sets a field, or adds to a repeated one.
void Store(State state, int index, Message& message, const Field& field, int depth) {
    const Reflection& reflection = *message.GetReflection();
    // T is deduced from the setter, so SetInt32 makes Read check for an int32. The setter and the
    // adder of one type share a signature, which lets one pointer type hold either.
    const auto store = [&]<class T>(void (Reflection::*set)(Message*, const Field*, T) const, decltype(set) add) {
        (reflection.*(field.is_repeated() ? add : set))(&message, &field, Read<T>(state, index));
    };
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
        return store(&Reflection::SetInt32, &Reflection::AddInt32);
    case Field::CPPTYPE_INT64:
        return store(&Reflection::SetInt64, &Reflection::AddInt64);
    case Field::CPPTYPE_UINT32:
        return store(&Reflection::SetUInt32, &Reflection::AddUInt32);
    case Field::CPPTYPE_UINT64:
        return store(&Reflection::SetUInt64, &Reflection::AddUInt64);
    case Field::CPPTYPE_DOUBLE:
        return store(&Reflection::SetDouble, &Reflection::AddDouble);
    case Field::CPPTYPE_FLOAT:
        return store(&Reflection::SetFloat, &Reflection::AddFloat);
    case Field::CPPTYPE_BOOL:
        return store(&Reflection::SetBool, &Reflection::AddBool);
    case Field::CPPTYPE_STRING:
        return store(&Reflection::SetString, &Reflection::AddString);
    case Field::CPPTYPE_ENUM: {
        const auto set = field.is_repeated() ? &Reflection::AddEnumValue : &Reflection::SetEnumValue;
        return (reflection.*set)(&message, &field, ReadEnumerator(state, index, *field.enum_type()));
    }
    case Field::CPPTYPE_MESSAGE:
        // The inner message is made before its table is read, so an empty table still gives a
        // message that is present but has no fields set.
        Message* inner =
            field.is_repeated() ? reflection.AddMessage(&message, &field) : reflection.MutableMessage(&message, &field);
        return Fill(state, index, *inner, depth + 1);
    }
}

void Fill(State state, int index, Message& message, int depth) {
    // Called for its checks, not for the length: it throws if the value is no table, and reserves
    // the stack slots that this level needs.
    ListLength(state, index);
    // The outermost message has depth 0, so depth 64 still passes and 65 throws. As a length_error
    // isn't an invalid_argument, the handler below doesn't put field names before it.
    if (depth > MaxNesting) {
        throw std::length_error("messages are nested too deeply");
    }
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // `index` must be absolute: a negative one would mean another slot as soon as a value is
        // pushed.
        lua_getfield(state, index, field.name().c_str());
        const int value = Top(state);
        try {
            // A key that is missing leaves its field untouched, so nil never overwrites what the
            // message already holds.
            if (!IsNil(state, value) && !field.is_repeated()) {
                Store(state, value, message, field, depth);
            } else if (!IsNil(state, value)) {
                for (int position = 1, length = ListLength(state, value); position <= length; ++position) {
                    Store(state, FetchItem(state, value, position), message, field, depth);
                    Pop(state);
                }
            }
        } catch (const std::invalid_argument& error) {
            // Each level puts its field name in front while the error travels outwards. A bad `id`
            // inside `owner` ends up as "owner: id: integer expected, got ...".
            throw std::invalid_argument(Format("{0}: {1}", field.name(), error.what()));
        }
        Pop(state);
    }
}

/// `item` counts in a repeated field only.
void PushField(State state, const Message& message, const Field& field, int item) {
    const Reflection& reflection = *message.GetReflection();
    // Generic parameters are needed because the getters return different types; the returned type
    // then selects the matching Push.
    const auto push = [&](auto get, auto getItem) {
        Push(state,
             field.is_repeated() ? (reflection.*getItem)(message, &field, item) : (reflection.*get)(message, &field));
    };
    switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32:
        return push(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
    case Field::CPPTYPE_INT64:
        return push(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
    case Field::CPPTYPE_UINT32:
        return push(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
    case Field::CPPTYPE_UINT64:
        return push(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64);
    case Field::CPPTYPE_DOUBLE:
        return push(&Reflection::GetDouble, &Reflection::GetRepeatedDouble);
    case Field::CPPTYPE_FLOAT:
        return push(&Reflection::GetFloat, &Reflection::GetRepeatedFloat);
    case Field::CPPTYPE_BOOL:
        return push(&Reflection::GetBool, &Reflection::GetRepeatedBool);
    case Field::CPPTYPE_STRING:
        return push(&Reflection::GetString, &Reflection::GetRepeatedString);
    case Field::CPPTYPE_ENUM:
        // Enums come out as numbers, never as names, though ReadEnumerator takes both.
        return push(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
    case Field::CPPTYPE_MESSAGE:
        return PushMessage(state, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, item)
                                                      : reflection.GetMessage(message, &field));
    }
}

int Encode(State state) {
    // This stands outside the try block so that an unknown type name isn't reported as a fault of
    // argument 2.
    const std::unique_ptr<Message> message = NewMessage(state, 1);
    try {
        ReadMessage(state, 2, *message);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(Format("bad argument #2 to 'pb.encode' ({0})", error.what()));
    }
    PushText(state, ProtoBufHelper::Serialize(*message));
    return 1;
}

int Decode(State state) {
    const std::unique_ptr<Message> message = NewMessage(state, 1);
    // The bytes are read with their length, so zero bytes within them don't end the input early.
    ProtoBufHelper::Deserialize(ReadText(state, 2), *message);
    PushMessage(state, *message);
    return 1;
}

} // namespace

// Starts the nesting count at 0. `index` must be absolute, and repeated fields are added to what
// `message` already holds.
void ReadMessage(State state, int index, Message& message) {
    Fill(state, index, message, 0);
}

// Leaves one new table on top of the stack, with each nested message as a table inside it.
void PushMessage(State state, const Message& message) {
    const Reflection& reflection = *message.GetReflection();
    const google::protobuf::Descriptor& type = *message.GetDescriptor();
    PushTable(state);
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        if (field.is_repeated()) {
            // A repeated field without items still gets its empty table, so a script can loop over
            // it without a test for nil.
            PushTable(state);
            for (int item = 0, count = reflection.FieldSize(message, &field); item < count; ++item) {
                PushField(state, message, field, item);
                // Protobuf counts items from 0 and Lua lists from 1, so item 0 goes to position 1.
                StoreItem(state, item + 1);
            }
        } else if (field.cpp_type() != Field::CPPTYPE_MESSAGE || reflection.HasField(message, &field)) {
            // Fields other than messages are pushed even when unset, and then carry their default,
            // such as 0 for a number.
            PushField(state, message, field, 0);
        } else {
            // An unset message field is left out and reads as nil. Pushing its default instance
            // instead would never end for a type that contains itself.
            continue;
        }
        lua_setfield(state, -2, field.name().c_str());
    }
}

int OpenPb(State state) {
    // The empty last entry marks the end of the list for luaL_register.
    const luaL_Reg functions[] = {{"encode", Exposed<Encode>}, {"decode", Exposed<Decode>}, {}};
    luaL_register(state, "pb", functions);
    // luaL_register leaves the module's table on top, and that is the one result.
    return 1;
}

} // namespace Nimbus::Lua
