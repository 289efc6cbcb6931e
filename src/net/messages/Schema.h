#pragma once

#include <span>
#include <string>

namespace google::protobuf {
class FileDescriptor;
class Message;
} // namespace google::protobuf

namespace Nimbus {

// Reflection starts here and not at the run-time's own pool, which knows only the files that the linker kept.

/// One file for each package of the game server's protocol.
std::span<const google::protobuf::FileDescriptor* const> MessageFiles();

/// The empty message of a type such as "battle.protobuff.CMapCut.stInitRole", or null. `New()` makes another.
const google::protobuf::Message* FindMessagePrototype(const std::string& fullName);

} // namespace Nimbus
