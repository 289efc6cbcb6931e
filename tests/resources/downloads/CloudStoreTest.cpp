/*
 * Drives AliyunOSSManager against an object store that checks signatures, and against small
 * servers made on the spot where a test needs a particular answer or none. A request reports
 * through a callback while the engine steps, so the tests start requests, Await them and then look
 * at the outcomes. The callbacks hold references to those outcomes, which must live until the
 * report has come or the engine has ended. InitAliyunOSS can be called again to point the same
 * manager at another server.
 */
#include "base/Files.h"
#include "resources/downloads/AliyunOSSManager.h"
#include "sandbox/storage/ObjectStore.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/resources/TestResources.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <mutex>
#include <regex>

namespace Nimbus {
namespace {

constexpr char KeyId[] = "NIMBUSKEYID";
constexpr char Secret[] = "s3cr3t-never-shown";

using namespace std::chrono_literals;

struct Outcome {
    // Below 0 until a report comes, which is how Await tells an open request from an answered one.
    int code = -1;
    std::string text;
    bool exist = false;
};

class CloudStore : public EngineTest {
protected:
    CloudStore() {
        StartResources();
        store.AddBucket("saves");
        // The space in the key has to be encoded alike in the request and in its signature, or the
        // store refuses the request.
        store.Put("saves", "player/1 a.txt", "remote bytes");
        oss.InitAliyunOSS(KeyId, Secret, store.Address());
    }

    /// Steps until each outcome has come.
    void Await(std::initializer_list<const Outcome*> outcomes) {
        EXPECT_TRUE(StepUntil(
            [&] { return std::ranges::all_of(outcomes, [](const Outcome* outcome) { return outcome->code >= 0; }); }));
    }

    // Runs one check to its end. The callback writes into a local variable, so the wait has to
    // come before the return. The text is the key when the check succeeds.
    Outcome Exists(const std::string& bucket, const std::string& key) {
        Outcome outcome;
        oss.DoesObjectExist(bucket, key,
                            [&](int code, bool exist, std::string name) { outcome = {code, std::move(name), exist}; });
        Await({&outcome});
        return outcome;
    }

    // The callback refers to `outcome` and does not copy it, so the outcome must outlive the
    // request. Assigning the whole struct also sets `exist` back to false, which means nothing for
    // uploads and downloads.
    AliyunOSSManager::Report Into(Outcome& outcome) {
        return [&outcome](int code, std::string text) { outcome = {code, std::move(text)}; };
    }

