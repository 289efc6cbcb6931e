#pragma once

#include "base/Port.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Nimbus {

/// The update server's two content-network addresses.
struct ContentAddresses {
    std::string szResAddr;
    std::string szPcAddr;
};

/// Fields of a statistics event, in their order.
using StatisticsFields = std::vector<std::pair<std::string, std::string>>;

/// Who plays, as the statistics name them.
struct StatisticsPlayer {
    std::string accountid;
    std::string userid;
    std::string serverid;
    /// The platform's text of the process start time.
    std::string marksign;
};

/// What the level packages need of the client above them.
class LevelPackageHost : public Port<LevelPackageHost> {
public:
    /// None before the update server has answered.
    virtual std::optional<ContentAddresses> UpdateAddresses() { return std::nullopt; }
    virtual bool IsWorldSceneLoaded() { return true; }
    virtual StatisticsPlayer Player() { return {}; }
    /// The platform SDK's statistics call, with the store flag off.
    virtual void SendStatistics(const std::string& /*event*/, const StatisticsFields& /*fields*/) {}
    virtual void SendStatisticsText(const std::string& /*event*/, const std::string& /*text*/) {}
};

} // namespace Nimbus
