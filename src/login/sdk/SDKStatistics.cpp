#include "login/sdk/SDKStatistics.h"

#include "base/Files.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "framework/util/BoundedJson.h"
#include "platform/core/Folders.h"
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

constexpr std::size_t CharactersPerUnit = 1024;

/// The service's error code; a missing or non-numeric one counts as success, and none means the reply is not JSON.
std::optional<std::int64_t> ReadErrorCode(const std::string& reply) {
    const nlohmann::json parsed = ParseBoundedJson(reply);
    if (parsed.is_discarded()) {
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        return 0;
    }
    const auto code = parsed.find("errcode");
    return code != parsed.end() && code->is_number_integer() ? code->get<std::int64_t>() : 0;
}

} // namespace

void SDKStatistics::init(const std::string& appid, const std::string& secret, const std::string& host) {
    strAppid = appid;
    strSecret = secret;
    strUrl = host;
    StartRoutine(SendLoop());
}

void SDKStatistics::send(const std::string& head, const std::string& msg) {
    if (head.empty() || msg.empty()) {
        return;
    }
    pushBackMsgCache(std::make_shared<StrMessageData>(StrMessageData{head, msg, strUrl + head}));
}

void SDKStatistics::submitStatistics(const std::string& msgHead, const std::string& jsonData, bool /*isStore*/) {
    send(msgHead, jsonData);
}

void SDKStatistics::pushBackMsgCache(Record record) {
    if (record) {
        m_msgList.push_back(std::move(record));
    }
}

SDKStatistics::Record SDKStatistics::getTopMsgCache() const {
    return m_msgList.empty() ? nullptr : m_msgList.front();
}

SDKStatistics::Record SDKStatistics::popTopMsgCache() {
    if (m_msgList.empty()) {
        return nullptr;
    }
    Record first = std::move(m_msgList.front());
    m_msgList.pop_front();
    return first;
}

void SDKStatistics::Remove(const Record& record) {
    const auto found = std::ranges::find(m_msgList, record);
    if (found != m_msgList.end()) {
        m_msgList.erase(found);
    }
}

void SDKStatistics::checkSendMessage() {
    const std::optional<std::vector<std::string>> lines = ReadFile(Folders::Writable() + stsLog);
    if (!lines) {
        return;
    }
    for (const std::string& line : *lines) {
        const std::size_t split = line.find(RecordSplit);
        if (split == line.npos) {
            continue;
        }
        const std::size_t rest = split + std::string_view(RecordSplit).size();
        const std::string text = line.substr(rest, line.find(RecordSplit, rest) - rest);
        pushBackMsgCache(std::make_shared<StrMessageData>(
            StrMessageData{line.substr(0, split), text, strUrl + line.substr(0, split)}));
    }
}

Routine SDKStatistics::SendLoop() {
    if (!isSendSts) {
        co_return;
    }
    while (true) {
        while (Record first = getTopMsgCache()) {
            co_await Post(first);
        }
        co_await Seconds(IdleSeconds);
    }
}

Routine SDKStatistics::Post(Record record) {
    const PlatformConfig& config = PlatformConfig::instance();
    const std::string data = ToBase64(record->strMsg);
    const std::string token = ToLower(config.StsAppid + "_" + Log::GetMD5(config.StsSecret + data));
    HttpRequest request{.url = record->strUrl,
                        .body = EncodeForm({{"access_token", token}, {"data", data}}),
                        .headers = {"Content-Type: application/x-www-form-urlencoded"},
                        .timeout = PostTimeout};
    const std::shared_ptr<WebRequest> posting = WebRequest::Send(std::move(request));
    while (!posting->IsDone()) {
        co_await NextFrame();
    }
    if (!posting->Error().empty()) {
        Log::Write(LogLevel::ERROR, "error:{0}", posting->Error());
    }
    Remove(record);
    if (posting->Status() != HttpStatus::Ok) {
        co_return;
    }
    const std::optional<std::int64_t> code = ReadErrorCode(posting->Bytes());
    if (!code) {
        Log::Write(LogLevel::ERROR, "The statistics service's reply to a {0} record is not JSON; the record is dropped",
                   record->strType);
        co_return;
    }
    if (*code != 0 && ++record->tryCount <= MaxRetries) {
        m_msgList.push_back(record);
    }
}

void SDKStatistics::SaveFile(const std::string& path, const std::string& message, bool append) {
    if (append) {
        AppendFile(path, message);
    } else {
        WriteFile(path, message);
    }
}

std::optional<std::vector<std::string>> SDKStatistics::ReadFile(const std::string& path) {
    const std::optional<std::string> text = TryReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    std::vector<std::string> lines;
    for (const std::string_view line : Split(*text, '\n')) {
        lines.emplace_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    }
    if (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

std::size_t SDKStatistics::GetFileSize(const std::string& path) {
    const std::optional<std::string> text = TryReadFile(path);
    return text ? Utf16Length(*text) / CharactersPerUnit : 0;
}

void SDKStatistics::ClearFile(const std::string& path) {
    WriteFile(path, "");
}

} // namespace Nimbus
