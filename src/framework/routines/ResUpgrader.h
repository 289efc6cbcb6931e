#pragma once

#include "base/Value.h"
#include "platform/core/Routine.h"

namespace Vantor {

/// The progress of an upgrade request.
struct ResAsyncInfo {
    float Progress = 0;
    bool IsDone = false;
    bool IsError = false;
    std::string Tip;
    Nimbus::RoutineHandle CurCoroutine;
    Nimbus::Value Target;
};

using ResAsyncInfoPtr = std::shared_ptr<ResAsyncInfo>;

/// Placeholders that wait one frame and leave the record alone. The working update is in `resources`.
namespace ResCoroutineUpgradeHandler {

Nimbus::Routine RequestClientVersion(ResAsyncInfoPtr info);
inline constexpr auto RequestServerVersion = RequestClientVersion;
inline constexpr auto RequestResVersion = RequestClientVersion;
inline constexpr auto RequestResCache = RequestClientVersion;
inline constexpr auto RequestResSheet = RequestClientVersion;

} // namespace ResCoroutineUpgradeHandler

/// Each request starts the handler's routine of its name.
class ResUpgrader {
public:
    static ResAsyncInfoPtr RequestClientVersion() { return Start(ResCoroutineUpgradeHandler::RequestClientVersion); }
    static ResAsyncInfoPtr RequestServerVersion() { return Start(ResCoroutineUpgradeHandler::RequestServerVersion); }
    static ResAsyncInfoPtr RequestResVersion() { return Start(ResCoroutineUpgradeHandler::RequestResVersion); }
    static ResAsyncInfoPtr RequestResCache() { return Start(ResCoroutineUpgradeHandler::RequestResCache); }
    static ResAsyncInfoPtr RequestResSheet() { return Start(ResCoroutineUpgradeHandler::RequestResSheet); }
    static ResAsyncInfoPtr DownLoadResById(int /*abId*/) { return std::make_shared<ResAsyncInfo>(); }

private:
    static ResAsyncInfoPtr Start(Nimbus::Routine (*handler)(ResAsyncInfoPtr));
};

} // namespace Vantor
