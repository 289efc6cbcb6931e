#include "base/Files.h"
#include "base/Numbers.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "net/NetworkHelper.h"
#include "net/transport/Socket.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/web/Http.h"
#include "resources/downloads/MemoryState.h"
#include "resources/downloads/NBDownLoad.h"
#include "resources/downloads/UnZipHelper.h"
#include "resources/update/UpdateFlow.h"
#include "resources/update/UpdateService.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 5> ManifestKinds{"animation", "audio", "prefab", "scene", "uiresources"};
constexpr std::int64_t BytesPerKib = 1024;
constexpr int NoReplyCode = NetErrorType::Other;

std::string Persistent() {
    return Folders::Writable();
}

std::string Fixed2(double value) {
    return Format("{0:F2}", value);
}

std::string Str(std::int64_t value) {
    return std::to_string(value);
}

std::int64_t SecondsSince(std::int64_t start) {
    return std::max<std::int64_t>(UpdateHandler::GetTimeStamp() - start, 1);
}

const std::string& PatchName(const UpdateInfo& info) {
    return info.szResPatch().at(static_cast<std::size_t>(info.nDownIndex));
}

void DeleteQuietly(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        Log::Write(LogLevel::ERROR, "Cannot delete {0}: {1}", path, error.message());
    }
}

/// The server names the patches; a name must not lead the download or the unpacking outside the data folder.
bool IsSafePatchName(const std::string& name) {
    // The folders of a name are the server's; the file is saved under the last part.
    const std::string file = name.substr(name.rfind('/') + 1);
    if (StaysInsideFolder(name) && StaysInsideFolder(file) && file != ".") {
        return true;
    }
    Log::Write(LogLevel::ERROR, "The update server names a patch that leaves its folder: {0}", name);
    return false;
}

/// A patch left half-downloaded by an earlier list would hold its disk space for ever; only `resumed` goes on.
void DeleteOtherPartialPatches(const std::string& resumed) {
    const std::string kept = resumed.substr(resumed.rfind('/') + 1);
    std::vector<fs::path> others;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(Persistent(), error)) {
        const std::string name = entry.path().filename().string();
        const bool patch = entry.path().extension() == ".zip" && UpdateHandler::GetVer(name) != 0;
        if (patch && name != kept && name != GameConfig::instance().ZipFile && entry.is_regular_file(error)) {
            others.push_back(entry.path());
        }
    }
    for (const fs::path& other : others) {
        Log::Write(LogLevel::INFO, "The partial download {0} is not the one resumed and goes", other.string());
        MemoryState::Instance()->Recycle(other.string());
        DeleteQuietly(other.string());
    }
}

/// A patch that does not raise the version would be downloaded, unpacked and listed again without end.
bool RaisesTheVersion(const std::string& name) {
    const int version = UpdateHandler::GetVer(name);
    if (version > UpdateFlow::InstalledVersion()) {
        return true;
    }
    Log::Write(LogLevel::ERROR,
               "The update server lists the patch {0} of version {1}, which does not raise the installed {2}", name,
               version, UpdateFlow::InstalledVersion());
    return false;
}

Routine AwaitReply(int checkNumber) {
    co_await Yielders::GetWaitForSeconds(UpdateHandler::ReplySeconds);
    const UpdateFlow::State& state = UpdateFlow::state();
    if (state.awaitingReply && state.checkNumber == checkNumber) {
        UpdateFlow::OnConnectFailed(NoReplyCode, "no version reply");
    }
}

void OnReplyFailed(std::string reason) {
    if (UpdateFlow::state().awaitingReply) {
        UpdateFlow::OnConnectFailed(NoReplyCode, "version reply: " + reason);
    }
}

void OnUpdateSocketClosed() {
    OnReplyFailed("the connection closed");
}

} // namespace

void UpdateFlow::UpdateFromStreaming() {
    MemoryState::Instance()->JudgeMemoryState(0);
    const GameConfig& game = GameConfig::instance();
    const int rrv = Rrv();
    if (game.ZipFile.empty() || rrv >= game.ResVer) {
        UpdateFromServer();
        return;
    }
    const std::string resource = Persistent() + "/resource";
    if (rrv < UpdateHandler::RenameFromVersion) {
        UpdateHandler::ClearPersistentData();
    } else {
        if (rrv <= UpdateHandler::RenameToVersion) {
            state().RenameOldFile = true;
            Preferences::SetInt("RenameOldFile", 1);
            // The old files must get their new names even if this run goes no further.
            Preferences::Save();
        }
        for (const char* kind : ManifestKinds) {
            const std::string manifest = resource + "/" + kind + "/wwwResource.xml";
            if (fs::is_regular_file(manifest)) {
                DeleteQuietly(manifest);
            }
        }
        if (fs::exists(resource + "/" + game.ZipFile)) {
            DeleteQuietly(resource + "/" + game.ZipFile);
        }
    }
    // The running copy keeps its loader; it is done with once it has reported.
    const auto loader =
        std::make_shared<NBWWWDownLoad>("file://" + Folders::Package() + "/" + game.ZipFile, Persistent());
    loader->StartDownload([loader] {
        const bool copied = loader->isSuccess();
        const bool notMemory = loader->NotMemory();
        loader->Destroy();
        OnPackageCopied(copied, notMemory);
    });
}

