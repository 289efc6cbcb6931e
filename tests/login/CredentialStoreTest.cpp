/*
 * Checks that credentials end up in credentials.json under the writable folder while the other
 * account values stay in the plain preferences. The tests write through CredentialStore or
 * StoredAccount, then read back through the same calls and, where it matters, from the files
 * themselves. The failure tests block, damage or starve the file, and expect new values to be
 * served at once and written later without a second request. Their order of calls matters: cause
 * the trouble, write, take the errors, clear the trouble, step, then look at the file.
 */
#include "login/CredentialStore.h"
#include "base/Files.h"
#include "login/LoginData.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Unsaved.h"
#include "tests/support/disk/Damage.h"
#include "tests/support/disk/SmallDisk.h"
#include "tests/support/engine/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace Nimbus {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using CredentialStoreTest = EngineTest;

AccountInfo Account(std::string name, std::string word, std::string server, std::string serverShown) {
    AccountInfo account;
    account.AccountName = std::move(name);
    account.MissionWord = std::move(word);
    account.ServerName = std::move(server);
    account.ServerShowName = std::move(serverShown);
    return account;
}

/// The stored account reads back as `account`, key by key.
void ExpectStored(const AccountInfo& account) {
    // The pairs refer to the strings in `account` instead of copying them, so the table must not
    // outlive the argument.
    const std::pair<const char*, const std::string&> keys[] = {
        {LoginData::SAVE_MISSION_WORD, account.MissionWord},
        {LoginData::SAVE_ACCOUNT_NAME, account.AccountName},
        {LoginData::SAVE_SERVER_NAME, account.ServerName},
        {LoginData::SAVE_SERVER_SHOW_NAME, account.ServerShowName}};
    for (const auto& [key, value] : keys) {
        EXPECT_EQ(StoredAccount::Read(key), value) << key;
    }
}

TEST_F(CredentialStoreTest, ProtectingMovesThePlainCopyAndLookupPrefersTheProtectedOne) {
    // With nothing protected under the key yet, Lookup falls back to the plain value.
    Preferences::SetText("TOKEN_7", "plain-41");
    EXPECT_EQ(CredentialStore::Lookup("TOKEN_7"), "plain-41");
    ASSERT_TRUE(CredentialStore::Protect("TOKEN_7", "kept-93"));
    EXPECT_FALSE(Preferences::Has("TOKEN_7"));
    EXPECT_EQ(CredentialStore::Lookup("TOKEN_7"), "kept-93");
    // A plain value written after the move must not win: Lookup still gives "kept-93", not
    // "plain-42".
    Preferences::SetText("TOKEN_7", "plain-42");
    EXPECT_EQ(CredentialStore::Lookup("TOKEN_7"), "kept-93");
}

TEST_F(CredentialStoreTest, AFailedWriteKeepsTheNewValuesAndWritesThemOnceItCan) {
    ASSERT_TRUE(CredentialStore::Set("WORD_A", "first-17"));
    // The store's file cannot be replaced while a folder stands in its place.
    const std::string path = Folders::Writable() + "/credentials.json";
    // The first Set has left a regular file here, and a folder cannot be created until it is gone.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // A folder with something in it cannot be cleared by a plain remove, so the obstacle lasts
    // until remove_all below.
    std::filesystem::create_directory(path + "/blocker");
    // False means "not on disk yet", not "rejected": Get already returns the new value.
    EXPECT_FALSE(CredentialStore::Set("WORD_A", "second-29"));
    EXPECT_EQ(CredentialStore::Get("WORD_A"), "second-29");
    Preferences::SetText("WORD_C", "plain-61");
    // The plain copy may go only once the protected one is on disk, so a failed Protect leaves
    // both, and Lookup prefers "kept-67".
    EXPECT_FALSE(CredentialStore::Protect("WORD_C", "kept-67"));
    EXPECT_EQ(Preferences::GetText("WORD_C"), "plain-61");
    EXPECT_EQ(CredentialStore::Lookup("WORD_C"), "kept-67");
    // A credential removed in the meantime takes its plain copy out of the move.
    EXPECT_FALSE(CredentialStore::Protect("WORD_D", "kept-71"));
    CredentialStore::Remove("WORD_D");
    Preferences::SetText("WORD_D", "plain-73");
    // The failed writes above share a single error that names the file, instead of one for each
    // attempt.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));

    std::filesystem::remove_all(path);
    // Nothing is set again here; the step alone has to bring the waiting write.
    Step(1, 5.1f);
    // The exact text shows that WORD_A has its latest value and that the removed WORD_D was not
    // written.
    EXPECT_EQ(ReadFile(path), R"({"WORD_A":"second-29","WORD_C":"kept-67"})");
    // Only the owner may read or write the file, even though it was created anew by the retry.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The move of WORD_C finishes with the late write, whereas WORD_D, removed before it, keeps
    // its plain text.
    EXPECT_FALSE(Preferences::Has("WORD_C"));
    EXPECT_EQ(Preferences::GetText("WORD_D"), "plain-73");
    EXPECT_FALSE(Unsaved::Waits(path));
}

