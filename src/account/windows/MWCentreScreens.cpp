#include "account/windows/MWCentreScreens.h"

#include "account/MartenPlatform.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Entity.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/controls/NBInputField.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Nimbus {

namespace MWScreens {

void Open(View view, Value data) {
    if (const UIViewPtr& made = UIManager::instance().*view) {
        NBWindowManager::instance().Open(*made, std::move(data));
    }
}

void Close(View view) {
    if (const UIViewPtr& made = UIManager::instance().*view) {
        NBWindowManager::instance().Close(*made);
    }
}

std::string TextOf(const Ref<NBInputField>& input) {
    return input ? input->GetText() : std::string();
}

void SetText(const Ref<NBInputField>& input, const std::string& text) {
    if (input) {
        input->SetText(text);
    }
}

void Show(const Ref<Entity>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

void Raise(const Ref<NBButton>& button, const std::shared_ptr<Signal<>>& signal) {
    if (button) {
        button->onClickFunc = [signal] { signal->Dispatch(); };
    }
}

void TipTransferError(const std::string& error) {
    MartenPlatform::PopTip("error: " + error);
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
