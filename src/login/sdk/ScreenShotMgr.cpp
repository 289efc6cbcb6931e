#include "login/sdk/ScreenShotMgr.h"

#include "base/Clock.h"
#include "base/Files.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Texture.h"
#include "platform/core/Folders.h"
#include "platform/render/Graphics.h"

namespace Nimbus {

namespace {

/// The error, or empty once the file is written: the write is done before this returns, so there is no need to
/// wait for the file to appear.
std::string WriteScreen(const std::string& path) {
    try {
        WriteFile(path, Graphics::CaptureScreen()->ToPng());
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace

ScreenShotMgr& ScreenShotMgr::instance() {
    static ScreenShotMgr manager;
    return manager;
}

void ScreenShotMgr::CaptureScreen(const std::string& path, ShotDone doneCall) {
    Log::Write("mrfenxiang,CaptureScreen");
    m_shotDone = std::move(doneCall);
    // The write makes the folder when it is missing.
    const std::string folder = Folders::Writable() + ShotFolder;
    m_savePath =
        path.empty() ? folder + "/" + Clock::FormatTime(Clock::LocalNow(), "yyyyMMddHHmmssffffff") + ".png" : path;
    m_capture.Stop();
    m_capture = CoroutineManager::StartCoroutine(Capture());
}

Routine ScreenShotMgr::Capture() {
    co_await FrameEnd();
    ScreenShotMgr& self = instance();
    const std::string error = WriteScreen(self.m_savePath);
    if (!error.empty()) {
        Log::Write(LogLevel::ERROR, "The screenshot {0} cannot be written: {1}", self.m_savePath, error);
        self.m_savePath.clear();
    }
    if (self.m_shotDone) {
        Log::Write("mrfenxiang,CaptureScreen,m_shotDone");
        self.m_shotDone(self.m_savePath);
    }
    co_await NextFrame();
}

} // namespace Nimbus
