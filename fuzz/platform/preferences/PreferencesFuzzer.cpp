#include "base/BoundedJson.h"
#include "base/Files.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

using namespace Nimbus;

namespace {

constexpr char Added[] = "fuzz.added";

/// Each run's engine reads the file afresh.
void Run(const std::function<void()>& work) {
    Engine engine;
    work();
}

} // namespace

/// Any bytes as the stored preferences: a file that is an object, nested no deeper than the bounded reader reads,
/// keeps every number and text through a run that adds one more (nothing else is a preference), and any other file
/// is set aside and replaced.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        EngineLog::SetPrinting(false);
        const std::string made = MakeTemporaryFolder("preferences-fuzz");
        Folders::SetWritable(made);
        return made;
    }();
    const std::string path = folder + "/preferences.json";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    WriteFile(path, text);
    const nlohmann::json stored = ParseBoundedJson(text);
    std::optional<nlohmann::json> kept;
    Run([&] {
        Preferences::SetInt(Added, 7);
        if (!Preferences::Save()) {
            std::abort();
        }
        kept = nlohmann::json::parse(TryReadFile(path).value_or(""), nullptr, false);
    });
    if (!kept || !kept->is_object() || kept->value(Added, 0) != 7) {
        std::abort();
    }
    if (stored.is_object()) {
        for (const auto& [key, value] : stored.items()) {
            const bool preference = value.is_number() || value.is_string();
            if (preference && key != Added && (!kept->contains(key) || (*kept)[key] != value)) {
                std::abort();
            }
        }
    }
    Run([] {
        if (Preferences::GetInt(Added) != 7) {
            std::abort();
        }
        Preferences::Remove(Added);
    });
    return 0;
}
