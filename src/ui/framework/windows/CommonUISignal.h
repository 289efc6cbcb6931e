#pragma once

#include "framework/signals/SignalSet.h"

namespace Nimbus {

class BaseWindow;
class Entity;

/// The UI's announcements: locking, and each window that opens, closes, shows or hides. Scripts listen too.
/// One set for the process; the global signal registry offers it as `commanUI`. Main thread only.
class CommonUISignal final : public SignalSet {
public:
    using WindowSignal = Signal<BaseWindow*>;

    static CommonUISignal& Instance();

    Signal<std::string>& LockUI() { return getSignal<std::string>("LockUI"); }
    Signal<>& UnLockUI() { return getSignal("UnLockUI"); }
    WindowSignal& OnWindowOpen() { return getSignal<BaseWindow*>("OnWindowOpen"); }
    WindowSignal& OnWindowClose() { return getSignal<BaseWindow*>("OnWindowClose"); }
    WindowSignal& OnWindowActive() { return getSignal<BaseWindow*>("OnWindowActive"); }
    WindowSignal& OnWindowDisActive() { return getSignal<BaseWindow*>("OnWindowDisActive"); }
    Signal<>& OnWindowRefresh() { return getSignal("OnWindowRefresh"); }
    Signal<>& FlowMsgEnd() { return getSignal("FlowMsgEnd"); }
    Signal<Entity*>& SetUIModelCamera() { return getSignal<Entity*>("SetUIModelCamera"); }
    Signal<bool>& MouseDrag() { return getSignal<bool>("MouseDrag"); }
    Signal<float>& DoubleTouchDrag() { return getSignal<float>("DoubleTouchDrag"); }
};

} // namespace Nimbus
