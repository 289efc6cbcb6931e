#include "resources/update/UpdateMultiLanguageLoad.h"

#include "base/Files.h"
#include "base/crypto/Crypto.h"
#include "config/LanConfig.h"
#include "config/ModuleSignals.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "resources/update/UpdateHandler.h"

#include <pugixml.hpp>

#include <filesystem>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

constexpr char ManifestName[] = "wwwResource.xml";

/// Language codes and manifest names become paths that are written and replaced.
bool IsSafeName(const std::string& name, bool mayHoldFolders) {
    if (StaysInsideFolder(name) && (mayHoldFolders || name.find('/') == std::string::npos)) {
        return true;
    }
    Log::Write(LogLevel::ERROR, "A language pack name leaves its folder: {0}", name);
    return false;
}

} // namespace

UpdateMultiLanguageLoad::Load& UpdateMultiLanguageLoad::load() {
    struct LoadState final : System {
        Load load;
    };
    return Engine::Get<LoadState>().load;
}

std::string UpdateMultiLanguageLoad::M_LOCAL_RES_PATH() {
    return Folders::Writable() + "/resource" + "/zlanguage/";
}

std::string UpdateMultiLanguageLoad::TMP_LOCAL_RES_PATH() {
    return Folders::Writable() + "/tmp/resource/zlanguage/";
}

std::string UpdateMultiLanguageLoad::Description::BundleFile() const {
    return Format("{0}_{1}.asset", name, version);
}

std::optional<UpdateMultiLanguageLoad::Description> UpdateMultiLanguageLoad::LoadXmlData(const std::string& lan) {
    Load& current = load();
    if (const Description* cached = [&]() -> const Description* {
            const auto found = current.dicXmlData.find(lan);
            return found == current.dicXmlData.end() ? nullptr : &found->second;
        }()) {
        return *cached;
    }
    // Without a language there is nothing to describe.
    if (lan.empty() || !IsSafeName(lan, true)) {
        return std::nullopt;
    }
    const std::string path = M_LOCAL_RES_PATH() + lan + "/" + ManifestName;
    pugi::xml_document document;
    if (!FileExists(path) || !document.load_file(path.c_str())) {
        return std::nullopt;
    }
    const pugi::xml_node asset = document.document_element().child("Asset");
    if (!asset) {
        return std::nullopt;
    }
    Description description{asset.attribute("Name").value(), asset.attribute("Version").value(),
                            asset.attribute("MD5").value()};
    if (!IsSafeName(description.BundleFile(), false)) {
        return std::nullopt;
    }
    return current.dicXmlData[lan] = std::move(description);
}

bool UpdateMultiLanguageLoad::IsLanXml(const std::string& lan) {
    return IsSafeName(lan, true) && FileExists(M_LOCAL_RES_PATH() + lan + "/" + ManifestName);
}

bool UpdateMultiLanguageLoad::IsLan(const std::string& lan) {
    const std::optional<Description> description = LoadXmlData(lan);
    if (!description) {
        return false;
    }
    const std::string folder = M_LOCAL_RES_PATH() + lan + "/";
    return FileExists(folder + description->BundleFile()) && FileExists(folder + CFG_STRING_TXT);
}

std::string UpdateMultiLanguageLoad::GetFileHash(const std::string& path) {
    const std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes) {
        Log::Write(LogLevel::WARN, "No file to fingerprint: {0}", path);
        return "0";
    }
    const std::string digest = Md5(*bytes);
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(digest[static_cast<std::size_t>(i)]);
    }
    return std::to_string(value);
}

void UpdateMultiLanguageLoad::InitUpdateList(const std::string& lan) {
    Load& current = load();
    // A load that fetched nothing must not hand its names on to the next.
    current.mUpLanLists.clear();
    const std::optional<Description> description = LoadXmlData(lan);
    if (!description) {
        LanConfig::instance().InitLocalDefaultLan();
        return;
    }
    const std::string folder = M_LOCAL_RES_PATH() + lan + "/";
    const std::string bundle = description->BundleFile();
    const bool hasBundle = FileExists(folder + bundle);
    const bool hasStrings = FileExists(folder + CFG_STRING_TXT);
    if (!hasBundle && !hasStrings) {
        current.mUpLanLists = {bundle, CFG_STRING_TXT};
        return;
    }
    if (!hasBundle) {
        current.mUpLanLists.push_back(bundle);
    }
    if (hasStrings && GetFileHash(folder + CFG_STRING_TXT) == description->md5) {
        return;
    }
    current.mUpLanLists.push_back(CFG_STRING_TXT);
}

void UpdateMultiLanguageLoad::StartLoadLan(const std::string& lan, Action callback, bool isInGame) {
    Load& current = load();
    current.mIsInGame = isInGame;
    InitUpdateList(lan);
    if (!current.mUpLanLists.empty() && UpdateHandler::UpdateInfo() && current.mIsUpdate) {
        current.mCurLan = lan;
        current.OnUpdateComplete = std::move(callback);
        LoadLan();
        return;
    }
    current.mUpLanLists.clear();
    if (!isInGame) {
        callback();
    } else {
        Raise(LANGUAGE_DOWN_SUCCESS_SIGNAL, {false});
    }
}

