#include "config/PlatformConfig.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "net/NetworkHelper.h"
#include "sandbox/server/PacketServer.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/messages/MessageView.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <atomic>

namespace Nimbus {
namespace {

using Sandbox::Connection;
using Sandbox::PacketServer;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::uint16_t ServerListCommand = 1070;
constexpr std::uint16_t EnterGameCommand = 1052;
constexpr std::uint16_t AccountLoginCommand = 1093;
constexpr char EnterFailed[] = "进入游戏失败 Entering the game failed";
constexpr char ChooseServer[] = "选择服务器 Choose a server";
constexpr char LoginWentWrong[] = "登录出错 The login went wrong";

/// A box's title and text.
using Box = std::pair<std::string, std::string>;

std::string ServerListHead(std::int32_t total, std::uint8_t count) {
    std::string body = Be32(0) + Be32(static_cast<std::uint32_t>(total)) + Be32(0) + static_cast<char>(count);
    for (int index = 0; index < count; ++index) {
        body += WireText("区" + std::to_string(index)) + WireText("s" + std::to_string(index)) + '\x01' + '\x01';
    }
    return body;
}

std::string EnterReply(std::uint32_t account, const std::string& address) {
    return Be32(account) + Be32(0x5eed) + Be32(47099) + WireText(address) + '\0' + '\0' + WireText("") +
           WireText("s4") + WireText("区服4") + WireText("");
}

/// A login server that answers each list and login request as the test says, on a free loopback port, with the login
/// module started and a message box that keeps what it was given.
class LoginFailures : public LoginTest {
protected:
    using Answer = std::function<void(Connection&)>;

    LoginFailures() {
        server.On(ServerListCommand, [this](Connection& client, NetPacket&) {
            ++listRequests;
            listAnswer(client);
        });
        server.On(AccountLoginCommand, [this](Connection& client, NetPacket&) {
            ++loginRequests;
            loginAnswer(client);
        });
        server.Start();
        PlatformConfig& config = PlatformConfig::instance();
        config.LoginHost = "127.0.0.1:" + std::to_string(server.Port());
        config.ServerType = 0;
        config.SDK_TYPE = SDKType::SDK_NONE;
        facade->Startup();
        BuildUiRoot(Entity::Create("Canvas"));
        box = &MakeWindow("Box", Colors::White);
        UIManager::instance().messageView = UIView::Create(*box);
        tables.Add(CfgString{.ID = 100040011, .Content = EnterFailed},
                   CfgString{.ID = 100050009, .Content = ChooseServer},
                   CfgString{.ID = 502011, .Content = LoginWentWrong});
    }

    ~LoginFailures() override { ResetWindowFramework(); }

    void Enter() { LoginSignal().enterGamge().Dispatch({false, "区服4", "s4", "trainer", "pw-6"}); }
    void AskForTheList() {
        data.openServerList = true;
        LoginSignal().getServerList().Dispatch({});
    }

    /// The box's title and text once it has opened, or nothing after 20 s.
    std::optional<Box> Boxed() {
        if (!Pump([&] { return NBWindowManager::instance().IsWindowOpened(box); })) {
            return std::nullopt;
        }
        const auto shown = box->data().AsObject<MessageViewData>();
        return Box(shown->Title, shown->Message);
    }

    /// The box's confirm, as its button runs it.
    void Confirm() {
        const auto shown = box->data().AsObject<MessageViewData>();
        NBWindowManager::instance().Close(box);
        shown->ConfirmCallback();
    }

