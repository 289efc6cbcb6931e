/*
 * Sends known secrets down the login routes and then searches all that the client wrote for them.
 * One fixture joins the account platform, the game login and the hall to local servers, and the
 * test walks through registration, logins, binding, the stored history, typed passwords, outside
 * tokens and the hall's command line. Tokens issued on the way are collected, because they are
 * secrets known only at run time. At the end the logs, statistics, saved files and uploads are
 * gathered as text, shown to hold real content, and searched for each secret. The routes build on
 * each other, so their order matters.
 */
#include "account/LoginMartenTest.h"
#include "account/MartenPlatform.h"
#include "account/MartenPlatformModel.h"
#include "account/MartenPlatformService.h"
#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "login/LoginSignal.h"
#include "login/sdk/hall/HallSocket.h"
#include "login/sdk/hall/QQHallHandler.h"
#include "platform/core/Preferences.h"
#include "sandbox/server/HallServer.h"
#include "sandbox/server/LogServer.h"
#include "tests/account/AccountRoad.h"
#include "tests/support/http/HttpServer.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The hall's OpenAPI, which answers every login check.
class OpenApi : public HttpServer {
public:
    // The route is set before Start, so no request can arrive while it is missing.
    OpenApi() {
        Get("/v3/user/is_login", [this](const httplib::Request& /*request*/, httplib::Response& response) {
            ++checks;
            response.set_content("{\"ret\":0}", "application/json");
        });
        Start();
    }

    // Atomic because the handler counts on a server thread while the test reads it on its own.
    std::atomic<int> checks = 0;
};

constexpr char Mail[] = "qa.routes@nimbus.test";
constexpr char Phone[] = "13712345678";
constexpr char BoundMail[] = "qa.bound@nimbus.test";
// Each route has a password of its own, so a match in the search tells which route wrote it.
constexpr char MailWord[] = "mw7Kp2Zq";
constexpr char WrongWord[] = "ww3Hx9Lc";
constexpr char BoundWord[] = "bw5Rt1Nd";
constexpr char NewWord[] = "nw8Yf4Sj";

// Adds the hall and the log host to the account fixture. The helpers come in two groups: those
// that walk a route and those that gather what was written.
class SecretSearch : public AccountRoad {
protected:
    // The three servers are members, so they exist by the time this body asks for their addresses.
    SecretSearch() {
        QQHallHandler::SetKeys({keys.hallAppid, keys.hallAppkey, keys.hallSignkey, keys.hallReportKey});
        PlatformConfig::instance().HallApiHost = api.Url("");
        // Replaces the script function that takes hall messages with an empty one, so a pushed
        // command has no further effect in the scripts.
        Run("GameUtility.HallMessagePush = function(cmd) end");
        // Every engine message goes to the send-log cache until the device is whitelisted.
        Log::Init(Folders::Writable(), logHost.Address() + Sandbox::LogServer::UploadPath, Log::defaultLogSystem, 1, 1,
                  LogLevel::DEBUG, eConsole);
        Log::SetUploadKeys(keys.logToken, keys.logBody);
        Log::SetAutoSendLog(true);
    }

    // This body runs before the members are destroyed, so the log is turned away from logHost
    // while that server still exists. The model and the service are singletons that outlive the
    // fixture, and are destroyed so that the next test starts without this one's accounts.
    ~SecretSearch() override {
        Log::StopAutoSendLogMsg();
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
        QQHallHandler::SetKeys({});
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
    }

    // The values go by position: whether it is a platform login, the server's shown name, its
    // name, the account, the password or token, and the login type. A typed password sends false
    // and leaves the type out.
    void Enter(ValueList values) { LoginSignal().enterGamge().Dispatch(std::move(values)); }

    /// Enters the game with what the account platform reported to the bridge.
    [[nodiscard]] bool EnterByAccount() {
        const SDKData& sdk = SdkLoginHost::Get().sdkData();
        Enter({true, "区服2", "s2", sdk.UID(), sdk.Password(), sdk.CmdType()});
        return PumpToTheGame();
    }

    /// Sends a request and waits for its notification; the reply, or none after a transfer error.
    std::shared_ptr<MWWebResponse> Sent(const std::function<void(MartenPlatformService&, MWNotification)>& send) {
        // The optional tells "no answer yet" from "answered with null", which is what a transfer
        // error gives. It is shared with the callback because an answer may come after the wait
        // has given up and this function has returned.
        auto heard = std::make_shared<std::optional<std::shared_ptr<MWWebResponse>>>();
        send(MartenPlatformService::instance(),
             [heard](const std::string&, const std::shared_ptr<MWWebResponse>& reply) { *heard = reply; });
        EXPECT_TRUE(Pump([&] { return heard->has_value(); }));
        // After a wait without an answer this gives null too, but the EXPECT above has failed by
        // then.
        return heard->value_or(nullptr);
    }

