/*
 * Turns a step into its number and dispatches it with its detail; the enum type of the step
 * chooses the overload, and with it the signal.
 */
#include "config/StatisticsSteps.h"

#include "config/ModuleSignals.h"

namespace Nimbus {

namespace {

void Raise(const char* signal, std::uint32_t step, Value detail) {
    ModuleSignals::instance().GetSignal("StatisticsSignal", signal).Dispatch({step, std::move(detail)});
}

} // namespace

void ReportStep(ERegisterProcessSts step, int reason) {
    Raise("RegisterProcess", static_cast<std::uint32_t>(step), reason);
}

void ReportStep(EStsStartProcess step, std::string detail) {
    Raise("StartProcess", static_cast<std::uint32_t>(step), std::move(detail));
}

} // namespace Nimbus
