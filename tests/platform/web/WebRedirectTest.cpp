#include "platform/web/Http.h"
#include "tests/support/http/HttpServer.h"

#include <gmock/gmock.h>

#include <mutex>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps what each request to it carried: its method, path and body.
class RecordingServer : public HttpServer {
public:
    RecordingServer() {
        const auto record = [this](const httplib::Request& request, httplib::Response& reply) {
            const std::scoped_lock lock(m_mutex);
            m_heard.push_back(request.method + " " + request.path + " " + request.body);
            reply.set_content("landed", "text/plain");
        };
        Get("/landing", record);
        Post("/landing", record);
        Start();
    }

    ~RecordingServer() override { Stop(); }

    std::vector<std::string> Heard() {
        const std::scoped_lock lock(m_mutex);
        return m_heard;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_heard;
};

/// Sends each request on to `target` with the status in its path: "/hop/307".
class HopServer : public HttpServer {
public:
    explicit HopServer(std::string target) {
        Post(R"(/hop/(\d+))", [target](const httplib::Request& request, httplib::Response& reply) {
            reply.set_redirect(target, std::stoi(request.matches[1]));
        });
        Start();
    }

    ~HopServer() override { Stop(); }
};

HttpResult PostThrough(const HopServer& hop, int status) {
    return HttpFetch({.url = hop.Url("/hop/" + std::to_string(status)), .body = "enciphered=login"}, {});
}

TEST(WebRedirects, ABodyGoesAgainOnlyToTheSameHost) {
    RecordingServer elsewhere;
    HopServer away(elsewhere.Url("/landing"));
    for (const int status : {307, 308}) {
        const HttpResult result = PostThrough(away, status);
        EXPECT_EQ(result.error, "A redirect that would send the body to 127.0.0.1:" +
                                    elsewhere.Url("").substr(elsewhere.Url("").rfind(':') + 1) +
                                    " is not followed: " + away.Url("/hop/" + std::to_string(status)));
        EXPECT_EQ(result.head.status, 0);
    }
    EXPECT_THAT(elsewhere.Heard(), IsEmpty());

    // 303 and 302 go on without the body, which may go anywhere.
    for (const int status : {303, 302}) {
        EXPECT_EQ(PostThrough(away, status).error, "") << status;
    }
    EXPECT_THAT(elsewhere.Heard(), ElementsAre("GET /landing ", "GET /landing "));
}

TEST(WebRedirects, ABodyGoesAgainOnTheSameHostAndPort) {
    // The hop and its landing on one server: a server of its own that answers both.
    class Both : public HttpServer {
    public:
        Both() {
            Post("/hop", [this](const auto&, auto& reply) { reply.set_redirect(Url("/landing"), 307); });
            Post("/landing", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
            Start();
        }
        ~Both() override { Stop(); }
    } both;
    std::string bytes;
    const HttpResult result =
        HttpFetch({.url = both.Url("/hop"), .body = "enciphered=login"}, {.onData = [&](std::string_view data) {
                      bytes += data;
                      return true;
                  }});
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.head.status, 200);
    EXPECT_EQ(bytes, "enciphered=login");
}

TEST(WebRedirects, AreJudgedBySchemeHostAndPort) {
    struct Case {
        const char* from;
        const char* location;
        int status;
        bool withBody;
        const char* refusal;
    };
    for (const Case& test : {
             Case{"https://a.test/p", "http://a.test/q", 302, false, "A redirect from https to http is not followed"},
             Case{"https://a.test/p", "HTTP://a.test/q", 301, false, "A redirect from https to http is not followed"},
             Case{"https://a.test/p", "https://b.test/q", 302, true, ""},
             Case{"https://a.test/p", "/q", 308, true, ""},
             Case{"https://a.test/p", "https://A.TEST:443/q", 307, true, ""},
             Case{"https://a.test/p", "https://a.test:8443/q", 307, true,
                  "A redirect that would send the body to a.test:8443 is not followed"},
             Case{"http://a.test/p", "https://a.test/q", 307, true,
                  "A redirect that would send the body to a.test:443 is not followed"},
             Case{"http://a.test/p", "http://b.test/q", 308, false, ""},
             Case{"http://a.test/p", "http://b.test/q", 308, true,
                  "A redirect that would send the body to b.test:80 is not followed"},
             Case{"http://a.test/p", "http://[zz/q", 302, false,
                  "A redirect to an address that cannot be read is not followed"},
         }) {
        SCOPED_TRACE(std::string(test.from) + " -> " + test.location);
        EXPECT_EQ(RedirectRefusal(test.from, test.location, test.status, test.withBody), test.refusal);
    }
}

} // namespace
} // namespace Nimbus