TEST_F(CredentialStoreTest, AStoreThatCannotBeReadOrIsDamagedIsNamedSetAsideAndWrittenAfresh) {
    std::vector<UnreadableFile> ways(UnreadableFiles().begin(), UnreadableFiles().end());
    ways.push_back({"a text that is not an object", [](const std::string& path) { WriteFile(path, "[\"cut"); }});
    for (const UnreadableFile& damage : ways) {
        if (!damage.Applies()) {
            continue;
        }
        SCOPED_TRACE(damage.name);
        // A folder for each kind of damage keeps the rounds apart: WORD_A, set at the end of one
        // round, must be unknown at the start of the next.
        Folders::SetWritable(folder / damage.name);
        const std::string path = Folders::Writable() + "/credentials.json";
        damage.make(path);
        // A missing key is nullopt from Get but an empty text from Lookup.
        EXPECT_EQ(CredentialStore::Get("WORD_A"), std::nullopt);
        EXPECT_EQ(CredentialStore::Lookup("WORD_B"), "");
        // Two reads give one error, since the first has already set the file aside.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr("set aside as " + path + ".damaged"))));
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(std::filesystem::exists(path + ".damaged"));
        ASSERT_TRUE(CredentialStore::Set("WORD_A", "after-53"));
        EXPECT_EQ(ReadFile(path), R"({"WORD_A":"after-53"})");
    }
}

TEST_F(CredentialStoreTest, OnAFullDiskTheServerTheAccountAndTheWordWaitAndAreSavedOnceThereIsRoom) {
    const SmallDisk disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "a small disk is mounted only by root";
    }
    const CountedDiskFullNotice notice;
    Folders::SetWritable(disk.Path());
    // The disk is filled before the first write, so neither file gets an earlier version to fall
    // back on.
    disk.Fill();
    const AccountInfo account = Account("pilot-4417", "word-8832", "s23", "Harbour 23");
    StoredAccount::Write(account);
    // Saving twice must not repeat the error: one line for each file is expected below.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_FALSE(Preferences::Save());
    ExpectStored(account);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(disk / "credentials.json"), HasSubstr(disk / "preferences.json")));
    // The notice is counted after a frame, and two files that failed still show it once.
    Step();
    EXPECT_EQ(notice.shown, 1);

    disk.MakeRoom();
    Step(1, 5.1f);
    // The account name differs from the word here, so only the word counts as a credential and the
    // name goes to the preferences.
    EXPECT_EQ(ReadFile(disk / "credentials.json"), R"({"MISSION_WORD":"word-8832"})");
    const nlohmann::json preferences = nlohmann::json::parse(ReadFile(disk / "preferences.json"));
    EXPECT_EQ(preferences.at(LoginData::SAVE_SERVER_NAME), "s23");
    EXPECT_EQ(preferences.at(LoginData::SAVE_SERVER_SHOW_NAME), "Harbour 23");
    EXPECT_EQ(preferences.at(LoginData::SAVE_ACCOUNT_NAME), "pilot-4417");
    EXPECT_FALSE(preferences.contains(LoginData::SAVE_MISSION_WORD));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CredentialStoreTest, TheStoredAccountReadsCredentialsFromTheProtectedStoreAndServersFromThePlainOne) {
    // The account equals the token here, so it is a credential too.
    const AccountInfo account = Account("tok-2291", "tok-2291", "s17", "Harbour 17");
    StoredAccount::Write(account);
    EXPECT_FALSE(Preferences::Has(LoginData::SAVE_MISSION_WORD));
    EXPECT_FALSE(Preferences::Has(LoginData::SAVE_ACCOUNT_NAME));
    ExpectStored(account);
    // A server key in the protected store is never what the stored account reads.
    CredentialStore::Set(LoginData::SAVE_SERVER_NAME, "s99");
    EXPECT_EQ(StoredAccount::Read(LoginData::SAVE_SERVER_NAME), "s17");
}

} // namespace
} // namespace Nimbus
