/*
 * Asks a log host whether this device is listed, and on a match takes the log level, upload period
 * and switches from the reply. RequestLogWhitelist starts the routine that posts a signed,
 * encrypted body and waits for the answer frame by frame. The reply passes through
 * ApplyWhitelistReply to ParseAccountInfo, which changes the control's members only for a matching
 * entry. StartUploads comes last because it reads the period that the entry has just set.
 */
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "framework/util/BoundedJson.h"
#include "platform/web/WebRequest.h"
#include "tools/LogControl.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Nimbus {

namespace {

/// The value of a string or a number without quotes; empty when missing. The reply was read with a bound on its
/// depth, so an object or a list written back out here stays within the stack.
std::string MemberText(const nlohmann::json& object, const char* name) {
    // A reply can be valid JSON and still be a list or a bare number; it then counts as having no
    // members.
    if (!object.is_object()) {
        return {};
    }
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    // A number is written out as its digits, so a code of 0 and a code of "0" read the same.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

/// Posts every batch that the upload timer packs, for the rest of the run.
Routine PostBatches() {
    while (true) {
        co_await Log::SendLogMsg();
    }
}

} // namespace

// Rounds to the nearest second, with an exact half going to the even one: 1.5 s gives 2, and 2.5 s
// gives 2 as well.
std::int64_t LogControl::GetTimeStamp(Clock::UtcTime now) {
    using namespace std::chrono;
    constexpr sys_days Epoch = 2019y / January / 1;
    const std::int64_t micro = duration_cast<microseconds>(now - Epoch).count();
    std::int64_t seconds = micro / 1000000;
    std::int64_t rest = micro % 1000000;
    // Division truncates toward zero, so a time before the epoch leaves a negative rest. For
    // -250000 microseconds, 0 and -250000 become -1 and 750000, which then rounds up to 0.
    if (rest < 0) {
        rest += 1000000;
        --seconds;
    }
    if (rest > 500000 || (rest == 500000 && seconds % 2 != 0)) {
        ++seconds;
    }
    return seconds;
}

std::int64_t LogControl::GetTimeStamp() {
    return GetTimeStamp(Clock::UtcNow());
}

std::string LogControl::GetMD5(const std::string& text) {
    return ToHex(Md5(text));
}

// The key goes into the hash but not into the body, so the receiver needs the same key to check
// the sign. Both places must use the same time text.
std::string LogControl::WhitelistBody(std::int64_t timeStamp) const {
    const std::string ts = std::to_string(timeStamp);
    return "signtime=" + ts + "&sign=" + GetMD5("signtime=" + ts + CurrentServices().whiteInfoKey);
}

void LogControl::RequestLogWhitelist() {
    if (m_getWhiteInfoUrl.empty()) {
        Log::Write(LogLevel::INFO, "No log host is set, so no log whitelist is asked for");
        return;
    }
    StartRoutine(IERequestLogWhitelist());
}

Routine LogControl::IERequestLogWhitelist() {
    const std::string body = WhitelistBody(GetTimeStamp());
    const std::string& key = CurrentServices().bodyKey;
    const auto request = WebRequest::Send({.url = m_getWhiteInfoUrl,
                                           .body = ToBase64(NBDESCrypto::Encrypt(body, key)),
                                           .headers = {std::string("Content-Type: ") + FormType},
                                           .timeout = WhitelistTimeLimit,
                                           .maxBytes = WhitelistMaxReplyBytes});
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    // A failed request leaves the level, the period and the switches as they were.
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, "IERequestLogWhitelist.error {0}", request->Error());
        co_return;
    }
    if (ApplyWhitelistReply(request->Bytes())) {
        StartUploads();
    }
}

bool LogControl::ApplyWhitelistReply(std::string_view reply) {
    const nlohmann::json json = ParseBoundedJson(reply);
    // A missing or unreadable code gives an empty optional, which is unequal to 0, so it is
    // refused like any other code.
    if (json.is_discarded() || ParseNumber<std::int32_t>(MemberText(json, "code")) != 0) {
        return false;
    }
    const std::string data = MemberText(json, "data");
    // The text is cut at every comma, so an entry must be an object without a comma inside. The
    // first match ends the search.
    for (const std::string_view piece : Split(data, ',', EmptyParts::Skip)) {
        // A piece that is not JSON is skipped like an entry that does not match.
        const nlohmann::json entry = ParseBoundedJson(piece);
        if (!entry.is_discarded() && ParseAccountInfo(MemberText(entry, "info"))) {
            return true;
        }
    }
    return false;
}

// The pieces are a part of the device id, the period in seconds, the level and the switches, as in
// "abc_2.3_1_5". Pieces after the fourth are ignored. All are parsed before the first member
// changes, so a bad entry leaves no half-applied settings.
bool LogControl::ParseAccountInfo(const std::string& info) {
    const std::vector<std::string_view> pieces = Split(info, '_', EmptyParts::Skip);
    if (pieces.size() < 4 || CurrentServices().deviceId.find(pieces[0]) == std::string::npos) {
        return false;
    }
    const std::optional<float> period = ParseNumber<float>(pieces[1]);
    const std::optional<std::int32_t> level = ParseNumber<std::int32_t>(pieces[2]);
    const std::optional<std::int32_t> option = ParseNumber<std::int32_t>(pieces[3]);
    // The finite check is needed because std::max below would pass a NaN or an infinity through.
    if (!period || !std::isfinite(*period) || !level || !option) {
        return false;
    }
    m_isAutoSendLog = false;
    m_logLevel = static_cast<LogLevel>(*level);
    // A shorter period is raised to one second, so 0.2 becomes 1.
    m_fSendLogPeriodSecond = std::max(*period, 1.0f);
    m_switches = Switches::FromOption(*option);
    RegisterLogForWeb(m_logLevel);
    return true;
}

std::int32_t LogControl::SendLogPeriodMilliseconds() const {
    // The product is a float, as the period is, so 2.3 s gives 2300 ms and not one less.
    const float milliseconds = std::trunc(m_fSendLogPeriodSecond * 1000.0f);
    // The bound is a double because a float would round 2147483647 up to 2147483648, which the
    // result type cannot hold.
    constexpr double Highest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp<double>(milliseconds, 0, Highest));
}

// Every call hands the timer the current period, but the posting routine never ends, so it is
// started by the first call only.
void LogControl::StartUploads() {
    Log::StartAutoSendLogMsg(SendLogPeriodMilliseconds());
    if (std::exchange(m_uploading, true)) {
        return;
    }
    StartRoutine(PostBatches());
}

} // namespace Nimbus
