#include "base/Files.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "framework/log/Log.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "platform/web/WebRequest.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <random>
#include <thread>

namespace Nimbus {

namespace {

constexpr std::size_t MaxWaitingMessages = 1001;
constexpr std::string_view GameId = "8";
constexpr int Status = 0;

struct Upload {
    std::mutex mutex;
    std::string webPath;
    std::string tokenKey;
    std::string bodyKey;
    std::string deviceId;
    std::string clientType;
    int clientVersion = 0;
    int sourceClient = 0;
    bool toCacheFile = false;
    std::vector<std::string> filterWords;
    std::deque<std::string> messages;
    /// Enciphered, and not yet posted.
    std::optional<std::string> batch;
} g_upload;

std::string JsonEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : ToValidUtf8(text)) {
        if (c == '"' || c == '\\') {
            escaped += {'\\', c};
        } else if (static_cast<std::uint8_t>(c) < ' ') {
            escaped += Format("\\u{0:X4}", static_cast<int>(c));
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Cleaned(std::string text) {
    std::erase(text, '"');
    std::ranges::replace(text, '\n', '|');
    std::ranges::replace(text, '\r', '|');
    std::ranges::replace(text, '\t', ' ');
    return text;
}

// These three are called under the lock.

std::string Record(std::string_view mac, std::string_view clientKey, std::string_view client, std::string_view info) {
    return Format(R"({{"mac":"{0}","client_version":"{1}", "{2}":"{3}","game_id":"{4}","status":"{5}","info":"{6}"}})",
                  JsonEscaped(mac), g_upload.clientVersion, clientKey, JsonEscaped(client), GameId, Status,
                  JsonEscaped(info));
}

std::string SealedBody(const std::deque<std::string>& messages) {
    std::vector<std::string> records;
    for (const std::string& message : messages) {
        records.push_back(Record(g_upload.deviceId, "client_type", g_upload.clientType, Cleaned(message)));
    }
    const std::string data = ToBase64("[" + Join(records, ",") + "]");
    const std::string token = "510_" + Log::GetMD5(g_upload.tokenKey + data);
    return ToBase64(NBDESCrypto::Encrypt(Format("access_token={0}&data={1}", token, data), g_upload.bodyKey));
}

void WriteToCacheFile(const std::string& text) {
    const std::string path = Folders::Writable() + "/sendLogCache";
    try {
        AppendFile(path, text);
        if (std::filesystem::file_size(path) > Log::MaxCacheBytes) {
            const std::string all = ReadFile(path);
            // The newer half stays, from the start of a line.
            const std::size_t lineEnd = std::min(all.find('\n', all.size() - Log::MaxCacheBytes / 2), all.size() - 1);
            WriteFile(path, std::string_view(all).substr(lineEnd + 1));
        }
    } catch (const std::system_error&) {
        // Logging the failure would only bring the next message here.
    }
}

/// The uploads in flight. Their answers are not read, but one that went past a limit is named. Main thread only.
struct SentUploads final : System {
    void Run(Phase phase) override {
        if (phase != Phase::Loading) {
            return;
        }
        std::vector<std::string> failures;
        std::erase_if(requests, [&](const std::shared_ptr<WebRequest>& request) {
            if (request->WentPastALimit()) {
                failures.push_back(request->Error());
            }
            return request->IsDone();
        });
        // After the walk: a listener of the log may post again.
        for (const std::string& failure : failures) {
            EngineLog::Warning("A log upload was ended: {0}", failure);
        }
    }

    std::vector<std::shared_ptr<WebRequest>> requests;
};

void PostUpload(std::string address, std::string body) {
    // How long the body takes on a slow line.
    const std::chrono::milliseconds sending =
        std::chrono::milliseconds(std::chrono::seconds(std::ssize(body))) / Log::UploadSlowBytesPerSecond;
    Engine::Get<SentUploads>().requests.push_back(
        WebRequest::Send({.url = std::move(address),
                          .body = std::move(body),
                          .headers = {std::string("Content-Type: ") + FormType},
                          .timeout = Log::UploadTimeLimit + sending,
                          .maxBytes = Log::UploadMaxReplyBytes}));
}

void PrepareBatch() {
    const std::lock_guard lock(g_upload.mutex);
    if (!g_upload.batch && !g_upload.messages.empty()) {
        g_upload.batch = SealedBody(g_upload.messages);
        g_upload.messages.clear();
    }
}

bool PostBatch() {
    std::unique_lock lock(g_upload.mutex);
    if (!g_upload.batch || g_upload.webPath.empty()) {
        return false;
    }
    std::string body = *std::exchange(g_upload.batch, std::nullopt);
    std::string address = g_upload.webPath;
    lock.unlock();
    PostUpload(std::move(address), std::move(body));
    return true;
}

void RunTimer(const std::stop_token& stop, std::chrono::milliseconds period) {
    std::mutex mutex;
    std::condition_variable_any woken;
    std::unique_lock lock(mutex);
    while (!woken.wait_for(lock, stop, period, [&] { return stop.stop_requested(); })) {
        Guarded(PrepareBatch);
    }
}

struct BatchTimer final : System {
    void Stop() override { thread = {}; }

    std::jthread thread;
};

} // namespace

namespace {

constexpr std::size_t DesKeyLength = 8;

void CheckDesKey(std::string_view key) {
    if (key.size() != DesKeyLength) {
        throw std::invalid_argument(Format("a DES key has 8 bytes, not {0}", key.size()));
    }
}

} // namespace

std::string NBDESCrypto::Encrypt(std::string_view ToEncrypt, std::string_view Key) {
    CheckDesKey(Key);
    return DesEncrypt(Key, Key, ToEncrypt);
}

std::optional<std::string> NBDESCrypto::Decrypt(std::string_view ToDecrypt, std::string_view Key) {
    CheckDesKey(Key);
    try {
        return DesDecrypt(Key, Key, ToDecrypt);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string NBDESCrypto::GenerateKey() {
    std::random_device source;
    // "!" to "~": the printable characters without the space.
    std::uniform_int_distribution<int> printable('!', '~');
    std::string key;
    while (key.size() < DesKeyLength) {
        key += static_cast<char>(printable(source));
    }
    return key;
}

void Log::InitUpload(std::string_view webPath, int clientVersion, int sourceClient) {
    std::string deviceId = Device::Id();
    EngineLog::Subscribe(&Log::LogCallback);
    const std::lock_guard lock(g_upload.mutex);
    g_upload.webPath = webPath;
    g_upload.clientVersion = clientVersion;
    g_upload.sourceClient = sourceClient;
    g_upload.deviceId = std::move(deviceId);
}

void Log::SetUploadKeys(std::string tokenKey, std::string bodyKey) {
    const std::lock_guard lock(g_upload.mutex);
    g_upload.tokenKey = std::move(tokenKey);
    g_upload.bodyKey = std::move(bodyKey);
}

void Log::SetClientType(std::string client_type) {
    const std::lock_guard lock(g_upload.mutex);
    g_upload.clientType = std::move(client_type);
}

void Log::SetAutoSendLog(bool bAutoSendLog) {
    const std::lock_guard lock(g_upload.mutex);
    g_upload.toCacheFile = bAutoSendLog;
}

void Log::SetFilterHold(std::vector<std::string> keywords) {
    const std::lock_guard lock(g_upload.mutex);
    g_upload.filterWords = std::move(keywords);
}

void Log::LogCallback(const std::string& condition, const std::string& stackTrace, LogKind) {
    const std::lock_guard lock(g_upload.mutex);
    if (g_upload.webPath.empty()) {
        return;
    }
    if (g_upload.toCacheFile) {
        const auto occurs = [&](const std::string& word) { return condition.find(word) != std::string::npos; };
        if (std::ranges::none_of(g_upload.filterWords, occurs)) {
            WriteToCacheFile(condition + "\n" + stackTrace + "\n");
        }
        return;
    }
    if (g_upload.messages.size() >= MaxWaitingMessages) {
        g_upload.messages.pop_front();
    }
    g_upload.messages.push_back(condition + stackTrace);
}

void Log::StartAutoSendLogMsg(int nSendLogPeriod) {
    StopAutoSendLogMsg();
    Engine::Get<BatchTimer>().thread = std::jthread(RunTimer, std::chrono::milliseconds(std::max(nSendLogPeriod, 1)));
}

void Log::StopAutoSendLogMsg() {
    if (auto* timer = Engine::Find<BatchTimer>()) {
        timer->Stop();
    }
}

Routine Log::SendLogMsg() {
    while (!PostBatch()) {
        co_await NextFrame();
    }
}

void Log::SendLogMsgImmediately(std::string_view info, std::string webPath) {
    std::unique_lock lock(g_upload.mutex);
    std::string body = SealedBody({std::string(info)});
    lock.unlock();
    PostUpload(std::move(webPath), std::move(body));
}

void Log::SendWebMsg(const std::string& fileName, std::string_view msg) {
    std::unique_lock lock(g_upload.mutex);
    const std::string data = ToBase64(Record(fileName, "source_client", std::to_string(g_upload.sourceClient), msg));
    std::string address = g_upload.webPath;
    lock.unlock();
    PostUpload(std::move(address), EncodeForm({{"data", data}, {"access_token", fileName}}));
    Write(LogLevel::INFO, "{0}", msg);
}

std::string Log::GetMD5(std::string_view data) {
    return ToHex(Md5(data));
}

} // namespace Nimbus