void UpdateFlow::OnPackageCopied(bool copied, bool notMemory) {
    if (copied) {
        MemoryState::Instance()->UseFreeSize();
        state().curUnZipFile = Persistent() + "/" + GameConfig::instance().ZipFile;
        state().unpacking = Archive::Package;
        UnZipHelper::UnZipFiles(state().curUnZipFile, Persistent(), true, &UnzipFromServerAction);
        return;
    }
    View().SetDesText(Text("15"));
    ReportStep(ERegisterProcessSts::APPUnzipFail, 0);
    if (notMemory) {
        ShowStorageDialog();
        return;
    }
    Log::Write(LogLevel::ERROR, "The package archive {0} cannot be copied", GameConfig::instance().ZipFile);
    ShowQuitDialog(Text("17"));
}

void UpdateFlow::UpdateFromServer() {
    const PlatformConfig& platform = PlatformConfig::instance();
    if ((platform.UpdateMode() & 1) == 0) {
        UpdateFromRemote();
        return;
    }
    // A check has no progress of its own: the full bar of an installed patch would read as one still to come, and
    // the versions shown are those of before it.
    View().SetProgressView(0);
    if (const UpdateInfoPtr& info = state().mUpdateInfo) {
        RefreshVersion(Text("13", InstalledVersion(), info->nClienResVer()));
    }
    View().SetDesText(Text("1"));
    const std::string& host = platform.UpdateHost;
    const std::size_t colon = host.rfind(':');
    const auto port = colon == std::string::npos ? std::nullopt : ParseNumber<std::int32_t>(host.substr(colon + 1));
    ReportStep(EStsStartProcess::StartConnectUpdateServer);
    if (!port) {
        OnConnectFailed(NetErrorType::Other, "no port in " + host);
        return;
    }
    NetworkHelper::RegistCloseHandle(NetworkHelper::UpdateSocket(), &OnUpdateSocketClosed);
    NetworkHelper::ConnectServer(
        NetworkHelper::UpdateSocket(), host.substr(0, colon), *port,
        [] {
            ReportStep(ERegisterProcessSts::ConnectUpdateServerSuccess, 0);
            ReportStep(EStsStartProcess::ConnectUpdateServerSuccess);
            State& current = state();
            current.awaitingReply = true;
            const int number = ++current.checkNumber;
            UpdateService& service = UpdateService::instance();
            service.checkVersionFailed.RemoveListener(&OnReplyFailed);
            service.checkVersionFailed.AddListener(&OnReplyFailed);
            CoroutineManager::StartCoroutine(AwaitReply(number));
            service.SendCheckVersion(InstalledVersion(), 0, UpdateHandler::CheckVersionType);
        },
        &OnConnectFailed);
}

void UpdateFlow::OnConnectFailed(int code, const std::string& text) {
    Log::Write(LogLevel::ERROR, "The update server {0} cannot be reached: {1} {2}",
               PlatformConfig::instance().UpdateHost, code, text);
    state().awaitingReply = false;
    NetworkHelper::DisconnectServer(NetworkHelper::UpdateSocket());
    ReportStep(ERegisterProcessSts::ConnectUpdateServerFail, 0);
    ReportStep(EStsStartProcess::ConnectUpdateServerFail,
               PlatformConfig::instance().UpdateHost + "," + std::to_string(code) + "," + text);
    // The code is the one that scripts and statistics know; the player reads this system's own.
    const auto local = SocketError::SystemError(code);
    View().SetDesText(local ? Text("2", local->first, local->second) : Text("2", code, text));
    ShowTip(Text("3"), Text("4"), Text("5"), [](int button) {
        if (button == 1) {
            UpdateFromServer();
        } else {
            QuitApplication();
        }
    });
}