std::string UpdateMultiLanguageLoad::GetDownLoadPath() {
    const PlatformConfig& platform = PlatformConfig::instance();
    std::string path;
    if (!platform.FenbaoPath.empty()) {
        path = platform.FenbaoPath + m_resCdn;
    } else {
        path = (platform.ServerType != 0 ? "fenbaogs/" : "fenbao/") + m_resCdn;
    }
    const UpdateInfoPtr info = UpdateHandler::UpdateInfo();
    if (!info) {
        return path;
    }
    return (load().mCdnInit ? info->szResAddr() : info->szPcAddr()) + path;
}

void UpdateMultiLanguageLoad::LoadLan() {
    Load& current = load();
    if (current.mUpLanLists.empty() && !current.IsRepeatDown) {
        Log::Write(LogLevel::INFO, ">>>>>> 没有下载");
        current.mUpLanLists.clear();
        current.IsRepeatDown = false;
        if (current.mIsInGame) {
            Raise(LANGUAGE_DOWN_COMPLETE_SIGNAL, {});
        } else {
            LanConfig::instance().InitLocalDefaultLan();
            Finish();
        }
        return;
    }
    if (!current.IsRepeatDown) {
        current.mCurDownResName = current.mUpLanLists.front();
        current.mUpLanLists.erase(current.mUpLanLists.begin());
    }
    current.IsRepeatDown = false;
    current.mCurDownUrl = Format("{0}/zlanguage/{1}/{2}", GetDownLoadPath(), current.mCurLan, current.mCurDownResName);
    current.mCurDownToDir = TMP_LOCAL_RES_PATH() + current.mCurLan;
    // A left-over file of another version would be resumed into a spliced one.
    std::error_code ignored;
    fs::remove(current.mCurDownToDir + "/" + current.mCurDownResName, ignored);
    Download(false);
}

void UpdateMultiLanguageLoad::Download(bool force) {
    const Load& current = load();
    DownLoadHelper::DownLoad(current.mCurDownUrl, 0, current.mCurDownToDir, &OnDownLoadCallBack, force, {}, "");
}

void UpdateMultiLanguageLoad::Raise(const std::string& signal, ValueList arguments) {
    ModuleSignals::instance().GetSignal(LANGUAGE_DOWN_NAME_SIGNAL, signal).Dispatch(std::move(arguments));
}

void UpdateMultiLanguageLoad::Finish() {
    if (const Action callback = std::exchange(load().OnUpdateComplete, {})) {
        callback();
    }
}

void UpdateMultiLanguageLoad::GiveUp() {
    Load& current = load();
    current.mUpLanLists.clear();
    current.IsRepeatDown = false;
    current.mRepeatDownLoadNum = 0;
    if (!current.mIsInGame) {
        LanConfig::instance().InitLocalDefaultLan();
        Finish();
    } else {
        Raise(LANGUAGE_DOWN_FAILE_SIGNAL, {true, current.mCurDownResName});
    }
}

void UpdateMultiLanguageLoad::OnDownLoadCallBack(const DownLoadNode& node) {
    Load& current = load();
    switch (node.resultCode) {
    case TransferResult::PROCESS:
        if (current.mIsInGame) {
            current.mDownProgres = node.process;
            Raise(LANGUAGE_DOWN_PROGRES_SIGNAL, {current.mDownProgres, current.mCurDownResName});
        }
        return;
    case TransferResult::SUCCESS: {
        current.IsRepeatDown = false;
        const std::string folder = M_LOCAL_RES_PATH() + current.mCurLan;
        std::error_code error;
        fs::create_directories(folder, error);
        fs::rename(node.filePath, folder + "/" + current.mCurDownResName, error);
        if (error) {
            Log::Write(LogLevel::ERROR, "Cannot install {0}: {1}", node.filePath, error.message());
            GiveUp();
            return;
        }
        if (current.mIsInGame) {
            current.mDownProgres = 0;
            Raise(LANGUAGE_DOWN_SUCCESS_SIGNAL, {true, current.mCurDownResName});
        }
        if (!current.mUpLanLists.empty()) {
            LoadLan();
        } else if (current.mIsInGame || !current.OnUpdateComplete) {
            Raise(LANGUAGE_DOWN_COMPLETE_SIGNAL, {});
        } else {
            Finish();
        }
        return;
    }
    case TransferResult::FAILE:
        current.mCdnInit = !current.mCdnInit;
        if (current.mRepeatDownLoadNum < MaxRetries) {
            ++current.mRepeatDownLoadNum;
            Download(true);
            return;
        }
        GiveUp();
        return;
    case TransferResult::NOTMEMORY:
        // Otherwise the start-up would wait for a callback that never comes.
        Log::Write(LogLevel::ERROR, "No room for the language file {0}", current.mCurDownResName);
        GiveUp();
        return;
    }
}

} // namespace Nimbus
