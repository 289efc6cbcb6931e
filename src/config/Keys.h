#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Nimbus {

/// The keys of a build, from the shipped "config/system/keys.ini". Start-up reads them first and hands them down;
/// they never reach a log or a script's view of the configuration.
struct Keys {
    /// [Socket], in hexadecimal.
    std::string socketCipher;
    std::string socketPreamble;
    /// Mixed into the game socket's cipher after the login, 8 hexadecimal digits. Optional: without it the game
    /// socket is not re-keyed.
    std::optional<std::uint32_t> socketRekey;
    /// [Log]
    std::string logToken;
    std::string logBody;
    /// [Scrambler]: two keys of 10 ASCII characters, and a prefix table of 36 bytes, in hexadecimal there and as
    /// bytes here.
    std::string scramblerDefault;
    std::string scramblerKeyKey;
    std::string bundlePrefixTable;

    /// From under that resource folder. Throws, naming the file and the entry, if one of the required ones is missing
    /// or malformed; an optional one is logged by its name and left unset.
    static Keys Read(const std::string& resourceFolder);
};

} // namespace Nimbus
