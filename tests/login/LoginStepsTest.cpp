/*
 * Feeds raw 1010 packets into the game socket and checks how the login reacts: the step number it
 * reaches, the signals and platform calls that go out, and what is logged. The packets all go
 * through Step1010, which builds the frame, and the login data they change is the shared
 * LoginModel's. A separate case pins results of GameCipherCode.
 */
#include "login/LoginData.h"
#include "login/LoginStepHandler.h"
#include "net/GameClient.h"
#include "net/transport/Cipher.h"
#include "tests/login/LoginFixture.h"

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LoginSteps : public LoginTest {
protected:
    LoginSteps() { GameClient::Instance(); }

    /// A game-server packet of the login steps, as the transport hands it on.
    void Step1010(std::uint16_t sub, const std::string& body = "") {
        // The sub number goes in front of the body as two bytes, high byte first: 275 is 0x0113.
        const std::string payload = std::string{static_cast<char>(sub >> 8), static_cast<char>(sub & 0xff)} + body;
        // The length counts the four header bytes too and fills the upper half of the header word,
        // with the id 1010 in the lower: an empty body gives 6 << 16 | 1010.
        const auto length = static_cast<std::uint32_t>(payload.size() + 4);
        NetworkHelper::GameSocket().ReadPacketsFromNetData(Be32(1010 | length << 16) + payload);
    }

    LoginData& data = *LoginModel::instance().loginData;
};

TEST_F(LoginSteps, EachStepReportsItselfAndMovesTheLoginOn) {
    data.SetLoginStep(1);
    Step1010(138);
    EXPECT_EQ(data.LoginStep(), 2);
    EXPECT_EQ(Heard("gameConnected"), 1);
    Step1010(139);
    Step1010(140);
    EXPECT_EQ(data.LoginStep(), 2);
    EXPECT_THAT(platform.calls, ElementsAre("login success"));
    ASSERT_EQ(platform.records.size(), 1u);
    EXPECT_THAT(platform.records[0], HasSubstr("Login {\"accountid\":\"0\",\"channel\":\"ch-7\""));
    EXPECT_THAT(platform.records[0], HasSubstr("\"client_version\":\"3107\",\"lev\":\"0\",\"mac\":\"device-5a\""));
    Step1010(275);
    EXPECT_EQ(data.LoginStep(), 3);
    EXPECT_EQ(Heard("closeLoginUI"), 1);
    EXPECT_EQ(Heard("loginEnd"), 1);
    EXPECT_THAT(TakeSteps(), ElementsAre("S 102 ", "S 103 ", "R 23 0", "S 104 ", "S 105 "));
}

TEST_F(LoginSteps, TheEndOfALimitedLoginFinishesWithoutLettingThePlayerIn) {
    Run("GameUtility.IsLimitEnterGame = function() return true end");
    Step1010(275);
    EXPECT_EQ(data.LoginStep(), 3);
    EXPECT_EQ(Heard("closeLoginUI"), 1);
    EXPECT_EQ(Heard("loginEnd"), 0);

    // A limit check that fails counts as no limit: the error is logged and the login still ends
    // normally.
    Run("GameUtility.IsLimitEnterGame = function() error('broken') end");
    Step1010(275);
    EXPECT_EQ(Heard("loginEnd"), 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("broken")));
}

TEST_F(LoginSteps, APlayerWhoLeavesIsLoggedByHisId) {
    // The logged id comes from the first four bytes; the filler after it leaves no trace.
    Step1010(141, Be32(70021) + std::string(12, '\x7f'));
    EXPECT_THAT(logs.Take(Log_Type::LT_Info), Contains("玩家ID:70021,消失了！"));
    EXPECT_EQ(data.LoginStep(), 0);
    EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST(GameCipherCode, MixesTheAccountTheAuthorisationAndTheConstantInWrappingArithmetic) {
    EXPECT_EQ(GameCipherCode(810001, 0x1234abcd, 0x3c6ef372), 0x47bbf4fcu);
    EXPECT_EQ(GameCipherCode(0xffffffff, 0xffffffff, 0x3c6ef372), 0x7e83527cu);
    EXPECT_NE(GameCipherCode(810001, 0x1234abcd, 0x3c6ef373), 0x47bbf4fcu);
}

} // namespace
} // namespace Nimbus
