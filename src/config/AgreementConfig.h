#pragma once

#include "config/NBConfig.h"
#include "framework/singleton/Singleton.h"

namespace Nimbus {

/// The user agreement and the privacy policy, line by line under the keys "1" to "KeyEnd".
class AgreementConfig final : public NBConfig, public NBSingleton<AgreementConfig> {
public:
    static constexpr char AGREEMENT_CONFIG_FILE[] = "config/system/agreementcfg.ini";
    static constexpr char AGREEMENT_USER_CONFIG[] = "UserContentCfg";
    static constexpr char AGREEMENT_PRIVACY_CONFIG[] = "PrivacyContentCfg";

    using NBSingleton::instance;

    Routine LoadConfig();

    std::string GetUserAgreementContent(const std::string& key) const;
    std::string GetPrivacyAgreementContent(const std::string& key) const;

    int UserKeyStart = 0;
    int UserKeyEnd = 0;
    int PrivacyKeyStart = 0;
    int PrivacyKeyEnd = 0;
};

} // namespace Nimbus
