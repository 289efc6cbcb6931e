/*
 * Runs the hall link against a websocket hall and an HTTP server, both on this machine, and checks
 * what passes between hall, link, scripts and platform. A test gives the link its command line
 * through the fixture, which also steps the first frame, and then waits until both ends are
 * connected. Effects are read from the captured log, from a Lua table that collects commands, and
 * from what the two servers recorded. Sockets and servers work on threads of their own, so tests
 * step frames until a condition holds instead of counting them.
 */
#include "login/sdk/hall/QQHallHandler.h"
#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "login/sdk/PlatformHelp.h"
#include "login/sdk/SDKHelper.h"
#include "login/sdk/hall/HallSocket.h"
#include "sandbox/server/HallServer.h"
#include "tests/login/sdk/RecordingJava.h"
#include "tests/login/sdk/SdkTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/support/lua/LuaTest.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

namespace Nimbus {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The part of the key argument that the link should keep. Tests also search log lines and errors
// for this text to show that it does not appear there.
constexpr char SessionKey[] = "k3yS3cr3t";

/// The hall's OpenAPI on loopback, which keeps the queries of the login checks.
class OpenApi : public HttpServer {
public:
    OpenApi() {
        Get("/v3/user/is_login", [this](const httplib::Request& request, httplib::Response& response) {
            // Requests are handled on the server's threads while the test reads the list from its
            // own, so both sides take the lock.
            const std::scoped_lock lock(m_mutex);
            checks.push_back(request.get_param_value("appid") + " " + request.get_param_value("openid") + " " +
                             request.get_param_value("openkey") + " " + request.get_param_value("pf") + " " +
                             request.get_param_value("sig"));
            // The request has been stored already, so the size is 1 for the first check, which
            // succeeds. Later ones get 500, which lets a single test see a success followed by a
            // failure.
            response.status = checks.size() == 1 ? 200 : 500;
            response.set_content("{\"ret\":0}", "application/json");
        });
        // The route is registered before the server starts, so no request can arrive ahead of it.
        Start();
    }

    std::vector<std::string> Checks() {
        const std::scoped_lock lock(m_mutex);
        return checks;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> checks;
};

/// The hall link started by a stand-in hall, with the sandbox's hall keys and scripts that hear its commands.
class Hall : public SdkTestOf<LuaTest> {
protected:
    // The servers are members and exist before this body runs, so their addresses can go into the
    // configuration here. All of it has to be in place before a test launches the link, which
    // copies the keys and addresses to the SDK helper.
    Hall() : java(RecordingJava::Install()) {
        QQHallHandler::SetKeys({"1104963720", "Hx7Rk2mQ9vT4bW1z", "Hx7Rk2mQ9vT4bW1z&", "rpt-sandbox-key-0420"});
        PlatformConfig::instance().HallApiHost = api.Url("");
        PlatformConfig::instance().HallReportHost = "https://report.test/webgame/report/";
        Entity::Create("Log");
        PlatformHelp::Init();
        Run("GameUtility = {heard = {}}; function GameUtility.HallMessagePush(cmd) table.insert(GameUtility.heard, "
            "cmd) end");
    }

    // The arguments are set before the component is added, so the link finds them when it starts,
    // and the one step lets it start. The returned reference ends with the link's entity, which
    // several tests destroy.
    QQHallHandler& Launch(std::vector<std::string> arguments) {
        QQHallHandler::SetCommandLine(std::move(arguments));
        QQHallHandler& link = Entity::Create("Hall").AddComponent<QQHallHandler>();
        Step();
        return link;
    }

    std::string Port() const { return "port=" + std::to_string(hall.Port()); }

    /// Open at both ends: the stand-in pushes to and closes only the connections that it has accepted, which may come
    /// after the client sees its handshake done.
    [[nodiscard]] bool Opened() {
        // A link that did not start has no socket at all, so the pointer is tested before it is
        // used.
        return StepUntil([this] {
            return QQHallHandler::WebSocket() && QQHallHandler::WebSocket()->IsOpen() && hall.OpenConnections() > 0;
        });
    }

    std::vector<std::string> Heard() { return Run<std::vector<std::string>>("return GameUtility.heard"); }