    /// A login whose reply the front handles as the history's login does; the token it was given.
    std::string LoggedIn(const std::function<void(MartenPlatformService&, MWNotification)>& send, bool visitor) {
        const std::shared_ptr<MWWebResponse> reply = Sent(send);
        MartenPlatform& front = MartenPlatform::Instance();
        // The front must handle the reply, since that is what brings the account into the model
        // and makes it ready for EnterByAccount.
        visitor ? front.LoginVisitor_WebCall("", reply) : front.LoginUser_WebCall("", reply);
        const auto login = std::dynamic_pointer_cast<MWWebResponse_Login>(reply);
        // A null reply or one of another kind gives an empty text, as does a refused login, whose
        // token is empty.
        return login ? login->token : std::string();
    }

    /// Registers and logs in by mail, enters the game with it, fails a login, logs in by code and as a visitor, sets
    /// the visitor's password and binds it to a second address, all against the stand-in. The tokens it issued are
    /// added to `tokens`.
    void AccountRoutes(std::vector<std::string>& tokens) {
        const std::string game = keys.accountGameId;
        const auto registered = std::dynamic_pointer_cast<MWWebResponse_UserRegist>(Sent([&](auto& service, auto done) {
            service.SendUserRegist(MWUserRegist(Mail, MailWord, game, MWLoginType::kMail), std::move(done));
        }));
        ASSERT_TRUE(registered && registered->bSucc);
        // Tokens are appended in the order mail, phone, visitor. The password request below takes
        // the last one, so the visitor's login must stay the last to add a token before it.
        tokens.push_back(LoggedIn(
            [&](auto& service, auto done) {
                service.SendLogin_User(MWUserLogin(Mail, MailWord, "", game, MWLoginType::kMail), std::move(done));
            },
            false));
        ASSERT_TRUE(EnterByAccount()) << "by mail";
        // The refused login sends its password all the same, so WrongWord must be searched for
        // too. Its empty token is compared and not collected.
        EXPECT_EQ(LoggedIn(
                      [&](auto& service, auto done) {
                          service.SendLogin_User(MWUserLogin(Mail, WrongWord, "", game, MWLoginType::kMail),
                                                 std::move(done));
                      },
                      false),
                  "");
        tokens.push_back(LoggedIn(
            [&](auto& service, auto done) {
                service.SendLogin_User(
                    MWUserLogin(Phone, "", Sandbox::AccountPlatformServer::SmsCode, game, MWLoginType::kPhone),
                    std::move(done));
            },
            false));
        // One identifier serves the login and the later binding, which ties the address to this
        // very visitor.
        const std::string visitor = MartenPlatform::GetEncoding();
        tokens.push_back(LoggedIn(
            [&](auto& service, auto done) {
                service.SendLogin_Visitor(MWVisitorLogin(visitor, game), std::move(done), false);
            },
            true));
        const auto passwordSet =
            std::dynamic_pointer_cast<MWWebResponse_SetPassword>(Sent([&](auto& service, auto done) {
                // Authorised by the visitor's token, not by a name, hence the last token
                // collected.
                service.SendSetPassword(MWSetPassword(tokens.back(), NewWord, game), std::move(done));
            }));
        ASSERT_TRUE(passwordSet && passwordSet->IsSucc());
        // Sent gives the reply to no front handler, so the test hands the new password to the user
        // center itself. This puts NewWord into the client's state, where a careless write could
        // pick it up.
        MartenPlatformModel::instance().userCenter.SetPassword(passwordSet->password);
        const auto bound = std::dynamic_pointer_cast<MWWebResponse_MailBind>(Sent([&](auto& service, auto done) {
            service.SendBindMail_Visitor(MWVisitorBind_Mail(BoundMail, visitor, BoundWord, game), std::move(done));
        }));
        ASSERT_TRUE(bound && bound->IsSucc());
        MartenPlatformModel::instance().userCenter.VisitorBind(bound->loginInfo);
        // The password sent with the binding is the one the address ends up with, not NewWord,
        // which was set before.
        EXPECT_EQ(accounts.PasswordOf(BoundMail), BoundWord);
    }

    /// A new start of the account platform, which logs the last stored account in from the history file.
    std::string LoggedInFromTheHistory() {
        // With both singletons gone, the next use builds new ones, so the login that follows can
        // draw on stored data and not on what the old model held in memory.
        MartenPlatformModel::DestroyInstance();
        MartenPlatformService::DestroyInstance();
        MartenPlatform::Instance().Login();
        // The token is read after this flag is set; earlier it would still be empty.
        EXPECT_TRUE(Pump([] { return MartenPlatformModel::instance().userCenter.bLogining; }));
        return MartenPlatformModel::instance().userCenter.token;
    }

