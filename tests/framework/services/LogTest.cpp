#include "framework/log/Log.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "framework/log/MyExpception.h"
#include "platform/core/Device.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"

#include <nlohmann/json.hpp>

namespace Nimbus {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* TokenKey = "0123456789abcdef0123456789abcdef";
constexpr const char* BodyKey = "testkey8";

struct LogTest : EngineTest {
    LogTest() {
        sink.Post("/log", [this](const httplib::Request& request, httplib::Response&, const auto& read) {
            std::string body;
            read([&](const char* data, std::size_t size) { return !body.append(data, size).empty(); });
            const std::lock_guard lock(mutex);
            EXPECT_EQ(request.method, "POST");
            bodies.push_back(body);
        });
        sink.Start();
        EngineLog::SetPrinting(false);
        Log::SetUploadKeys(TokenKey, BodyKey);
        Log::SetAutoSendLog(false);
    }

    void Init(std::string_view systems, int device, const std::string& address = {}) {
        Log::Init(folder.Path(), address, systems, 12, 34, LogLevel::INFO, device);
    }

    std::string NextBody() {
        std::string body;
        EXPECT_TRUE(StepUntil([&] {
            const std::lock_guard lock(mutex);
            body = bodies.empty() ? "" : std::exchange(bodies, {}).front();
            return !body.empty();
        }));
        return body;
    }

    /// What the log service does.
    std::string NextBatch() {
        const std::string form = DesDecrypt(BodyKey, BodyKey, FromBase64(NextBody()));
        const std::string data = form.substr(form.find("&data=") + 6);
        EXPECT_EQ(form, "access_token=510_" + ToHex(Md5(TokenKey + data)) + "&data=" + data);
        return FromBase64(data);
    }

    std::mutex mutex;
    std::vector<std::string> bodies;
    HttpServer sink;
};

TEST_F(LogTest, EchoesAndFlushesOnlyTheEnabledSystems) {
    Clock::Freeze(sys_days(2024y / 3 / 1) + 23h + 59min);
    Init("Default+Battle+", eConsole | eLocal);
    std::vector<std::string> hooked;
    const LogHandler hook = [&](auto system, auto text, ValueSpan) {
        hooked.push_back(Format("{0}:{1}", system, text));
    };
    Log::FileLog.Add(hook);
    Log::Write("too low");
    Log::Write(LogLevel::WARN, LogChannel("Battle"), "{0} and {1}", 5);
    Log::Write(LogLevel::ERROR, LogChannel("Plot"), "not enabled");
    Log::Write(LogLevel::END, "{0}", "{last}");
    Log::FileLog.Remove(hook);
    EXPECT_THAT(hooked, ElementsAre("Battle:{0} and {1}[5]", "Default:{last}"));
    const std::string stamp = " 2024-03-01 23:59:00(0) Device:" + Device::Name() + ", ";
    ASSERT_THAT(warnings, ElementsAre("[WARN]" + stamp + "{0} and {1}[5]"));
    // A level past the named ones is neither shown nor lost, and its line gives its number.
    Log::Write(static_cast<LogLevel>(7), LogChannel("Battle"), "past the names");

    Clock::Advance(2min);
    WriteFile(folder / "OrvelLog", "in the way");
    EXPECT_THROW(Log::OutputLog(), std::system_error);
    std::remove((folder / "OrvelLog").c_str());
    Log::OutputLog();
    Log::OutputLog();
    EXPECT_EQ(ReadFile(folder / "OrvelLog/2024-03-02/Battle.log"), warnings[0] + "\n[7]" + stamp + "past the names\n");
    EXPECT_EQ(ReadFile(folder / "OrvelLog/2024-03-02/Default.log"), "[END]" + stamp + "{last}\n");
    EXPECT_FALSE(FileExists(folder / "OrvelLog/2024-03-02/Plot.log"));
}

TEST_F(LogTest, KeepsTheNewestEntriesWhileThreadsWrite) {
    Clock::Freeze(sys_days(2024y / 3 / 1));
    Init("Flood", eLocal);
    const auto flood = [] {
        for (std::size_t i = 0; i < Log::MAX_LOGS / 2; ++i) {
            Log::Write(LogLevel::INFO, LogChannel("Flood"), "again");
        }
    };
    Log::Write(LogLevel::INFO, LogChannel("Flood"), "oldest");
    std::jthread worker(flood);
    flood();
    worker.join();
    Log::OutputLog();
    const std::string text = ReadFile(folder / "OrvelLog/2024-03-01/Flood.log");
    EXPECT_EQ(Split(text, '\n', EmptyParts::Skip).size(), Log::MAX_LOGS);
    EXPECT_EQ(text.find("oldest"), std::string::npos);
}

TEST_F(LogTest, AnUncaughtErrorReachesTheSinkAsSoundJson) {
    struct Broken : Component {
        void OnStarted() override { throw std::runtime_error("\"C:\\new\"\tline\n\x01\xff"); }
    };
    Init("Default", eConsole, sink.Url("/log"));
    Init("Default", eConsole, sink.Url("/log"));
    Entity::Create().AddComponent<Broken>();
    Step();
    EXPECT_EQ(TakeErrors().size(), 1u);
    Log::StartAutoSendLogMsg(1);
    Start(Log::SendLogMsg());

    const auto batch = nlohmann::json::parse(NextBatch());
    ASSERT_EQ(batch.size(), 1u);
    EXPECT_THAT(batch[0]["info"].get<std::string>(), StartsWith("runtime_error: C:\\new line|\x01\uFFFD"));
    EXPECT_EQ(batch[0]["client_version"], "12");
}

TEST_F(LogTest, NoMessageIsLostWhileABatchWaits) {
    Init("", 0, sink.Url("/log"));
    Log::StartAutoSendLogMsg(1);
    std::string sent;
    for (const char* text : {"a", "b", "c", "."}) {
        EngineLog::Info("{0}", text);
        std::this_thread::sleep_for(5ms);
        Init("", 0, sink.Url("/log"));
    }
    while (!sent.ends_with('.')) {
        Start(Log::SendLogMsg());
        for (const auto& record : nlohmann::json::parse(NextBatch())) {
            sent += record["info"].get<std::string>();
        }
    }
    EXPECT_EQ(sent, "abc.");
}

TEST_F(LogTest, SingleReportsGoAtOnce) {
    Init("", 0, sink.Url("/log"));
    Log::SendLogMsgImmediately("now", sink.Url("/log"));
    EXPECT_THAT(NextBatch(),
                EndsWith(R"(","client_version":"12", "client_type":"","game_id":"8","status":"0","info":"now"}])"));

