/*
 * Unpacks archives made on the spot and checks the files written, the reports and the errors.
 * Unpacking talks to UnZipHelper, which reports to a callback given with each job and can run
 * several jobs at once. Decompressing talks to Decompression, which has one current job and static
 * callbacks shared by all jobs. Both work while the test steps frames, so a test starts a job,
 * steps until its final report arrives and then looks at the folder.
 */
#include "base/Files.h"
#include "resources/downloads/Decompression.h"
#include "resources/downloads/UnZipHelper.h"
#include "tests/resources/downloads/Archives.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"

#include <filesystem>

namespace Nimbus {
namespace {

namespace fs = std::filesystem;

// The latest report of a job, plus the number of final ones so far. PROCESS means that the job
// still runs.
struct Report {
    TransferResult result = TransferResult::PROCESS;
    std::uint32_t process = 0;
    std::string message;
    int finals = 0;
};

class Unpacking : public EngineTest {
protected:
    Unpacking() { StartResources(); }

    // The callback keeps a reference to the report, so the caller's report must live until the job
    // has ended.
    void Start(const std::string& zipFile, bool cover, Report& report) {
        UnZipHelper::UnZipFiles(zipFile, to, cover,
                                [&report](TransferResult result, std::uint32_t process, const std::string& message) {
                                    // Counted before the assignment below, which replaces the
                                    // whole report and carries the count over. A progress report
                                    // adds 0, a success or failure adds 1.
                                    report.finals += result != TransferResult::PROCESS;
                                    report = {result, process, message, report.finals};
                                });
    }

    Report Unpack(const std::string& zipFile, bool cover) {
        Report report;
        Start(zipFile, cover, report);
        EXPECT_TRUE(StepUntil([&] { return report.result != TransferResult::PROCESS; }));
        // A few more frames, so that a second final report would be counted.
        Step(3);
        EXPECT_EQ(report.finals, 1);
        return report;
    }

    /// The files and folders below a folder, as "name" and "name/".
    static std::set<std::string> Listing(const std::string& root) {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            // is_directory follows links, so a link to a folder needs the second test to be listed
            // without a slash. The iterator does not descend into such links either, which keeps
            // their targets out of the list.
            const bool folder = entry.is_directory() && !entry.is_symlink();
            names.insert(entry.path().lexically_relative(root).string() + (folder ? "/" : ""));
        }
        return names;
    }

    const std::string archive = folder / "p.zip";
    const std::string to = folder / "to";
    const std::string target = folder / "to/a/file";
};

TEST_F(Unpacking, OverwritesOnlyWhenAskedAndStaysInItsFolder) {
    MakeArchive(archive, {{"a/file", "fresh"}, {"../outside/file", "fresh"}});
    WriteFile(target, "old");
    // Keeping an existing file is no failure: the job still succeeds with 100 percent.
    const Report kept = Unpack(archive, false);
    EXPECT_EQ(kept.result, TransferResult::SUCCESS);
    EXPECT_EQ(kept.process, 100U);
    EXPECT_EQ(kept.message, archive);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Unpack(archive, true).result, TransferResult::SUCCESS);
    EXPECT_EQ(ReadFile(target), "fresh");
    // The entry with ".." would land beside the target folder; it is skipped without failing the
    // job.
    EXPECT_FALSE(fs::exists(folder / "outside"));
    TakeErrors();
}

TEST_F(Unpacking, NothingLeadsOutsideTheFolder) {
    const std::string outside = folder / "outside";
    fs::create_directories(outside);
    fs::create_directories(to);
    // A link that was on the disk before unpacking, in contrast to the one the archive itself
    // brings below.
    fs::create_directory_symlink(outside, to + "/planted");
    // Seven of the nine entries are refused: the two that climb with "..", the absolute one, the
    // one with a backslash, the link, and the two that pass through the planted link. Each logs
    // one error, and the job goes on to the rest.
    MakeArchive(archive, {{"../up", "x"},
                          {"/absolute", "x"},
                          {"back\\slash", "x"},
                          {"a/../../up2", "x"},
                          {"link", outside, true},
                          {"link/through", "x"},
                          {"planted/through", "x"},
                          {"planted/deeper/through", "x"},
                          {"fine/file", "x"}});
    EXPECT_EQ(Unpack(archive, true).result, TransferResult::SUCCESS);
    EXPECT_TRUE(fs::is_empty(outside));
    // The link entry itself is skipped, so what follows it is an ordinary folder.
    EXPECT_EQ(Listing(to), (std::set<std::string>{"fine/", "fine/file", "link/", "link/through", "planted"}));
    EXPECT_EQ(TakeErrors().size(), 7U);
}

