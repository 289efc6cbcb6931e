#include "base/Files.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "login/EnterGameCommand.h"
#include "login/LoginData.h"
#include "login/LoginFacade.h"
#include "login/LoginService.h"
#include "login/LoginSignal.h"
#include "net/GameClient.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "sandbox/server/LoginServer.h"
#include "tables/records/TextTables.h"
#include "tests/login/LoginFixture.h"
#include "tests/support/tables/TestTables.h"
#include "tests/support/ui/UiRoot.h"
#include "ui/content/loading/LoadingUI.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/UIManager.h"

#include <netinet/in.h>
#include <sys/socket.h>

namespace Nimbus {
namespace {

using Sandbox::LoginServer;
using Sandbox::PacketServer;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The fixture puts this text into the string table under 100040011, so tests recognise a failed
// attempt by it, apart from a refusal text, which the login server words itself.
constexpr char EnterFailed[] = "进入游戏失败";

/// A loopback port that refuses every connection: bound, and never listening.
class DeadPort {
public:
    // The socket is bound but listen() is not called on it, which is what makes the kernel refuse
    // a connection to the port.
    DeadPort() : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket") {
        // Port 0 asks the kernel for any free port, so tests running side by side do not compete
        // for a fixed one.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The order matters: the kernel picks the port during bind, and getsockname then writes it
        // back into the same address. If bind fails, the second call is skipped and the
        // constructor throws.
        if (bind(m_socket.Get(), generic, size) != 0 || getsockname(m_socket.Get(), generic, &size) != 0) {
            throw std::runtime_error("no dead port");
        }
        // The kernel fills in the port in network byte order, while host texts need the plain
        // number.
        m_port = ntohs(address.sin_port);
    }

    int Port() const { return m_port; }

private:
    // Stays open as long as the object lives. Once it were closed, another process could take the
    // port and start answering on it.
    OwnedDescriptor m_socket;
    int m_port = 0;
};

/// The login and game stand-ins on free loopback ports, and the login module started as the boot starts it.
class LoginRoad : public LoginTest {
protected:
    explicit LoginRoad(int gamePort = 0) : stand(gamePort != 0 ? gamePort : game.Port()) {
        stand.AddTo(login, game);
        login.Start();
        game.Start();
        silent.Start();
        UseLoginPort(login.Port());
        PlatformConfig::instance().ServerType = 0;
        facade->Startup();
        // The {0} is filled with the error code when the message is shown; a malformed host, for
        // example, gives 连接失败(-1).
        tables.Add(CfgString{.ID = 100040006, .Content = "连接失败({0})"},
                   CfgString{.ID = 100040011, .Content = EnterFailed});
    }

    // Writes address and port as one text, the form that SplitLoginHost takes apart. The settings
    // are global, so a test that turns to another server must call this before Enter.
    void UseLoginPort(int port) { PlatformConfig::instance().LoginHost = "127.0.0.1:" + std::to_string(port); }

    // The values go by position: token flag, shown server name, server name, account, entry word
    // and, for token logins, a 16-bit number. Going through the signal means the request is
    // checked by the same command that handles a click.
    void Enter(ValueList values) { LoginSignal().enterGamge().Dispatch(std::move(values)); }

    /// Pumps until the login has finished, asking for the role once the game server has let the account in, as
    /// the scripts do.
    [[nodiscard]] bool PumpToTheGame() {
        bool asked = false;
        return Pump([&] {
            // The predicate runs again and again, so the flag keeps the role request to a single
            // one. Comparing with checkedBefore rather than zero lets a test log in twice: an
            // entry checked for the first login must not set off the request for the second.
            if (!asked && stand.CheckedEntries() > checkedBefore) {
                asked = true;
                GameClient::SendReqRole();
            }
            // Step 0 means no attempt has begun, 1 is set as soon as a request is accepted, and 3
            // marks the finished login.
            return data.LoginStep() == 3;
        });
    }

    /// Frames until a flow message that starts with the text comes; -1 if none in 2000.
    int FramesUntilFlowed(const std::string& text) {
        for (int frame = 1; frame <= 2000; ++frame) {
            PumpFrames(1);
            // Frames alone would run out long before the sockets had moved their bytes. With the
            // pause, 2000 frames last at least 0.6 seconds.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            for (const std::string& shown : Flowed()) {
                // Reading the messages also takes them away, so they are kept here for later
                // checks. The return below comes in mid-loop, so messages of the same frame that
                // follow the match are not kept.
                flowedSoFar.push_back(shown);
                if (shown.starts_with(text)) {
                    return frame;
                }
            }
        }
        return -1;
    }

