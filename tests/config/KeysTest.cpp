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

/// The shipped keys with the account section replaced, and what the log says of them.
class AccountKeys : public EngineTest {
protected:
    AccountKeys() {
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        TakeErrors();
    }

    Keys Read(const std::string& account) {
        std::string shipped = ReadFile(SourcePath("sandbox/content/config/system/keys.ini"));
        shipped = shipped.substr(0, shipped.find("[Account]")) + account;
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

} // namespace
} // namespace Nimbus