    Log::SendWebMsg("wait", "say \"{0}\"");
    httplib::Params form;
    httplib::detail::parse_query_text(NextBody(), form);
    EXPECT_EQ(form.find("access_token")->second, "wait");
    const auto record = nlohmann::json::parse(FromBase64(form.find("data")->second));
    EXPECT_EQ(record["info"], "say \"{0}\"");
    EXPECT_EQ(record["source_client"], "34");
}

using LogUploadLimits = ReplyLimitsOf<LogTest>;

TEST_F(LogUploadLimits, EachWayOfPostingEndsAnAnswerPastItsSizeOrTimeLimitWithAWarning) {
    const std::string url = replies.Url("/log");
    Init("", 0, url);
    failures = [this] { return std::exchange(warnings, {}); };
    const std::vector<std::function<void()>> posts = {
        [&] { Log::SendLogMsgImmediately("now", url); },
        [] { Log::SendWebMsg("wait", "reconnecting"); },
        [this] {
            EngineLog::Info("a batch");
            Log::StartAutoSendLogMsg(1);
            Start(Log::SendLogMsg());
        },
    };
    for (const auto& post : posts) {
        ExpectLimits("A log upload was ended: ", url, 65536, 30s, post);
    }
}

TEST_F(LogUploadLimits, ALongUploadHasTheTimeToBeSentOnASlowLine) {
    const std::string url = replies.Url("/log");
    Init("", 0, url);
    failures = [this] { return std::exchange(warnings, {}); };
    // 100,000 letters are sent as about 178,000 bytes, Base64 twice over: 5.43 s at 32 KB a second.
    EXPECT_THAT(FailuresPastTheTime(35430ms, [&] { Log::SendLogMsgImmediately(std::string(100'000, 'a'), url); }),
                ElementsAre("A log upload was ended: Timeout was reached: " + url));
}

TEST_F(LogTest, TheCacheFileIsFilteredAndBounded) {
    Init("", 0, sink.Url("/log"));
    Log::SetAutoSendLog(true);
    Log::SetFilterHold({"noise"});
    Log::LogCallback("some noise", "", LogKind::Log);
    Log::LogCallback("message", "stack", LogKind::Error);
    EXPECT_EQ(ReadFile(folder / "data/sendLogCache"), "message\nstack\n");
    for (int i = 0; i < 9; ++i) {
        Log::LogCallback(std::string(Log::MaxCacheBytes / 4, 'x'), std::to_string(i), LogKind::Log);
    }
    const std::string cache = ReadFile(folder / "data/sendLogCache");
    EXPECT_LE(cache.size(), Log::MaxCacheBytes);
    EXPECT_TRUE(cache.ends_with("x\n8\n"));
}

TEST(ErrorCollector, KeepsOnlyErrorsThatSaySomething) {
    MyExpception::OnLogCallback("warning", "", LogKind::Warning);
    MyExpception::OnLogCallback(" ", "\n", LogKind::Error);
    MyExpception::OnLogCallback(" bad ", "here\n", LogKind::Exception);
    EXPECT_THAT(MyExpception::GetErrorList(),
                ElementsAre("type: Exception, condition: bad, tmplog:, stackTrace: here"));
    EXPECT_THAT(MyExpception::GetFramesDesc(0, 1), HasSubstr("."));
}

} // namespace
} // namespace Nimbus