    std::string PlainFiles() {
        // Values may still be held in memory only. Saving first makes the file show everything
        // that would reach the disk; a missing file reads as empty text.
        Preferences::Save();
        return TryReadFile(Folders::Writable() + "/preferences.json").value_or("");
    }

    PacketServer login{"login"};
    PacketServer game{"game"};
    PacketServer silent{"silent"};
    // Must stay below the servers: members are built in the order of declaration, and the
    // constructor asks game for its port while building this one.
    LoginServer stand;
    TestTables tables;
    std::shared_ptr<LoginFacade> facade = NBFacade::Create<LoginFacade>();
    LoginData& data = *LoginModel::instance().loginData;
    // The number of entries the game server had checked before the current login. A test that logs
    // in a second time has to bring it up to date first.
    int checkedBefore = 0;
    std::vector<std::string> flowedSoFar;
};

TEST_F(LoginRoad, AnAccountLoginEntersTheGameThroughTheReKeyedSocket) {
    // This value differs from the 0 set back below, so it can be recognised as 20931 in the game
    // entry message.
    GameConfig::instance().CodeVer = 20931;
    GameConfig::instance().SetGameCheckMode(2);
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-5581"});
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    // The accepted account is on disk at once, with no save of the test's own.
    const std::string stored = TryReadFile(Folders::Writable() + "/preferences.json").value_or("");
    EXPECT_THAT(stored, HasSubstr("\"SERVER_NAME\""));
    EXPECT_THAT(stored, HasSubstr("\"trainer\""));
    // Both settings are global. They are put back before the assertions that follow, since a
    // failing ASSERT leaves the test at once and would carry them into later tests.
    GameConfig::instance().CodeVer = 0;
    GameConfig::instance().SetGameCheckMode(0);
    using Fields = std::vector<std::string>;
    const std::vector<Fields> messages = stand.Messages();
    // Two messages make up the whole exchange: the account login, 1093, and the entry to the game
    // server, 1052.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (Fields{"1093", "trainer", "pw-5581", "s4", "3107", "nimbus-test", "1", "0"}));
    Fields entry = messages[1];
    // The authorisation is the stand-in's own.
    entry.erase(entry.begin() + 2);
    EXPECT_EQ(entry, (Fields{"1052", "810001", "1", "2", "nimbus-test", "20931", "1", "0"}));
    EXPECT_THAT(stand.Logins(), ElementsAre(std::pair<std::string, std::string>("trainer", "pw-5581")));
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1093));
    EXPECT_EQ(stand.CheckedEntries(), 1);
    EXPECT_EQ(stand.RejectedEntries(), 0);
    // The values rise by one without a gap, so a packet lost, repeated or sent out of order after
    // the key change would show up here.
    EXPECT_THAT(stand.ReKeyedSteps(), ElementsAre(137, 138, 139, 140));
    EXPECT_EQ(Heard("gameConnected"), 1);
    EXPECT_EQ(Heard("closeLoginUI"), 1);
    EXPECT_EQ(Heard("loginEnd"), 1);
    // ElementsAre fixes the order as well as the content, so a step reported twice, too early or
    // not at all fails the test.
    EXPECT_THAT(TakeSteps(), ElementsAre("S 60 ", "R 12 0", "S 71 ", "S 80 ", "S 90 ", "R 29 0", "S 91 ", "S 102 ",
                                         "S 103 ", "R 23 0", "S 104 ", "S 105 "));
    EXPECT_THAT(platform.calls, Contains("login success"));
    EXPECT_EQ(data.userInfo()->ServerShowName, "区服4 Zone 4");
    EXPECT_EQ(Preferences::GetText("ACCOUNT_NAME"), "trainer");
    ASSERT_EQ(platform.records.size(), 1u);
    EXPECT_THAT(platform.records[0], StartsWith("Login {\"accountid\":\"0\""));
    // The entry word goes over the wire, as the first message shows, but must not turn up in a log
    // line or in the plain preferences.
    EXPECT_THAT(AllLogs(), Not(HasSubstr("pw-5581")));
    EXPECT_THAT(PlainFiles(), Not(HasSubstr("pw-5581")));
}

