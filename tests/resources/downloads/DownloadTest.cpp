/*
 * Tests the CRC and then the download helper from end to end: transfers from loopback servers are
 * queued, the engine is stepped until none is left, and the last report, the file on disk and the
 * ranges the server was asked for are compared. Fetch does this for a single transfer, while tests
 * that need several at once, or one that hangs, call Queue and step by themselves. The helper is
 * used through static calls, so its count covers whatever the test has queued. Partial files are
 * written to `target` beforehand, which is where a transfer of p.zip looks for bytes to resume
 * from.
 */
#include "base/Files.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "resources/downloads/DownLoadHelper.h"
#include "resources/downloads/MemoryState.h"
#include "resources/downloads/NBCRC.h"
#include "sandbox/storage/FileServer.h"
#include "tests/resources/downloads/Archives.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/http/UnboundedReplies.h"
#include "tests/support/resources/TestResources.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It hands the test's own environment to the server
// spawned at the end.
extern char** environ;

namespace Nimbus {
namespace {

using namespace std::chrono_literals;

TEST(Crc, IsMpeg2InStridesAndByteByByte) {
    // The published check value of this CRC for the digits 1 to 9.
    EXPECT_EQ(NBCRC::CRC32("123456789"), 0x0376E6E7U);
    // There is no final inversion, so with no bytes the start value comes back unchanged.
    EXPECT_EQ(NBCRC::CRC32(""), 0xFFFFFFFFU);
    std::string bytes;
    std::uint32_t crc = NBCRC::OfNothing;
    for (int i = 0; i < 300; ++i) {
        bytes += static_cast<char>(i * 37);
        // The running CRC takes one byte at a time, while the check below takes the whole string
        // anew. Going through the lengths 1 to 300 also covers those that do not fill a whole
        // stride.
        crc = NBCRC::CRC32({&bytes.back(), 1}, crc);
        ASSERT_EQ(NBCRC::CRC32(bytes), crc);
    }
}

/// Content that no offset mistake can pass: each block of it differs.
std::string Patch(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The byte is bits 13 to 20 of the product. It depends on the index alone, so the content
        // is the same in each run, and a shorter patch is the beginning of a longer one.
        bytes[i] = static_cast<char>((i * 2654435761U) >> 13);
    }
    return bytes;
}

class Downloads : public EngineTest {
protected:
    Downloads() {
        StartResources();
        // Sets the reachability by hand, so that the tests do not depend on the network of the
        // machine they run on.
        Device::InjectReachability(Reachability::Local);
        WriteFile(served / "p.zip", content);
    }

    // The platform's state is static, so one that a test has set would go on judging the transfers
    // of the next test.
    ~Downloads() override { MemoryState::SetPlatform(nullptr); }

    // `last` and `reports` are held by reference and written at each report, so they must live
    // until the transfer has ended or been disposed of. `last` shows progress at first and the
    // result in the end.
    void Queue(const std::string& url, std::uint32_t crc, DownLoadNode& last, int& reports) {
        DownLoadHelper::DownLoad(url, crc, folder / "in", [&](const DownLoadNode& node) {
            last = node;
            ++reports;
        });
    }

    /// Stalls are counted in frames, so frames must not race ahead of the server.
    void Finish() {
        EXPECT_TRUE(StepUntil([] {
            std::this_thread::sleep_for(30ms);
            return DownLoadHelper::GetCurDownLoadCount() == 0;
        }));
        // The worker's last lines wait for a frame: hear them now, so that the test that takes them sees them all.
        EngineLog::DeliverPending();
    }

    DownLoadNode Fetch(const std::string& url, std::uint32_t crc) {
        DownLoadNode last;
        int reports = 0;
        Queue(url, crc, last, reports);
        Finish();
        return last;
    }

