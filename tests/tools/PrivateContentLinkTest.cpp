#include "base/Files.h"
#include "tests/support/engine/EngineTest.h"
#include "tools/MemoryHelper.h"

#include <filesystem>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct PrivateContentLink : EngineTest {};

// The stored data folder is named with its closing separator; that must not lead through a link to its target.
TEST_F(PrivateContentLink, AClosingSeparatorDoesNotLeadThroughALink) {
    namespace fs = std::filesystem;
    const std::string data = folder.Path() + "/private";
    const std::string outside = folder.Path() + "/outside";
    WriteFile(outside + "/keep.txt", "keep me");
    WriteFile(outside + "/deeper/also.txt", "and me");
    fs::create_directory_symlink(outside, data);
    for (const std::string& named : {data + "/", data + "//", data + "/."}) {
        MemoryHelper::ClearPrivateContent(named);
        Step();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ClearPrivateContent refuses the link"))) << named;
        EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep me") << named;
        EXPECT_EQ(ReadFile(outside + "/deeper/also.txt"), "and me") << named;
        EXPECT_TRUE(fs::is_symlink(data)) << named;
    }
}

} // namespace
} // namespace Nimbus
