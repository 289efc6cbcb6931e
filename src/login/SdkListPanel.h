#pragma once

#include "framework/signals/SignalSet.h"
#include "platform/core/Routine.h"
#include "ui/framework/windows/NBComponent.h"

#include <chrono>
#include <cstdint>

namespace Nimbus {

class NBButton;
class NBText;
class Tween;

/// The test-server chooser's signals, made with the chooser. Each carries one bool.
class SDKListUISignals final : public SignalSet {
public:
    /// Whether the login host now lies in the local network.
    Signal<bool>& SetlocalServer() { return getSignal<bool>("SetlocalServer"); }
    /// Declared for the scripts; the chooser never raises it.
    Signal<bool>& RevertInputs() { return getSignal<bool>("RevertInputs"); }
};

/// The developers' test-server chooser inside the account window: it lists the login servers of the test server list
/// that a download server of the local network serves, makes the picked one the login host, and switches between no
/// SDK and the account platform. Every change stays in memory.
class SDKListUI final : public NBComponent {
public:
    static constexpr char DisplayName[] = "SDKListUI";
    static constexpr char ListFile[] = "testSerList.ini";
    static constexpr float SlideSeconds = 0.2f;
    /// The list names a few dozen servers; one beyond either limit fails as a transfer error does.
    static constexpr std::int64_t ListMaxBytes = 64 * 1024;
    static constexpr std::chrono::seconds ListTimeLimit{30};

    static void Describe(Fields& fields);
    /// One entry per line that is not empty; CR LF and LF both end a line.
    static std::vector<std::string> SplitLines(std::string_view text);
    /// Whether the host names an address of the local network; an unset prefix matches nothing.
    static bool IsLocal(const std::string& host);

    void CtrlBtnClick();
    void SetPanelShow(bool show);
    void OnMWButtonClick();
    /// Fills the list from the lines: children are reused, copied from the template as needed, the rest hidden.
    void CreateSDKListView();
    void SetSDKListItem(Entity& item, const std::string& line);
    void ToggleChangeParam(const std::string& line, bool isOn);

    Ref<NBButton> ctrlButton;
    Ref<Entity> root;
    Ref<Entity> inPos;
    Ref<Entity> outPos;
    Ref<Entity> serverGrid;
    Ref<Entity> serverItem;
    Ref<NBText> curSelectText;
    Ref<NBButton> m_MWButton;
    bool bPanelShow = false;
    std::shared_ptr<Tween> moveTweener;
    std::vector<std::string> sdkList;
    const std::shared_ptr<SDKListUISignals> _SDKListUISignals = std::make_shared<SDKListUISignals>();

protected:
    void onStart() override;

private:
    static Routine DownloadList(Ref<SDKListUI> self, std::string url);
    void ShowSelection(const std::string& text);
};

} // namespace Nimbus
