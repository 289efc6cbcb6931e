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

    /// The sets by module name, as far as they have been asked for.
    std::map<std::string, SignalSet*> Sets() {
        std::map<std::string, SignalSet*> sets;
        for (auto& [module, set] : SignalSets) {
            sets.emplace(module, &set);
        }
        return sets;
    }

private:
    std::map<std::string, SignalSet> SignalSets;
};

} // namespace Nimbus