    RecordingJava& java;
    OpenApi api;
    Sandbox::HallServer hall;
};

// Covers parsing and hand-over together: what the link keeps, what the SDK helper receives, what
// the log shows and which path the hall is asked for.
TEST_F(Hall, HandsTheIdentityOnWithoutShowingTheKeys) {
    // The odd arguments are deliberate. The key ends at its second equals sign, "port" without a
    // value does not undo the port before it, "mode=x" is passed over, and the later id replaces
    // "o-1".
    Launch({"/opt/nimbus", "id=o-1", "key=k3yS3cr3t=tail", "pfkey=pf-9", Port(), "port", "mode=x", "id=o 2"});
    const QQHallHandler& link = *Entity::FindAll<QQHallHandler>().front();
    EXPECT_EQ(link.Openid, "o 2");
    EXPECT_EQ(link.Openkey, SessionKey);
    const SDKHelper& helper = SDKHelper::instance();
    EXPECT_EQ(helper.GetOpenid() + "|" + helper.GetOpenkey() + "|" + helper.GetPfkey(), "o 2|k3yS3cr3t|pf-9");
    EXPECT_EQ(helper.GetPort(), hall.Port());
    EXPECT_EQ(helper.GetAppid() + "|" + helper.GetSignkey(), "1104963720|Hx7Rk2mQ9vT4bW1z&");
    EXPECT_EQ(helper.GetUrl(), api.Url(""));
    EXPECT_EQ(helper.GetStsUrl(), "https://report.test/webgame/report/");
    EXPECT_EQ(helper.GetStsSignkey(), "rpt-sandbox-key-0420");
    EXPECT_THAT(LinesWith(SessionKey), IsEmpty());
    EXPECT_THAT(LinesWith("pf-9"), IsEmpty());
    // The log still says that a key was found, with stars in place of its value.
    EXPECT_THAT(LinesWith("解析到key="), ElementsAre(HasSubstr("key=******")));
    ASSERT_TRUE(Opened());
    // The space in the id has to be escaped as %20 to fit in the request path.
    EXPECT_THAT(hall.Paths(), ElementsAre("/websocket/o%202"));
    EXPECT_THAT(LinesWith("连接建立成功"), testing::SizeIs(1));
}

// One command line with which the link must not connect. The name becomes the suffix of the test's
// name, so it may hold letters and digits but no spaces, and the error is a part of the one line
// expected.
struct InactiveCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* error;
};

class InactiveHall : public Hall, public testing::WithParamInterface<InactiveCase> {};

TEST_P(InactiveHall, StaysOffWithOneLine) {
    Launch(GetParam().arguments);
    // Further frames show that the link neither connects late nor repeats its error.
    Step(3);
    EXPECT_EQ(QQHallHandler::WebSocket(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().error)));
    EXPECT_THAT(hall.Paths(), IsEmpty());
}

// Port 0 is reported like a missing port, not as one out of range. 65536 is one past the highest
// port, and "47a" is refused as a whole instead of being read as 47.
INSTANTIATE_TEST_SUITE_P(
    QQHallHandler, InactiveHall,
    testing::Values(InactiveCase{"NoCommandLine", {}, "启动命令行参数为空"},
                    InactiveCase{"NoPort", {"/opt/nimbus", "id=o-1"}, "未检查到openid和端口号"},
                    InactiveCase{"PortZero", {"/opt/nimbus", "id=o-1", "port=0"}, "未检查到openid和端口号"},
                    InactiveCase{"NoId", {"/opt/nimbus", "port=47123"}, "未检查到openid和端口号"},
                    InactiveCase{"PortTooHigh", {"/opt/nimbus", "id=o-1", "port=65536"}, "1 to 65535"},
                    InactiveCase{"PortNotANumber", {"/opt/nimbus", "id=o-1", "port=47a"}, "1 to 65535"}),
    [](const testing::TestParamInfo<InactiveCase>& info) { return info.param.name; });

TEST_F(Hall, PassesTheHallsCommandsToTheScriptsOnceTheyAreReady) {
    Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    // A message that comes before the scripts are ready is logged but not kept for later: "early"
    // is missing from the final list as well.
    scripts.IsInitDone = false;
    hall.Push(R"({"cmd":"early"})");
    ASSERT_TRUE(StepUntil([&] { return !LinesWith("early").empty(); }));
    EXPECT_THAT(Heard(), IsEmpty());
    scripts.IsInitDone = true;
    hall.Push(R"({"cmd":"show \"gift\"","n":1})");
    // An object without a cmd still reaches the scripts, as an empty command, while text that is
    // not JSON reaches them not at all.
    hall.Push(R"({"n":2})");
    hall.Push("not json");
    // 32 objects and arrays inside one another are read; 33 are dropped as text that is not JSON.
    const std::string nested = std::string(31, '[') + std::string(31, ']');
    // The 31 arrays and the object around them make 32 levels, and the command arrives as its JSON
    // text. The next push adds one more array and so makes 33.
    hall.Push(R"({"cmd":)" + nested + "}");
    hall.Push(R"({"cmd":[)" + nested + "]}");
    // Messages are handed on in order, so once "last" is heard the dropped ones before it have
    // been dealt with too.
    hall.Push(R"({"cmd":"last"})");
    ASSERT_TRUE(StepUntil([&] { return Heard().size() >= 4; }));
    EXPECT_THAT(Heard(), ElementsAre("show \"gift\"", "", nested, "last"));
}

