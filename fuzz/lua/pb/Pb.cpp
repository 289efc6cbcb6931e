/*
 * Decodes arbitrary bytes as a protobuf message through the Lua pb functions and checks that
 * encoding is stable. The types come from the descriptors of MessageFiles, and the check itself is
 * a Lua chunk. In that chunk, once holds either the encoded bytes or the error text, which is why
 * it is searched for "finite".
 */
#include "lua/LuaScriptManager.h"
#include "net/messages/Schema.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/stubs/logging.h>

using namespace Nimbus;

namespace {

/// Whatever decodes must encode again, unless it holds a number that is not finite, and then stay the same.
constexpr const char* Script = R"(
    local name, bytes = ...
    local decoded, message = pcall(pb.decode, name, bytes)
    if decoded then
        local encoded, once = pcall(pb.encode, name, message)
        assert(encoded and pb.encode(name, pb.decode(name, once)) == once or once:find("finite"), once)
    end)";

void AddTypes(const google::protobuf::Descriptor& type, std::vector<std::string>& names) {
    names.push_back(type.full_name());
    // Nested types have no entry of their own in the file, so they are reached only through the
    // type around them.
    for (int i = 0; i < type.nested_type_count(); ++i) {
        AddTypes(*type.nested_type(i), names);
    }
}

std::vector<std::string> AllTypes() {
    std::vector<std::string> names;
    for (const google::protobuf::FileDescriptor* file : MessageFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            AddTypes(*file->message_type(i), names);
        }
    }
    return names;
}

} // namespace

/// The first two bytes choose the type.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept for the whole process, as is the compiled chunk, so neither is made again for each
    // input.
    static const std::vector<std::string> names = AllTypes();
    static const auto check = LuaScriptManager::instance().Invoke<LuaFunctionPtr>("loadstring", Script);
    const google::protobuf::LogSilencer quiet;
    if (size >= 2) {
        const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
        // The two bytes form a number with the high byte first: 1 and 2 give 258, which is then
        // reduced to an index.
        check->Call(names[(data[0] * 256U + data[1]) % names.size()], bytes);
    }
    return 0;
}
