#pragma once

#include "framework/signals/SignalSet.h"

namespace Nimbus {

/// The dialogue module's signals.
class DialogSignal final : public SignalSet {
public:
    /// The one the signal registry holds, made on first use.
    static DialogSignal& Instance() {
        static DialogSignal signals;
        return signals;
    }

    /// Finishes the plot and closes the window.
    Signal<>& clearDialog() { return getSignal("clearDialog"); }
    /// Stops the sounds held on past the window.
    Signal<>& unloadHoldOnRes() { return getSignal("unloadHoldOnRes"); }
};

} // namespace Nimbus