    /// Posts what the log holds for upload, and waits until the log host has it.
    std::string Uploaded() {
        Log::StartAutoSendLogMsg(1);
        CoroutineManager::StartCoroutine(Log::SendLogMsg());
        EXPECT_TRUE(Pump([&] { return !logHost.Uploads().empty(); }));
        // Sending is stopped before the texts are collected.
        Log::StopAutoSendLogMsg();
        std::vector<std::string> texts;
        for (const Sandbox::LogUpload& upload : logHost.Uploads()) {
            texts.push_back(upload.text);
        }
        // A refused upload fails the test, so the search does not pass merely because the host
        // turned the posts down.
        EXPECT_EQ(logHost.RefusedUploads(), 0);
        return Join(texts, "\n");
    }

    /// Every saved file of the writable folder but the protected storage, which must be its owner's alone.
    std::string SavedFiles() {
        // Preferences may still be held in memory, so they are written out before the folder is
        // read.
        Preferences::Save();
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Writable())) {
            if (!entry.is_regular_file()) {
                continue;
            }
            if (entry.path().filename() == "credentials.json") {
                const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
                // The mask keeps the group's and the others' bits: mode 0600 leaves nothing, while
                // 0640 leaves 0040 and fails. The content is skipped, because secrets may be
                // stored there.
                EXPECT_EQ(entry.status().permissions() & others, std::filesystem::perms::none);
                continue;
            }
            // The path is part of the text, so a secret used as a file or folder name is found as
            // well.
            all += entry.path().string() + "\n" + ReadFile(entry.path().string()) + "\n";
        }
        return all;
    }

    OpenApi api;
    Sandbox::HallServer hall;
    Sandbox::LogServer logHost;
};