void UpdateFlow::CheckVersionComplete(UpdateInfoPtr info) {
    State& current = state();
    if (!current.awaitingReply) {
        return;
    }
    current.awaitingReply = false;
    current.mUpdateInfo = std::move(info);
    RefreshVersion(Text("13", InstalledVersion(), current.mUpdateInfo->nClienResVer()));
    if (!current.mUpdateInfo->szResPatch().empty()) {
        ReportStep(EStsStartProcess::YesUpdates);
        DownLoadFromServer();
    } else {
        ReportStep(EStsStartProcess::NoUpdates);
        UpdateFromRemote();
    }
}

void UpdateFlow::DownLoadFromServer() {
    const UpdateInfo& info = *state().mUpdateInfo;
    if (static_cast<std::size_t>(info.nDownIndex) >= info.szResPatch().size()) {
        UpdateFromServer();
        return;
    }
    RefreshVersion(Text("13", InstalledVersion(), info.nClienResVer()));
    const std::string& name = PatchName(info);
    if (!IsSafePatchName(name) || !RaisesTheVersion(name)) {
        ReportStep(ERegisterProcessSts::UpdateFail, Rrv());
        View().SetDesText(Text("7", name));
        ShowQuitDialog(Text("18"));
        return;
    }
    DeleteOtherPartialPatches(name);
    StartDownload(info.szResAddr() + name, info.nCrc().at(static_cast<std::size_t>(info.nDownIndex)));
}

void UpdateFlow::StartDownload(const std::string& url, std::uint32_t crc) {
    state().downLoadBeginTime = UpdateHandler::GetTimeStamp();
    state().bFirstProgress = false;
    SendEvent("UpdatePack", {{"version", Str(UpdateHandler::GetVer(url))}, {"size", Str(UpdateHandler::getSize(url))}});
    DownLoadHelper::DownLoad(url, crc, Persistent(), &DownLoadFromServerAction, false, {}, "");
}

void UpdateFlow::DownLoadFromServerAction(const DownLoadNode& node) {
    State& current = state();
    const UpdateInfo& info = *current.mUpdateInfo;
    const int size = UpdateHandler::getSize(node.filePath);
    const int version = UpdateHandler::GetVer(node.filePath);
    const std::string addrNum = node.url.find(info.szResAddr()) != std::string::npos ? "1" : "2";
    const std::string outflow = Str(node.downLoadSize / BytesPerKib);
    const auto sendFailure = [&] {
        SendEvent("UpdatePack", {{"version", Str(version)},
                                 {"size", Str(size)},
                                 {"speed", "0"},
                                 {"refresh_address", node.url},
                                 {"addr_num", addrNum},
                                 {"outflow", outflow},
                                 {"status", "0"},
                                 {"reason", node.message}});
    };
    switch (node.resultCode) {
    case TransferResult::PROCESS: {
        View().SetProgressView(static_cast<float>(node.process));
        const float done = static_cast<float>(static_cast<std::int64_t>(node.process) * size) / 100;
        const double sizeMib = std::max(size / 1024.0, 0.01);
        View().SetDesText(Text("6", node.process, Fixed2(node.speed >> 10), Fixed2(done / 1024.0), Fixed2(sizeMib)));
        RefreshVersion(Text("13", InstalledVersion(), info.nClienResVer()));
        if (!current.bFirstProgress && node.downLoadSize >= BytesPerKib) {
            current.bFirstProgress = true;
            SendEvent("UpdatePack",
                      {{"version", Str(version)},
                       {"size", Str(size)},
                       {"speed", Str(node.downLoadSize / BytesPerKib / SecondsSince(current.downLoadBeginTime))},
                       {"flag", "1"}});
        }
        return;
    }
    case TransferResult::SUCCESS: {
        ReportStep(ERegisterProcessSts::UpdateSuccess, Rrv());
        current.curDownLoadSize += size;
        RefreshVersion(Text("13", InstalledVersion(), info.nClienResVer()));
        View().SetProgressView(static_cast<float>(node.process));
        View().SetDesText(Text("8"));
        Preferences::SetInt("UpdateZipSize", Preferences::GetInt("UpdateZipSize", 0) + 1);
        Preferences::Save();
        std::string extension = fs::path(node.filePath).extension().string();
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (extension == ".zip") {
            SendEvent("UpdatePack", {{"version", Str(version)},
                                     {"size", Str(size)},
                                     {"speed", Str(size / SecondsSince(current.downLoadBeginTime))},
                                     {"refresh_address", node.url},
                                     {"addr_num", addrNum},
                                     {"outflow", outflow},
                                     {"status", "1"}});
            current.curUnZipFile = node.filePath;
            current.unpacking = Archive::Patch;
            UnZipHelper::UnZipFiles(node.filePath, Persistent(), true, &UnzipFromServerAction);
            ReportStep(ERegisterProcessSts::StartUnzip, Rrv());
        } else if (extension == ".apk") {
            UpdateSdk::Get().InstallApk(node.filePath);
        } else {
            Log::Write(LogLevel::ERROR, "A patch of an unknown kind: {0}", node.filePath);
            View().SetDesText(Text("7", node.filePath));
            ShowQuitDialog(Text("18"));
        }
        return;
    }
    case TransferResult::FAILE: {
        Log::Write(LogLevel::ERROR, "The patch download from {0} failed: {1}", PrintableUrl(node.url), node.message);
        sendFailure();
        if (node.httpStatus == HttpStatus::RangeNotSatisfiable && FileExists(node.filePath)) {
            MemoryState::Instance()->Recycle(node.filePath);
            DeleteQuietly(node.filePath);
        }
        const std::string fallback = info.szPcAddr().empty() ? "" : info.szPcAddr() + PatchName(info);
        if (fallback.empty() || node.url == fallback) {
            ReportStep(ERegisterProcessSts::UpdateFail, Rrv());
            View().SetDesText(Text("7", node.message));
            std::string content = Text("18") + "\n<color=#FF0000>" + node.message;
            if (node.httpStatus == HttpStatus::NotFound || node.message.find("Not Found") != std::string::npos) {
                content += "\n" + node.url + "\n" + fallback;
            }
            ShowTip(content + "</color>", Text("4"), "", [](int) { DownLoadFromServer(); });
            return;
        }
        // The same attempt goes on from the other address: no second start event, and its timing holds.
        DownLoadHelper::DownLoad(fallback, info.nCrc().at(static_cast<std::size_t>(info.nDownIndex)), Persistent(),
                                 &DownLoadFromServerAction, false, {}, "");
        return;
    }
    case TransferResult::NOTMEMORY:
        ReportStep(ERegisterProcessSts::UpdateFail, Rrv());
        sendFailure();
        View().SetDesText(Text("7", node.message));
        ShowStorageDialog();
        return;
    }
}