TEST_F(Unpacking, FoldersAloneAndAnEmptyTotalSucceed) {
    // Folders hold no bytes, so the total is 0 and a share of it cannot be computed by division;
    // the report must still end at 100.
    MakeArchive(archive, {{"x/", ""}, {"x/y/", ""}, {"z/", ""}});
    const Report report = Unpack(archive, true);
    EXPECT_EQ(report.result, TransferResult::SUCCESS);
    EXPECT_EQ(report.process, 100U);
    EXPECT_EQ(Listing(to), (std::set<std::string>{"x/", "x/y/", "z/"}));
}

TEST_F(Unpacking, ANonArchiveIsNamedInTheFailure) {
    WriteFile(archive, "not a zip at all");
    const Report report = Unpack(archive, true);
    EXPECT_EQ(report.result, TransferResult::FAILE);
    // The message starts with the file name alone, without its folder.
    EXPECT_EQ(report.message, "p.zip解压包格式不对");
}

TEST_F(Unpacking, ADamagedEntryLeavesTheInstalledFile) {
    MakeArchive(archive, {{"a/file", "fresh"}});
    WriteFile(target, "old");
    std::string bytes = ReadFile(archive);
    // Changes a byte of the stored data but not its length or the checksum, so the damage shows
    // only while the entry is unpacked. If the text were not found, at would throw rather than let
    // the test pass on an intact archive.
    bytes.at(bytes.find("fresh")) = 'X';
    WriteFile(archive, bytes);
    EXPECT_EQ(Unpack(archive, true).result, TransferResult::FAILE);
    EXPECT_EQ(ReadFile(target), "old");
    // Nothing half-written stays beside the target under this name either.
    EXPECT_FALSE(FileExists(target + ".writing"));
}

TEST_F(Unpacking, AFullDiskLeavesNoFileHalfWrittenAndTheNextTryFinishes) {
    const std::string big(1024 * 1024, 'b');
    // Made before the limit below is set, since the archive itself must be whole. The small entry
    // fits into 64 KiB, the one of 1 MiB does not.
    MakeArchive(archive, {{"a/small", "s"}, {"a/file", big}}, true);
    WriteFile(target, "old");
    {
        const FileSizeLimit full(64 * 1024);
        const Report report = Unpack(archive, true);
        EXPECT_EQ(report.result, TransferResult::FAILE);
        EXPECT_NE(report.message.find("p.zip"), std::string::npos) << report.message;
    }
    EXPECT_EQ(ReadFile(target), "old");
    // The entry finished before the failure stays; the failed one leaves no extra file behind.
    EXPECT_EQ(Listing(to), (std::set<std::string>{"a/", "a/file", "a/small"}));

    EXPECT_EQ(Unpack(archive, true).result, TransferResult::SUCCESS);
    EXPECT_EQ(ReadFile(target), big);
}

TEST_F(Unpacking, TwoArchivesAtOnceReportApart) {
    const std::string second = folder / "q.zip";
    MakeArchive(archive, {{"a/file", "first"}});
    MakeArchive(second, {{"b/file", "second"}});
    Report first;
    Report other;
    Start(archive, true, first);
    Start(second, true, other);
    // The same archive again is ignored while it runs.
    Report ignored;
    Start(archive, true, ignored);
    // The jobs may end in either order, so this waits for both.
    EXPECT_TRUE(StepUntil([&] { return first.finals == 1 && other.finals == 1; }));
    EXPECT_EQ(first.message, archive);
    EXPECT_EQ(other.message, second);
    // The repeated start is dropped silently: its callback gets no final report, not even a
    // failure.
    EXPECT_EQ(ignored.finals, 0);
    EXPECT_EQ(ReadFile(to + "/b/file"), "second");
}

// Collects the events of Decompression in the order in which they are told.
class Decompressing : public Unpacking {
protected:
    Decompressing() {
        Decompression::m_Start = [this] { events.push_back("start"); };
        Decompression::m_Progress = [this](float progress) {
            // Progress is a share from 0 to 1 here, while UnZipHelper counts to 100.
            EXPECT_GE(progress, 0);
            EXPECT_LE(progress, 1);
            events.push_back("progress");
        };
        Decompression::m_Complete = [this] { events.push_back("complete"); };
        Decompression::m_Error = [this](const std::string& error) { events.push_back("error " + error); };
    }

    // The callbacks are static and capture this fixture, so they must be cleared before it is
    // gone.
    ~Decompressing() override {
        Decompression::m_Start = {};
        Decompression::m_Progress = {};
        Decompression::m_Complete = {};
        Decompression::m_Error = {};
    }

