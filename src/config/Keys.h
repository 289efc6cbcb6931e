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
    /// [Account], optional: the account service's application key, 32 lowercase hexadecimal digits, and the game's
    /// decimal id there. Empty when missing or malformed, which turns off only what signs with them.
    std::string accountAppKey;
    std::string accountGameId;
    /// The key of the stored login history, 32 lowercase letters and digits; without it the history is not stored.
    std::string accountHistoryKey;
    /// [Hall], optional in the same way: the game's id at the desktop game hall (10 digits), its OpenAPI key (16
    /// letters and digits), the signing key (that key and "&") and the report key (20 characters).
    std::string hallAppid;
    std::string hallAppkey;
    std::string hallSignkey;
    std::string hallReportKey;
    /// [Login], optional: the developer password (7 characters), and the entry word of a plain account login.
    std::string developerPassword;
    std::string accountWord;

    /// From under that resource folder. Throws, naming the file and the entry, if one that is not optional is missing
    /// or malformed; an optional one is logged by name and left empty.
    static Keys Read(const std::string& resourceFolder);
};

} // namespace Nimbus
