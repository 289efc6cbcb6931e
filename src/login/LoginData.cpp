/*
 * Supplies the account values that the login shows, taking each from the current account first and
 * from storage only when that is empty. The key picks the store: two keys go through the
 * credential store, the other two through the preferences. Write saves the four values of an
 * account under those same keys, and the index lookup gives bounded access to the list of old
 * accounts.
 */
#include "login/LoginData.h"

#include "config/PlatformConfig.h"
#include "login/CredentialStore.h"
#include "net/NetworkHelper.h"
#include "platform/core/Preferences.h"

namespace Nimbus {

namespace {

std::optional<std::string> Shown(const std::string& current, const char* key) {
    if (!current.empty()) {
        return current;
    }
    std::string stored = StoredAccount::Read(key);
    if (!stored.empty()) {
        return stored;
    }
    return std::nullopt;
}

/// The account is the token in some SDK logins, and is then kept as a credential.
bool IsCredential(const std::string& key) {
    // Both tests compare text, because key is a std::string; an equal key from another buffer
    // still matches.
    return key == LoginData::SAVE_MISSION_WORD || key == LoginData::SAVE_ACCOUNT_NAME;
}

} // namespace

bool LoginData::bAgreeRule() const {
    return PlatformConfig::instance().ServerType == 0 || m_bAgreeRule;
}

std::optional<std::string> LoginData::GetShowAccountName() const {
    return Shown(_userInfo->AccountName, SAVE_ACCOUNT_NAME);
}

std::optional<std::string> LoginData::GetShowMissionWord() const {
    return Shown(_userInfo->MissionWord, SAVE_MISSION_WORD);
}

std::optional<std::string> LoginData::GetShowServerName() const {
    return Shown(_userInfo->ServerName, SAVE_SERVER_NAME);
}

std::optional<std::string> LoginData::GetShowServerShowName() const {
    return Shown(_userInfo->ServerShowName, SAVE_SERVER_SHOW_NAME);
}

std::shared_ptr<OldAccount> LoginData::GetOldAccountByIndex(int index) const {
    // The range is tested on the signed index, before the cast would turn -1 into a huge position.
    // With three accounts, 0 to 2 pass and 3 gives null.
    if (index < 0 || index >= GetOldAccountsCount()) {
        return nullptr;
    }
    return m_oldAccounts[static_cast<std::size_t>(index)];
}

TcpPeer& LoginModel::LoginSocket() const {
    return NetworkHelper::LoginSocket();
}

namespace StoredAccount {

std::string Read(const std::string& key) {
    return IsCredential(key) ? CredentialStore::Lookup(key) : Preferences::GetText(key);
}

void Write(const AccountInfo& account) {
    Preferences::SetText(LoginData::SAVE_SERVER_SHOW_NAME, account.ServerShowName);
    Preferences::SetText(LoginData::SAVE_SERVER_NAME, account.ServerName);
    CredentialStore::Protect(LoginData::SAVE_MISSION_WORD, account.MissionWord);
    // An account "abc" with the entry word "abc" is protected as well, and the return keeps it
    // from being written as plain text below. The test for an empty account sends a pair of empty
    // values down the ordinary path.
    if (!account.AccountName.empty() && account.AccountName == account.MissionWord) {
        CredentialStore::Protect(LoginData::SAVE_ACCOUNT_NAME, account.AccountName);
        return;
    }
    // An earlier login may have left a protected account under this key, which must not remain
    // beside the new plain one.
    CredentialStore::Remove(LoginData::SAVE_ACCOUNT_NAME);
    Preferences::SetText(LoginData::SAVE_ACCOUNT_NAME, account.AccountName);
}

} // namespace StoredAccount

} // namespace Nimbus
