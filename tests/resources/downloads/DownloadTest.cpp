#include "base/Files.h"
#include "platform/core/Device.h"
#include "resources/downloads/DownLoadHelper.h"
#include "resources/downloads/NBCRC.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/resources/TestResources.h"

namespace Nimbus {
namespace {

TEST(Crc, IsMpeg2InStridesAndByteByByte) {
    EXPECT_EQ(NBCRC::CRC32("123456789"), 0x0376E6E7U);
    std::string bytes;
    std::uint32_t crc = NBCRC::OfNothing;
    for (int i = 0; i < 300; ++i) {
        bytes += static_cast<char>(i * 37);
        crc = NBCRC::CRC32({&bytes.back(), 1}, crc);
        ASSERT_EQ(NBCRC::CRC32(bytes), crc);
    }
}

class Downloads : public EngineTest {
protected:
    Downloads() {
        StartResources();
        Device::InjectReachability(Reachability::Local);
        server.Get("/(ranged|whole)/p.zip", [this](const httplib::Request& request, httplib::Response& response) {
            // The library would cut the range itself, and one byte too long.
            const auto ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
            const bool partial = !ranges.empty() && request.matches[1] == "ranged";
            const auto first = partial ? static_cast<std::size_t>(ranges[0].first) : 0;
            response.status = partial ? 206 : 200;
            if (partial) {
                response.set_header("Content-Range", "bytes " + std::to_string(first) + "-9/10");
            }
            response.set_content(content.substr(first), "application/zip");
        });
        server.Start();
    }

    DownLoadNode Fetch(const std::string& path, std::uint32_t crc) {
        DownLoadNode last;
        DownLoadHelper::DownLoad(server.Url(path), crc, folder / "in", [&](const DownLoadNode& node) { last = node; });
        // Stalls are counted in frames, so these must not race ahead of the server.
        EXPECT_TRUE(StepUntil([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            return DownLoadHelper::GetCurDownLoadCount() == 0;
        }));
        return last;
    }

    const std::string content = "0123456789";
    const std::string target = folder / "in/p.zip";
    HttpServer server;
};

TEST_F(Downloads, ResumeOnlyWhereTheServerAndThePartialFileAllow) {
    const std::tuple<std::string, std::string, int> cases[] = {{"/ranged/p.zip", "0123", 6},
                                                               {"/whole/p.zip", "0123", 10},
                                                               {"/ranged/p.zip", content, 0},
                                                               {"/ranged/p.zip", content + "x", 10}};
    for (const auto& [path, partial, received] : cases) {
        WriteFile(target, partial);
        const DownLoadNode node = Fetch(path, NBCRC::CRC32(content));
        EXPECT_EQ(node.resultCode, TransferResult::SUCCESS) << node.message;
        EXPECT_EQ(node.downLoadSize, received) << path << " " << partial;
        EXPECT_EQ(TryReadFile(target), content);
    }
}

TEST_F(Downloads, AnHttpErrorKeepsThePartialFileAndABadCrcDeletesIt) {
    WriteFile(target, "xxxx");
    const DownLoadNode missing = Fetch("/missing/p.zip", 0);
    EXPECT_EQ(missing.resultCode, TransferResult::FAILE);
    EXPECT_EQ(missing.httpStatus, 404);
    EXPECT_EQ(TryReadFile(target), "xxxx");

    EXPECT_EQ(Fetch("/ranged/p.zip", NBCRC::CRC32(content)).message, "crc check error");
    EXPECT_FALSE(FileExists(target));
    TakeErrors();
}

} // namespace
} // namespace Nimbus
