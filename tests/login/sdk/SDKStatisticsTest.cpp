#include "login/sdk/SDKStatistics.h"
#include "base/Files.h"
#include "base/crypto/Crypto.h"
#include "tests/login/sdk/SdkTest.h"
#include "tests/support/http/HttpServer.h"

#include <mutex>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A statistics service on loopback that answers each post with the next reply of its script, and keeps the forms.
class StatisticsService : public HttpServer {
public:
    struct Reply {
        int status;
        std::string body;
    };

    explicit StatisticsService(std::vector<Reply> script) : m_script(std::move(script)) {
        Post("/api/.*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            posts.push_back(request.path + " " + request.get_param_value("access_token") + " " +
                            FromBase64(request.get_param_value("data")));
            const Reply reply = m_script.at(std::min(posts.size(), m_script.size()) - 1);
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        });
        Start();
    }

    std::vector<std::string> Posts() {
        const std::scoped_lock lock(m_mutex);
        return posts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> posts;
    std::vector<Reply> m_script;
};

class Sender : public SdkTest {
protected:
    Sender() {
        PlatformConfig::instance().StsAppid = "7301";
        PlatformConfig::instance().StsSecret = "stsS3cret";
    }

    SDKStatistics& Started(StatisticsService& service) {
        SDKStatistics& sender = Entity::Create().AddComponent<SDKStatistics>();
        sender.init("ignored", "ignored", service.Url("/api/"));
        return sender;
    }

    /// Until the queue is empty and every post has its answer.
    [[nodiscard]] bool Drain(SDKStatistics& sender, StatisticsService& service, std::size_t posts) {
        return StepUntil([&] { return sender.QueueLength() == 0 && service.Posts().size() >= posts; });
    }

    static constexpr char Record[] = "{\"type_id\":\"9\"}";
    /// "7301_" and the MD5 of the secret and the record's Base64, worked out beside the test.
    static constexpr char Post9[] = "/api/RegisterProcess 7301_f5c477551d56e8e3725018063f3f48af {\"type_id\":\"9\"}";
};

TEST_F(Sender, SignsEachPostAndRetriesARejectedRecordThreeTimes) {
    // A code that is not a number counts as success.
    StatisticsService service(
        {{200, "{\"errcode\":1}"}, {200, "{\"errcode\":1}"}, {200, "{\"errcode\":1}"}, {200, "{\"errcode\":\"x\"}"}});
    SDKStatistics& sender = Started(service);
    sender.send("RegisterProcess", Record);
    ASSERT_TRUE(Drain(sender, service, 4));
    Step(40);
    EXPECT_THAT(service.Posts(), ElementsAre(Post9, Post9, Post9, Post9));
}

TEST_F(Sender, PostsARecordAtMostFourTimes) {
    StatisticsService service({{200, "{\"errcode\":2}"}});
    SDKStatistics& sender = Started(service);
    sender.send("RegisterProcess", Record);
    ASSERT_TRUE(Drain(sender, service, 4));
    Step(40);
    EXPECT_EQ(service.Posts().size(), 4u);
}

TEST_F(Sender, DropsARecordAtOnceOnAnotherStatusOrAReplyThatIsNotJson) {
    StatisticsService service({{500, "{}"}, {200, "<html>busy</html>"}, {200, "{}"}});
    SDKStatistics& sender = Started(service);
    sender.send("A", "{\"n\":\"1\"}");
    sender.send("B", "{\"n\":\"2\"}");
    sender.send("C", "{\"n\":\"3\"}");
    ASSERT_TRUE(Drain(sender, service, 3));
    Step(40);
    const std::vector<std::string> posts = service.Posts();
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_THAT(posts[0], HasSubstr("/api/A "));
    EXPECT_THAT(posts[1], HasSubstr("/api/B "));
    EXPECT_THAT(posts[2], HasSubstr("/api/C "));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error:"), HasSubstr("B record is not JSON")));
}

