/*
 * Starts a handler's routine around a fresh progress record and hands the caller that record, with
 * the routine's handle in it.
 */
#include "framework/routines/ResUpgrader.h"

#include "framework/routines/CoroutineManager.h"

namespace Vantor {

Nimbus::Routine ResCoroutineUpgradeHandler::RequestClientVersion(ResAsyncInfoPtr) {
    co_await Nimbus::NextFrame();
}

ResAsyncInfoPtr ResUpgrader::Start(Nimbus::Routine (*handler)(ResAsyncInfoPtr)) {
    auto info = std::make_shared<ResAsyncInfo>();
    info->CurCoroutine = Nimbus::CoroutineManager::StartCoroutine(handler(info));
    return info;
}

} // namespace Vantor
