#include "account/MWLoginHistory.h"
#include "account/MWUserCenter.h"
#include "base/Files.h"
#include "framework/util/engine/FileHelper.h"
#include "tests/support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char Key[] = "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9";
/// AES-256-ECB of "0", "pw-reg-44" and "tk-9c81" under that key, worked out apart from the client.
constexpr char VisitorCipher[] = "yWuwooRdhTrITgw745zJWw==";
constexpr char PasswordCipher[] = "FnKEjdikvSyVCCfgEvM+xA==";
constexpr char TokenCipher[] = "B5KV9ffRFESs/zttDAZVsQ==";

std::shared_ptr<MWLoginInfo> Record(const std::string& account, MWLoginType type, MWPasswordType pwType,
                                    const std::string& password, const std::string& uid = "") {
    return std::make_shared<MWLoginInfo>(account, type, MWLoginStatus::kExit, pwType, password, "", uid);
}

std::string Player(const std::string& account, const std::string& pw, int type, int status, int pwType,
                   const std::string& server = "", const std::string& uid = "") {
    return "<player ACC=\"" + account + "\" PW=\"" + pw + "\" MWLoginType=\"" + std::to_string(type) +
           "\" MWLoginStatus=\"" + std::to_string(status) + "\" MWPasswordType=\"" + std::to_string(pwType) +
           "\" ServerName=\"" + server + "\" UID=\"" + uid + "\" />";
}

class LoginHistory : public EngineTest {
protected:
    LoginHistory() { MWLoginHistory::SetKey(Key); }
    ~LoginHistory() override { MWLoginHistory::SetKey(""); }

    static void Store(const std::string& players) {
        WriteFile(MWLoginHistory::Path(), "<players>" + players + "</players>");
    }

    /// The accounts of the file, in its order, as a fresh run reads them.
    static std::vector<std::string> StoredAccounts() {
        MWLoginHistory fresh;
        fresh.EnsureLoaded();
        std::vector<std::string> accounts;
        for (const auto& [account, record] : fresh.history) {
            accounts.push_back(account);
        }
        return accounts;
    }

    static std::filesystem::perms Mode(const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
    }

    MWLoginHistory history;
    MWUserCenter userCenter{history};
};