TEST_F(LoginRoad, AnEnterClickDuringAnAttemptStartsNoSecondOne) {
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    // This request comes before a single frame has run, and the one further down after three
    // frames. Both fall within the first attempt and carry another account, so a second login
    // would be visible at the server.
    Enter({false, "区服5 Zone 5", "s5", "other", "pw-2"});
    PumpFrames(3);
    Enter({false, "区服5 Zone 5", "s5", "other", "pw-2"});
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    EXPECT_THAT(stand.Logins(), ElementsAre(std::pair<std::string, std::string>("trainer", "pw-1")));
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1093));
}

TEST_F(LoginRoad, ARefusedLoginShowsItsTextAndAllowsARetry) {
    stand.Refuse("nobody");
    Enter({false, "区服4 Zone 4", "s4", "nobody", "pw-9"});
    EXPECT_GT(FramesUntilFlowed(LoginServer::RefusalText), 0);
    // A refused login must leave no data behind with which a reconnect could be tried.
    EXPECT_EQ(NetworkHelper::Ports().reconnect->GetReconnectFields(), std::nullopt);

    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    EXPECT_EQ(stand.Logins().size(), 2u);
    // The server's own text takes the place of the general failure message; the player should not
    // be given both.
    EXPECT_THAT(flowedSoFar, Not(Contains(EnterFailed)));
    // The red text flows through windows that this test has none of.
    TakeErrors();
}

TEST_F(LoginRoad, AnAccountLoginBeforeAServerIsChosenIsRefusedWithTheServerAsking) {
    // The client does not stop a request with empty server names. It goes to the login server,
    // whose answer is shown, and the game server is never asked for an entry.
    Enter({false, "", "", "trainer", "pw-9"});
    EXPECT_GT(FramesUntilFlowed(LoginServer::NoServerText), 0);
    EXPECT_EQ(stand.CheckedEntries(), 0);

    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    EXPECT_EQ(stand.CheckedEntries(), 1);
    TakeErrors();
}