    /// The error lines of the log system since the last call that hold the text.
    std::vector<std::string> ErrorsWith(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : logs.TakeErrors()) {
            if (line.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    PacketServer server{"hostile login"};
    Answer listAnswer = [](Connection&) {};
    Answer loginAnswer = [](Connection&) {};
    std::atomic<int> listRequests = 0;
    std::atomic<int> loginRequests = 0;
    TestTables tables;
    std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    LoginData& data = *LoginModel::instance().loginData;
    BaseWindow* box = nullptr;
};

TEST_F(LoginFailures, AnEnterReplyCutShortEndsTheLoginWithTheBoxAtOnce) {
    loginAnswer = [](Connection& client) {
        client.Send(EnterGameCommand, EnterReply(810007, "10.0.0.9").substr(0, 14));
    };
    Enter();
    EXPECT_EQ(Boxed(), Box(EnterFailed, LoginWentWrong));
    // Told once, with the box: the transport has nothing to add of a packet that its handler has dealt with.
    EXPECT_THAT(ErrorsWith("An enter-game reply (1052) of 14 bytes is cut short; the login ends"), SizeIs(1));
    EXPECT_THAT(networkLog->lines, Not(Contains(HasSubstr("handler of 1052_0"))));
    // The attempt is over: the next click starts another, which logs in again.
    Confirm();
    PumpFrames(2);
    loginAnswer = [](Connection& client) { client.Send(EnterGameCommand, EnterReply(0, "")); };
    Enter();
    EXPECT_TRUE(Pump([&] { return LoginService::instance().RefusalCount() == 2; }));
    EXPECT_EQ(loginRequests, 2);
    // The refusal flows its red text, through a window that this test has none of.
    PumpFrames(2);
    TakeErrors();
}

// The attempt ended with the cut reply, so the server closing afterwards is no second failure.
TEST_F(LoginFailures, AConnectionClosedAfterACutEnterReplyFailsTheLoginOnce) {
    loginAnswer = [](Connection& client) {
        client.Send(EnterGameCommand, EnterReply(810007, "10.0.0.9").substr(0, 21));
        client.Close();
    };
    Enter();
    EXPECT_EQ(Boxed(), Box(EnterFailed, LoginWentWrong));
    ASSERT_TRUE(Pump([] { return !NetworkHelper::IsConnect(NetworkHelper::LoginSocket()); }));
    PumpFrames(3);
    EXPECT_THAT(ErrorsWith("An enter-game reply (1052) of 21 bytes is cut short; the login ends"), SizeIs(1));
    EXPECT_THAT(ErrorsWith("closed the connection"), IsEmpty());
    EXPECT_EQ(LoginService::instance().RefusalCount(), 1u);
}

TEST_F(LoginFailures, AGameHostThatCannotBeReachedEndsTheLoginWithALineThatShowsItsHead) {
    struct Case {
        std::string host;
        std::string named;
    };
    // A reply of random bytes that reads whole names a host of noise; a hostile one names 30,000 bytes.
    // The reply's texts are read as UTF-8.
    for (const Case& test : {Case{"\x9c\x01q~\x7f", "\uFFFD\x01q~\x7f:47099"},
                             Case{std::string(30'000, 'h'), std::string(64, 'h') + "… (30000 bytes):47099"}}) {
        SCOPED_TRACE(test.named.substr(0, 70));
        loginAnswer = [&](Connection& client) { client.Send(EnterGameCommand, EnterReply(810008, test.host)); };
        Enter();
        EXPECT_EQ(Boxed(), Box(EnterFailed, LoginWentWrong));
        const std::vector<std::string> lines = ErrorsWith("that the login server named cannot be reached");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_THAT(lines[0], HasSubstr("The game server " + test.named + " that"));
        EXPECT_LT(lines[0].size(), 300u);
        Confirm();
    }
}

TEST_F(LoginFailures, AListThatClaimsTooManyServersIsDroppedAndTheBoxAsksAgain) {
    listAnswer = [](Connection& client) {
        client.Send(ServerListCommand, ServerListHead(LoginService::MaxServerCount + 1, 3));
    };
    AskForTheList();
    EXPECT_EQ(Boxed(), Box(ChooseServer, LoginWentWrong));
    EXPECT_THAT(ErrorsWith("A server list (1070) that claims 10001 servers, more than the 10000 a list may have"),
                Not(IsEmpty()));
    EXPECT_EQ(data.serviceInfo, nullptr);

    // At the limit the list is taken; this one comes whole in its packet.
    listAnswer = [](Connection& client) {
        std::string body = ServerListHead(LoginService::MaxServerCount, 3);
        // A packet's own count may pass its total, which completes the list at once.
        body.replace(4, 4, Be32(3));
        client.Send(ServerListCommand, body);
    };
    Confirm();
    ASSERT_TRUE(Pump([&] { return data.serviceInfo != nullptr; }));
    EXPECT_EQ(listRequests, 2);
    EXPECT_EQ(data.serviceInfo->serverItemList.size(), 3u);
}

TEST_F(LoginFailures, AListClaiming2000000000ServersIsRefusedAsWell) {
    listAnswer = [](Connection& client) { client.Send(ServerListCommand, ServerListHead(2'000'000'000, 1)); };
    AskForTheList();
    EXPECT_EQ(Boxed(), Box(ChooseServer, LoginWentWrong));
    EXPECT_THAT(ErrorsWith("claims 2000000000 servers"), Not(IsEmpty()));
}

TEST_F(LoginFailures, AListThatPassesAMegabyteIsDroppedWithTheBoxThatAsksAgain) {
    // A head of 13 bytes, and one entry of 7 bytes beside its display name.
    const auto packetOf = [](std::int32_t total, std::size_t size) {
        return Be32(0) + Be32(static_cast<std::uint32_t>(total)) + Be32(0) + '\x01' +
               WireText(std::string(size - 20, 'n')) + WireText("s") + '\x01' + '\x01';
    };
    // 32 packets of 32,000 bytes and one of 24,576 reach the limit, 1,048,576 bytes, exactly; 22 more pass it.
    const auto answerWith = [&](std::int32_t total, std::vector<std::size_t> last) {
        return [packetOf, total, last](Connection& client) {
            for (int packet = 0; packet < 32; ++packet) {
                client.Send(ServerListCommand, packetOf(total, 32'000));
            }
            for (const std::size_t size : last) {
                client.Send(ServerListCommand, packetOf(total, size));
            }
        };
    };
    listAnswer = answerWith(33, {24'576});
    AskForTheList();
    ASSERT_TRUE(Pump([&] { return data.serviceInfo != nullptr; }));
    EXPECT_EQ(data.serviceInfo->serverItemList.size(), 33u);

    listAnswer = answerWith(9'999, {24'576, 22});
    AskForTheList();
    ASSERT_EQ(Boxed(), Box(ChooseServer, LoginWentWrong));
    EXPECT_THAT(ErrorsWith("The server list is dropped: 33 of its 9999 servers came in more than 1048576 bytes; the "
                           "list is asked for again from its box"),
                SizeIs(1));
    EXPECT_THAT(Flowed(), IsEmpty());
    EXPECT_EQ(data.serviceInfo->serverItemList.size(), 33u);

    // The box's confirm asks again, and a list of a sane size is taken.
    listAnswer = [](Connection& client) { client.Send(ServerListCommand, ServerListHead(2, 2)); };
    Confirm();
    ASSERT_TRUE(Pump([&] { return data.serviceInfo->serverItemList.size() == 2; }));
    EXPECT_EQ(listRequests, 3);
}

TEST_F(LoginFailures, AListPacketCutShortShowsTheBox) {
    listAnswer = [](Connection& client) {
        const std::string body = ServerListHead(25, 10);
        client.Send(ServerListCommand, body.substr(0, body.size() - 1));
    };
    AskForTheList();
    EXPECT_EQ(Boxed(), Box(ChooseServer, LoginWentWrong));
    EXPECT_THAT(ErrorsWith("A server-list packet (1070) of 132 bytes is cut short"), SizeIs(1));
    EXPECT_THAT(networkLog->lines, Not(Contains(HasSubstr("handler of 1070_0"))));
}

TEST_F(LoginFailures, AListClosedMidwayShowsTheBox) {
    listAnswer = [](Connection& client) {
        client.Send(ServerListCommand, ServerListHead(25, 10));
        client.Close();
    };
    AskForTheList();
    EXPECT_EQ(Boxed(), Box(ChooseServer, LoginWentWrong));
    EXPECT_THAT(ErrorsWith("The login server closed the connection after 10 of the 25 servers of its list"),
                Not(IsEmpty()));
    EXPECT_EQ(data.serviceInfo, nullptr);
}

TEST_F(LoginFailures, ALoginClosedBeforeItsReplyShowsTheBox) {
    loginAnswer = [](Connection& client) { client.Close(); };
    Enter();
    EXPECT_EQ(Boxed(), Box(EnterFailed, LoginWentWrong));
    EXPECT_THAT(ErrorsWith("The login server closed the connection before its enter-game reply (1052)"),
                Not(IsEmpty()));
    EXPECT_EQ(LoginService::instance().RefusalCount(), 1u);
}

} // namespace
} // namespace Nimbus
