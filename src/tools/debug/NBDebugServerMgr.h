#pragma once

#include "base/Trackable.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Entity.h"
#include "platform/core/Routine.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

class GridGroup;
class NBInputField;

/// The config picker of debug builds: at start-up it lists the platform configurations of the developers' file host,
/// shows the chosen one for editing and stores it as the local platform configuration. Main thread only.
class NBDebugServerMgr final : public NBSingleton<NBDebugServerMgr>, public Trackable {
public:
    static constexpr char c_ListName[] = "platformcfglist.ini";
    static constexpr char TemplateName[] = "PlatformCfgLilst";
    /// Stored when no entry was clicked: the file that the platform configuration reads.
    static constexpr char DefaultFileName[] = "platformcfg.ini";
    /// After this the start-up goes on without a picker.
    static inline std::chrono::milliseconds ListTimeLimit = std::chrono::seconds(10);
    /// The list names a few dozen files, and a file is a short configuration; anything longer fails as a transfer
    /// error does, and so does a file that takes longer than its limit.
    static constexpr std::int64_t ListMaxBytes = 64 * 1024;
    static constexpr std::int64_t FileMaxBytes = 256 * 1024;
    static constexpr std::chrono::seconds FileTimeLimit{30};

    NBDebugServerMgr();

    /// Runs the picker to its end under `parent`.
    Routine Init(Ref<Entity> parent);
    Routine GetPlatformCfgList(Ref<Entity> parent);
    Routine CreateConfigWindow(std::vector<std::string> entries, Ref<Entity> parent);
    void OnCgfItemClick(const std::string& path);
    /// Only the latest download counts.
    Routine StartDownload(std::string address);
    void SetCfgText(const std::string& text);
    void OnSureBtnClick();
    /// Replaces the file whole or not at all.
    static void CreatFile(const std::string& path, std::string_view bytes);
    void DestroyObj();
    std::string GetInitCfgText() const;
    void ClearPlatformConfig();

    /// The base address of the developers' file host, ending in "/"; from the platform configuration at `Init`.
    std::string c_platformCfgListHost;
    std::string m_ToDir;
    bool m_WaitInput = false;
    Ref<NBInputField> m_InputField;
    Ref<Entity> m_Obj;
    Ref<GridGroup> m_GridLayoutGroup;
    std::optional<std::string> m_CurChooseAbsolutePath;

private:
    enum class DownloadState { None, Pending, Failed, Arrived };

    /// Finds the window's parts; false, with the missing one logged, when one is not there.
    bool BindWindow(Entity& window, const std::vector<std::string>& entries);

    DownloadState m_download = DownloadState::None;
    std::uint32_t m_lastDownload = 0;
};

} // namespace Nimbus