    // Declared before the manager and so destroyed after it: the server is still there while its
    // client goes away.
    Sandbox::ObjectStore store{KeyId, Secret};
    AliyunOSSManager oss;
    const std::string local = folder / "local/save.txt";
};

TEST_F(CloudStore, RequestsAreSignedAsTheStoreExpects) {
    const Outcome present = Exists("saves", "player/1 a.txt");
    EXPECT_EQ(present.code, AliyunOSSManager::SUCCESS) << present.text;
    EXPECT_TRUE(present.exist);
    EXPECT_EQ(present.text, "player/1 a.txt");
    // An absent object is an answer and not a failure: the code is still SUCCESS, and the flag
    // alone says no.
    const Outcome missing = Exists("saves", "player/2");
    EXPECT_EQ(missing.code, AliyunOSSManager::SUCCESS);
    EXPECT_FALSE(missing.exist);

    // The date and the region are left open. `host` must be among the signed headers, wherever it
    // stands in the list, and the signature is a whole SHA-256 in 64 hex digits.
    const std::regex shape(R"(AWS4-HMAC-SHA256 Credential=NIMBUSKEYID/\d{8}/[a-z0-9-]+/s3/aws4_request, )"
                           R"(SignedHeaders=[a-z0-9;-]*host[a-z0-9;-]*, Signature=[0-9a-f]{64})");
    for (const std::string& authorization : store.Authorizations()) {
        EXPECT_TRUE(std::regex_match(authorization, shape)) << authorization;
        EXPECT_EQ(authorization.find(Secret), std::string::npos);
    }
}

TEST_F(CloudStore, AnExistenceCheckAsksForTheHeadersAlone) {
    HttpServer bucket;
    std::mutex lock;
    std::vector<std::string> methods;
    // httplib passes HEAD requests to Get handlers too, so the recorded method is what tells a
    // check of the headers from a fetch of the body.
    bucket.Get("/saves/big", [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard guard(lock);
        methods.push_back(request.method);
        response.set_content(std::string(3 * 1024 * 1024 + 17, 'b'), "application/octet-stream");
    });
    bucket.Start();
    oss.InitAliyunOSS(KeyId, Secret, bucket.Url(""));
    const Outcome present = Exists("saves", "big");
    // Stopped before `methods` is read without the lock, so that no handler is still adding to it.
    bucket.Stop();
    EXPECT_EQ(present.code, AliyunOSSManager::SUCCESS) << present.text;
    EXPECT_TRUE(present.exist);
    EXPECT_THAT(methods, testing::ElementsAre("HEAD")) << "the object's bytes are not fetched to see that it is there";
}

TEST_F(CloudStore, UploadsAndDownloadsReplaceWholeFiles) {
    WriteFile(local, std::string(100, 'x'));
    Outcome put;
    oss.PutObjectFromFile("saves", local, "player/3", Into(put));
    Await({&put});
    EXPECT_EQ(put.code, AliyunOSSManager::SUCCESS) << put.text;
    // An upload reports the local path, while the download below reports the object's key.
    EXPECT_EQ(put.text, local);
    EXPECT_EQ(store.Object("saves", "player/3"), std::string(100, 'x'));

    // Over a longer file, only the object's bytes are left.
    Outcome got;
    // `local` still holds 100 bytes and the object has 12, so writing over the file without
    // cutting it would leave 88 old ones.
    oss.GetObject("saves", "player/1 a.txt", local, Into(got));
    Await({&got});
    EXPECT_EQ(got.code, AliyunOSSManager::SUCCESS) << got.text;
    EXPECT_EQ(got.text, "player/1 a.txt");
    EXPECT_EQ(ReadFile(local), "remote bytes");
}

TEST_F(CloudStore, FailuresSayWhoseFaultTheyAre) {
    WriteFile(local, "kept");
    Outcome noKey;
    oss.GetObject("saves", "player/none", local, Into(noKey));
    Outcome noBucket;
    oss.GetObject("lost", "player/1 a.txt", local, Into(noBucket));
    Outcome unreadable;
    oss.PutObjectFromFile("saves", folder / "absent.txt", "player/4", Into(unreadable));
    // Overlapping requests each get their own answer.
    Await({&noKey, &noBucket, &unreadable});

    EXPECT_EQ(noKey.code, AliyunOSSManager::OSSEXCEPTION);
    EXPECT_EQ(noKey.text, "The specified key does not exist.");
    EXPECT_EQ(noBucket.code, AliyunOSSManager::OSSEXCEPTION);
    EXPECT_EQ(noBucket.text, "The specified bucket does not exist");
    EXPECT_EQ(unreadable.code, AliyunOSSManager::CLIENTEXCEPTION);
    // The failed downloads had this file as their target, so neither may touch it before it has a
    // good answer.
    EXPECT_EQ(ReadFile(local), "kept");
    EXPECT_FALSE(store.Object("saves", "player/4"));
    EXPECT_FALSE(FileExists(local + ".writing"));
}

TEST_F(CloudStore, AnswersFrom400OnAreTheServicesErrors) {
    HttpServer bucket;
    bucket.Get("/saves/odd", [](const httplib::Request&, httplib::Response& response) {
        // 400 is the lowest status that counts as an error. The reported text is taken from the
        // Message element, and the body must not end up in the file as if it were the object.
        response.status = 400;
        response.set_content("<Error><Code>InvalidArgument</Code><Message>Bad argument.</Message></Error>",
                             "application/xml");
    });
    bucket.Start();
    oss.InitAliyunOSS(KeyId, Secret, bucket.Url(""));
    WriteFile(local, "kept");
    Outcome got;
    oss.GetObject("saves", "odd", local, Into(got));
    Await({&got});
    bucket.Stop();
    EXPECT_EQ(got.code, AliyunOSSManager::OSSEXCEPTION);
    EXPECT_EQ(got.text, "Bad argument.");
    EXPECT_EQ(ReadFile(local), "kept");
}

TEST_F(CloudStore, AWrongSecretIsRefusedAndNeverShown) {
    oss.InitAliyunOSS(KeyId, "another-secret", store.Address());
    const Outcome refused = Exists("saves", "player/1 a.txt");
    EXPECT_EQ(refused.code, AliyunOSSManager::OSSEXCEPTION);
    // A download is used to see the message, because the answer to an existence check has no body
    // that could carry one.
    Outcome got;
    oss.GetObject("saves", "player/1 a.txt", local, Into(got));
    Await({&got});
    EXPECT_EQ(got.code, AliyunOSSManager::OSSEXCEPTION);
    EXPECT_EQ(got.text, "The request signature we calculated does not match the signature you provided.");
    EXPECT_EQ(got.text.find("another-secret"), std::string::npos);
    EXPECT_FALSE(FileExists(local));

    // Nothing answers here.
    oss.InitAliyunOSS(KeyId, Secret, "http://127.0.0.1:1");
    // With no answer at all the failure is the client's, unlike the refusal above, which the
    // service itself sent.
    const Outcome unreachable = Exists("saves", "player/1 a.txt");
    EXPECT_EQ(unreachable.code, AliyunOSSManager::CLIENTEXCEPTION);
    EXPECT_EQ(unreachable.text.find(Secret), std::string::npos);
}

/// A store that takes one request and never answers it, so that the request stays under way until its client drops it.
class Unanswering {
public:
    // The port is left at 0 so that the system picks a free one, and getsockname reads it back for
    // the address. The socket listens before the thread starts, so a client that connects early
    // waits in the backlog.
    Unanswering() {
        sockaddr_in bound{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof bound;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&bound), size), 0);
        EXPECT_EQ(listen(m_listener, 1), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&bound), &size);
        m_address = "http://127.0.0.1:" + std::to_string(ntohs(bound.sin_port));
        m_serving = std::async(std::launch::async, [this] { Serve(); });
    }

    ~Unanswering() {
        // Wakes a wait for a client that never came.
        shutdown(m_listener, SHUT_RDWR);
        // The listener is closed only after Serve has ended, because its number could otherwise be
        // given to another file while Serve still uses it.
        m_serving.wait();
        close(m_listener);
    }

    const std::string& Address() const { return m_address; }
    bool Asked() const { return m_asked; }
    // False when the time runs out and also when the wait ended in any way but the client's close.
    // A shared future can be read again, so this may be asked more than once.
    bool HangsUpWithin(std::chrono::seconds time) const {
        return m_hungUp.wait_for(time) == std::future_status::ready && m_hungUp.get();
    }

