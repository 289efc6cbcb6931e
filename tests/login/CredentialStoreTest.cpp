#include "login/CredentialStore.h"
#include "login/LoginData.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "tests/support/engine/EngineTest.h"

#include <filesystem>

namespace Nimbus {
namespace {

using CredentialStoreTest = EngineTest;

TEST_F(CredentialStoreTest, ProtectingMovesThePlainCopyAndLookupPrefersTheProtectedOne) {
    Preferences::SetText("TOKEN_7", "plain-41");
    EXPECT_EQ(CredentialStore::Lookup("TOKEN_7"), "plain-41");
    ASSERT_TRUE(CredentialStore::Protect("TOKEN_7", "kept-93"));
    EXPECT_FALSE(Preferences::Has("TOKEN_7"));
    EXPECT_EQ(CredentialStore::Lookup("TOKEN_7"), "kept-93");
    Preferences::SetText("TOKEN_7", "plain-42");
    EXPECT_EQ(CredentialStore::Lookup("TOKEN_7"), "kept-93");
}

TEST_F(CredentialStoreTest, AFailedWriteKeepsWhatWasThereAndThePlainCopy) {
    ASSERT_TRUE(CredentialStore::Set("WORD_A", "first-17"));
    // The store's file cannot be replaced while a folder stands in its place.
    const std::string path = Folders::Writable() + "/credentials.json";
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    std::filesystem::create_directory(path + "/blocker");
    EXPECT_FALSE(CredentialStore::Set("WORD_A", "second-29"));
    EXPECT_EQ(CredentialStore::Get("WORD_A"), "first-17");
    EXPECT_FALSE(CredentialStore::Set("WORD_B", "new-53"));
    EXPECT_EQ(CredentialStore::Get("WORD_B"), std::nullopt);
    Preferences::SetText("WORD_C", "plain-61");
    EXPECT_FALSE(CredentialStore::Protect("WORD_C", "kept-67"));
    EXPECT_EQ(Preferences::GetText("WORD_C"), "plain-61");
    TakeErrors();
}

TEST_F(CredentialStoreTest, TheStoredAccountReadsCredentialsFromTheProtectedStoreAndServersFromThePlainOne) {
    // The account equals the token here, so it is a credential too.
    AccountInfo account;
    account.AccountName = "tok-2291";
    account.MissionWord = "tok-2291";
    account.ServerName = "s17";
    account.ServerShowName = "Harbour 17";
    StoredAccount::Write(account);
    EXPECT_FALSE(Preferences::Has(LoginData::SAVE_MISSION_WORD));
    EXPECT_FALSE(Preferences::Has(LoginData::SAVE_ACCOUNT_NAME));
    const std::pair<const char*, const char*> cases[] = {{LoginData::SAVE_MISSION_WORD, "tok-2291"},
                                                         {LoginData::SAVE_ACCOUNT_NAME, "tok-2291"},
                                                         {LoginData::SAVE_SERVER_NAME, "s17"},
                                                         {LoginData::SAVE_SERVER_SHOW_NAME, "Harbour 17"}};
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(StoredAccount::Read(key), value) << key;
    }
    // A server key in the protected store is never what the stored account reads.
    CredentialStore::Set(LoginData::SAVE_SERVER_NAME, "s99");
    EXPECT_EQ(StoredAccount::Read(LoginData::SAVE_SERVER_NAME), "s17");
}

} // namespace
} // namespace Nimbus