TEST_F(SecretSearch, NoRouteLeavesASecretInTheLogsStatisticsOrPlainFiles) {
    // Unlike the passwords above, these five come from outside the account platform: one typed,
    // two as login tokens and two on the hall's command line.
    constexpr char EntryWord[] = "pw-Qz81x";
    constexpr char Token700[] = "t7-Hq5Lm2";
    constexpr char Token701[] = "t1-Vw9Ks4";
    constexpr char SessionKey[] = "hk-R3nT8";
    constexpr char PlatformKey[] = "pk-J6dW1";
    data.userInfo()->ServerName = "s4";
    data.userInfo()->ServerShowName = "区服4";

    std::vector<std::string> tokens;
    AccountRoutes(tokens);
    // The routes entered the game on s2, so the server is named again before the developer's
    // login.
    data.userInfo()->ServerName = "s4";
    LoginMartenTest::instance().LoginTest("qa.secret@nimbus.test");
    ASSERT_TRUE(PumpToTheGame()) << "developer";
    // This login runs through LoginTest, which hands back no reply, so its token is read from the
    // user center.
    tokens.push_back(MartenPlatformModel::instance().userCenter.token);
    // A whitelisted device uploads from here on.
    Log::SetAutoSendLog(false);
    tokens.push_back(LoggedInFromTheHistory());
    ASSERT_TRUE(EnterByAccount()) << "from the history";
    // The developer's account logged in last.
    EXPECT_EQ(MartenPlatformModel::instance().userCenter.curLoginInfo->account, "qa.secret@nimbus.test");

    Enter({false, "区服4", "s4", "trainer", EntryWord});
    ASSERT_TRUE(PumpToTheGame()) << "password";
    // Both counts are taken before the entry, so the waits look for exactly one more and are not
    // met by messages from earlier logins.
    const std::size_t sdkLogins = MessagesOf("1097").size();
    const std::size_t logins = stand.Logins().size();
    Enter({true, "区服2", "s2", "uid-700", Token700, std::int16_t{700}});
    ASSERT_TRUE(Pump([&] { return MessagesOf("1097").size() == sdkLogins + 1; }));
    // Not a token of the account platform, so the stand-in refuses it until told to take any.
    ASSERT_TRUE(Pump([&] { return stand.Logins().size() == logins + 1; }));
    // Lets the refusal be handled before the check is lifted, so that it cannot mix with the
    // second try.
    PumpFrames(5);
    // An empty function takes the check away, and the same entry then succeeds. Token700 thus
    // passes through a refused and an accepted login.
    stand.CheckPlatformTokens({});
    Enter({true, "区服2", "s2", "uid-700", Token700, std::int16_t{700}});
    ASSERT_TRUE(PumpToTheGame()) << "token 700";
    data.userInfo()->AccountName = "typed-1";
    // Type 701 carries its token in three places: here, as the account and as the password. Each
    // of them is a separate chance to be logged.
    data.userInfo()->MissionWord = Token701;
    Enter({true, "区服3", "s3", Token701, Token701, std::int16_t{701}});
    ASSERT_TRUE(PumpToTheGame()) << "token 701";
    // Puts the check back, so a token again has to be one that the account server issued.
    stand.CheckPlatformTokens([this](const std::string& token) { return accounts.IsIssued(token); });
    for (const std::string& token : tokens) {
        // Proves that the collected texts are real tokens; a search for anything else would find
        // nothing and say nothing.
        ASSERT_TRUE(accounts.IsIssued(token)) << token;
    }

    // The two keys arrive as program arguments, a route of their own into the log, since the id
    // from the same line is expected there later.
    QQHallHandler::SetCommandLine({"/opt/nimbus", "id=o-77", std::string("key=") + SessionKey,
                                   std::string("pfkey=") + PlatformKey, "port=" + std::to_string(hall.Port())});
    Entity::Create("Hall").AddComponent<QQHallHandler>();
    // The socket pointer is tested first because it may be null until the handler has connected.
    ASSERT_TRUE(Pump([] { return QQHallHandler::WebSocket() && QQHallHandler::WebSocket()->IsOpen(); }));
    hall.Push(R"({"cmd":"openShop"})");
    // Moves the time one second past the check interval, so one login check falls due without a
    // real wait.
    Step(1, QQHallHandler::CheckSeconds + 1);
    ASSERT_TRUE(Pump([&] { return api.checks == 1; })) << "hall";
    PumpFrames(5);

    const std::string logs = AllLogs() + Join(ClientLines(), "\n");
    const std::string statistics = Join(platform.records, "\n") + Join(TakeSteps(), "\n");
    // The files are gathered before the upload, so they are searched in the state the routes left
    // them in.
    const std::string saved = SavedFiles();
    const std::string uploaded = Uploaded();
    // The first of several checks that the gathered texts hold real content. Without them an empty
    // log or file would pass the search for every secret.
    ASSERT_THAT(logs, HasSubstr("web注册成功"));
    // The history and the cache are among the saved files, and each sink got lines of both halves' routes.
    const std::string history = ReadFile(MWLoginHistory::Path());
    // The history may name the accounts in plain text; the search below makes sure that it does
    // not hold their passwords or tokens.
    ASSERT_THAT(history, AllOf(HasSubstr(Mail), HasSubstr(Phone), HasSubstr(BoundMail)));
    ASSERT_THAT(saved, HasSubstr(history));
    const std::string cache = ReadFile(Folders::Writable() + "/sendLogCache");
    ASSERT_THAT(saved, HasSubstr(cache));
    ASSERT_THAT(cache, AllOf(HasSubstr("web注册成功"), HasSubstr("msgHead = Register ")));
    // The upload must carry both the game login's lines and the hall's, so that neither half goes
    // unsearched.
    ASSERT_THAT(uploaded, AllOf(HasSubstr("msgHead = StartProcess"), HasSubstr("解析到id=o-77")));
    // Beside the typed words and tokens, the list holds keys the client itself works with, such as
    // those for the history and the log upload, which could be written by mistake as well.
    std::vector<std::string> secrets = {EntryWord,
                                        Token700,
                                        Token701,
                                        SessionKey,
                                        PlatformKey,
                                        MailWord,
                                        WrongWord,
                                        BoundWord,
                                        NewWord,
                                        Sandbox::AccountPlatformServer::SmsCode,
                                        keys.developerPassword,
                                        keys.accountAppKey,
                                        keys.accountHistoryKey,
                                        keys.logBody,
                                        keys.logToken,
                                        keys.hallAppkey,
                                        keys.hallReportKey};
    // Adds five tokens: mail, phone, visitor, developer and the login from the history.
    secrets.insert(secrets.end(), tokens.begin(), tokens.end());
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        // Every text contains the empty one, so an unset key would fail all four searches below;
        // this stops with the real cause.
        ASSERT_FALSE(secret.empty());
        EXPECT_THAT(logs, Not(HasSubstr(secret)));
        EXPECT_THAT(statistics, Not(HasSubstr(secret)));
        EXPECT_THAT(saved, Not(HasSubstr(secret)));
        EXPECT_THAT(uploaded, Not(HasSubstr(secret)));
    }
    // Clears any errors that the deliberate refusals on the way have logged.
    TakeErrors();
}

} // namespace
} // namespace Nimbus
