#include "base/Files.h"
#include "framework/log/Log.h"
#include "login/CredentialStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>

using namespace Nimbus;

namespace {

constexpr char Added[] = "fuzz.added";

/// The texts that the file holds at its top level, as the store should read them.
std::map<std::string, std::string> TextsOf(std::string_view text) {
    std::map<std::string, std::string> texts;
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            if (value.is_string()) {
                texts[key] = value.get<std::string>();
            }
        }
    }
    return texts;
}

} // namespace

/// Any bytes as the stored credentials: every text at the top level reads as it was stored, and one credential more
/// written beside them keeps them all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept lines would grow with every input, and the leak checker would then look after each one. The log's set-up
    // reads the device's id from the engine's preferences.
    static const Engine engine;
    static const bool quiet = (Log::Init("", "", "", 0, 0, LogLevel::END, 0), true);
    (void)quiet;
    static const std::string folder = MakeTemporaryFolder("credentials-fuzz");
    static const std::string elsewhere = MakeTemporaryFolder("credentials-fuzz-elsewhere");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WriteFile(folder + "/credentials.json", text);
    // The store reads its file again once the writable folder has changed.
    Folders::SetWritable(elsewhere);
    CredentialStore::Get(Added);
    Folders::SetWritable(folder);
    const std::map<std::string, std::string> expected = TextsOf(text);
    for (const auto& [key, value] : expected) {
        if (CredentialStore::Get(key) != value) {
            std::abort();
        }
    }
    if (!CredentialStore::Set(Added, "word")) {
        return 0;
    }
    Folders::SetWritable(elsewhere);
    CredentialStore::Get(Added);
    Folders::SetWritable(folder);
    for (const auto& [key, value] : expected) {
        if (key != Added && CredentialStore::Get(key) != value) {
            std::abort();
        }
    }
    if (CredentialStore::Get(Added) != "word") {
        std::abort();
    }
    return 0;
}
