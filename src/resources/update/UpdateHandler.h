#pragma once

#include "resources/downloads/DownLoadHelper.h"
#include "resources/update/UpdateInfo.h"

namespace Nimbus {

/// Brings the installed resources up to date at start-up: first from the archive in the package, then from the patches
/// that the update server lists, one at a time; then the language pack, then the main scene. Its state lasts for the
/// process. Main thread only.
class UpdateHandler {
public:
    /// The installed versions between these take the old files' new names.
    static constexpr int RenameFromVersion = 2100;
    static constexpr int RenameToVersion = 2119;
    static constexpr int CheckVersionType = 9;
    /// How long the update server may take to answer.
    static constexpr float ReplySeconds = 30;

    static UpdateSignal& signal();
    /// Null before the first answer of the update server.
    static UpdateInfoPtr UpdateInfo();

    /// Once per launch.
    static void StartUpdate();
    /// The boot loader's progress, in percent; nothing before the screen is up.
    static void SetLoadResProgress(float rate);
    static void ProgressTo(float progress, float seconds);
    static void SetDesText(const std::string& text);
    static void SetErrorText(const std::string& text);
    /// Ends the start on the screen's dialog, whose only button quits, as a failed update does.
    static void ShowQuitDialog(const std::string& content);
    static void DestoryUpdateProgress();
    /// Deletes the installed resources.
    static void ClearPersistentData();
    static void UpdateComplete();
    static bool RenameOldFile();

    /// For a load of version configurations, which nothing starts at present.
    static void GetNewResVersionIniCallBack(int state, const std::string& errorInfo);
    static void LoadAllNewResVersionIniCallBack();

    /// A patch file is named "<name>_<version>_<KiB>.<extension>"; these give 0 for a part that is missing or bad.
    static int GetVer(const std::string& path);
    static int getSize(const std::string& path);
    /// Seconds since 2019-01-01 UTC.
    static std::int64_t GetTimeStamp();
};

} // namespace Nimbus
