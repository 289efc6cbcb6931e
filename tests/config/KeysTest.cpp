#include "config/Keys.h"
#include "base/Files.h"
#include "base/Text.h"
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The shipped keys with one optional section replaced, and what the log says of them.
class AccountKeys : public EngineTest {
protected:
    AccountKeys() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        TakeErrors();
    }

    Keys Read(const std::string& replacement, const std::string& section = "[Account]") {
        std::string shipped = ReadFile(SourcePath("sandbox/content/config/system/keys.ini"));
        const std::size_t start = shipped.find(section);
        const std::size_t end = shipped.find("\n[", start);
        shipped = shipped.substr(0, start) + replacement + (end == shipped.npos ? "" : shipped.substr(end));
        WriteFile(folder / "keys/config/system/keys.ini", shipped);
        return Keys::Read(folder / "keys");
    }
};

TEST_F(AccountKeys, AreReadWhenWellFormed) {
    const Keys keys = Read("[Account]\nAppKey=0123456789abcdef0123456789abcdef\nGameId=1027\n");
    EXPECT_EQ(keys.accountAppKey, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(keys.accountGameId, "1027");
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(AccountKeys, TurnOffOnlyThemselvesWhenMissingOrMalformedAndAreNeverShown) {
    const Keys keys = Read("[Account]\nAppKey=0123456789ABCDEF0123456789abcdef\n");
    EXPECT_EQ(keys.accountAppKey, "");
    EXPECT_EQ(keys.accountGameId, "");
    EXPECT_EQ(keys.logBody, "sandbox8");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("AppKey in [Account]"), HasSubstr("GameId in [Account]")));
    EXPECT_THAT(warnings, testing::Each(Not(HasSubstr("0123456789"))));
    warnings.clear();
    EXPECT_EQ(Read("[Account]\nAppKey=0123456789abcdef0123456789abcde\nGameId=10a\n").accountGameId, "");
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(AccountKeys, TheHallsKeysKeepTheirShapes) {
    const Keys shipped = Read("[Account]\nAppKey=0123456789abcdef0123456789abcdef\nGameId=1027\n");
    EXPECT_EQ(shipped.hallSignkey, shipped.hallAppkey + "&");
    EXPECT_EQ(shipped.hallAppid.size(), 10u);
    const Keys keys =
        Read("[Hall]\nAppId=110496372\nAppKey=Hx7Rk2mQ9vT4bW1z\nSignKey=Hx7Rk2mQ9vT4bW1z\nReportKey=short\n", "[Hall]");
    EXPECT_EQ(keys.hallAppkey, "Hx7Rk2mQ9vT4bW1z");
    EXPECT_EQ(keys.hallAppid + keys.hallSignkey + keys.hallReportKey, "");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("AppId in [Hall]"), HasSubstr("SignKey in [Hall]"),
                                      HasSubstr("ReportKey in [Hall]")));
}

} // namespace
} // namespace Nimbus
