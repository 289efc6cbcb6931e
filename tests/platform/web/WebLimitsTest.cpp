#include "base/Clock.h"
#include "platform/web/WebRequest.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"

#include <atomic>

namespace Nimbus {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;

/// Answers that never end or end too late, each of which stops by itself once the client has gone or after a bound.
class EndlessServer : public HttpServer {
public:
    static constexpr std::size_t Piece = 4096;
    /// The most that any answer sends before it gives up by itself.
    static constexpr std::size_t Bound = 64 * 1024 * 1024;

    EndlessServer() {
        Get("/endless", [this](const auto&, auto& reply) {
            reply.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
                m_sent += Piece;
                return m_sent < Bound && sink.write(m_piece.data(), m_piece.size());
            });
        });
        Get("/large", [](const auto&, auto& reply) { reply.set_content(std::string(300'001, 'b'), "text/plain"); });
        Get("/trickle", [](const auto&, auto& reply) {
            reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                // A byte every 50 ms, which no silence time-out notices; 10 s at most.
                constexpr std::size_t MostBytes = 200;
                std::this_thread::sleep_for(50ms);
                return offset < MostBytes && sink.write("t", 1);
            });
        });
        Start();
    }

    ~EndlessServer() override { Stop(); }

    std::size_t Sent() const { return m_sent; }

private:
    const std::string m_piece = std::string(Piece, 'e');
    std::atomic<std::size_t> m_sent = 0;
};

class WebLimits : public EngineTest {
protected:
    EndlessServer server;
};

TEST_F(WebLimits, AnAnswerLongerThanItsLimitFailsWithoutHandingOnMoreThanTheLimit) {
    struct Case {
        const char* path;
        std::int64_t maxBytes;
        const char* error;
    };
    for (const Case& test : {Case{"/endless", 100'003, "An answer of more than the 100003 bytes allowed"},
                             Case{"/large", 300'000, "An answer of 300001 bytes is more than the 300000 allowed"}}) {
        SCOPED_TRACE(test.path);
        std::int64_t handed = 0;
        const HttpResult result =
            HttpFetch({.url = server.Url(test.path), .maxBytes = test.maxBytes}, {.onData = [&](std::string_view data) {
                          handed += static_cast<std::int64_t>(data.size());
                          return true;
                      }});
        EXPECT_EQ(result.error, std::string(test.error) + ": " + server.Url(test.path));
        EXPECT_LE(handed, test.maxBytes);
    }
    // The announced length is refused before any of the body is handed on; one byte more is allowed.
    std::string bytes;
    const HttpResult whole = HttpFetch({.url = server.Url("/large"), .maxBytes = 300'001}, {.onData = [&](auto data) {
                                           bytes += data;
                                           return true;
                                       }});
    EXPECT_EQ(whole.error, "");
    EXPECT_EQ(bytes.size(), 300'001u);
    // The endless answer stopped with the client, long before its own bound.
    EXPECT_LT(server.Sent(), EndlessServer::Bound / 4);
}

TEST_F(WebLimits, AWebRequestKeepsNoMoreThanItsLimit) {
    const auto request = WebRequest::Send({.url = server.Url("/endless"), .maxBytes = 50'021});
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }));
    EXPECT_THAT(request->Error(), HasSubstr("more than the 50021 bytes allowed"));
    EXPECT_LE(request->Bytes().size(), 50'021u);
}

TEST_F(WebLimits, ATrickleEndsAtTheOverallTimeLimitOnTheSteadyClock) {
    const auto started = std::chrono::steady_clock::now();
    const HttpResult result = HttpFetch({.url = server.Url("/trickle"), .timeout = 430ms}, {});
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(result.error, "Timeout was reached: " + server.Url("/trickle"));
    EXPECT_GE(took, 430ms);
    EXPECT_LT(took, 3s);

    // A frozen clock holds the limit off however long the transfer takes, until the clock is moved past it.
    Clock::Freeze(Clock::UtcNow());
    const auto request = WebRequest::Send({.url = server.Url("/trickle"), .timeout = 30s});
    const auto stepAWhile = [&] {
        for (int frame = 0; frame < 5; ++frame) {
            std::this_thread::sleep_for(100ms);
            Step(1, 0);
        }
    };
    stepAWhile();
    Clock::Advance(29900ms);
    stepAWhile();
    EXPECT_FALSE(request->IsDone());
    Clock::Advance(200ms);
    ASSERT_TRUE(StepUntil([&] { return request->IsDone(); }, 0));
    EXPECT_THAT(request->Error(), HasSubstr("Timeout"));
}

} // namespace
} // namespace Nimbus