    /// The events without repeated progress.
    std::vector<std::string> Run(const std::string& zipFile) {
        events.clear();
        Decompression::UnpackFiles(zipFile, to, true);
        // Ends on "complete" or an error; a start or progress as the last event means that the job
        // still runs.
        EXPECT_TRUE(
            StepUntil([&] { return !events.empty() && events.back() != "progress" && events.back() != "start"; }));
        std::vector<std::string> distinct;
        // Drops neighbouring repeats only: start, progress, progress, complete becomes start,
        // progress, complete.
        std::ranges::unique_copy(events, std::back_inserter(distinct));
        return distinct;
    }

    std::vector<std::string> events;
};

TEST_F(Decompressing, ReportsTheEndOrTheError) {
    MakeArchive(archive, {{"a/file", "fresh"}});
    const std::vector<std::string> done = Run(archive);
    EXPECT_EQ(done.back(), "complete");
    // The flag is down again once the end has been told, so it cannot be used afterwards to ask
    // whether the job succeeded.
    EXPECT_FALSE(Decompression::IsDecompressionComplete());
    EXPECT_TRUE(Decompression::decompressionError().empty());
    EXPECT_EQ(ReadFile(target), "fresh");

    WriteFile(archive, "garbage");
    // The start comes before the archive is opened, so it may be reported first.
    EXPECT_EQ(Run(archive).back(), "error 解压包格式不对");

    MakeArchive(archive, {{"a/file", "other"}});
    std::string bytes = ReadFile(archive);
    bytes.at(bytes.find("other")) = 'X';
    WriteFile(archive, bytes);
    EXPECT_TRUE(Run(archive).back().starts_with("error "));
    EXPECT_EQ(ReadFile(target), "fresh");
    EXPECT_EQ(Decompression::m_strdebug(), "OEMCodePage = 437 DefaultCodePage = 65001");
}

TEST_F(Decompressing, ANonArchiveHasCompletedWhenItsErrorIsToldAndADamagedOneHasNot) {
    std::vector<bool> completeAtError;
    // Reads the flag inside the callback, because it is already reset by the time Run returns.
    Decompression::m_Error = [&](const std::string& error) {
        completeAtError.push_back(Decompression::IsDecompressionComplete());
        events.push_back("error " + error);
    };
    WriteFile(archive, "garbage");
    Run(archive);
    MakeArchive(archive, {{"a/file", "other"}});
    std::string bytes = ReadFile(archive);
    bytes.at(bytes.find("other")) = 'X';
    WriteFile(archive, bytes);
    Run(archive);
    EXPECT_THAT(completeAtError, testing::ElementsAre(true, false));
    EXPECT_FALSE(Decompression::IsDecompressionComplete());
}

TEST_F(Decompressing, ANewJobReplacesTheOneBefore) {
    // 4 MiB keep the first job busy, so the second is meant to arrive before it ends. One
    // "complete" in total shows that the replaced job stays silent.
    MakeArchive(archive, {{"a/file", std::string(4 * 1024 * 1024, 'a')}});
    const std::string second = folder / "q.zip";
    MakeArchive(second, {{"b/file", "second"}});
    events.clear();
    Decompression::UnpackFiles(archive, to, true);
    EXPECT_EQ(Run(second).back(), "complete");
    EXPECT_EQ(std::ranges::count(events, "complete"), 1);
    EXPECT_EQ(Decompression::m_file(), second);
}

TEST_F(Decompressing, AJobStartedAsTheOneBeforeCompletesIsReportedWhole) {
    MakeArchive(archive, {{"a/file", "first"}});
    const std::string second = folder / "q.zip";
    MakeArchive(second, {{"b/file", "second"}});
    Decompression::m_Complete = [this, second] {
        events.push_back("complete");
        // Only the first completion starts another job; without this check the second would start
        // a third, and so on.
        if (std::ranges::count(events, "complete") == 1) {
            Decompression::UnpackFiles(second, to, true);
        }
    };
    Decompression::UnpackFiles(archive, to, true);
    EXPECT_TRUE(StepUntil([&] { return std::ranges::count(events, "complete") == 2; }));
    Step(3);
    // A job that ends between two frames reports no start; none reports it twice.
    int starts = 0;
    for (const std::string& event : events) {
        // A completion sets the count back to 0. For start, complete, start, complete it runs 1,
        // 0, 1, 0, whereas a start told twice for one job would reach 2.
        starts = event == "complete" ? 0 : starts + (event == "start");
        EXPECT_LE(starts, 1);
    }
    EXPECT_EQ(std::ranges::count(events, "complete"), 2);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_FALSE(Decompression::IsDecompressionIng());
    EXPECT_EQ(ReadFile(to + "/b/file"), "second");
}

} // namespace
} // namespace Nimbus
