#pragma once

#include <string>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace Nimbus::ProtoBufHelper {

/// The bytes that the server expects: a required number, bool or enum is written even if nobody set it, at any depth.
/// A required text or message that nobody set is left out.
std::string Serialize(const google::protobuf::Message& message);

/// Replaces the content of `message`. A missing required field reads as its default; malformed bytes throw
/// `std::runtime_error`.
void Deserialize(std::string_view bytes, google::protobuf::Message& message);

template <class T>
T Deserialize(std::string_view bytes) {
    T message;
    Deserialize(bytes, message);
    return message;
}

} // namespace Nimbus::ProtoBufHelper
