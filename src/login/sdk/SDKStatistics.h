#pragma once

#include "net/StrMessageData.h"
#include "platform/core/Component.h"

#include <chrono>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

/// Posts statistics records straight to the statistics service, one at a time in queue order, retrying a rejected
/// record at most three times. Idle until a host calls `init`.
class SDKStatistics final : public Component {
public:
    using Record = std::shared_ptr<StrMessageData>;

    static constexpr char RecordSplit[] = "|split|";
    static constexpr int MaxRetries = 3;
    static constexpr float IdleSeconds = 1;
    static constexpr std::chrono::seconds PostTimeout{10};
    /// The service answers with a short error code; a longer reply is a transfer error.
    static constexpr std::int64_t MaxReplyBytes = 4096;

    bool isSendSts = true;
    std::string stsLog = "/MRLog.txt";
    std::string stsStore = "/MRStore.txt";
    std::string strAppid;
    std::string strSecret;
    std::string strUrl;

    /// Keeps the three values and starts the send loop on this object.
    void init(const std::string& appid, const std::string& secret, const std::string& host);
    /// Queues a record for `strUrl` followed by the head; an empty head or text is ignored.
    void send(const std::string& head, const std::string& msg);
    void submitStatistics(const std::string& msgHead, const std::string& jsonData, bool isStore);
    void pushBackMsgCache(Record record);
    Record getTopMsgCache() const;
    Record popTopMsgCache();
    std::size_t QueueLength() const { return m_msgList.size(); }
    /// Queues the records of the pending-records file in the persistent data folder.
    void checkSendMessage();

    static void SaveFile(const std::string& path, const std::string& message, bool append);
    /// The lines, or none without a file.
    static std::optional<std::vector<std::string>> ReadFile(const std::string& path);
    /// In thousands of characters, rounded down.
    static std::size_t GetFileSize(const std::string& path);
    static void ClearFile(const std::string& path);

private:
    Routine SendLoop();
    Routine Post(Record record);
    void Remove(const Record& record);

    std::list<Record> m_msgList;
};

} // namespace Nimbus
