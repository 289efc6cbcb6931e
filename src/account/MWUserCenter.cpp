#include "account/MWUserCenter.h"

namespace Nimbus {

void MWUserCenter::Login(const std::shared_ptr<MWLoginInfo>& record) {
    if (!record) {
        return;
    }
    bLogining = true;
    VisitorBind(record);
}

void MWUserCenter::VisitorBind(const std::shared_ptr<MWLoginInfo>& record) {
    if (!record) {
        return;
    }
    curLoginInfo = std::make_shared<MWLoginInfo>(*record);
    curLoginInfo->SetLoginStatus(MWLoginStatus::kLogin);
    Record();
}

void MWUserCenter::Record() {
    if (curLoginInfo) {
        m_history.AddUser(std::make_shared<MWLoginInfo>(*curLoginInfo));
    }
}

void MWUserCenter::ExitIfLast() {
    const std::shared_ptr<MWLoginInfo> last = m_history.GetLastUser();
    if (curLoginInfo && last && last->account == curLoginInfo->account) {
        m_history.ExitLastUser();
    }
}

void MWUserCenter::Exit() {
    if (!bLogining || !curLoginInfo) {
        return;
    }
    ExitIfLast();
    // So that a later server name does not store it as logged in again.
    curLoginInfo->SetLoginStatus(MWLoginStatus::kExit);
    bLogining = false;
}

void MWUserCenter::LoginFail() {
    ExitIfLast();
    bLogining = false;
}

void MWUserCenter::SetServerName(const std::string& name) {
    if (!curLoginInfo) {
        return;
    }
    curLoginInfo->SetServerName(name);
    Record();
}

void MWUserCenter::SetPassword(const std::string& password) {
    if (!curLoginInfo) {
        return;
    }
    curLoginInfo->SetPassword(password);
    curLoginInfo->SetPasswordType(MWPasswordType::kPassword);
    Record();
}

} // namespace Nimbus
