/*
 * Runs three download loaders against loopback servers and a file address, and checks what they
 * leave on disk. A loader gets an address and the folder "out", tells its end through a callback
 * and is then asked for its outcome. The HTTP loader gathers bytes in patch.temp, which becomes
 * patch.zip once it is whole, so its tests prepare, cut or block that temporary file and look at
 * the range asked for next. The engine request loaders are checked for replacing the target on
 * success and leaving it alone on failure.
 */
#include "base/Files.h"
#include "resources/downloads/MemoryState.h"
#include "resources/downloads/NBHttpDownLoad.h"
#include "sandbox/storage/FileServer.h"
#include "tests/resources/downloads/Archives.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Loaders : public EngineTest {
protected:
    Loaders() {
        StartResources();
        WriteFile(served / "patch.zip", content);
        errorPage.Get("/patch.zip", [](const httplib::Request& request, httplib::Response& response) {
            // The page is the answer to any range too.
            const_cast<httplib::Request&>(request).ranges.clear();
            response.status = 500;
            response.set_content("<html>broken</html>", "text/html");
        });
        // A chunked reply has status 200 but no Content-Length, so a loader cannot know beforehand
        // how much will come.
        errorPage.Get("/chunked.zip", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("application/zip", [](std::size_t, httplib::DataSink& sink) {
                sink.write("abc", 3);
                sink.done();
                return true;
            });
        });
        errorPage.Start();
    }

    // The platform state is static, so a refusal installed by one test would otherwise reach the
    // tests after it.
    ~Loaders() override { MemoryState::SetPlatform(nullptr); }

    /// Runs a loader to its callback, which must come exactly once.
    template <class Loader>
    std::shared_ptr<Loader> Run(const std::string& url) {
        // The loader is given a folder, not a file: the name comes from the address, so
        // ".../patch.zip" ends up as out/patch.zip.
        auto loader = std::make_shared<Loader>(url, folder / "out");
        int calls = 0;
        loader->StartDownload([&calls] { ++calls; });
        EXPECT_TRUE(StepUntil([&] { return calls > 0; }));
        // Two more frames give a second, wrong callback the time to show up in the count.
        Step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(loader->isStartDownload());
        // Callers question the returned loader afterwards, so its outcome and lengths have to
        // survive Destroy.
        loader->Destroy();
        return loader;
    }

    // 100,000 bytes with two different halves: a part joined at the wrong offset changes the
    // length or moves the border between a and b.
    const std::string content = std::string(50'000, 'a') + std::string(50'000, 'b');
    const TempFolder served;
    const std::string target = folder / "out/patch.zip";
    const std::string temporary = folder / "out/patch.temp";
    // Declared after the folder it serves, because members are built in this order and destroyed
    // in reverse.
    Sandbox::FileServer files{served.Path()};
    HttpServer errorPage;
};

TEST_F(Loaders, EngineRequestsReplaceTheTargetOrLeaveIt) {
    WriteFile(target, "old and longer than nothing");
    EXPECT_TRUE(Run<NBWWWDownLoad>("file://" + served / "patch.zip")->isSuccess());
    EXPECT_TRUE(ReadFile(target) == content);
    WriteFile(target, "old");
    EXPECT_TRUE(Run<NBWebRequestDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_TRUE(ReadFile(target) == content);

    // An error page is no file.
    WriteFile(target, "old");
    EXPECT_FALSE(Run<NBWWWDownLoad>(errorPage.Url("/patch.zip"))->isSuccess());
    EXPECT_FALSE(Run<NBWebRequestDownLoad>(errorPage.Url("/patch.zip"))->isSuccess());
    EXPECT_EQ(ReadFile(target), "old");
    // Checks the text of whatever was logged; the number of errors is left open here.
    for (const std::string& error : TakeErrors()) {
        EXPECT_THAT(error, testing::HasSubstr("Download Error:HTTP 500"));
    }
}

TEST_F(Loaders, AStorageRefusalWritesNothing) {
    // Refuses every size, as a device without room would.
    struct Full final : MemoryState {
        bool JudgeMemoryState(std::int64_t) override { return false; }
    };
    MemoryState::SetPlatform(std::make_shared<Full>());
    const auto loader = Run<NBWWWDownLoad>(files.Url("patch.zip"));
    // NotMemory tells this refusal apart from a failed transfer, which also ends with isSuccess
    // false.
    EXPECT_TRUE(loader->NotMemory());
    EXPECT_FALSE(loader->isSuccess());
    EXPECT_FALSE(FileExists(target));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::EndsWith("Memory Out")));
}

