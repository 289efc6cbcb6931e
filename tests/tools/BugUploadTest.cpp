/*
 * Runs the bug upload against a local HTTP server and checks what arrives and which line is logged
 * at the end. The fixture points a camera at two coloured shapes, starts the server and listens to
 * the engine log. A test sets CatchCrash::HOST, starts uploadBug as a coroutine and steps the
 * engine until a line about the upload appears. Uploads collect in the server's handler under a
 * mutex, while the outcome is read from the logged lines.
 */
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/Texture.h"
#include "tests/support/graphics/GraphicsTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tools/CrashReport.h"

#include <mutex>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr int ScreenWidth = 48;
constexpr int ScreenHeight = 36;

/// What the crash host took apart from one upload.
struct Upload {
    std::string bug;
    httplib::MultipartFormData file;
};

class BugUpload : public GraphicsTest {
protected:
    BugUpload() : GraphicsTest(ScreenWidth, ScreenHeight) {
        EngineLog::SetPrinting(false);
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        EngineLog::Subscribe(m_listener);
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        // The handler runs on a server thread while the test thread steps the engine, so the list
        // is shared and must be locked.
        server.Post("/game/", [this](const httplib::Request& request, httplib::Response&) {
            const std::lock_guard lock(m_mutex);
            uploads.push_back({request.get_file_value("bug").content, request.get_file_value("fileField")});
        });
        server.Start();
        // The top half red and the bottom row alone green, so that a picture upside down or cut short shows.
        AddFlatCamera();
        AddShape(QuadMesh(), ColoredMaterial(Colors::Red), {0, 2, 0}, {20, 4, 1});
        // Red covers y from 0 to 4 and green the strip from -4 to -3.8; what lies between stays
        // black.
        AddShape(QuadMesh(), ColoredMaterial(Colors::Green), {0, -3.9f, 0}, {20, 0.2f, 1});
    }

    ~BugUpload() override {
        // The listener captures this fixture, so it must be taken off before its members are
        // destroyed. The address and the time are static and would otherwise carry over into the
        // next test.
        EngineLog::Unsubscribe(m_listener);
        CatchCrash::HOST.clear();
        CatchCrash::currentTime.clear();
    }

    // Returns a copy made under the lock, so the caller can read it while the server goes on
    // running.
    std::vector<Upload> Uploads() {
        const std::lock_guard lock(m_mutex);
        return uploads;
    }

    HttpServer server;
    std::vector<std::string> lines;

private:
    std::mutex m_mutex;
    std::vector<Upload> uploads;
    EngineLog::Subscriber m_listener = [this](const std::string& message, const std::string&, LogKind) {
        // Keeps the upload's own lines and ignores the rest of the log; the tests use a non-empty
        // list as the sign that an upload has ended.
        if (message.find(" upload bug ") != std::string::npos) {
            lines.push_back(message);
        }
    };
};

TEST_F(BugUpload, PostsTheMessageAndAnRgbPictureOfTheDrawnFrame) {
    CatchCrash::HOST = server.Url("/game/");
    CatchCrash::currentTime = "2024-3-5 7:4:9";
    // Nothing has been drawn yet: the picture must wait for the frame.
    CoroutineManager::StartCoroutine(CatchCrash::uploadBug("NullReference\r\n------NimbusBugForm0 in 战斗"));
    ASSERT_TRUE(StepUntil([&] { return !lines.empty(); }));
    EXPECT_THAT(lines, ElementsAre(EndsWith(",  upload bug finish")));
    const std::vector<Upload> uploads = Uploads();
    ASSERT_EQ(uploads.size(), 1u);
    // A line break followed by dashes is how a multipart delimiter begins. Getting the text back
    // whole shows that the message was not cut at that place.
    EXPECT_EQ(uploads[0].bug, "NullReference\r\n------NimbusBugForm0 in 战斗");
    EXPECT_EQ(uploads[0].file.filename, "2024-3-5 7:4:9.png");
    EXPECT_EQ(uploads[0].file.content_type, "image/png");
    const std::string& png = uploads[0].file.content;
    // Guards the two reads below. The signature takes 8 bytes, the chunk's length and type 8, and
    // width and height 8 more, which puts the bit depth at index 24.
    ASSERT_GT(png.size(), 26u);
    // The header's bit depth and colour type: 8 bits of red, green and blue.
    EXPECT_EQ(png[24], 8);
    EXPECT_EQ(png[25], 2);
    const std::shared_ptr<Texture> picture = Texture::FromPng(png);
    EXPECT_EQ(picture->Width(), ScreenWidth);
    EXPECT_EQ(picture->Height(), ScreenHeight);
    // Row 0 is the bottom of the picture: row 35 is red, row 0 green, and row 1 already black.
    EXPECT_THAT(picture->GetPixel(7, ScreenHeight - 1), LooksLike(Colors::Red));
    EXPECT_THAT(picture->GetPixel(40, 2), LooksLike(Colors::Black));
    EXPECT_THAT(picture->GetPixel(19, 0), LooksLike(Colors::Green));
    EXPECT_THAT(picture->GetPixel(19, 1), LooksLike(Colors::Black));
}

TEST_F(BugUpload, AFailedTransferIsLoggedAsTheError) {
    HttpServer closed;
    // Starting the server gives a complete address; stopping it again leaves nothing there to
    // answer, so the transfer itself fails.
    closed.Start();
    CatchCrash::HOST = closed.Url("/game/");
    closed.stop();
    CoroutineManager::StartCoroutine(CatchCrash::uploadBug("lost"));
    ASSERT_TRUE(StepUntil([&] { return !lines.empty(); }));
    EXPECT_THAT(lines, ElementsAre(EndsWith(",  upload bug erro")));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(",  upload bug erro")));
}

using BugUploadLimits = ReplyLimitsOf<BugUpload>;

TEST_F(BugUploadLimits, AnAnswerPastItsSizeOrTimeLimitIsLoggedAsTheError) {
    using namespace std::chrono_literals;
    CatchCrash::HOST = replies.Url("/game/");
    // Begins a new upload for each limit, which is why two error lines are expected at the end.
    const auto upload = [] { CoroutineManager::StartCoroutine(CatchCrash::uploadBug("too long")); };
    EXPECT_THAT(FailuresPastTheSize(65536, upload), ElementsAre(EndsWith(",  upload bug erro")));
    EXPECT_THAT(FailuresPastTheTime(120s, upload), ElementsAre(EndsWith(",  upload bug erro")));
    EXPECT_THAT(lines, ElementsAre(EndsWith(",  upload bug erro"), EndsWith(",  upload bug erro")));
}

TEST_F(BugUpload, WithoutAnAddressNothingIsSentOrLogged) {
    const RoutineHandle upload = CoroutineManager::StartCoroutine(CatchCrash::uploadBug("nowhere"));
    // No line will ever mark the end here, so a few frames are stepped and the routine's own
    // handle shows that it has finished.
    Step(3);
    EXPECT_FALSE(upload.IsRunning());
    EXPECT_THAT(Uploads(), IsEmpty());
    EXPECT_THAT(lines, IsEmpty());
}

} // namespace
} // namespace Nimbus
