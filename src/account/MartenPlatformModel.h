#pragma once

#include "account/MWAccountData.h"
#include "account/MWUserCenter.h"
#include "framework/mvc/NBFacade.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

/// The account platform's model: the windows' data, the user centre and the login history, for as long as the
/// process runs.
class MartenPlatformModel final : public NBActor, public NBSingleton<MartenPlatformModel> {
public:
    /// The name shown in place of a visitor's device id.
    static std::string VisitorName();
    static void SetIsNewRegist(const std::string& account, bool isNew);
    /// True only when the account's stored flag is exactly "isNew".
    static bool GetIsNewRegist(const std::string& account);

    MWLoginTypeData loginTypeData;
    MWAccEnterData accEnterData;
    MWRegistData registData;
    MWLoginData loginData;
    MWUserCenter userCenter{loginHistory};
    MWLoginHistory loginHistory;
    MWChangeAccData changeAccData;
};

} // namespace Nimbus