TEST_F(LoginRoad, ADeadLoginServerGivesAClearMessageAtOnceAndAllowsARetry) {
    const DeadPort dead;
    UseLoginPort(dead.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    const int frames = FramesUntilFlowed(EnterFailed);
    EXPECT_GT(frames, 0);
    // A login server that does not answer costs 600 frames. Staying below 100 shows that the
    // refused connection itself ended the attempt, not the time limit.
    EXPECT_LT(frames, 100);
    // Two messages come in a fixed order: first the connection error with its code, then the
    // general failure that ends the search above.
    ASSERT_EQ(flowedSoFar.size(), 2u);
    EXPECT_THAT(flowedSoFar[0], StartsWith("连接失败("));
    EXPECT_THAT(flowedSoFar[0], Not(HasSubstr("{0}")));
    // The comma closes the port number, so a report for port 47011 could not pass for one about
    // 4701.
    EXPECT_THAT(TakeSteps(), Contains(StartsWith("S 72 127.0.0.1:" + std::to_string(dead.Port()) + ",")));

    UseLoginPort(login.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    EXPECT_TRUE(PumpToTheGame());
}

TEST_F(LoginRoad, AnEnterInTheFrameOfTheConnectionErrorStartsANewAttempt) {
    const DeadPort dead;
    UseLoginPort(dead.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    // The error is handled before the attempt's routine takes its next step, in which the press comes.
    bool told = false;
    // PumpFrames would run posted work and the routines' step together. Doing the two by hand
    // allows the loop to stop between them, when the error has been handled but the attempt's
    // routine has not moved on.
    for (int frame = 0; frame < 2000 && !told; ++frame) {
        RunPosted();
        for (const std::string& shown : Flowed()) {
            told = told || shown == EnterFailed;
        }
        // Once the message has been seen, the step is left out, so the request below arrives
        // within the same frame. It must be taken as a new attempt, not dropped as a click during
        // a running one.
        if (!told) {
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    ASSERT_TRUE(told);
    UseLoginPort(login.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    EXPECT_TRUE(PumpToTheGame());
}

TEST_F(LoginRoad, ABadLoginHostIsAConnectionError) {
    // In order: no colon, no port, port zero, a port above 65535, no host, and a port that is not
    // wholly digits. Each must end as a connection error with code -1, without a request reaching
    // the server.
    for (const char* host : {"nohost", "127.0.0.1:", "127.0.0.1:0", "127.0.0.1:70000", ":47000", "127.0.0.1:4x"}) {
        SCOPED_TRACE(host);
        PlatformConfig::instance().LoginHost = host;
        Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
        // Each round also shows that the previous attempt has ended, because a request made during
        // a running attempt is ignored.
        EXPECT_GT(FramesUntilFlowed(EnterFailed), 0);
        EXPECT_THAT(flowedSoFar, Contains(StartsWith("连接失败(-1)")));
        // Otherwise the message of one host would satisfy the check for the next.
        flowedSoFar.clear();
    }
    EXPECT_THAT(stand.LoginReceived(), IsEmpty());
}

TEST(LoginHost, ThePortRunsFromOneTo65535) {
    using Split = std::optional<std::pair<std::string, int>>;
    // The cases sit on both sides of each limit: 0 and 65536 give nothing, 1 and 65535 are taken.
    // The host may be a name as well as an address.
    const std::pair<const char*, Split> cases[] = {{"10.0.7.3:0", std::nullopt},
                                                   {"10.0.7.3:1", std::pair("10.0.7.3", 1)},
                                                   {"10.0.7.3:65535", std::pair("10.0.7.3", 65535)},
                                                   {"10.0.7.3:65536", std::nullopt},
                                                   {"login.test:4701", std::pair("login.test", 4701)}};
    for (const auto& [host, split] : cases) {
        EXPECT_EQ(SplitLoginHost(host), split) << host;
    }
}

// The login server accepts the account but names a game port where nobody listens, so the attempt
// gets through its first half and fails at the second connection.
class DeadGameRoad : public LoginRoad {
protected:
    DeadGameRoad() : LoginRoad(dead.Port()) {}

    // Static because the base constructor is given its port, and an ordinary member of this class
    // would not be built yet at that point.
    static inline DeadPort dead;
};

TEST_F(DeadGameRoad, ADeadGamePortEndsTheAttemptAtOnceWithALineThatNamesIt) {
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    int frames = 0;
    // The loop watches the service's refusal counter instead of a shown message, and 600 frames is
    // the longest an unanswered attempt would take.
    while (LoginService::instance().RefusalCount() == 0 && frames < 600) {
        PumpFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        ++frames;
    }
    // It no longer waits out the 600 frames for an answer that cannot come.
    EXPECT_LT(frames, 100);
    const std::string address = "127.0.0.1:" + std::to_string(dead.Port());
    const std::vector<std::string> taken = TakeSteps();
    const auto refused = std::ranges::find(taken, "R 30 0");
    ASSERT_NE(refused, taken.end());
    // The check below reads the element after the one found, so that element must exist first.
    ASSERT_NE(refused + 1, taken.end());
    EXPECT_EQ(refused[1], "S 92 " + address + ",10061,ConnectionRefused");
    EXPECT_THAT(logs.TakeErrors(),
                Contains(HasSubstr("The game server " + address + " that the login server named cannot be reached")));
    // The step stays at 1 after the failure, so a 1 by itself does not tell a running attempt from
    // one that has failed.
    EXPECT_EQ(data.LoginStep(), 1);
    // The next click starts another attempt, which logs in again.
    PumpFrames(2);
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-9"});
    // The counter goes on from the first attempt, so 2 stands for the end of the second one.
    EXPECT_TRUE(Pump([&] { return LoginService::instance().RefusalCount() == 2; }));
    // Two login requests show that the second attempt asked the login server again instead of
    // reusing the first answer.
    EXPECT_EQ(std::ranges::count(stand.LoginReceived(), 1093), 2);
}

TEST_F(LoginRoad, AStoppedAttemptEndsNothingOfTheOneThatReplacedIt) {
    // Any attempt that has run to its end lets a new request replace a running one.
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    PumpFrames(2);

    UseLoginPort(silent.Port());
    // The silent server keeps this attempt pending, so that it is still running when the next
    // request replaces it.
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-2"});
    PumpFrames(300);
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-3"});
    // Frames are counted from the third request. The replaced attempt was already 300 frames old,
    // so if its time limit could end the new one, the message would come after about 300 frames.
    // At least 600 means that the new attempt had its full time.
    const int frames = FramesUntilFlowed(EnterFailed);
    EXPECT_GE(frames, 600);
    EXPECT_LE(frames, 603);
}

TEST_F(LoginRoad, WithTheScriptsReadyTheAttemptStoresItsAccountInTheSameFrame) {
    Enter({false, "区服7 Zone 7", "s7", "trainer", "pw-1"});
    // No frame is pumped before these checks: with the scripts ready, the dispatch itself sets the
    // step and stores the account.
    EXPECT_EQ(data.LoginStep(), 1);
    EXPECT_EQ(data.userInfo()->ServerShowName, "区服7 Zone 7");
    EXPECT_EQ(data.userInfo()->AccountName, "trainer");
    EXPECT_EQ(data.userInfo()->MissionWord, "pw-1");
}

TEST_F(LoginRoad, ALoginWithoutBothServerValuesLeavesTheCurrentAccountAsItWas) {
    AccountInfo& account = *data.userInfo();
    account.ServerShowName = "区服9 Zone 9";
    account.ServerName = "s9";
    account.AccountName = "typed-3";
    account.MissionWord = "pw-0";
    // The shown name is given but the server name is empty. One missing value is enough to keep
    // all four stored fields, the account and entry word included, although the attempt still
    // starts.
    Enter({false, "区服7 Zone 7", "", "trainer", "pw-1"});
    EXPECT_EQ(data.LoginStep(), 1);
    EXPECT_EQ(account.ServerShowName, "区服9 Zone 9");
    EXPECT_EQ(account.ServerName, "s9");
    EXPECT_EQ(account.AccountName, "typed-3");
    EXPECT_EQ(account.MissionWord, "pw-0");
}

TEST_F(LoginRoad, AFinishedLoginEndsAPendingAttemptAtItsNextCheck) {
    UseLoginPort(silent.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    PumpFrames(20);
    // Sets the finished step from outside while the attempt waits on the silent server. The
    // attempt must notice it on the next frame and stop without reporting a failure.
    data.SetLoginStep(3);
    PumpFrames(1);
    // Only an attempt that has run to its end lets the next request in.
    UseLoginPort(login.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-2"});
    // Had the old attempt still been running, the request would have been ignored and the step
    // would still be 3.
    EXPECT_EQ(data.LoginStep(), 1);
    EXPECT_TRUE(PumpToTheGame());
    EXPECT_THAT(flowedSoFar, IsEmpty());
}

TEST_F(LoginRoad, AHalfBuiltListIsDroppedWhenTheLoginSocketConnectsAnew) {
    // Builds the body of a server-list packet: three big-endian numbers, the second being the size
    // of the whole list, then one byte with the number of entries in this packet. Each entry is
    // two texts and two single bytes.
    const auto list = [](int count, int total) {
        std::string body = Be32(0) + Be32(static_cast<std::uint32_t>(total)) + Be32(0) + static_cast<char>(count);
        for (int index = 0; index < count; ++index) {
            body += WireText("区" + std::to_string(index)) + WireText("s" + std::to_string(index)) + "\x01\x01";
        }
        return body;
    };
    // Ten of 25 entries leave the list incomplete, and it is held back waiting for more.
    Receive(1070, list(10, 25));
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    // A request at the server proves that the new connection is up, and that is the moment at
    // which the ten held entries must go.
    ASSERT_TRUE(Pump([&] { return !stand.LoginReceived().empty(); }));
    Receive(1070, list(3, 3));
    ASSERT_NE(data.serviceInfo, nullptr);
    // Had the ten been kept, there would be 13.
    EXPECT_EQ(data.serviceInfo->serverItemList.size(), 3u);
}

TEST_F(LoginRoad, TheServerListArrivesWholeWithTheOldRoles) {
    LoginSignal().getServerList().Dispatch({});
    // The list and the old roles come separately, so both are waited for. The service data may
    // still be null before the list is complete, hence the test for it first.
    ASSERT_TRUE(Pump([&] { return data.serviceInfo && data.GetOldAccountsCount() == 2; }));
    const auto& servers = data.serviceInfo->serverItemList;
    ASSERT_EQ(servers.size(), 25u);
    // The index restarts with each packet of ten, so the item at position 13 is the fourth of the
    // second packet and has index 3.
    EXPECT_EQ(servers[13]->nIndex, 3);
    EXPECT_EQ(servers[13]->nServerStatus, 1);
    EXPECT_EQ(servers[23]->nServerStatus, 3);
    EXPECT_EQ(servers[24]->strSerShowName, "区服25 Zone 25");
    EXPECT_EQ(data.GetOldAccountByIndex(1)->Name, "旧角色乙 Hero B");
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1070));
    EXPECT_EQ(stand.Messages()[0], (std::vector<std::string>{"1070", "0", "3107", "nimbus-test", "20417"}));
}

TEST_F(LoginRoad, TokenLoginsSendTheirTokenAndKeepItOutOfTheLogsAndPlainFiles) {
    data.userInfo()->AccountName = "typed-1";
    data.userInfo()->MissionWord = "tok-701";
    // The account given here is the token itself. For number 701 the typed account stays as it
    // was, while the login with 700 below replaces it with its own.
    Enter({true, "区服2 Zone 2", "s2", "tok-701", "tok-701", std::int16_t{701}});
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    EXPECT_EQ(data.userInfo()->AccountName, "typed-1");
    EXPECT_EQ(data.userInfo()->ServerName, "s2");

    // The first login left the count at 1. With the old baseline of 0 the role would be asked for
    // at once; with 1 the pump waits until the second entry has been checked.
    checkedBefore = stand.CheckedEntries();
    Enter({true, "区服3 Zone 3", "s3", "uid-700", "tok-700", std::int16_t{700}});
    PumpFrames(2);
    ASSERT_TRUE(PumpToTheGame()) << AllLogs();
    EXPECT_EQ(data.userInfo()->AccountName, "uid-700");
    EXPECT_THAT(stand.LoginReceived(), ElementsAre(1097, 1097));
    EXPECT_EQ(stand.Logins()[0].second, "tok-701");
    EXPECT_EQ(stand.Logins()[1], (std::pair<std::string, std::string>("uid-700", "tok-700")));
    EXPECT_EQ(stand.Messages()[0],
              (std::vector<std::string>{"1097", "701", "tok-701", "tok-701", "s2", "3107", "nimbus-test", "0", "20417",
                                        "device-5a", "desk-3", "|com.example.nimbus"}));
    const std::string logs = AllLogs();
    const std::string plain = PlainFiles();
    // Tokens must stay out of three places: the logs, the plain preferences and the records handed
    // to the platform.
    for (const char* secret : {"tok-701", "tok-700"}) {
        EXPECT_THAT(logs, Not(HasSubstr(secret)));
        EXPECT_THAT(plain, Not(HasSubstr(secret)));
        for (const std::string& record : platform.records) {
            EXPECT_THAT(record, Not(HasSubstr(secret)));
        }
    }
}

/// Notes the script errors shown to the player.
struct RecordingErrorScreen final : LuaErrorScreen {
    // The confirm action is dropped, so nothing that hangs on the player's answer runs.
    void ShowMessage(const std::string& /*title*/, const std::string& text, Action /*onConfirm*/) override {
        shown.push_back(text);
    }
    std::vector<std::string> shown;
};

TEST_F(LoginRoad, ScriptsThatFailedTakeTheErrorBranchAndConnectNothing) {
    RecordingErrorScreen screen;
    // Declared after the screen it refers to, so it is destroyed before it.
    const LuaErrorScreen::Wiring wiring{screen};
    // First case: the scripts are loaded but report an error when asked.
    Run("LuaMain.IsHaveError = function() return true end");
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    PumpFrames(5);
    EXPECT_TRUE(scripts.mIsLoadLuaError);

    // Second case: the question itself throws, loading is not done, and an error has been
    // recorded. The recorded text has to reach the player.
    Run("LuaMain.IsHaveError = function() error('broken') end");
    scripts.IsInitDone = false;
    scripts.RecordLoadError("the loader thread failed");
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-2"});
    PumpFrames(5);
    EXPECT_TRUE(scripts.mIsLoadLuaError);
    EXPECT_THAT(screen.shown, Contains("the loader thread failed"));
    EXPECT_THAT(stand.LoginReceived(), IsEmpty());
    EXPECT_THAT(TakeSteps(), IsEmpty());
}

TEST_F(LoginRoad, AShortOrMistypedEnterRequestIsIgnoredBeforeAnythingChanges) {
    // In order: no entry word, a token login without its number, the number as text, a number
    // beyond 16 bits, the flag as text, the server name as a number, and nothing at all.
    const ValueList requests[] = {
        {false, "区服4 Zone 4", "s4", "trainer"},
        {true, "区服4 Zone 4", "s4", "trainer", "pw"},
        {true, "区服4 Zone 4", "s4", "trainer", "pw", "700"},
        {true, "区服4 Zone 4", "s4", "trainer", "pw", 70000},
        {"false", "区服4 Zone 4", "s4", "trainer", "pw"},
        {false, "区服4 Zone 4", 4, "trainer", "pw"},
        {},
    };
    for (const ValueList& request : requests) {
        Enter(request);
    }
    PumpFrames(5);
    EXPECT_EQ(data.LoginStep(), 0);
    EXPECT_TRUE(data.userInfo()->AccountName.empty());
    EXPECT_THAT(TakeSteps(), IsEmpty());
    // One error for each request, so none is dropped without a word and none is reported twice.
    EXPECT_EQ(logs.TakeErrors().size(), std::size(requests));
    EXPECT_THAT(AllLogs(), Not(HasSubstr("pw")));

    // The lowest 16-bit value is accepted, so the range check refuses 70000 without cutting off
    // negative numbers.
    Enter({true, "区服4 Zone 4", "s4", "trainer", "pw", std::int16_t{-32768}});
    EXPECT_EQ(data.LoginStep(), 1);
}

/// Notes what the command asks of the loading screen.
class RecordingLoading final : public LoadingBase {
public:
    void Show(const CfgSceneInfo* /*row*/, const std::string& tip, float value,
              DisplayObjectContainer* layer) override {
        // The layer is noted as a suffix. An empty tip with value -1 on the alert layer gives " -1
        // alert", with the leading space left by the tip.
        shown.push_back(Format("{0} {1}{2}", tip, value, layer == NBUIGlobals::app->alertlayer.Get() ? " alert" : ""));
    }
    void UpdateLoading(const std::string& tip, float value) override {
        tips.push_back(tip);
        values.push_back(value);
    }
    void Hide() override { ++hides; }

    std::vector<std::string> shown;
    std::vector<std::string> tips;
    std::vector<float> values;
    int hides = 0;
};

/// With a UI root, a wait window and a loading screen of its own.
class LoginOnScreen : public LoginRoad {
protected:
    LoginOnScreen() {
        // Must come first: Parked hangs its windows under a layer that exists only once the root
        // has been built.
        BuildUiRoot(Entity::Create("Canvas"));
        UIManager& ui = UIManager::instance();
        wait = &Parked<BaseWindow>("wait");
        loading = &Parked<RecordingLoading>("loading");
        ui.waitWin = UIView::Create(*wait);
        ui.loadingUI = UIView::Create(*loading);
        tables.Add(CfgString{.ID = 100080002, .Content = "加载"});
    }
    // Runs before the members of the base fixture are destroyed, so the window framework is reset
    // while the servers and tables still exist.
    ~LoginOnScreen() override { ResetWindowFramework(); }

    // Creates a full-size window that is hidden and sits under the remove layer, so it does not
    // count as open until something opens it. The entity holds the component; callers keep plain
    // references or pointers.
    template <class T>
    T& Parked(const char* name) {
        Entity& entity = Entity::Create(name, &NBUIGlobals::app->removelayer->GetEntity());
        entity.AddComponent<LayoutRect>().Stretch();
        T& window = entity.AddComponent<T>();
        window.HideOnCreate();
        return window;
    }

    bool Waiting() { return NBWindowManager::instance().IsContains(wait); }

    BaseWindow* wait = nullptr;
    RecordingLoading* loading = nullptr;
};

TEST_F(LoginOnScreen, TheLoadingScreenCountsUpWhileTheScriptsAreNotReady) {
    // Holds the attempt at the stage where it waits for the scripts, which is when the loading
    // screen counts.
    scripts.IsInitDone = false;
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    EXPECT_TRUE(Waiting());
    PumpFrames(24);
    scripts.IsInitDone = true;
    ASSERT_TRUE(PumpToTheGame());
    EXPECT_THAT(loading->shown, ElementsAre(" -1 alert"));
    std::vector<std::string> expected;
    // The rate starts at 6 and rises by 5 up to 81, then by 2 up to 99, where it stays.
    for (const int rate :
         {6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 83, 85, 87, 89, 91, 93, 95, 97, 99, 99}) {
        expected.push_back("加载" + std::to_string(rate) + "%");
    }
    ASSERT_GE(loading->tips.size(), 24u);
    // The number of updates depends on how many frames ran, so both lists are cut to the shorter
    // length and compared as far as they go.
    loading->tips.resize(std::min(loading->tips.size(), expected.size()));
    expected.resize(loading->tips.size());
    EXPECT_EQ(loading->tips, expected);
    // The bar shows the rate as a share of a hundred.
    EXPECT_FLOAT_EQ(loading->values[0], 0.06f);
    EXPECT_FLOAT_EQ(loading->values[17], 0.85f);
    EXPECT_FALSE(Waiting());
}

TEST_F(LoginOnScreen, EveryEndOfAnAttemptClosesTheWaitWindowAndHidesTheLoadingScreen) {
    stand.Refuse("nobody");
    Enter({false, "区服4 Zone 4", "s4", "nobody", "pw-1"});
    EXPECT_TRUE(Waiting());
    EXPECT_GT(FramesUntilFlowed(LoginServer::RefusalText), 0);
    EXPECT_FALSE(Waiting());
    PumpFrames(2);
    // The count grows by exactly one per attempt, through 1, 2 and 3, so a screen hidden twice
    // would fail as well as one left showing.
    EXPECT_EQ(loading->hides, 1);

    const DeadPort dead;
    UseLoginPort(dead.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    EXPECT_TRUE(Waiting());
    EXPECT_GT(FramesUntilFlowed(EnterFailed), 0);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(loading->hides, 2);

    UseLoginPort(silent.Port());
    Enter({false, "区服4 Zone 4", "s4", "trainer", "pw-1"});
    // The silent server leaves only the time limit to end this attempt, the third way for it to
    // finish.
    EXPECT_GE(FramesUntilFlowed(EnterFailed), 600);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(loading->hides, 3);
    TakeErrors();
}

TEST_F(LoginOnScreen, ALoginServerErrorClosesTheWaitWindow) {
    // No attempt runs here, so the window is opened by hand. The empty body below shows that the
    // command number alone closes it.
    NBWindowManager::instance().Open(wait);
    ASSERT_TRUE(Waiting());
    Receive(1055, "");
    EXPECT_FALSE(Waiting());
}

TEST_F(LoginOnScreen, AListOpensWithoutAnSdkWhenAskedForAndWithOneWhileTheLoginWindowIsUp) {
    UIManager& ui = UIManager::instance();
    BaseWindow& loginWindow = Parked<BaseWindow>("login");
    BaseWindow& list = Parked<BaseWindow>("list");
    ui.loginUI = UIView::Create(loginWindow);
    ui.serverListUI = UIView::Create(list);
    struct Case {
        SDKType sdk;
        bool asked;
        bool loginShown;
        bool opens;
    };
    // Without an SDK the list opens only when it was asked for, whether or not the login window is
    // up. With one, the login window decides and the asking alone is not enough.
    const Case cases[] = {
        {SDKType::SDK_NONE, true, false, true},     {SDKType::SDK_NONE, false, true, false},
        {SDKType::SDK_QUARTO, false, true, true},   {SDKType::SDK_QUARTO, true, false, false},
        {SDKType::SDK_QUARTO, false, false, false},
    };
    NBWindowManager& windows = NBWindowManager::instance();
    // A total of one with one entry makes the list complete in a single packet, so every case
    // reaches the decision about opening.
    const std::string oneServer =
        Be32(0) + Be32(1) + Be32(0) + '\x01' + WireText("区服1 Zone 1") + WireText("s1") + "\x01\x02";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.sdk) << c.asked << c.loginShown);
        PlatformConfig::instance().SDK_TYPE = c.sdk;
        data.openServerList = c.asked;
        if (c.loginShown) {
            windows.Open(&loginWindow);
        }
        Receive(1070, oneServer);
        EXPECT_EQ(windows.IsWindowOpened(&list), c.opens);
        // Opening sets the flag even when nobody asked, as in the third case, and a list that
        // stays shut leaves an earlier request standing, as in the fourth.
        EXPECT_EQ(data.openServerList, c.opens || c.asked);
        // Both windows are closed again, so that a case cannot pass through what the one before it
        // opened.
        windows.Close(&list);
        windows.Close(&loginWindow);
    }
    PlatformConfig::instance().SDK_TYPE = SDKType::SDK_NONE;
}

} // namespace
} // namespace Nimbus