TEST_F(Hall, StopsReadingWhileMessagesWaitForAFrameAndLosesNone) {
    Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    scripts.IsInitDone = true;
    std::vector<std::string> pushed;
    for (int index = 0; index < 150; ++index) {
        pushed.push_back("c" + std::to_string(index));
        hall.Push(R"({"cmd":")" + pushed.back() + R"("})");
    }
    const HallSocket& socket = *QQHallHandler::WebSocket();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // This loop sleeps and does not step, so no frame takes messages away and the queue can fill.
    // The deadline ends the wait if it never does.
    while (socket.WaitingMessages() < HallSocket::MaxWaitingMessages && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Gives the link's thread time to read past the limit if it were going to. Of the 150 messages
    // 64 then wait in the queue, and the other 86 must still arrive once frames run again.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(socket.WaitingMessages(), 64u);
    ASSERT_TRUE(StepUntil([&] { return Heard().size() == pushed.size(); }));
    EXPECT_EQ(Heard(), pushed);
}

TEST_F(Hall, LogsTheHeadOfALongMessageAndClosesOnOnePastTheLimit) {
    Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    scripts.IsInitDone = true;
    // 8 bytes, 21,840 characters of 3 bytes and 8 more: 65,536 bytes. The head ends before the character that
    // byte 256 is inside.
    std::string largest = R"({"cmd":")";
    for (int index = 0; index < 21'840; ++index) {
        largest += "你";
    }
    largest += R"(aaaaaa"})";
    ASSERT_EQ(largest.size(), 65'536u);
    hall.Push(largest);
    ASSERT_TRUE(StepUntil([&] { return Heard().size() == 1; }));
    // 254 is 8 bytes plus 82 characters of 3 bytes. The next character takes the bytes 254 to 256,
    // counted from 0, so a cut after 256 bytes would split it.
    EXPECT_THAT(LinesWith("收到大厅消息："),
                ElementsAre(HasSubstr("收到大厅消息：" + largest.substr(0, 254) + "… (65536 bytes)")));

    // The added space leaves the JSON valid but makes it 65,537 bytes, so the size alone is what
    // closes the connection.
    hall.Push(largest + " ");
    ASSERT_TRUE(StepUntil([] { return !QQHallHandler::WebSocket()->IsOpen(); }));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a message of the hall passed 65536 bytes")));
    EXPECT_EQ(Heard().size(), 1u);
}

/// The frames in which the fixed step, and then the frame callback, first saw the scripts hear a command.
class FirstHeard final : public Component {
public:
    // Has to be set before the next frame, because calling an empty std::function throws.
    std::function<bool()> heard;
    int frame = 0;
    // Below 0 means that nothing has been heard yet, and the first sighting is then kept.
    int atFixedStep = -1;
    int atFrame = -1;

private:
    void OnFixedStep() override {
        if (atFixedStep < 0 && heard()) {
            atFixedStep = frame;
        }
    }
    void OnFrame() override {
        if (atFrame < 0 && heard()) {
            atFrame = frame;
        }
        // Counted at the end of the frame callback, so a fixed step and the callback that follows
        // it in the same frame note the same number.
        ++frame;
    }
};

TEST_F(Hall, HandsTheHallsMessagesOnAtTheStartOfAFrame) {
    Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    FirstHeard& watch = Entity::Create("watch").AddComponent<FirstHeard>();
    watch.heard = [this] { return !Heard().empty(); };
    scripts.IsInitDone = true;
    hall.Push(R"({"cmd":"early"})");
    // Waiting for the link's thread lets the message come before a frame begins, as it mostly does.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Each frame takes one fixed step, which comes after the messages of other threads and before the frame's own.
    ASSERT_TRUE(StepUntil([&] { return watch.atFrame >= 0; }, 0.04f));
    // Had the message been handed on between the fixed step and the frame callback, the wait would
    // end with atFixedStep still at -1.
    EXPECT_EQ(watch.atFixedStep, watch.atFrame);
}

