#include "account/MWUserCenter.h"

namespace Nimbus {

void MWUserCenter::Login(const std::shared_ptr<MWLoginInfo>& record) {
    if (!record) {
        return;
    }
    bLogining = true;
    curLoginInfo = std::make_shared<MWLoginInfo>(*record);
    curLoginInfo->SetLoginStatus(MWLoginStatus::kLogin);
}

} // namespace Nimbus