    // `crc` is computed from `content`, and `files` is given the path of `served`, so these
    // members must stay in this order.
    const std::string content = Patch(100'000);
    const std::uint32_t crc = NBCRC::CRC32(content);
    const TempFolder served;
    const std::string target = folder / "in/p.zip";
    Sandbox::FileServer files{served.Path()};
};

TEST_F(Downloads, ResumeOnlyWhereTheServerAndThePartialFileAllow) {
    struct Case {
        bool ignoreRanges;
        std::string partial;
        std::int64_t received;
        std::string range;
    };
    // Of 100000 bytes 4000 are there, so 96000 are received, unless the server ignores the range
    // and sends everything. A complete file needs no body at all, and one that is a byte too long
    // is fetched again from 0. The end of the range is the total size, one past the last byte,
    // which HTTP has a server cut to the end of the file.
    const Case cases[] = {{false, content.substr(0, 4000), 96'000, "bytes=4000-100000"},
                          {true, content.substr(0, 4000), 100'000, "bytes=4000-100000"},
                          {false, content, 0, ""},
                          {false, content + "x", 100'000, "bytes=0-100000"}};
    for (const Case& test : cases) {
        files.IgnoreRanges(test.ignoreRanges);
        WriteFile(target, test.partial);
        const std::size_t before = files.Ranges().size();
        const DownLoadNode node = Fetch(files.Url("p.zip"), crc);
        EXPECT_EQ(node.resultCode, TransferResult::SUCCESS) << node.message;
        EXPECT_EQ(node.message, "download success");
        EXPECT_EQ(node.downLoadSize, test.received) << test.partial.size();
        EXPECT_EQ(files.Ranges().back(), test.range);
        // A transfer starts with a request without a range, noted as an empty string, and fetches
        // the body with a second. A file that is already complete stops after the first.
        EXPECT_EQ(files.Ranges().size() - before, test.range.empty() ? 1U : 2U);
        EXPECT_TRUE(TryReadFile(target) == content);
    }
}

TEST_F(Downloads, ACutConnectionFailsAndTheNextTryResumes) {
    files.CutAfter(30'000);
    const DownLoadNode cut = Fetch(files.Url("p.zip"), crc);
    EXPECT_EQ(cut.resultCode, TransferResult::FAILE);
    EXPECT_TRUE(cut.message.starts_with("cache")) << cut.message;
    // What came before the cut stays on disk, which lets the next try ask from 30000 on and
    // receive only 70000.
    EXPECT_TRUE(ReadFile(target) == content.substr(0, 30'000));

    // A negative count turns the cut off.
    files.CutAfter(-1);
    const DownLoadNode resumed = Fetch(files.Url("p.zip"), crc);
    EXPECT_EQ(resumed.resultCode, TransferResult::SUCCESS) << resumed.message;
    EXPECT_EQ(resumed.downLoadSize, 70'000);
    EXPECT_EQ(files.Ranges().back(), "bytes=30000-100000");
    EXPECT_TRUE(ReadFile(target) == content);
}

TEST_F(Downloads, TheCheckCoversTheBytesKeptFromAnEarlierTry) {
    std::string spoiled = content.substr(0, 4321);
    // One bit is flipped in the part that is kept, and the 95679 bytes after it arrive intact, so
    // the mismatch can only come from the old bytes. The file is then deleted, as later tries
    // would otherwise resume from the same spoiled start.
    spoiled[1234] ^= 0x10;
    WriteFile(target, spoiled);
    const DownLoadNode node = Fetch(files.Url("p.zip"), crc);
    EXPECT_EQ(node.message, "crc check error");
    EXPECT_EQ(files.Ranges().back(), "bytes=4321-100000");
    EXPECT_FALSE(FileExists(target));
    TakeErrors();
}

TEST_F(Downloads, AnHttpErrorKeepsThePartialFileAndABadCheckDeletesIt) {
    WriteFile(target, "xxxx");
    // The 404 ends this transfer after its first request. The next one makes two, which gives the
    // three ranges counted below.
    const DownLoadNode missing = Fetch(files.Url("missing/p.zip"), 0);
    EXPECT_EQ(missing.resultCode, TransferResult::FAILE);
    EXPECT_EQ(missing.httpStatus, 404);
    EXPECT_EQ(TryReadFile(target), "xxxx");

    // The partial file is still there, and the expected CRC is wrong as well, so the check is
    // bound to fail. This time the file goes, because nothing tells which of its bytes are bad.
    EXPECT_EQ(Fetch(files.Url("p.zip"), crc + 1).message, "crc check error");
    EXPECT_FALSE(FileExists(target));
    // An address must name a file inside the folder.
    for (const char* name : {"..", "", "."}) {
        const DownLoadNode unsafe = Fetch(files.Url(name), 0);
        EXPECT_EQ(unsafe.resultCode, TransferResult::FAILE) << name;
        EXPECT_TRUE(unsafe.message.starts_with("cache")) << unsafe.message;
    }
    // None of them was asked for: only the two transfers above reached the server.
    EXPECT_EQ(files.Ranges().size(), 3U);
    // With no CRC the length decides.
    EXPECT_EQ(Fetch(files.Url("p.zip"), 0).resultCode, TransferResult::SUCCESS);
    EXPECT_TRUE(ReadFile(target) == content);
    TakeErrors();
}

TEST_F(Downloads, AnswersWithoutALengthFailTheCheck) {
    HttpServer chunked;
    chunked.Get("/p.zip", [](const httplib::Request&, httplib::Response& response) {
        // A chunked answer has no Content-Length, so there is no total to hold the file against.
        // Even the right CRC, in the second fetch below, does not make up for that.
        response.set_chunked_content_provider("application/zip", [](std::size_t, httplib::DataSink& sink) {
            sink.write("abc", 3);
            sink.done();
            return true;
        });
    });
    chunked.Start();
    EXPECT_EQ(Fetch(chunked.Url("/p.zip"), 0).message, "crc check error");
    EXPECT_EQ(Fetch(chunked.Url("/p.zip"), NBCRC::CRC32("abc")).message, "crc check error");
    TakeErrors();
}

TEST_F(Downloads, AThreadActionTurnsResumingOffAndRunsOnlyAfterAGoodCheck) {
    struct Seen {
        std::thread::id thread;
        std::optional<std::string> file;
    };
    const auto fetch = [&](std::uint32_t expected, std::vector<Seen>& seen) {
        DownLoadNode last;
        DownLoadHelper::DownLoad(
            files.Url("p.zip"), expected, folder / "in", [&last](const DownLoadNode& node) { last = node; }, false,
            [&seen](const DownLoadNode& node) {
                // Runs on the worker's thread and reads the file right there, so the copy shows
                // whether the file was whole at that moment. The test looks at `seen` only after
                // Finish, when no transfer is left.
                seen.push_back({std::this_thread::get_id(), TryReadFile(node.filePath)});
            });
        Finish();
        return last;
    };
    WriteFile(target, content.substr(0, 4000));
    std::vector<Seen> seen;
    const DownLoadNode node = fetch(crc, seen);
    EXPECT_EQ(node.resultCode, TransferResult::SUCCESS) << node.message;
    // All 100000 bytes are fetched although 4000 were on disk, and the range starts at 0: with an
    // action for the worker the partial file is not used.
    EXPECT_EQ(node.downLoadSize, 100'000);
    EXPECT_EQ(files.Ranges().back(), "bytes=0-100000");
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NE(seen[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(seen[0].file == content);

    seen.clear();
    EXPECT_EQ(fetch(crc + 1, seen).message, "crc check error");
    // The action did not run, so it cannot take up a file that has failed its check.
    EXPECT_TRUE(seen.empty());
    TakeErrors();
}

TEST_F(Downloads, OffsetsBeyond4GiBResume) {
    // 5368709127, which needs more than 32 bits. Cut to 32 it would be 1073741831, and the range
    // below would start there.
    constexpr std::int64_t Partial = (5LL << 30) + 7;
    // The tail is 22 + 78 = 100 bytes, just what the partial file lacks. Both files are sparse, so
    // more than 5 GiB cost next to no disk space.
    MakeSparseFile(served / "big.zip", Partial + 100, "the last hundred bytes" + std::string(78, '.'));
    MakeSparseFile(folder / "in/big.zip", Partial);
    const DownLoadNode node = Fetch(files.Url("big.zip"), 0);
    EXPECT_EQ(node.resultCode, TransferResult::SUCCESS) << node.message;
    EXPECT_EQ(node.totalSize, Partial + 100);
    EXPECT_EQ(node.downLoadSize, 100);
    EXPECT_EQ(files.Ranges().back(), "bytes=5368709127-5368709227");
    // 101 bytes reach one byte back into the kept part. The zero in front of the tail shows that
    // the new bytes were joined on at the right place.
    EXPECT_EQ(ReadTail(folder / "in/big.zip", 101),
              std::string(1, '\0') + "the last hundred bytes" + std::string(78, '.'));
}

TEST_F(Downloads, AStorageRefusalWritesNothingAndIsLoggedWithWhatItNeeds) {
    // Refuses any amount. The 1234 free bytes only have to turn up in the log beside the need,
    // which is 100000 less the 4 bytes of the partial file: 99996.
    struct Full final : MemoryState {
        Full() { freeSize = 1234; }
        bool JudgeMemoryState(std::int64_t) override { return false; }
    };
    MemoryState::SetPlatform(std::make_shared<Full>());
    WriteFile(target, "part");
    const DownLoadNode node = Fetch(files.Url("p.zip"), crc);
    EXPECT_EQ(node.resultCode, TransferResult::NOTMEMORY);
    EXPECT_EQ(node.message, "memory out");
    EXPECT_EQ(ReadFile(target), "part");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr(target + " is not downloaded for want of room"),
                                                    testing::HasSubstr("99996 more bytes, and 1234 are free"))));
}

TEST_F(Downloads, AFullDiskFailsAndWithRoomAgainTheFileResumes) {
    {
        // Ends with this block, so that the second fetch has room again. Under the limit it would
        // stop at the same 40000 bytes.
        const FileSizeLimit full(40'000);
        const DownLoadNode node = Fetch(files.Url("p.zip"), crc);
        EXPECT_EQ(node.resultCode, TransferResult::FAILE);
        EXPECT_TRUE(node.message.starts_with("cache")) << node.message;
    }
    EXPECT_TRUE(ReadFile(target) == content.substr(0, 40'000));
    const DownLoadNode node = Fetch(files.Url("p.zip"), crc);
    EXPECT_EQ(node.resultCode, TransferResult::SUCCESS) << node.message;
    EXPECT_TRUE(ReadFile(target) == content);
}

using DownloadLimits = ReplyLimitsOf<Downloads>;

TEST_F(DownloadLimits, AFilePastItsSizeOrSilentTooLongFailsAndKeepsWhatCame) {
    const std::string url = replies.Url("/p.zip");
    DownLoadNode last;
    int reports = 0;
    failures = [&] {
        std::vector<std::string> failed;
        if (last.resultCode == TransferResult::FAILE) {
            // The exchange takes the message and leaves an empty node behind, so a failure is
            // handed out once and not again at the next call.
            failed.push_back(std::exchange(last, {}).message);
        }
        return failed;
    };
    const auto queue = [&] { Queue(url, crc, last, reports); };
    WriteFile(target, content.substr(0, 4321));
    {
        // Were there no limit, the write would stop here rather than fill the disk.
        const FileSizeLimit guard(1 << 20);
        // The limit is 8 GiB, 8 * 2^30 = 8589934592, and an answer that announces one byte more is
        // already too long.
        EXPECT_THAT(
            FailuresPastTheSize(8589934592, queue),
            testing::ElementsAre("cacheAn answer of 8589934593 bytes is more than the 8589934592 allowed: " + url));
    }
    EXPECT_THAT(FailuresPastTheSilence(30s, queue), testing::ElementsAre("cacheTimeout was reached: " + url));
    // Neither failure touched the partial file, so a later try could still resume from its 4321
    // bytes.
    EXPECT_TRUE(ReadFile(target) == content.substr(0, 4321));
    EXPECT_EQ(DownLoadHelper::GetCurDownLoadCount(), 0);
}

/// A server whose answers wait until it is opened.
class Gate : public HttpServer {
public:
    Gate() {
        // The body of an answer is its own path, so a file shows which address it came from.
        // Arrivals are counted before the wait, which lets a test see the requests that are being
        // held.
        Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            ++m_arrived;
            while (!m_open) {
                std::this_thread::sleep_for(1ms);
            }
            response.set_content(std::string(request.matches[1]), "application/zip");
        });
        Start();
    }

    ~Gate() override {
        // Opened before Stop, so that no handler is still waiting when the server ends.
        m_open = true;
        Stop();
    }

    int Arrived() const { return m_arrived; }
    void Open() { m_open = true; }

private:
    std::atomic<int> m_arrived = 0;
    std::atomic<bool> m_open = false;
};

TEST_F(Downloads, TwoRunAtOnceAndTheSameAddressIsNotQueuedTwice) {
    Gate gate;
    DownLoadNode last[4];
    int reports[4] = {};
    for (int i = 0; i < 3; ++i) {
        Queue(gate.Url("/" + std::to_string(i)), 0, last[i], reports[i]);
    }
    // The first address once more, while its transfer is still under way. It adds nothing to the
    // count, and its callback is not called, as the last line checks.
    Queue(gate.Url("/0"), 0, last[3], reports[3]);
    EXPECT_EQ(DownLoadHelper::GetCurDownLoadCount(), 3);
    // Each transfer is held at its first request, so two arrivals mean two transfers.
    EXPECT_TRUE(StepUntil([&] { return gate.Arrived() == 2; }));
    // Gives a third transfer the frames in which it would arrive if more than two could run at
    // once.
    Step(20);
    EXPECT_EQ(gate.Arrived(), 2);
    gate.Open();
    Finish();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(last[i].resultCode, TransferResult::SUCCESS) << i << last[i].message;
        EXPECT_EQ(ReadFile(folder / "in/" + std::to_string(i)), std::to_string(i));
    }
    EXPECT_EQ(reports[3], 0);
}

TEST_F(Downloads, ADownloadQueuedFromTheFirstReportStillTicksOncePerFrame) {
    Gate gate;
    DownLoadNode second;
    int secondReports = 0;
    int firstReports = 0;
    // This callback already runs inside the DownLoad call, so the second transfer is queued before
    // that call has returned.
    DownLoadHelper::DownLoad(gate.Url("/first"), 0, folder / "in", [&](const DownLoadNode&) {
        if (++firstReports == 1) {
            Queue(gate.Url("/second"), 0, second, secondReports);
        }
    });
    EXPECT_EQ(firstReports, 1) << "the first step runs at once";
    Step(3);
    const int before = firstReports;
    Step(13);
    // Were the transfers stepped twice a frame, 13 frames would bring 26 reports, and a stall
    // would end the transfer after 450 frames.
    EXPECT_EQ(firstReports - before, 13) << "a stall's 900 ticks must stay 900 frames";
    gate.Open();
    Finish();
    EXPECT_EQ(second.resultCode, TransferResult::SUCCESS) << second.message;
}

TEST_F(Downloads, AStallEndsTheTransferAfterItsTicks) {
    Gate gate;
    DownLoadNode last;
    int reports = 0;
    Queue(gate.Url("/p.zip"), 0, last, reports);
    EXPECT_TRUE(StepUntil([&] { return last.resultCode != TransferResult::PROCESS; }));
    // One report per tick, and the last of them is the failure itself.
    EXPECT_EQ(reports, 900);
    // The gate holds back even the head of the answer, so the size, the total and both counts of
    // reads are still 0.
    EXPECT_TRUE(last.message.starts_with("time out size:0/0TC:0DC:0")) << last.message;
    EXPECT_EQ(DownLoadHelper::GetCurDownLoadCount(), 0);
}

/// Sends the head and the first bytes of its file, and then nothing until it is released.
class Trickle : public HttpServer {
public:
    static constexpr std::size_t Sent = 3000;
    static constexpr std::size_t Length = 7000;

    Trickle() {
        Get("/(.+)", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(Length, "application/zip",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              // The call at offset 0 sends 3000 bytes, and the
                                              // next one, at offset 3000, waits here. Returning
                                              // false after the release breaks the answer off
                                              // short of the 7000 bytes it announced.
                                              if (offset < Sent) {
                                                  sink.write(std::string(Sent, 'x').data(), Sent);
                                                  return true;
                                              }
                                              while (!m_released) {
                                                  std::this_thread::sleep_for(1ms);
                                              }
                                              return false;
                                          });
        });
        Start();
    }
    ~Trickle() override {
        m_released = true;
        Stop();
    }

private:
    std::atomic<bool> m_released = false;
};

TEST_F(Downloads, AStallInTheBodyCountsTheReadStillWaitingApartFromThoseThatGotData) {
    Trickle server;
    DownLoadNode last;
    int reports = 0;
    Queue(server.Url("/p.zip"), 0, last, reports);
    EXPECT_TRUE(StepUntil([&] { return last.resultCode != TransferResult::PROCESS; }));
    int begun = -1;
    int withData = -1;
    const std::string prefix = "time out size:3000/7000TC:";
    ASSERT_TRUE(last.message.starts_with(prefix)) << last.message;
    // How many reads the 3000 bytes take is not fixed, so the test compares the two counts with
    // each other. If one read got them all, the message ends in TC:2DC:1, the second read being
    // the one that still waits.
    ASSERT_EQ(std::sscanf(last.message.c_str() + prefix.size(), "%dDC:%d", &begun, &withData), 2) << last.message;
    EXPECT_GE(withData, 1);
    EXPECT_EQ(begun, withData + 1) << last.message;
}

TEST_F(Downloads, DisposeEndsEveryTransferWithoutAReport) {
    Gate gate;
    DownLoadNode last[3];
    int reports[3] = {};
    for (int i = 0; i < 3; ++i) {
        Queue(gate.Url("/" + std::to_string(i)), 0, last[i], reports[i]);
    }
    // Two transfers are now held at the server while the third waits in the queue, so Dispose
    // meets both kinds.
    EXPECT_TRUE(StepUntil([&] { return gate.Arrived() == 2; }));
    const int before = reports[0];
    DownLoadHelper::Dispose();
    EXPECT_EQ(DownLoadHelper::GetCurDownLoadCount(), 0);
    Step(5);
    EXPECT_EQ(reports[0], before);
    // The third had not started, so it did not even report progress.
    EXPECT_EQ(reports[2], 0);

    // The next transfer starts the routine again.
    gate.Open();
    EXPECT_EQ(Fetch(gate.Url("/again"), 0).resultCode, TransferResult::SUCCESS);
}

/// A free loopback port, for a program that must be given one.
int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the zeroed address is 0, which makes the system pick a free one, and getsockname
    // then tells which.
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Makes one connection and drops it at once. It succeeds as soon as something listens on the port,
// which tells that a server just spawned is ready.
bool Accepts(int port) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

TEST_F(Downloads, ResumeAgainstAServerOfAnotherMaker) {
    constexpr char Busybox[] = "/usr/bin/busybox";
    if (access(Busybox, X_OK) != 0) {
        GTEST_SKIP() << "busybox is not installed: scripts/install.sh build installs it";
    }
    const std::string port = std::to_string(FreePort());
    const std::string listen = "127.0.0.1:" + port;
    // With -f the server stays in the foreground, so the process that was spawned is the server
    // itself and the signal in `stop` reaches it. The list has to end in a null pointer.
    const char* arguments[] = {Busybox, "httpd", "-f", "-p", listen.c_str(), "-h", served.Path().c_str(), nullptr};
    pid_t server = 0;
    ASSERT_EQ(posix_spawn(&server, Busybox, nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
    const auto stop = [server] {
        kill(server, SIGTERM);
        // Collects the ended child, which would otherwise stay behind as a zombie.
        waitpid(server, nullptr, 0);
    };
    // The server needs a moment before it listens. If it has not come up after 10 seconds the loop
    // ends all the same, and the fetch below then reports the failure.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!Accepts(std::stoi(port)) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }

    WriteFile(target, content.substr(0, 12'345));
    const DownLoadNode node = Fetch("http://" + listen + "/p.zip", crc);
    stop();
    EXPECT_EQ(node.resultCode, TransferResult::SUCCESS) << node.message;
    // 87655 bytes: a server that took no notice of the range would have sent all 100000.
    EXPECT_EQ(node.downLoadSize, 100'000 - 12'345);
    EXPECT_TRUE(ReadFile(target) == content);
}

} // namespace
} // namespace Nimbus