TEST_F(Hall, TellsTheHallOfTheExitAfterTheSdkAndClosesTheSocket) {
    QQHallHandler& link = Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    // Drops the calls made at launch, so those left come from the destruction.
    java.calls.clear();
    link.GetEntity().DestroyNow();
    EXPECT_THAT(java.CallsOn("SdkManager"), ElementsAre("CallPlatformMethod(GameLogout,)"));
    // The socket is gone from the link as soon as the destruction returns, yet the exit message
    // sent during it must still reach the hall, which is why the test goes on stepping.
    EXPECT_EQ(QQHallHandler::WebSocket(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !hall.Heard().empty(); }));
    EXPECT_THAT(hall.Heard(), ElementsAre(R"({"cmd":"game_exit"})"));
    ASSERT_TRUE(StepUntil([&] { return hall.OpenConnections() == 0; }));
    // A closing handshake with the normal code, not a dropped stream.
    EXPECT_THAT(hall.CloseCodes(), ElementsAre(1000));
}

TEST_F(Hall, WaitsOnlyAMomentForAHallThatNeverAnswersTheClose) {
    // Applies to connections made from now on, so it comes before the launch.
    hall.HangNewConnections();
    QQHallHandler& link = Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    // A socket that waited for the answer would hold the exit for ever, so the test ends itself then.
    std::promise<void> destroyed;
    std::thread watchdog([done = destroyed.get_future()] {
        if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // This thread cannot interrupt the one that is stuck, so it ends the whole process
            // without running destructors, which might wait as well.
            std::fputs("Destroying the hall link still waits after 10 s\n", stderr);
            std::_Exit(EXIT_FAILURE);
        }
    });
    const auto start = std::chrono::steady_clock::now();
    link.GetEntity().DestroyNow();
    // Releases the watchdog, which would otherwise hold the join for the rest of its 10 seconds.
    destroyed.set_value();
    watchdog.join();
    // The socket gives the closing handshake one second, and the exit goes on without it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(QQHallHandler::WebSocket(), nullptr);
    EXPECT_THAT(hall.CloseCodes(), IsEmpty());
}

/// A Java side that writes each platform call among the log lines, so that its place among the link's own shows.
struct LoggingJava final : JavaBridge {
    // Writes to the same vector that the log subscription fills, so the position of an entry shows
    // when the call was made relative to the log lines.
    explicit LoggingJava(std::vector<std::string>& lines) : lines(lines) {}

    Value GetStaticField(const std::string& /*className*/, const std::string& /*field*/) override { return {}; }
    Value CallStatic(const std::string& /*className*/, const std::string& method, const ValueList& arguments) override {
        // The first argument is enough to tell calls apart: a logout reads "java
        // CallPlatformMethod GameLogout".
        lines.push_back("java " + method + (arguments.empty() ? "" : " " + arguments.front().ToString()));
        return {};
    }
    Value Call(const std::shared_ptr<JavaObject>& /*object*/, const std::string& /*method*/,
               const ValueList& /*arguments*/) override {
        return {};
    }

    std::vector<std::string>& lines;
};

TEST_F(Hall, LogsOutOfThePlatformBeforeItSendsTheExit) {
    QQHallHandler& link = Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    JavaBridge::Install(std::make_unique<LoggingJava>(lines));
    // Cleared after the bridge is in place, so the lines from here on belong to the destruction.
    lines.clear();
    link.GetEntity().DestroyNow();
    std::vector<std::string> order;
    for (const std::string& line : lines) {
        if (line.starts_with("java ") || line.find("game_exit") != std::string::npos) {
            order.push_back(line);
        }
    }
    EXPECT_THAT(order, ElementsAre("java CallPlatformMethod GameLogout", HasSubstr(R"({"cmd":"game_exit"})")));
    // The logging bridge refers to this fixture's lines, so a recorder takes its place before the
    // fixture goes away.
    RecordingJava::Install();
}

