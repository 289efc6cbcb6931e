#pragma once

#include "base/Format.h"
#include "platform/tween/Tween.h"
#include "resources/update/UpdateHandler.h"
#include "resources/update/UpdatePorts.h"

namespace Nimbus {

/// The states of the update and what they share; see `UpdateHandler`.
class UpdateFlow {
public:
    /// Which kind of archive is being unpacked: a patch moves the version to its own, the package's to the shipped one.
    enum class Archive { None, Package, Patch };

    static UpdateScreen& View();
    /// Text `key` of the update screen, with the values in its "{0}" places.
    template <class... Args>
    static std::string Text(std::string_view key, const Args&... arguments) {
        return TextValues(key, {FormatArgument(arguments)...});
    }
    static std::string TextValues(std::string_view key, std::initializer_list<Value> arguments);
    /// Without a screen the dialog is only logged.
    static void ShowTip(const std::string& content, const std::string& sureText, const std::string& cancelText,
                        UpdateScreen::TipAction action);
    static void ShowStorageDialog();
    static void ShowQuitDialog(const std::string& content);
    static void QuitApplication();
    static void SendEvent(const char* name, std::initializer_list<std::pair<std::string, std::string>> fields);
    static void RefreshVersion(const std::string& versionText);
    static int Rrv();
    /// The version the installed resources have: the last one installed, or the shipped one before any.
    static int InstalledVersion();

    static void UpdateFromStreaming();
    static void OnPackageCopied(bool copied, bool notMemory);
    static void UpdateFromServer();
    static void OnConnectFailed(int code, const std::string& text);
    static void CheckVersionComplete(UpdateInfoPtr info);
    static void DownLoadFromServer();
    static void StartDownload(const std::string& url, std::uint32_t crc);
    static void DownLoadFromServerAction(const DownLoadNode& node);
    static void UnzipFromServerAction(TransferResult result, std::uint32_t process, std::string message);
    static void DeleteUnzipFile();
    static void UpdateFromRemote();
    static void UpdateSucess();

    struct State {
        bool hasView = false;
        UpdateInfoPtr mUpdateInfo;
        bool bStartProgress = false;
        std::string curUnZipFile;
        Archive unpacking = Archive::None;
        std::int32_t curDownLoadSize = 0;
        std::int64_t downLoadBeginTime = 0;
        bool bFirstProgress = false;
        bool RenameOldFile = false;
        /// Counts version checks, so that the time-out of an answered one does nothing.
        int checkNumber = 0;
        bool awaitingReply = false;
        TweenPtr tweener;
    };
    static State& state();
};

} // namespace Nimbus