TEST_F(LoginHistory, TheFileListsAccountsInOrderOfLastLoginWithTheirFieldsAndEncipheredPasswords) {
    userCenter.Login(Record("a@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
    userCenter.Login(Record("dev-7f3a", MWLoginType::kVisitor, MWPasswordType::kNone, "0", "560003"));
    userCenter.SetServerName("s4");
    userCenter.Login(Record("a@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));

    const std::string text = ReadFile(MWLoginHistory::Path());
    EXPECT_THAT(text, HasSubstr("<players>"));
    const std::size_t visitor = text.find(Player("dev-7f3a", VisitorCipher, 1, 1, 1, "s4", "560003"));
    const std::size_t mail = text.find(Player("a@nimbus.test", PasswordCipher, 3, 1, 2));
    ASSERT_NE(visitor, std::string::npos) << text;
    ASSERT_NE(mail, std::string::npos) << text;
    EXPECT_LT(visitor, mail);
    EXPECT_EQ(Mode(MWLoginHistory::Path()), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    MWLoginHistory fresh;
    fresh.EnsureLoaded();
    ASSERT_EQ(fresh.GetHistoryCount(), 2u);
    const std::shared_ptr<MWLoginInfo> last = fresh.GetLastUser();
    EXPECT_EQ(last->account, "a@nimbus.test");
    EXPECT_EQ(last->password, "pw-reg-44");
    EXPECT_EQ(last->loginStatus, MWLoginStatus::kLogin);
    const std::shared_ptr<MWLoginInfo>* first = fresh.history.Find("dev-7f3a");
    ASSERT_TRUE(first);
    EXPECT_EQ((*first)->serverName, "s4");
    EXPECT_EQ((*first)->uid, "560003");
    EXPECT_EQ((*first)->password, "0");
}

TEST_F(LoginHistory, TheFirstChangeLoadsTheFileSoThatNoStoredAccountIsLost) {
    Store(Player("old@nimbus.test", PasswordCipher, 3, 2, 2) + Player("13800138000", TokenCipher, 2, 2, 3));
    // No load has run, as with the developer login.
    userCenter.Login(Record("new@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
    EXPECT_THAT(StoredAccounts(), ElementsAre("old@nimbus.test", "13800138000", "new@nimbus.test"));
}

TEST_F(LoginHistory, ADamagedFileLosesNoValidRecordAndIsKeptOnceBeside) {
    const std::string damaged =
        Player("one@nimbus.test", PasswordCipher, 3, 2, 2) + Player("bad-pw@nimbus.test", "not-a-cipher", 3, 2, 2) +
        Player("bad-type@nimbus.test", PasswordCipher, -1, 2, 2) + Player("two@nimbus.test", TokenCipher, 2, 1, 3) +
        Player("one@nimbus.test", TokenCipher, 3, 1, 3) + "<player ACC=\"cut";
    WriteFile(MWLoginHistory::Path(), "<players>" + damaged);
    history.EnsureLoaded();
    // The later of two records of one account wins, in its place.
    ASSERT_EQ(history.GetHistoryCount(), 2u);
    EXPECT_EQ(history.GetLastUser()->account, "one@nimbus.test");
    EXPECT_EQ(history.GetLastUser()->password, "tk-9c81");
    const std::vector<std::string> errors = TakeErrors();
    for (const std::string& error : errors) {
        EXPECT_THAT(error, testing::Not(HasSubstr("not-a-cipher")));
    }
    const std::string copy = MWLoginHistory::Path() + MWLoginHistory::DamagedSuffix;
    EXPECT_EQ(ReadFile(copy), "<players>" + damaged);
    EXPECT_EQ(Mode(copy), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    history.RemoveUser("two@nimbus.test");
    EXPECT_THAT(StoredAccounts(), ElementsAre("one@nimbus.test"));
    EXPECT_EQ(ReadFile(copy), "<players>" + damaged);
}

TEST_F(LoginHistory, WithoutAValidKeyTheHistoryStaysInMemoryAndTheFileIsLeftAlone) {
    Store(Player("old@nimbus.test", PasswordCipher, 3, 2, 2));
    const std::string before = ReadFile(MWLoginHistory::Path());
    for (const char* key : {"", "Q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o9", "q7m3x9k2c8v4b6n1p5w0r2t8y4u6i3o"}) {
        SCOPED_TRACE(key);
        MWLoginHistory::SetKey(key);
        MWLoginHistory memory;
        MWUserCenter center{memory};
        center.Login(Record("new@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
        EXPECT_EQ(memory.GetHistoryCount(), 1u);
        EXPECT_EQ(ReadFile(MWLoginHistory::Path()), before);
    }
}

TEST_F(LoginHistory, AKeyOfLowercaseLettersAndDigitsFromEndToEndIsTaken) {
    const std::pair<std::string, bool> keys[] = {{"a0z9a0z9a0z9a0z9a0z9a0z9a0z9a0z9", true},
                                                 {"`0z9a0z9a0z9a0z9a0z9a0z9a0z9a0z9", false},
                                                 {"a0{9a0z9a0z9a0z9a0z9a0z9a0z9a0z9", false},
                                                 {"a/z9a0z9a0z9a0z9a0z9a0z9a0z9a0z9", false},
                                                 {"a0z:a0z9a0z9a0z9a0z9a0z9a0z9a0z9", false}};
    for (const auto& [key, taken] : keys) {
        SCOPED_TRACE(key);
        std::filesystem::remove(MWLoginHistory::Path());
        MWLoginHistory::SetKey(key);
        MWLoginHistory memory;
        MWUserCenter center{memory};
        center.Login(Record("new@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
        EXPECT_EQ(std::filesystem::exists(MWLoginHistory::Path()), taken);
    }
}

TEST_F(LoginHistory, ExitMarksTheCurrentRecordSoThatALaterServerNameKeepsItLoggedOut) {
    userCenter.Login(Record("a@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
    userCenter.Exit();
    EXPECT_FALSE(userCenter.bLogining);
    ASSERT_TRUE(userCenter.curLoginInfo);
    userCenter.SetServerName("s9");
    MWLoginHistory fresh;
    fresh.EnsureLoaded();
    EXPECT_EQ(fresh.GetLastUser()->loginStatus, MWLoginStatus::kExit);
    EXPECT_EQ(fresh.GetLastUser()->serverName, "s9");
}

TEST_F(LoginHistory, AFailedLoginMarksOnlyTheLastUserLoggedOutAndRemovesNothing) {
    userCenter.Login(Record("b@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
    userCenter.Login(Record("a@nimbus.test", MWLoginType::kMail, MWPasswordType::kPassword, "pw-reg-44"));
    userCenter.LoginFail();
    EXPECT_FALSE(userCenter.bLogining);
    MWLoginHistory fresh;
    fresh.EnsureLoaded();
    ASSERT_EQ(fresh.GetHistoryCount(), 2u);
    EXPECT_EQ(fresh.GetLastUser()->loginStatus, MWLoginStatus::kExit);
    EXPECT_EQ((*fresh.history.Find("b@nimbus.test"))->loginStatus, MWLoginStatus::kLogin);
}

TEST_F(LoginHistory, LoggingOutTheLastUserFirstLoadsTheFile) {
    Store(Player("old@nimbus.test", PasswordCipher, 3, 2, 2) + Player("last@nimbus.test", PasswordCipher, 3, 1, 2));
    history.ExitLastUser();
    MWLoginHistory fresh;
    fresh.EnsureLoaded();
    ASSERT_EQ(fresh.GetHistoryCount(), 2u);
    EXPECT_EQ(fresh.GetLastUser()->account, "last@nimbus.test");
    EXPECT_EQ(fresh.GetLastUser()->loginStatus, MWLoginStatus::kExit);
}

TEST_F(LoginHistory, SetPasswordTurnsACodeRecordIntoAPasswordRecord) {
    userCenter.Login(Record("13800138000", MWLoginType::kPhone, MWPasswordType::kVerification, "tk-9c81"));
    userCenter.SetPassword("pw-reg-44");
    EXPECT_THAT(ReadFile(MWLoginHistory::Path()), HasSubstr(Player("13800138000", PasswordCipher, 2, 1, 2)));
}

TEST_F(LoginHistory, ASecondLoadInTheSameRunChangesNothing) {
    Store(Player("old@nimbus.test", PasswordCipher, 3, 2, 2));
    Start(history.LoadXML());
    Step(2);
    Store("");
    Start(history.LoadXML());
    Step(2);
    EXPECT_EQ(history.GetHistoryCount(), 1u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
} // namespace Nimbus
