#include "base/Files.h"
#include "resources/downloads/UnZipHelper.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/resources/TestResources.h"

#include <zip.h>

#include <filesystem>

namespace Nimbus {
namespace {

class Unpacking : public EngineTest {
protected:
    Unpacking() {
        StartResources();
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE, nullptr);
        for (const char* name : {"a/file", "../outside/file"}) {
            const zip_int64_t index = zip_file_add(zip, name, zip_source_buffer(zip, "fresh", 5, 0), 0);
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        zip_close(zip);
        WriteFile(target, "old");
    }

    TransferResult Unpack(bool cover) {
        auto last = TransferResult::PROCESS;
        UnZipHelper::UnZipFiles(archive, folder / "to", cover,
                                [&](TransferResult result, std::uint32_t, const std::string&) { last = result; });
        EXPECT_TRUE(StepUntil([&] { return last != TransferResult::PROCESS; }));
        TakeErrors();
        return last;
    }

    const std::string archive = folder / "p.zip";
    const std::string target = folder / "to/a/file";
};

TEST_F(Unpacking, OverwritesOnlyWhenAskedAndStaysInItsFolder) {
    EXPECT_EQ(Unpack(false), TransferResult::SUCCESS);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(Unpack(true), TransferResult::SUCCESS);
    EXPECT_EQ(ReadFile(target), "fresh");
    EXPECT_FALSE(std::filesystem::exists(folder / "outside"));
}

TEST_F(Unpacking, ADamagedEntryLeavesTheInstalledFile) {
    std::string bytes = ReadFile(archive);
    bytes.at(bytes.find("fresh")) = 'X';
    WriteFile(archive, bytes);
    EXPECT_EQ(Unpack(true), TransferResult::FAILE);
    EXPECT_EQ(ReadFile(target), "old");
}

} // namespace
} // namespace Nimbus
