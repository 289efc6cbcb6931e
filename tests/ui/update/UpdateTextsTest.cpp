/*
 * Reads the update screen's language file and checks that each listed text exists, holds its
 * placeholders and can be formatted. It then checks that the range of random texts has no gaps.
 */
#include "base/Files.h"
#include "base/Format.h"
#include "config/IniDocument.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

namespace Nimbus {
namespace {

// The shipped texts of the update screen, with as many values as the update and the screen pass them.
TEST(SampleUpdateTexts, EveryTextReadIsThereAndShowsItsValues) {
    const IniDocument texts(ReadFile(SourcePath("sandbox/content/resource/zlanguage/zh_cn/updatecontentcfg.ini")));
    struct Row {
        const char* key;
        int values;
    };
    // Each row pairs a key with its number of values: key 6 takes four, so its text must contain
    // {0} to {3}.
    const Row rows[] = {{"1", 0},  {"2", 2},  {"3", 0},    {"4", 0},    {"5", 0},    {"6", 4},   {"7", 1},
                        {"8", 0},  {"9", 2},  {"10", 0},   {"11", 1},   {"12", 1},   {"13", 2},  {"14", 1},
                        {"15", 0}, {"16", 0}, {"17", 0},   {"18", 0},   {"20", 2},   {"21", 0},  {"22", 1},
                        {"23", 1}, {"24", 0}, {"1000", 0}, {"1001", 0}, {"1002", 0}, {"1003", 0}};
    for (const Row& row : rows) {
        const std::optional<std::string> text = texts.Read("StaticContentCfg", row.key);
        // Stops the test here, because the text is dereferenced below.
        ASSERT_TRUE(text && !text->empty()) << row.key;
        std::vector<Value> values;
        for (int index = 0; index < row.values; ++index) {
            // Doubled braces stand for literal ones, so index 0 gives the search string "{0}".
            EXPECT_NE(text->find(Format("{{{0}}}", index)), std::string::npos) << row.key << " lacks value " << index;
            values.emplace_back(Format("<{0}>", index));
        }
        EXPECT_NO_THROW(FormatValues(*text, values)) << row.key;
    }
    const int start = std::stoi(texts.Read("RandContentCfg", "RandStart").value_or("0"));
    const int end = std::stoi(texts.Read("RandContentCfg", "RandEnd").value_or("0"));
    // A missing bound reads as 0, so if both are missing this fails instead of skipping the loop.
    // The end is exclusive: its own key is not looked up.
    ASSERT_LT(start, end);
    for (int key = start; key < end; ++key) {
        EXPECT_FALSE(texts.Read("RandContentCfg", std::to_string(key)).value_or("").empty()) << key;
    }
}

} // namespace
} // namespace Nimbus
