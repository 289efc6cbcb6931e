#include "ui/framework/windows/CommonUISignal.h"

#include "platform/core/Entity.h"
#include "ui/framework/windows/BaseWindow.h"

namespace Nimbus {

CommonUISignal& CommonUISignal::Instance() {
    // Never freed, so that no listener outlives it at exit.
    static const auto* const instance = new std::shared_ptr<CommonUISignal>(std::make_shared<CommonUISignal>());
    return **instance;
}

} // namespace Nimbus
