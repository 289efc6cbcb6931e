#pragma once

#include "framework/signals/SignalSet.h"
#include "framework/singleton/Singleton.h"

#include <map>

namespace Nimbus {

/// Signals between modules that have no fixed set, made on first request. Main thread only.
class ModuleSignals final : public NBSingleton<ModuleSignals> {
public:
    using UntypedSignal = Signal<ValueList>;

    UntypedSignal& GetSignal(const std::string& module, const std::string& name) {
        return SignalSets[module].getSignal<ValueList>(name);
    }

private:
    std::map<std::string, SignalSet> SignalSets;
};

} // namespace Nimbus