TEST_F(Loaders, HttpResumesItsTemporaryFileOnlyFromTheRightOffset) {
    // Both rounds send the same request. In the first, the 1000 bytes here are completed by the
    // 99,000 that remain. In the second, the server disregards the range, and appending its answer
    // to the old part would give 101,000 bytes instead of 100,000.
    for (const bool ignoreRanges : {false, true}) {
        files.IgnoreRanges(ignoreRanges);
        WriteFile(temporary, content.substr(0, 1000));
        const auto loader = Run<NBHttpDownLoad>(files.Url("patch.zip"));
        EXPECT_TRUE(loader->isSuccess());
        EXPECT_EQ(files.Ranges().back(), "bytes=1000-");
        EXPECT_EQ(loader->GetLength(), 100'000);
        EXPECT_EQ(loader->GetCurrentLength(), 100'000);
        EXPECT_EQ(loader->GetProcess(), 1.0f);
        EXPECT_TRUE(ReadFile(target) == content);
        EXPECT_FALSE(FileExists(temporary));
    }
}

TEST_F(Loaders, HttpResumesBeyond4GiB) {
    // 5 GiB + 7 = 5368709127. An offset squeezed into 32 bits would become 1073741831, so the
    // range checked below shows that 64 bits are kept all the way.
    constexpr std::int64_t Partial = (5LL << 30) + 7;
    MakeSparseFile(served / "patch.zip", Partial + 10, "0123456789");
    MakeSparseFile(temporary, Partial);
    const auto loader = Run<NBHttpDownLoad>(files.Url("patch.zip"));
    EXPECT_TRUE(loader->isSuccess());
    EXPECT_EQ(files.Ranges().back(), "bytes=5368709127-");
    EXPECT_EQ(loader->GetLength(), Partial + 10);
    // Eleven bytes reach one byte back over the seam: the last zero of the old part, then the ten
    // digits just fetched, with no gap or overlap.
    EXPECT_EQ(ReadTail(target, 11), std::string(1, '\0') + "0123456789");
}

TEST_F(Loaders, HttpFailuresKeepTheTemporaryFileAndCallBack) {
    // The connection ends after 30,000 of the 100,000 bytes, and these stay in the temporary file
    // for the next attempt.
    files.CutAfter(30'000);
    const auto cut = Run<NBHttpDownLoad>(files.Url("patch.zip"));
    EXPECT_FALSE(cut->isSuccess());
    EXPECT_EQ(ReadFile(temporary).size(), 30'000U);
    EXPECT_FALSE(FileExists(target));
    files.CutAfter(-1);
    {
        // This attempt resumes at 30,000 and may write 10,000 more before the file hits the limit.
        // The limit must be lifted again before the last attempt, which needs the full 100,000.
        const FileSizeLimit full(40'000);
        EXPECT_FALSE(Run<NBHttpDownLoad>(files.Url("patch.zip"))->isSuccess());
    }
    EXPECT_EQ(ReadFile(temporary).size(), 40'000U);
    EXPECT_TRUE(Run<NBHttpDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_TRUE(ReadFile(target) == content);

    // No announced length, an error status or an address without a file name: no file either.
    for (const std::string& url : {errorPage.Url("/chunked.zip"), errorPage.Url("/patch.zip"), files.Url("..")}) {
        EXPECT_FALSE(Run<NBHttpDownLoad>(url)->isSuccess()) << url;
    }
    EXPECT_FALSE(FileExists(folder / "out/chunked.zip"));
    // One error for each failure: the cut, the full disk and the three addresses.
    EXPECT_EQ(TakeErrors().size(), 5U);
}

TEST_F(Loaders, AnErrorPageKeepsThePartialFileForTheNextResume) {
    WriteFile(temporary, content.substr(0, 1000));
    EXPECT_FALSE(Run<NBHttpDownLoad>(errorPage.Url("/patch.zip"))->isSuccess());
    EXPECT_EQ(ReadFile(temporary), content.substr(0, 1000)) << "the page is not written into the file";
    EXPECT_TRUE(Run<NBHttpDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_TRUE(ReadFile(target) == content);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Download Error:HTTP 500")));
}

TEST_F(Loaders, AWholeTemporaryFileLeftBeforeItsRenameIsFetchedAgain) {
    // The server has no bytes from that offset on; the fetch after the refusal starts from 0.
    WriteFile(temporary, content);
    EXPECT_FALSE(Run<NBHttpDownLoad>(files.Url("patch.zip"))->isSuccess());
    // The refusal empties the temporary file. Were it kept, each later attempt would ask for the
    // same impossible range.
    EXPECT_EQ(ReadFile(temporary), "");
    EXPECT_TRUE(Run<NBHttpDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_EQ(files.Ranges().back(), "");
    EXPECT_TRUE(ReadFile(target) == content);
    EXPECT_EQ(TakeErrors().size(), 1U);
}

using HttpLimits = ReplyLimitsOf<Loaders>;

TEST_F(HttpLimits, AFilePastItsSizeOrSilentTooLongFailsAndKeepsWhatCame) {
    using namespace std::chrono_literals;
    const std::string url = replies.Url("/patch.zip");
    std::shared_ptr<NBHttpDownLoad> loader;
    // The limit helpers run this for each attempt. The loader is kept outside the lambda so that
    // the test can question it after the helper returns; a new attempt replaces it.
    const auto start = [&] {
        loader = std::make_shared<NBHttpDownLoad>(url, folder / "out");
        loader->StartDownload({});
    };
    // The limit is 8 GiB, 8 * 2^30 = 8589934592 bytes, and the answer announces one byte more.
    const std::string tooLong = "Download Error:An answer of 8589934593 bytes is more than the 8589934592 allowed: ";
    {
        // Were there no limit, the write would stop here rather than fill the disk.
        const FileSizeLimit guard(1 << 20);
        EXPECT_THAT(FailuresPastTheSize(8589934592, start), ElementsAre(HasSubstr(tooLong + url)));
        EXPECT_FALSE(loader->isSuccess());

        // The part already here counts towards the limit.
        WriteFile(temporary, content.substr(0, 1000));
        // With 1000 bytes on disk, 8589934592 - 1000 = 8589933592 may still come, so an answer of
        // 8589933593 is already too long.
        EXPECT_THAT(
            FailuresPastTheSize(8589934592, start),
            ElementsAre(HasSubstr("An answer of 8589933593 bytes is more than the 8589933592 allowed: " + url)));
    }
    // The refusal comes before any byte of the answer is written, so the old part is unchanged.
    EXPECT_TRUE(ReadFile(temporary) == content.substr(0, 1000));

    // Without its old part the next attempt is a fresh download.
    std::filesystem::remove(temporary);
    EXPECT_THAT(FailuresPastTheSilence(30s, start),
                ElementsAre(HasSubstr("Download Error:Timeout was reached: " + url)));
    EXPECT_FALSE(loader->isSuccess());
    EXPECT_FALSE(FileExists(target));
}

TEST_F(HttpLimits, EngineRequestsPastTheirSizeOrTimeLimitFailAndWriteNothing) {
    using namespace std::chrono_literals;
    const std::string url = replies.Url("/patch.zip");
    std::function<std::shared_ptr<NBDownLoad>()> make;
    std::shared_ptr<NBDownLoad> loader;
    // Captures make by reference, so assigning another factory below changes which loader the same
    // start builds.
    const auto start = [&] {
        loader = make();
        loader->StartDownload({});
    };
    // Engine requests have a smaller limit than the HTTP loader: 256 MiB, 2^28 = 268435456 bytes.
    const std::string tooLong =
        "Download Error:An answer of 268435457 bytes is more than the 268435456 allowed: " + url;

    // A copy may take long, so only a silence ends it.
    make = [&] { return std::make_shared<NBWWWDownLoad>(url, folder / "out"); };
    {
        // Were there no limit, the write would stop here rather than fill the disk.
        const FileSizeLimit guard(1 << 20);
        EXPECT_THAT(FailuresPastTheSize(268435456, start), ElementsAre(HasSubstr(tooLong)));
    }
    EXPECT_FALSE(loader->isSuccess());
    EXPECT_THAT(FailuresPastTheSilence(30s, start),
                ElementsAre(HasSubstr("Download Error:Timeout was reached: " + url)));
    EXPECT_FALSE(loader->isSuccess());

    make = [&] { return std::make_shared<NBWebRequestDownLoad>(url, folder / "out"); };
    {
        const FileSizeLimit guard(1 << 20);
        ExpectLimits("Download Error:", url, 268435456, 30s, start);
    }
    EXPECT_FALSE(loader->isSuccess());
    EXPECT_FALSE(FileExists(target));
}

TEST_F(Loaders, ATemporaryFileAsLongAsTheLimitIsFetchedAgainFromTheStart) {
    // A part of this length leaves 0 bytes to fetch within the limit, so resuming is pointless.
    // Unlike the refused resume above, this succeeds in a single run: the loader drops the part
    // and asks without a range. The file is sparse, so it takes hardly any disk space.
    MakeSparseFile(temporary, NBHttpDownLoad::MaxFileBytes);
    const auto loader = Run<NBHttpDownLoad>(files.Url("patch.zip"));
    EXPECT_TRUE(loader->isSuccess());
    EXPECT_EQ(files.Ranges().back(), "");
    EXPECT_TRUE(ReadFile(target) == content);
}

TEST_F(Loaders, AFolderThatCannotBeMadeFailsThroughTheCallback) {
    // A plain file has the name of the download folder, so creating the folder fails before any
    // transfer. Run still waits for the callback, which proves that this early failure is reported
    // too.
    WriteFile(folder / "out", "a file where the folder should be");
    EXPECT_FALSE(Run<NBWWWDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_FALSE(Run<NBWebRequestDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_FALSE(Run<NBHttpDownLoad>(files.Url("patch.zip"))->isSuccess());
    EXPECT_EQ(ReadFile(folder / "out"), "a file where the folder should be");
    EXPECT_EQ(TakeErrors().size(), 3U);
}

} // namespace
} // namespace Nimbus
