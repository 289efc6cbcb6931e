/*
 * Joins window buttons to signals, turns the reply of a registration check into a yes, a no or
 * nothing, and makes list items from a template. It keeps no state of its own.
 */
#include "account/windows/MWCentreScreens.h"

#include "account/MWWebResponse.h"
#include "account/MartenPlatform.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"
#include "ui/framework/controls/NBButton.h"

namespace Nimbus {

namespace MWScreens {

void Raise(const Ref<NBButton>& button, const std::shared_ptr<Signal<>>& signal) {
    if (button) {
        // The closure holds its own share of the signal, so a click can raise it as long as the
        // button has this handler. The assignment replaces an earlier handler.
        button->onClickFunc = [signal] { signal->Dispatch(); };
    }
}

void TipTransferError(const std::string& error) {
    MartenPlatform::PopTip("error: " + error);
}

std::optional<bool> IsRegistered(const std::string& error, const std::shared_ptr<MWWebResponse>& reply) {
    if (!error.empty()) {
        TipTransferError(error);
        return std::nullopt;
    }
    const auto answer = std::dynamic_pointer_cast<MWWebResponse_IsRegist>(reply);
    // A null reply and a reply of another type both end here, without a tip.
    if (!answer) {
        return std::nullopt;
    }
    if (answer->IsRegist()) {
        return true;
    }
    if (answer->IsUnRegist()) {
        return false;
    }
    if (answer->IsError()) {
        MartenPlatform::PopTip(answer->msg);
    }
    return std::nullopt;
}

Entity& CopyItem(const Entity& item, Entity& parent) {
    Entity& copy = item.Copy(&parent);
    Transform& transform = copy.GetTransform();
    Vector3 position = transform.LocalPosition();
    position.z = 0;
    transform.SetLocalPosition(position);
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation(Quaternion(1, 0, 0, 0));
    copy.SetActive(true);
    return copy;
}

} // namespace MWScreens

void ReportWrongView(const char* windowName) {
    LogSystem::Error("The mediator of {0} has a view of another kind", windowName);
}

} // namespace Nimbus
