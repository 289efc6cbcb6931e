#include "account/MWLoginHistory.h"
#include "base/Files.h"
#include "framework/log/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"

#include <cstdlib>

using namespace Nimbus;

/// Any bytes as the stored history: what loads is written back whole and reads the same, and nothing is lost.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        // The lines that the log keeps would grow with the inputs, and the leak checker would then look after each
        // one, at many times the input's cost. The log's set-up reads the device's id from the engine's preferences.
        static const Engine engine;
        Log::Init("", "", "", 0, 0, LogLevel::END, 0);
        Folders::SetWritable(MakeTemporaryFolder("history-fuzz"));
        MWLoginHistory::SetKey("q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9");
        return true;
    }();
    (void)ready;
    WriteFile(MWLoginHistory::Path(), std::string_view(reinterpret_cast<const char*>(data), size));
    MWLoginHistory first;
    first.EnsureLoaded();
    first.Record();
    MWLoginHistory second;
    second.EnsureLoaded();
    if (second.GetHistoryCount() != first.GetHistoryCount()) {
        std::abort();
    }
    auto other = second.history.begin();
    for (const auto& [account, record] : first.history) {
        const MWLoginInfo& read = *other->second;
        if (other->first != account || read.password != record->password || read.uid != record->uid ||
            read.serverName != record->serverName || read.loginType != record->loginType ||
            read.loginStatus != record->loginStatus || read.pwType != record->pwType) {
            std::abort();
        }
        ++other;
    }
    return 0;
}
