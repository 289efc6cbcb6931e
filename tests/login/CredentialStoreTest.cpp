#include "login/CredentialStore.h"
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

} // namespace
} // namespace Nimbus
