#pragma once

#include "account/MWLoginInfo.h"
#include "framework/mvc/NBFacade.h"
#include "framework/singleton/Singleton.h"

#include <memory>

namespace Nimbus {

/// Who is logged in on the account platform now, and with which token. Both are secrets: never logged.
class MWUserCenter final {
public:
    void SetToken(std::string text) { token = std::move(text); }
    /// Makes a copy of the record, marked logged in, the current one.
    void Login(const std::shared_ptr<MWLoginInfo>& record);

    bool bLogining = false;
    std::shared_ptr<MWLoginInfo> curLoginInfo;
    std::string token;
};

/// The account platform's model, for as long as the process runs.
class MartenPlatformModel final : public NBActor, public NBSingleton<MartenPlatformModel> {
public:
    MWUserCenter userCenter;
};

} // namespace Nimbus