void UpdateFlow::DeleteUnzipFile() {
    const std::string file = std::exchange(state().curUnZipFile, {});
    if (file.empty()) {
        return;
    }
    MemoryState::Instance()->Recycle(file);
    DeleteQuietly(file);
}

void UpdateFlow::UnzipFromServerAction(TransferResult result, std::uint32_t process, std::string message) {
    State& current = state();
    const bool patch = current.unpacking == Archive::Patch;
    if (result == TransferResult::PROCESS) {
        View().SetProgressView(static_cast<float>(process));
        View().SetDesText(Text("9", fs::path(message).filename().string(), process));
        return;
    }
    current.unpacking = Archive::None;
    const int installed = Rrv();
    const int version = patch ? UpdateHandler::GetVer(PatchName(*current.mUpdateInfo)) : GameConfig::instance().ResVer;
    // The download refused a patch that does not raise the version, so the version saved here never falls.
    if (result == TransferResult::SUCCESS && !GameConfig::instance().SetRealResVer(version)) {
        result = TransferResult::FAILE;
        message = "the version cannot be saved";
    }
    if (result == TransferResult::SUCCESS) {
        MemoryState::Instance()->UseFreeSize();
        View().SetProgressView(static_cast<float>(process));
        View().SetDesText(Text("10"));
        if (patch) {
            ReportStep(ERegisterProcessSts::UnzipSuccess, installed);
            SendEvent("unzip", {{"version", Str(UpdateHandler::GetVer(current.curUnZipFile))}, {"status", "1"}});
            DeleteUnzipFile();
            ++current.mUpdateInfo->nDownIndex;
            DownLoadFromServer();
        } else {
            ReportStep(ERegisterProcessSts::APPUnzipSuccess, 0);
            DeleteUnzipFile();
            UpdateFromServer();
        }
        return;
    }
    Log::Write(LogLevel::ERROR, "Unpacking {0} failed: {1}", current.curUnZipFile, message);
    const std::string file = current.curUnZipFile;
    DeleteUnzipFile();
    View().SetDesText(Text("11", message));
    if (patch) {
        ReportStep(ERegisterProcessSts::UnzipFail, Rrv());
        SendEvent("unzip", {{"version", Str(UpdateHandler::GetVer(file))}, {"status", "0"}, {"reason", message}});
    } else {
        ReportStep(ERegisterProcessSts::APPUnzipFail, 1);
    }
    if (result == TransferResult::NOTMEMORY) {
        ShowStorageDialog();
    } else {
        ShowQuitDialog(Text("17"));
    }
}

} // namespace Nimbus
