#include "base/Text.h"
#include "login/sdk/hall/messages/HallMessages.h"

#include <cstdlib>

using namespace Nimbus;

/// The input is a command line, its arguments separated by NULs. Every argument with a value is read back by its
/// first two pieces, and the identity is that of the last argument of each name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments;
    for (const std::string_view argument : Split(std::string_view(reinterpret_cast<const char*>(data), size), '\0')) {
        arguments.emplace_back(argument);
    }
    const HallArguments hall = ReadHallArguments(arguments);
    std::string openid;
    std::string openkey;
    std::size_t withValue = 0;
    for (const std::string& argument : arguments) {
        const std::vector<std::string_view> pieces = Split(argument, '=');
        if (pieces.size() < 2) {
            continue;
        }
        const auto& [name, value] = hall.read.at(withValue++);
        if (name != pieces[0] || value != pieces[1] || name.find('=') != std::string::npos) {
            std::abort();
        }
        openid = name == "id" ? value : openid;
        openkey = name == "key" ? value : openkey;
    }
    if (withValue != hall.read.size() || hall.openid != openid || hall.openkey != openkey) {
        std::abort();
    }
    return 0;
}
