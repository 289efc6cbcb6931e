/*
 * Reads the agreement texts from one ini file with a section for each document. LoadConfig has to
 * finish first, since the getters look up lines in the loaded file on every call.
 */
#include "config/AgreementConfig.h"

namespace Nimbus {

Routine AgreementConfig::LoadConfig() {
    co_await Reload(AGREEMENT_CONFIG_FILE);
    // A missing bound falls back to 0, the same value the fields hold before loading.
    UserKeyStart = ReadValue(AGREEMENT_CONFIG_FILE, AGREEMENT_USER_CONFIG, "KeyStart", 0);
    UserKeyEnd = ReadValue(AGREEMENT_CONFIG_FILE, AGREEMENT_USER_CONFIG, "KeyEnd", 0);
    PrivacyKeyStart = ReadValue(AGREEMENT_CONFIG_FILE, AGREEMENT_PRIVACY_CONFIG, "KeyStart", 0);
    PrivacyKeyEnd = ReadValue(AGREEMENT_CONFIG_FILE, AGREEMENT_PRIVACY_CONFIG, "KeyEnd", 0);
}

std::string AgreementConfig::GetUserAgreementContent(const std::string& key) const {
    return ReadString(AGREEMENT_CONFIG_FILE, AGREEMENT_USER_CONFIG, key);
}

std::string AgreementConfig::GetPrivacyAgreementContent(const std::string& key) const {
    return ReadString(AGREEMENT_CONFIG_FILE, AGREEMENT_PRIVACY_CONFIG, key);
}

} // namespace Nimbus
