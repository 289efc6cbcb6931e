#pragma once

#include <string>

namespace Nimbus {

/// The keys of a build, from the shipped "config/system/keys.ini". Start-up reads them first and hands them down;
/// they never reach a log or a script's view of the configuration.
struct Keys {
    /// [Socket], in hexadecimal.
    std::string socketCipher;
    std::string socketPreamble;
    /// [Log]
    std::string logToken;
    std::string logBody;
    /// [Scrambler]: two keys of 10 ASCII characters, and a prefix table of 36 bytes, in hexadecimal there and as
    /// bytes here.
    std::string scramblerDefault;
    std::string scramblerKeyKey;
    std::string bundlePrefixTable;

    /// From under that resource folder. Throws, naming the file and the entry, if one is missing or malformed.
    static Keys Read(const std::string& resourceFolder);
};

} // namespace Nimbus
