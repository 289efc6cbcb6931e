#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Nimbus {

/// The game's own timing and frame-rate statistics. The reports build their fields, but nothing is sent anywhere.
/// Main thread only.
class Statistics {
public:
    /// Field names and values, in the order in which a request would carry them.
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// What the last report handed over, so that its fields can be read; sending would start from here.
    struct Request {
        std::string eventName;
        Fields fields;
    };

    static inline std::string url;
    static inline bool init = false;
    static inline std::set<std::string> bugs;
    static inline std::int32_t ReportBugCount = 1;

    /// The reports speak once an address and a real player have been given; a later call without them keeps that.
    static void Init(const std::string& address, std::int64_t playerId);

    static void ReportEnterApp(float seconds);
    static void ReportEnterCreateRole(float seconds);
    static void ReportEnterScene(float seconds, int sceneId);
    static void ReportFirstEnterScene(float seconds, int sceneId);
    static void ReportFps(int framesPerSecond, int sceneId);

    static void SendRequest(const std::string& eventName, const Fields& fields);
    static void SendRequest(const std::string& eventName, const Fields& fields, const std::string& address);
    static void ReportBug(const std::string& content);
    static void ReportBug(std::int64_t pid, std::int64_t cid, const std::string& nick, const std::string& content);

    static const Request& LastRequest() { return s_lastRequest; }

private:
    static void ReportCost(const std::string& eventName, float seconds, const std::string* sceneId);

    static inline Request s_lastRequest;
};

} // namespace Nimbus
