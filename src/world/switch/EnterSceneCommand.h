#pragma once

#include "framework/mvc/NBFacade.h"
#include "platform/core/Routine.h"

#include <optional>
#include <utility>

namespace Nimbus {

class BaseWindow;
class NBGameScene;
struct CfgSceneInfo;

/// Runs a scene switch when the server or a script asks for one: the transition and the loading view, the old scene
/// left and cleared, the new level loaded and filled, "enter map OK" sent and the end announced. A request that comes
/// during a switch waits for its end; only the newest one waits. Bound to "switchScene", one object for all of them.
class EnterSceneCommand final : public Command {
public:
    static constexpr std::uint32_t DefaultTip = 100080001;

    void GetHandle(ValueSpan arguments) override;

    /// No window needs closing for a switch.
    static bool WindNeedToClose(BaseWindow* /*window*/) { return false; }
    bool IsSwitching() const { return m_switching; }

    /// The row of the running switch, until its end is announced.
    const CfgSceneInfo* cfgScene = nullptr;

private:
    void Switch(std::uint32_t templateId, std::uint32_t mapId);
    void ShowNoRow(std::uint32_t templateId);
    void CommitLeaving(const std::shared_ptr<class NBQueue>& queue, const CfgSceneInfo& row, NBGameScene& scene);
    void OnCompleteHandler();
    void OnFailed();
    void Finish(NBGameScene& scene);
    void RecieveHideLoading();
    void onProgress(std::string tip, float rate);
    void Progress(float rate) { onProgress({}, rate); }
    void ShowTransfer(const CfgSceneInfo* row, const std::string& tip, float value);
    void HideTransfer();
    static Routine OnAddSceneObjHandle();

    std::uint32_t m_templateId = 0;
    /// The UI lock that the running switch took.
    std::uint64_t m_lock = 0;
    /// Switches begun, so that a tip shown before one does not close its view.
    std::uint64_t m_switches = 0;
    bool m_switching = false;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> m_pending;
};

} // namespace Nimbus
