/*
 * Converts messages to and from bytes without protobuf's demand that required fields be set.
 * `Serialize` fills missing required scalars in a copy, and `Deserialize` accepts input that lacks
 * them. Both use the partial calls of protobuf, since a required text or message may still be
 * missing.
 */
#include "net/messages/ProtoBufHelper.h"

#include "base/Format.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace Nimbus::ProtoBufHelper {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// Setting a field marks it as present even when the value is its default, and that is what gets it
// written. A default declared in the schema is used, not simply 0. A required text ends in the
// last case and stays unset.
void SetToDefault(Message& message, const FieldDescriptor* field) {
    const auto* reflection = message.GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_UINT32:
        reflection->SetUInt32(&message, field, field->default_value_uint32());
        break;
    case FieldDescriptor::CPPTYPE_INT32:
        reflection->SetInt32(&message, field, field->default_value_int32());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        reflection->SetBool(&message, field, field->default_value_bool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        reflection->SetEnum(&message, field, field->default_value_enum());
        break;
    default:
        // The protocol has no other scalar types.
        break;
    }
}

void FillRequiredScalars(Message& message) {
    const auto* type = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        if (!field->message_type()) {
            if (field->is_required() && !reflection->HasField(message, field)) {
                SetToDefault(message, field);
            }
        } else if (field->is_repeated()) {
            for (int element = 0; element < reflection->FieldSize(message, field); ++element) {
                FillRequiredScalars(*reflection->MutableRepeatedMessage(&message, field, element));
            }
        } else if (reflection->HasField(message, field)) {
            // The `HasField` test matters because `MutableMessage` creates a message that is not
            // there. An unset optional message would then be sent, and a type that contains itself
            // would recurse without end.
            FillRequiredScalars(*reflection->MutableMessage(&message, field));
        }
    }
}

} // namespace

std::string Serialize(const Message& message) {
    // `IsInitialized` looks into nested messages too, so a complete message is written without the
    // cost of a copy.
    if (message.IsInitialized()) {
        return message.SerializePartialAsString();
    }
    const std::unique_ptr<Message> filled(message.New());
    filled->CopyFrom(message);
    FillRequiredScalars(*filled);
    return filled->SerializePartialAsString();
}

void Deserialize(std::string_view bytes, Message& message) {
    // The parser takes its size as an `int`, so a larger one must be refused before the cast.
    const bool fits = bytes.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
    if (!fits || !message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        // A failed parse can leave some fields filled; the caller gets an empty message with the
        // exception instead.
        message.Clear();
        throw std::runtime_error(Format("malformed {0} of {1} bytes", message.GetTypeName(), bytes.size()));
    }
}

} // namespace Nimbus::ProtoBufHelper