TEST_F(Hall, ADroppedConnectionStaysClosedAndTheExitIsOnlyLogged) {
    QQHallHandler& link = Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    hall.CloseAll("bye");
    ASSERT_TRUE(StepUntil([] { return !QQHallHandler::WebSocket()->IsOpen(); }));
    EXPECT_THAT(LinesWith("连接关闭：bye"), testing::SizeIs(1));
    // Sending on a closed connection logs a failure and does not reconnect. The exit message at
    // the destruction fails in the same way, which makes the two lines expected below.
    QQHallHandler::SendMessageToHall(OrderedMap<std::string, std::string>{{"cmd", "x\"y"}});
    link.GetEntity().DestroyNow();
    EXPECT_THAT(LinesWith("连接已断开，消息发送失败"), testing::SizeIs(2));
    EXPECT_THAT(hall.Heard(), IsEmpty());
    EXPECT_EQ(QQHallHandler::WebSocket(), nullptr);
}

TEST_F(Hall, WithoutAGivenCommandLineReadsThatOfTheProcess) {
    std::vector<std::string> own;
    std::istringstream text(TryReadFile("/proc/self/cmdline").value_or(""));
    // Linux ends each argument in this file with a zero byte, so splitting at it gives back the
    // arguments, those with spaces included.
    for (std::string argument; std::getline(text, argument, '\0');) {
        own.push_back(argument);
    }
    ASSERT_FALSE(own.empty());
    // Launch would set a command line, so the link is created here without it.
    const QQHallHandler& link = Entity::Create("Hall").AddComponent<QQHallHandler>();
    Step();
    EXPECT_EQ(link.CommandLineArgs, own);
    TakeErrors();
}

TEST_F(Hall, ALostConnectionIsAnErrorWithNoStatus) {
    Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    // Breaks the stream with no closing handshake. Unlike a close by the hall, this is expected to
    // be reported as an error.
    hall.DropAll();
    std::vector<std::string> errors;
    ASSERT_TRUE(StepUntil([&] {
        // Taking the errors removes them from the engine's list, so they are gathered across the
        // frames until one has come.
        for (std::string& error : TakeErrors()) {
            errors.push_back(std::move(error));
        }
        return !errors.empty();
    }));
    // Only a refused upgrade has a status to name.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::EndsWith(", "));
    EXPECT_FALSE(QQHallHandler::WebSocket()->IsOpen());
}

TEST_F(Hall, ReconnectsOnlyWhenAskedAndWritesProperJson) {
    QQHallHandler& link = Launch({"/opt/nimbus", "id=o-1", Port()});
    ASSERT_TRUE(Opened());
    hall.CloseAll("bye");
    ASSERT_TRUE(StepUntil([] { return !QQHallHandler::WebSocket()->IsOpen(); }));
    // A closed link connects again on this call, with the id and port it already had: the hall
    // sees the same path twice.
    link.ReConnect();
    ASSERT_TRUE(Opened());
    QQHallHandler::SendMessageToHall(OrderedMap<std::string, std::string>{{"cmd", "say \"hi\" 你好"}, {"to", "a\\b"}});
    ASSERT_TRUE(StepUntil([&] { return !hall.Heard().empty(); }));
    // Fields keep the order in which they were given, quotes and backslashes are escaped, and
    // other characters go out as they are.
    EXPECT_THAT(hall.Heard(), ElementsAre(R"({"cmd":"say \"hi\" 你好","to":"a\\b"})"));
    EXPECT_THAT(hall.Paths(), ElementsAre("/websocket/o-1", "/websocket/o-1"));
}

TEST_F(Hall, ChecksTheHallLoginSignedUntilTheFirstFailure) {
    Launch({"/opt/nimbus", "id=o 2", "key=k3yS3cr3t", Port()});
    // The first check falls due between these two steps: 7139 more is too early, and 2 on top of
    // that brings it.
    Step(1, 7139);
    EXPECT_THAT(api.Checks(), IsEmpty());
    Step(1, 2);
    ASSERT_TRUE(StepUntil([&] { return !LinesWith("验证用户的登录态").empty(); }));
    // The signature is worked out beside the test over the plain query; the address carries it escaped.
    EXPECT_THAT(api.Checks(), ElementsAre("1104963720 o 2 k3yS3cr3t qqgame UOeQp1ee8edGo64DDxLa3hFl8hU="));
    EXPECT_THAT(LinesWith("验证用户的登录态 {\"ret\":0}"), testing::SizeIs(1));
    // A full interval later comes the second check, which the server answers with 500.
    Step(1, 7141);
    std::vector<std::string> errors;
    ASSERT_TRUE(StepUntil([&] {
        for (std::string& error : TakeErrors()) {
            errors.push_back(std::move(error));
        }
        return !errors.empty();
    }));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("error:")));
    EXPECT_THAT(errors, testing::Each(testing::Not(HasSubstr(SessionKey))));
    // Another interval and 20 more frames bring no third request, so one failure ends the checks
    // for good.
    Step(1, 7141);
    Step(20);
    EXPECT_EQ(api.Checks().size(), 2u);
}