private:
    static constexpr int PatienceSeconds = 20;

    void Serve() {
        pollfd waiting{.fd = m_listener, .events = POLLIN};
        // poll bounds the wait for a client to 20 * 1000 ms, which accept alone would not do.
        const int client = poll(&waiting, 1, PatienceSeconds * 1000) > 0 ? accept(m_listener, nullptr, nullptr) : -1;
        if (client < 0) {
            m_ended.set_value(false);
            return;
        }
        const timeval patience{.tv_sec = PatienceSeconds};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char buffer[1024];
        ssize_t count = 0;
        while ((count = recv(client, buffer, sizeof buffer, 0)) > 0) {
            m_asked = true;
        }
        close(client);
        // recv gives 0 once the client has closed its end, and -1 on a timeout or a reset, so only
        // an orderly close counts as hanging up.
        m_ended.set_value(count == 0);
    }

    const int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_address;
    std::atomic<bool> m_asked = false;
    std::promise<bool> m_ended;
    // Taken from m_ended, which must therefore be declared above it.
    const std::shared_future<bool> m_hungUp = m_ended.get_future();
    std::future<void> m_serving;
};

/// Made before any request, so that the engine's end stops it after the requests.
struct LaterSystem final : System {
    std::function<void()> onStop;

    void Stop() override {
        if (onStop) {
            onStop();
        }
    }
};

TEST_F(CloudStore, TheEnginesEndDropsARequestUnderWayBeforeItStopsTheRest) {
    LaterSystem& later = Engine::Get<LaterSystem>();
    Unanswering store;
    oss.InitAliyunOSS(KeyId, Secret, store.Address());
    WriteFile(local, "a save");
    Outcome put;
    oss.PutObjectFromFile("saves", local, "player/5", Into(put));
    // Until bytes of the request have arrived, the upload may not be under way, and ending the
    // engine would then show nothing.
    ASSERT_TRUE(StepUntil([&] { return store.Asked(); }));

    bool droppedInTime = false;
    // Runs in the middle of the engine's stop. If the upload were dropped only after the later
    // systems had stopped, this wait would last its 5 seconds and give false.
    later.onStop = [&] { droppedInTime = store.HangsUpWithin(5s); };
    RestartEngine();
    EXPECT_TRUE(droppedInTime) << "the upload ran on while the engine went on stopping";
    EXPECT_EQ(put.code, -1) << "nothing reports after the end";
}

TEST_F(CloudStore, WithoutAClientEveryRequestFailsOnTheClientSide) {
    AliyunOSSManager fresh;
    Outcome outcome;
    // InitAliyunOSS was not called on this manager, and the failure still comes as a report, so a
    // caller that waits for one is not left waiting.
    fresh.GetObject("saves", "player/1 a.txt", local, Into(outcome));
    Await({&outcome});
    EXPECT_EQ(outcome.code, AliyunOSSManager::CLIENTEXCEPTION);
    EXPECT_FALSE(FileExists(local));
}

} // namespace
} // namespace Nimbus
