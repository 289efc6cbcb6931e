/*
 * Runs the update screen and the steps at both ends of the update. StartUpdate makes the screen,
 * listens for the version reply and starts WaitForScreen, which goes on to UpdateFromStreaming or,
 * with update mode 0, straight to UpdateComplete. That loads the language and then the game scene.
 * The steps share one UpdateFlow::State, held by the engine, and reach the screen through View(),
 * which works with or without one.
 */
#include "resources/update/UpdateHandler.h"

#include "base/Numbers.h"
#include "config/GameConfig.h"
#include "config/LanConfig.h"
#include "config/PlatformConfig.h"
#include "config/QuitHelper.h"
#include "config/StatisticsSteps.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/tween/Tweens.h"
#include "resources/downloads/MemoryState.h"
#include "resources/update/UpdateFlow.h"
#include "resources/update/UpdateMultiLanguageLoad.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace Nimbus {

namespace {

namespace fs = std::filesystem;

/// Each run of the engine starts its update afresh.
struct UpdateState final : System {
    UpdateFlow::State state;
};

/// Whatever the screen template has not shown yet.
Routine WaitForScreen() {
    UpdateFlow::State& state = UpdateFlow::state();
    // Without a view there is nothing to wait for, and the update goes on. hasView is read anew
    // each frame, so destroying the screen also ends the wait.
    while (state.hasView && UpdateScreen::Get().IsStarting()) {
        co_await NextFrame();
    }
    UpdateScreen& view = UpdateFlow::View();
    view.Activate();
    // Until this is set, SetLoadResProgress ignores what it is given.
    state.bStartProgress = true;
    view.SetDesText(UpdateFlow::Text("1"));
    if (PlatformConfig::instance().UpdateMode() != 0) {
        UpdateFlow::UpdateFromStreaming();
    } else {
        UpdateHandler::UpdateComplete();
    }
}

/// As the storage dialog shows sizes: two decimals and the unit.
std::string FormatSize(std::int64_t bytes) {
    constexpr std::array<const char*, 4> Units{"B", "KB", "MB", "GB"};
    constexpr double Step = 1024;
    double size = static_cast<double>(bytes);
    std::size_t unit = 0;
    // Stops at the last unit even if the number is still large: 1536 gives "1.50KB", and 2048 GB
    // stay "2048.00GB".
    while (size >= Step && unit + 1 < Units.size()) {
        size /= Step;
        ++unit;
    }
    return Format("{0:F2}{1}", size, Units[unit]);
}

// Cuts the file name, without folder and last extension, at each underscore: "res_12_3456.zip"
// gives "res", "12" and "3456". Two underscores in a row give an empty part, and a name without
// any gives one part.
std::vector<std::string> SplitName(const std::string& path) {
    std::vector<std::string> parts;
    const std::string stem = fs::path(path).stem().string();
    std::size_t start = 0;
    for (std::size_t end = stem.find('_'); end != std::string::npos; end = stem.find('_', start)) {
        parts.push_back(stem.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(stem.substr(start));
    return parts;
}

// A missing part and one that is no number both give 0, so callers cannot tell these from a real
// 0.
int NamePart(const std::string& path, std::size_t index) {
    if (path.empty()) {
        return 0;
    }
    const std::vector<std::string> parts = SplitName(path);
    return index < parts.size() ? ParseNumber<std::int32_t>(parts[index]).value_or(0) : 0;
}

} // namespace

UpdateFlow::State& UpdateFlow::state() {
    return Engine::Get<UpdateState>().state;
}

// Callers need no null test: without a view they get a plain UpdateScreen. The choice is made on
// each call, so do not keep the reference beyond a point where the screen may be destroyed.
UpdateScreen& UpdateFlow::View() {
    static UpdateScreen none;
    return state().hasView ? UpdateScreen::Get() : none;
}

std::string UpdateFlow::TextValues(std::string_view key, std::initializer_list<Value> arguments) {
    const std::string pattern = UpdateContentConfig::instance().GetStaticUpdateContent(std::string(key));
    // A text that is no valid pattern is shown as it stands, so a mistake in the content does not
    // stop the update.
    try {
        return FormatValues(pattern, {arguments.begin(), arguments.size()});
    } catch (const std::invalid_argument& error) {
        Log::Write(LogLevel::ERROR, "The update text {0} is no pattern: {1}", std::string(key), error.what());
        return pattern;
    }
}

// Without a screen `action` is dropped and never called, so nothing that has to happen may depend
// on it.
void UpdateFlow::ShowTip(const std::string& content, const std::string& sureText, const std::string& cancelText,
                         UpdateScreen::TipAction action) {
    if (!state().hasView) {
        Log::Write(LogLevel::ERROR, "The update stops without a screen: {0}", content);
        return;
    }
    View().ShowTip(content, sureText, cancelText, std::move(action));
}

void UpdateFlow::QuitApplication() {
    QuitHelper::Quit();
}

void UpdateFlow::ShowQuitDialog(const std::string& content) {
    // The cancel text is empty, and the action quits whichever button number it receives.
    ShowTip(content, Text("5"), "", [](int) { QuitApplication(); });
}

// Reads the sizes that the last storage check left in MemoryState, so it belongs right after a
// check that failed.
void UpdateFlow::ShowStorageDialog() {
    const MemoryState& memory = *MemoryState::Instance();
    ShowQuitDialog(Text("20", FormatSize(memory.needSize), FormatSize(memory.freeSize)));
}

// The order settles clashes: a caller's "mac" replaces the device's, while "channel",
// "client_version" and "marksign" are written last and replace the caller's.
void UpdateFlow::SendEvent(const char* name, std::initializer_list<std::pair<std::string, std::string>> fields) {
    UpdateSdk& sdk = UpdateSdk::Get();
    UpdateSdk::Fields all;
    all["mac"] = sdk.Identifier();
    for (const auto& [key, value] : fields) {
        all[key] = value;
    }
    all["channel"] = sdk.GetChannelID();
    all["client_version"] = sdk.GetClientVer();
    all["marksign"] = sdk.StartProcessTimeStr();
    sdk.mrStatistics(name, all, false);
}

int UpdateFlow::Rrv() {
    return GameConfig::instance().RealResVer();
}

// A real version of 0 means that nothing has been installed yet. With 100 shipped, 0 gives 100,
// and 105 gives 105.
int UpdateFlow::InstalledVersion() {
    const int installed = Rrv();
    return installed != 0 ? installed : GameConfig::instance().ResVer;
}

void UpdateFlow::RefreshVersion(const std::string& versionText) {
    // Before the server has answered there is no latest version, and 0 is passed on.
    const int latest = state().mUpdateInfo ? state().mUpdateInfo->nClienResVer() : 0;
    View().SetVersionText(versionText);
    // Before the first install the server was asked with the shipped version, so that is what is installed.
    View().UpdateVersionText(InstalledVersion(), latest);
}

void UpdateFlow::UpdateFromRemote() {
    UpdateSucess();
    if (PlatformConfig::instance().UpdateMode() != 0) {
        UpdateSequel::Get().StartLevelPackages();
    }
}

void UpdateFlow::UpdateSucess() {
    Log::Write(LogLevel::INFO, "PlatformConfig.instance.UpdateMode  {0}", PlatformConfig::instance().UpdateMode());
    UpdateHandler::UpdateComplete();
}

// One signal for the whole process, unlike the state, which each engine run makes anew; listeners
// therefore stay on it from one run to the next.
UpdateSignal& UpdateHandler::signal() {
    static UpdateSignal shared;
    return shared;
}

UpdateInfoPtr UpdateHandler::UpdateInfo() {
    return UpdateFlow::state().mUpdateInfo;
}

bool UpdateHandler::RenameOldFile() {
    return UpdateFlow::state().RenameOldFile;
}

void UpdateHandler::StartUpdate() {
    UpdateFlow::State& state = UpdateFlow::state();
    state.hasView = UpdateScreen::Get().Create();
    if (!state.hasView) {
        Log::Write(LogLevel::ERROR, "UpdateHandler is null");
    }
    // Removed before it is added, so that a repeated start does not leave two listeners that would
    // both handle one reply.
    signal().checkVersionComplete().RemoveListener(&UpdateFlow::CheckVersionComplete);
    signal().checkVersionComplete().AddListener(&UpdateFlow::CheckVersionComplete);
    CoroutineManager::StartCoroutine(WaitForScreen());
    ReportStep(ERegisterProcessSts::IntoUpdateScene, 0);
    ReportStep(EStsStartProcess::IntoUpdateScene);
}

// `rate` is a percentage, not a share: 37.9 sets the bar to 37.9 and the text to 37. NaN needs its
// own case, because clamp would let it through and its conversion to int is undefined.
void UpdateHandler::SetLoadResProgress(float rate) {
    if (!UpdateFlow::state().bStartProgress || !UpdateFlow::state().hasView) {
        return;
    }
    // The rate comes from the scripts, which may hand over anything.
    const float percent = std::isnan(rate) ? 0.0F : std::clamp(rate, 0.0F, 100.0F);
    UpdateScreen& view = UpdateFlow::View();
    view.SetProgressView(percent);
    view.SetDesText(UpdateFlow::Text("12", static_cast<int>(percent)));
}

void UpdateHandler::ProgressTo(float progress, float seconds) {
    UpdateFlow::State& state = UpdateFlow::state();
    // Two running tweens would pull the bar to different values, so the earlier one ends first.
    if (state.tweener) {
        state.tweener->Kill();
    }
    // The bar's value is a share and the target a percentage, hence the factor. From 0.4 to a
    // target of 90, the tween starts at 40 and passes 65 halfway.
    const float from = UpdateFlow::View().ProgressValue() * 100;
    state.tweener = Tweens::FromTo<float>(
        0, 1, seconds, [from, progress](float share) { SetLoadResProgress(from + (progress - from) * share); });
    state.tweener->SetEase(Ease::Linear);
}

void UpdateHandler::SetDesText(const std::string& text) {
    UpdateFlow::View().SetDesText(text);
}

void UpdateHandler::SetErrorText(const std::string& text) {
    UpdateFlow::View().SetErrorText(text);
}

void UpdateHandler::ShowQuitDialog(const std::string& content) {
    UpdateFlow::ShowQuitDialog(content);
}

void UpdateHandler::DestoryUpdateProgress() {
    UpdateFlow::View().Destroy();
    UpdateFlow::state().hasView = false;
}

void UpdateHandler::ClearPersistentData() {
    const std::string folder = Folders::Writable() + "/resource";
    if (!fs::exists(folder)) {
        return;
    }
    // Called while the folder is still on the disk; keep it ahead of the deletion.
    MemoryState::Instance()->Recycle(folder);
    std::error_code error;
    // Does not throw; after an error part of the folder may be left, and the log is the only sign
    // of it.
    fs::remove_all(folder, error);
    if (error) {
        Log::Write(LogLevel::ERROR, "Cannot delete {0}: {1}", folder, error.message());
    }
}

void UpdateHandler::UpdateComplete() {
    Log::Write(LogLevel::INFO, "The update is done: resource version {0} installed, {1} shipped", UpdateFlow::Rrv(),
               GameConfig::instance().ResVer);
    UpdateMultiLanguageLoad::StartLoadLan(
        LanConfig::instance().CurLanguage(),
        [] {
            // Runs once the language is loaded. The view is looked up here, not captured, because
            // the screen may have gone by then.
            UpdateFlow::View().SetDesText(UpdateFlow::Text("16"));
            UpdateFlow::View().SetProgressView(100);
            UpdateSequel::Get().LoadGameScene();
        },
        false);
}

void UpdateHandler::GetNewResVersionIniCallBack(int state, const std::string& errorInfo) {
    // State 0 is the one that shows the error; any other value is ignored. The dialog's button
    // starts nothing.
    if (state != 0) {
        return;
    }
    UpdateFlow::ShowTip(Format("Load VersionRes Error:{0}, Please Try Again", errorInfo), UpdateFlow::Text("5"), "",
                        [](int) {});
}

// UpdateFromRemote takes the same two steps but starts the level packages only if the update mode
// is not 0; here they start in any mode.
void UpdateHandler::LoadAllNewResVersionIniCallBack() {
    UpdateFlow::UpdateSucess();
    UpdateSequel::Get().StartLevelPackages();
}

// Takes the second part of the name: "res_12_3456.zip" has version 12, and getSize reads 3456 from
// the third.
int UpdateHandler::GetVer(const std::string& path) {
    return NamePart(path, 1);
}

int UpdateHandler::getSize(const std::string& path) {
    return NamePart(path, 2);
}

// Whole seconds since the start of 2019 in UTC, so midnight of 2 January 2019 gives 86400. It
// follows the device clock and can jump or go back when that is changed.
std::int64_t UpdateHandler::GetTimeStamp() {
    using namespace std::chrono;
    constexpr sys_days Epoch = year(2019) / January / 1;
    return duration_cast<seconds>(system_clock::now() - Epoch).count();
}

} // namespace Nimbus
