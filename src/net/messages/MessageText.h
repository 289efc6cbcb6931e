#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace Nimbus {

/// An indented, JSON-like text for people who read the detail log; nothing parses it. A field shows under its
/// `json_name`. Empty for no message and below ten levels of nesting.
std::string MessageText(const google::protobuf::Message* message, int depth = 0);

} // namespace Nimbus
