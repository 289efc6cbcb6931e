#pragma once

#include "base/Delegate.h"
#include "base/Trackable.h"
#include "platform/core/Routine.h"

#include <string>

namespace Nimbus {

/// Captures the screen into a PNG file and reports the path. One capture at a time: a new request stops the one in
/// progress. Made on first use; main thread only.
class ScreenShotMgr : public Trackable {
public:
    using ShotDone = Delegate<void(const std::string& path)>;

    static constexpr char ShotFolder[] = "/ScreenShot";

    static ScreenShotMgr& instance();
    ScreenShotMgr() = default;
    ScreenShotMgr(const ScreenShotMgr&) = delete;
    ScreenShotMgr& operator=(const ScreenShotMgr&) = delete;

    /// An empty path saves under the persistent data folder's "ScreenShot", named for the local time to the
    /// microsecond. A capture that cannot be written is logged and reported with an empty path.
    void CaptureScreen(const std::string& path, ShotDone doneCall);

    std::string m_savePath;
    ShotDone m_shotDone;

private:
    static Routine Capture();

    RoutineHandle m_capture;
};

} // namespace Nimbus
