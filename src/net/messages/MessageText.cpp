/*
 * Turns a protobuf message into indented text by walking its descriptor, so it needs no code for
 * each message type. `MessageText` writes the braces and hands each field to `FieldText`, which
 * calls it again, directly or through `ElementsText`, for nested messages. The depth goes down
 * with these calls, and sets the indent as well as the end of the recursion.
 */
#include "net/messages/MessageText.h"

#include "base/Format.h"
#include "base/Text.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/reflection.h>

#include <algorithm>

namespace Nimbus {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

// The outermost message has depth 0, so depth 10 is still written. A message at depth 11 gives an
// empty text, and its field shows a name with nothing after it.
constexpr int MaxDepth = 10;
constexpr std::size_t IndentWidth = 4;

std::string Indent(int depth) {
    // A negative depth must become 0 before the multiplication, which is unsigned and would ask
    // for a huge string.
    return std::string(IndentWidth * std::max(depth, 0), ' ');
}

// Gets the kinds that `FieldText` has no case for. Those without a case here, such as a 64-bit
// number, show the name of their type in place of the value.
Value Primitive(const Message& message, const FieldDescriptor* field) {
    const auto* reflection = message.GetReflection();
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_UINT32:
        return reflection->GetUInt32(message, field);
    case FieldDescriptor::CPPTYPE_INT32:
        return reflection->GetInt32(message, field);
    case FieldDescriptor::CPPTYPE_BOOL:
        return reflection->GetBool(message, field);
    default:
        return field->type_name();
    }
}

/// An optional text has a default to show; these have nothing at all.
bool IsNull(const Message& message, const FieldDescriptor* field) {
    const auto* reflection = message.GetReflection();
    if (field->is_repeated()) {
        // An empty list of numbers counts as null, but an empty list of messages does not and
        // shows as a pair of brackets.
        return !field->message_type() && reflection->FieldSize(message, field) == 0;
    }
    const bool isRequiredText = field->is_required() && field->cpp_type() == FieldDescriptor::CPPTYPE_STRING;
    return (field->message_type() || isRequiredText) && !reflection->HasField(message, field);
}

std::string NumbersText(const Message& message, const FieldDescriptor* field) {
    std::vector<std::string> numbers;
    // The typed view needs a field whose elements are `uint32`; protobuf checks the type and does
    // not convert.
    for (const std::uint32_t number : message.GetReflection()->GetRepeatedFieldRef<std::uint32_t>(message, field)) {
        numbers.push_back(std::to_string(number));
    }
    return Join(numbers, ", ");
}

std::string ElementsText(const Message& message, const FieldDescriptor* field, int depth) {
    const auto* reflection = message.GetReflection();
    const int count = reflection->FieldSize(message, field);
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += MessageText(&reflection->GetRepeatedMessage(message, field, i), depth);
        // Two elements give "{...},\n{...}\n": the comma goes between them and not after the last.
        text += i + 1 < count ? ",\n" : "\n";
    }
    return text;
}

std::string FieldText(const Message& message, const FieldDescriptor* field, int depth, std::string_view separator) {
    const auto* reflection = message.GetReflection();
    const std::string& name = field->json_name();
    // Must come before the cases below. For a message that is not set, `GetMessage` would give the
    // default instance, which would then show as if it had been received.
    if (IsNull(message, field)) {
        return Format("\"{0}\":\"null\"{1}", name, separator);
    }
    if (field->is_repeated() && field->message_type()) {
        return Format("\"{0}\": [\n{1}{2}]{3}", name, ElementsText(message, field, depth), Indent(depth), separator);
    }
    if (field->is_repeated()) {
        return Format("\"{0}\": [{1}]\n", name, NumbersText(message, field));
    }
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_MESSAGE:
        return Format("\"{0}\":{1}{2}", name, MessageText(&reflection->GetMessage(message, field), depth), separator);
    case FieldDescriptor::CPPTYPE_STRING:
        return Format("\"{0}\":\"{1}\"{2}", name, reflection->GetString(message, field), separator);
    case FieldDescriptor::CPPTYPE_ENUM:
        return Format("{0}:{1}\n", name, reflection->GetEnum(message, field)->name());
    default:
        return Format("\"{0}\":{1}{2}", name, Primitive(message, field), separator);
    }
}

} // namespace

std::string MessageText(const Message* message, int depth) {
    if (!message || depth > MaxDepth) {
        return {};
    }
    const auto* type = message->GetDescriptor();
    std::string text = Indent(depth) + "{\n";
    // Goes through the fields that the type declares, not those that are set, so a missing field
    // is visible in the log.
    for (int i = 0; i < type->field_count(); ++i) {
        text += Indent(depth + 1);
        text += FieldText(*message, type->field(i), depth + 1, i + 1 < type->field_count() ? ",\n" : "\n");
    }
    return text + Indent(depth) + "}";
}

} // namespace Nimbus
