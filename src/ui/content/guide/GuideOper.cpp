/*
 * Keeps an operation waiting until the GuideOver signal arrives. Execute subscribes, and either
 * the signal or End unsubscribes.
 */
#include "ui/content/guide/GuideOper.h"

#include "base/Format.h"
#include "config/ModuleSignals.h"

namespace Nimbus {

namespace {

ModuleSignals::UntypedSignal& GuideOver() {
    return ModuleSignals::instance().GetSignal("OpersSignal", "GuideOver");
}

} // namespace

void GuideOper::Execute() {
    Oper::Execute();
    GuideOver().AddListener({this, &GuideOper::OnGuideOver});
}

void GuideOper::OnGuideOver(ValueList /*arguments*/) {
    // Unsubscribing comes before the result is reported, so a later signal doesn't reach this
    // operation again.
    GuideOver().RemoveListener({this, &GuideOper::OnGuideOver});
    Result();
}

void GuideOper::End() {
    GuideOver().RemoveListener({this, &GuideOper::OnGuideOver});
    Oper::End();
}

std::string GuideOper::ToString() const {
    return Format("GuideOper id = {0}", m_guideId);
}

} // namespace Nimbus
