#pragma once

#include "sandbox/storage/LoopbackServer.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace Nimbus::Sandbox {

/// One record of an uploaded batch, as the log service reads it.
struct LogRecord {
    std::string mac;
    std::string clientVersion;
    std::string clientType;
    std::string gameId;
    std::string status;
    std::string info;
};

/// A batch that deciphered, whose token was right and whose data is a list of records.
struct LogUpload {
    /// The batch text as the client built it, a JSON list.
    std::string text;
    std::vector<LogRecord> records;
};

/// A stand-in for the log host, on the loopback address. Its whitelist lists only the device parts that it is given,
/// each uploading every second at the information level with every log system on the console. It deciphers the
/// whitelist requests and the uploads with the sample's keys, checks their signs and keeps what it accepts. Any thread.
class LogServer final : public LoopbackServer {
public:
    static constexpr char WhitelistPath[] = "/interface/clientapi/getwhiteinfo.php";
    /// Where a listed device posts its batches, as it posts its error reports.
    static constexpr char UploadPath[] = "/api/ClientBug";
    /// The entry's period, level and option number: 1 s, information, every system on the console.
    static constexpr char ListedSettings[] = "_1_2_111111";

    /// Port 0 is any free one. Throws if it cannot listen or the sandbox's keys cannot be read.
    explicit LogServer(int port = 0);
    ~LogServer() override { Stop(); }

    /// Lists a device whose identifier contains that text; it may not hold "_", "," or a quote.
    void ListDevice(const std::string& devicePart);
    /// How often the whitelist has been asked for.
    int WhitelistRequests() const { return m_whitelistRequests; }
    /// The whitelist requests that did not decipher, or whose time or sign was wrong; they are answered as unlisted.
    int RefusedRequests() const { return m_refusedRequests; }
    /// The accepted uploads, in order.
    std::vector<LogUpload> Uploads() const;
    /// The uploads that did not decipher, whose token was wrong or whose data was no list of records.
    int RefusedUploads() const { return m_refusedUploads; }

private:
    std::string WhitelistReply(const std::string& body);
    void Receive(const std::string& body);

    std::string m_appKey;
    std::string m_bodyKey;
    std::string m_tokenKey;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_listed;
    std::vector<LogUpload> m_uploads;
    std::atomic<int> m_whitelistRequests = 0;
    std::atomic<int> m_refusedRequests = 0;
    std::atomic<int> m_refusedUploads = 0;
};

} // namespace Nimbus::Sandbox
