#include "base/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/Time.h"
#include "platform/web/WebRequest.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"

#include <future>
#include <map>

namespace Nimbus {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Web : public EngineTest {
protected:
    Web() {
        server.Get("/digits", [](const auto&, auto& reply) { reply.set_content("0123456789", "text/plain"); });
        server.Get("/escape", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        server.Get("/silent", [this](const auto&, auto&) { m_ended.wait(); });
        server.Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
        server.Start();
    }

    ~Web() override { m_end.set_value(); }

    std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }

private:
    std::promise<void> m_end;
    std::shared_future<void> m_ended = m_end.get_future();

protected:
    HttpServer server;
};

Routine Fetch(std::string url, std::string* bytes) {
    const auto request = WebRequest::Get(url);
    co_await request;
    *bytes = request->Bytes();
}

TEST_F(Web, ARoutineFetchesFromServersFilesAndThePackage) {
    WriteFile(folder / "package/digits", "0123456789");
    for (const std::string& url :
         {server.Url("/digits"), "File://" + (folder / "package/digits"), Folders::Installation() + "!assets/digits"}) {
        std::string bytes;
        const RoutineHandle handle = Start(Fetch(url, &bytes));
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
        EXPECT_EQ(bytes, "0123456789") << url;
    }
}

/// Notes, frame by frame, whether each step of the frame sees its request done.
class Watcher final : public Component {
public:
    void OnFixedStep() override { Note(); }
    void OnFrame() override { Note(); }
    void OnLateFrame() override { Note(); }
    void Note() {
        if (request) {
            sights[Time::FrameCount()].push_back(request->IsDone());
        }
    }

    std::shared_ptr<WebRequest> request;
    std::map<int, std::vector<bool>> sights;
};

Routine NoteEachFrameEnd(Watcher* watcher) {
    while (true) {
        co_await FrameEnd();
        watcher->Note();
    }
}

TEST_F(Web, AnAnswerShowsAtTheStartOfAFrameToEveryStepOfIt) {
    auto& watcher = Entity::Create().AddComponent<Watcher>();
    watcher.StartRoutine(NoteEachFrameEnd(&watcher));
    // Started before the request, so that its first frame has each step.
    Step();
    watcher.request = WebRequest::Get(server.Url("/digits"));
    // Frames longer than the fixed step, so that each has one.
    ASSERT_TRUE(StepUntil([&] { return watcher.request->IsDone(); }, 0.05f));
    Step();
    ASSERT_FALSE(watcher.sights.empty());
    for (const auto& [frame, seen] : watcher.sights) {
        EXPECT_GE(seen.size(), 4u) << "frame " << frame;
        EXPECT_THAT(seen, testing::Each(seen.front())) << "frame " << frame;
    }
    EXPECT_THAT(watcher.sights.rbegin()->second, testing::Each(true));
}

TEST_F(Web, ARequestGoesOutWhenItIsMadeAndNotAtTheNextFrame) {
    HttpServer station;
    std::promise<void> arrived;
    station.Get("/now", [&](const auto&, auto& reply) {
        arrived.set_value();
        reply.set_content("here", "text/plain");
    });
    station.Start();
    const auto request = WebRequest::Get(station.Url("/now"));
    // No frame runs meanwhile, as in a long one.
    EXPECT_EQ(arrived.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_EQ(Finished(request)->Bytes(), "here");
    station.Stop();
}

TEST_F(Web, PostsBytesAndForms) {
    const std::string bytes("a\0b", 3);
    EXPECT_EQ(Finished(WebRequest::Post(server.Url("/echo"), bytes))->Bytes(), bytes);
    EXPECT_EQ(Finished(WebRequest::Post(server.Url("/echo"), WebForm{{"a b", "&é"}, {"c", ""}}))->Bytes(),
              "a+b=%26%C3%A9&c=");
}

TEST_F(Web, ErrorsNameTheAddressButNoSecret) {
    const auto missing = Finished(WebRequest::Get(server.Url("/missing?token=secret")));
    EXPECT_EQ(missing->Status(), 404);
    EXPECT_EQ(missing->Error(), "HTTP 404: " + server.Url("/missing"));
    EXPECT_EQ(PrintableUrl("https://me:secret@host/a@b?c"), "https://host/a@b");
    EXPECT_THAT(Finished(WebRequest::Get("file:///no/such"))->Error(), HasSubstr("/no/such"));
    EXPECT_NE(Finished(WebRequest::Get(server.Url("/escape")))->Error(), "");
}

TEST_F(Web, AServerThatNobodyVouchesForIsRefused) {
    const std::string key = folder / "key.pem";
    const std::string certificate = folder / "certificate.pem";
    const std::string command = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 -keyout '" + key +
                                "' -out '" + certificate + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer stranger(certificate.c_str(), key.c_str());
    const int port = stranger.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&] { stranger.listen_after_bind(); });
    EXPECT_TRUE(StepUntil([&] { return stranger.is_running(); }));
    EXPECT_THAT(Finished(WebRequest::Get("https://127.0.0.1:" + std::to_string(port)))->Error(),
                HasSubstr("certificate"));
    stranger.stop();
}

TEST_F(Web, ASilentServerHoldsUpNothing) {
    EXPECT_THAT(Finished(WebRequest::Send({.url = server.Url("/silent"), .timeout = 30ms}))->Error(),
                HasSubstr("Timeout"));
    EXPECT_THAT(HttpFetch({.url = server.Url("/silent"), .silenceTimeout = 30ms}, {}).error, HasSubstr("Timeout"));
    int polls = 0;
    EXPECT_TRUE(HttpFetch({.url = server.Url("/silent")}, {.isCancelled = [&] { return ++polls > 2; }}).cancelled);
    WebRequest::Send({.url = server.Url("/silent"), .silenceTimeout = 1h});
    RestartEngine();
}

TEST_F(Web, StreamsARange) {
    std::string bytes;
    const auto append = [&](std::string_view data) {
        bytes += data;
        return true;
    };
    const HttpResult result = HttpFetch({.url = server.Url("/digits"), .range = "4-"}, {.onData = append});
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.head.status, 206);
    EXPECT_EQ(result.head.rangeStart, 4);
    EXPECT_EQ(result.head.length, 6);
    EXPECT_EQ(bytes, "456789");
}

} // namespace
} // namespace Nimbus
