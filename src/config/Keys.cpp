#include "config/Keys.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "config/IniDocument.h"

#include <stdexcept>

namespace Nimbus {

Keys Keys::Read(const std::string& resourceFolder) {
    const std::string path = resourceFolder + "/config/system/keys.ini";
    const IniDocument file(ReadFile(path));
    const auto read = [&](const char* section, const char* key, bool hexadecimal = false) {
        const std::string text = file.Read(section, key).value_or("");
        if (text.empty() || (hexadecimal && !FromIniText<IniBytes>(text))) {
            throw std::runtime_error(Format("{0}: {1} in [{2}] is missing or malformed", path, key, section));
        }
        return text;
    };
    return {
        .socketCipher = read("Socket", "CipherKey", true),
        .socketPreamble = read("Socket", "Preamble", true),
        .logToken = read("Log", "TokenKey"),
        .logBody = read("Log", "BodyKey"),
        .scramblerDefault = read("Scrambler", "DefaultKey"),
        .scramblerKeyKey = read("Scrambler", "KeyKey"),
        .bundlePrefixTable = FromHex(read("Scrambler", "PrefixTable", true)),
    };
}

} // namespace Nimbus