TEST_F(Sender, DropsARecordWhoseReplyIsLongerThanItsLimit) {
    // Read, this code would have the record posted three times more.
    const std::string head = "{\"errcode\":1,\"pad\":\"";
    const std::string padded = head + std::string(SDKStatistics::MaxReplyBytes + 1 - head.size() - 2, 'p') + "\"}";
    StatisticsService service({{200, padded}});
    SDKStatistics& sender = Started(service);
    sender.send("RegisterProcess", Record);
    ASSERT_TRUE(Drain(sender, service, 1));
    Step(40);
    EXPECT_EQ(service.Posts().size(), 1u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error:An answer of 4097 bytes is more than the 4096 allowed")));
}

TEST_F(Sender, IgnoresEmptyRecordsAndNothingAtAll) {
    SDKStatistics& sender = Entity::Create().AddComponent<SDKStatistics>();
    sender.send("", "{}");
    sender.send("Login", "");
    sender.pushBackMsgCache(nullptr);
    EXPECT_EQ(sender.getTopMsgCache(), nullptr);
    EXPECT_EQ(sender.popTopMsgCache(), nullptr);
    sender.strUrl = "http://sts.test/";
    sender.submitStatistics("Login", "{}", true);
    const SDKStatistics::Record first = sender.popTopMsgCache();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->strUrl, "http://sts.test/Login");
    EXPECT_EQ(first->tryCount, 0);
}

TEST_F(Sender, QueuesThePendingRecordsThatHaveAHeadAndAText) {
    SDKStatistics& sender = Entity::Create().AddComponent<SDKStatistics>();
    sender.strUrl = "http://sts.test/";
    SDKStatistics::SaveFile(Folders::Writable() + sender.stsLog, "Login|split|{\"a\":\"1\"}\nno split here\n", false);
    SDKStatistics::SaveFile(Folders::Writable() + sender.stsLog, "Pay|split|{}|split|tail\r\n", true);
    sender.checkSendMessage();
    std::vector<std::string> queued;
    while (const SDKStatistics::Record record = sender.popTopMsgCache()) {
        queued.push_back(record->strType + " " + record->strMsg + " " + record->strUrl);
    }
    EXPECT_THAT(queued, ElementsAre("Login {\"a\":\"1\"} http://sts.test/Login", "Pay {} http://sts.test/Pay"));
}

TEST_F(Sender, MeasuresAndClearsItsFiles) {
    const std::string path = Folders::Writable() + "/sizes.txt";
    EXPECT_EQ(SDKStatistics::ReadFile(path), std::nullopt);
    EXPECT_EQ(SDKStatistics::GetFileSize(path), 0u);
    std::string text;
    for (int i = 0; i < 1030; ++i) {
        text += "区";
    }
    SDKStatistics::SaveFile(path, text, false);
    EXPECT_EQ(SDKStatistics::GetFileSize(path), 1u);
    SDKStatistics::ClearFile(path);
    EXPECT_EQ(SDKStatistics::ReadFile(path), std::vector<std::string>());
}

TEST_F(Sender, ReadsEveryLineWhetherOrNotTheFileEndsInALineFeed) {
    const std::string path = Folders::Writable() + "/lines.txt";
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Login|split|{}\r\nPay|split|{}\n", {"Login|split|{}", "Pay|split|{}"}},
        {"Login|split|{}\nPay|split|{}", {"Login|split|{}", "Pay|split|{}"}},
        {"Login|split|{}\n\nPay|split|{}\n", {"Login|split|{}", "", "Pay|split|{}"}},
    };
    for (const auto& [text, lines] : cases) {
        SDKStatistics::SaveFile(path, text, false);
        EXPECT_EQ(SDKStatistics::ReadFile(path), lines) << text;
    }
}

TEST_F(Sender, EndsAtOnceWhenSwitchedOff) {
    StatisticsService service({{200, "{}"}});
    SDKStatistics& sender = Entity::Create().AddComponent<SDKStatistics>();
    sender.isSendSts = false;
    sender.init("a", "s", service.Url("/api/"));
    sender.send("Login", "{}");
    Step(60);
    EXPECT_THAT(service.Posts(), IsEmpty());
    EXPECT_EQ(sender.QueueLength(), 1u);
}

} // namespace
} // namespace Nimbus