/// The hall link, whose login checks ask a server of unbounded answers.
class HallLimits : public ReplyLimitsOf<Hall> {
protected:
    HallLimits() {
        // Replaces the address that the base constructor has set. It has to happen before the
        // launch, when the link hands the address on.
        PlatformConfig::instance().HallApiHost = replies.Url("");
        replies.SetHead(R"({"ret":0})");
        Launch({"/opt/nimbus", "id=o 2", "key=k3yS3cr3t", Port()});
    }

    /// Brings the next check.
    void Check() { Step(1, 7141); }

    std::string CheckUrl() const { return replies.Url("/v3/user/is_login"); }
};

TEST_F(HallLimits, AnAnswerIsLoggedByItsHeadOnly) {
    // The largest answer still accepted. The 9 characters of the JSON and 247 spaces make up the
    // 256 bytes that are logged.
    replies.length = 16384;
    Check();
    ASSERT_TRUE(StepUntil([&] { return !LinesWith("验证用户的登录态").empty(); }));
    // The first 256 bytes, then the whole size.
    EXPECT_THAT(LinesWith("验证用户的登录态"),
                ElementsAre(HasSubstr("验证用户的登录态 {\"ret\":0}" + std::string(247, ' ') + "… (16384 bytes)")));
}

TEST_F(HallLimits, AnAnswerPastItsSizeIsAnErrorThatEndsTheChecks) {
    EXPECT_THAT(FailuresPastTheSize(16384, [this] { Check(); }),
                ElementsAre(HasSubstr("error:An answer of 16385 bytes is more than the 16384 allowed: " + CheckUrl())));
    // The count after the failure is the reference: one more interval and 20 frames must leave it
    // as it is.
    const int asked = replies.asked;
    Check();
    Step(20);
    EXPECT_EQ(replies.asked, asked);
    EXPECT_THAT(LinesWith("验证用户的登录态"), IsEmpty());
}

TEST_F(HallLimits, AnAnswerPastItsTimeLimitIsAnError) {
    using namespace std::chrono_literals;
    EXPECT_THAT(FailuresPastTheTime(30s, [this] { Check(); }),
                ElementsAre(HasSubstr("error:Timeout was reached: " + CheckUrl())));
    EXPECT_THAT(LinesWith("验证用户的登录态"), IsEmpty());
}

TEST_F(Hall, NamesTheStatusOfARefusedUpgradeAndNothingForADeadPort) {
    // The HTTP server answers on this port but has no websocket path, so it refuses the upgrade
    // with a 404. On port 1 nothing is expected to listen, so there is no answer to quote.
    const std::string apiPort = api.Url("").substr(api.Url("").rfind(':') + 1);
    struct Row {
        std::string port;
        const char* error;
    };
    // A dead port gives an empty line, which ends where the log's prefix does.
    for (const Row& row : {Row{apiPort, "Status Code from Server: 404 and Message: Not Found"}, Row{"1", ", "}}) {
        Launch({"/opt/nimbus", "id=o-1", "port=" + row.port});
        std::vector<std::string> errors;
        ASSERT_TRUE(StepUntil([&] {
            for (std::string& error : TakeErrors()) {
                errors.push_back(std::move(error));
            }
            return !errors.empty();
        }));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::EndsWith(row.error));
        EXPECT_FALSE(QQHallHandler::WebSocket()->IsOpen());
        // The link is destroyed before the next row launches its own, so that there is one link at
        // a time and the lookup of the first finds it.
        Entity::FindAll<QQHallHandler>().front()->GetEntity().DestroyNow();
    }
}

TEST_F(Hall, WritesLogEntriesErrorsInRedAndWarningsNotAtAll) {
    // Removes what the setup logged, so the list below is the full output of the three calls. The
    // stack text appears in none of it.
    lines.clear();
    QQHallHandler::HandleLog("boom", "stack", LogKind::Exception);
    QQHallHandler::HandleLog("careful", "stack", LogKind::Warning);
    QQHallHandler::HandleLog("plain", "stack", LogKind::Log);
    EXPECT_THAT(lines, ElementsAre("<color=red>condition = boom \n </color>", "plain"));
}

} // namespace
} // namespace Nimbus
