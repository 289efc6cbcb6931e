/*
 * Pins down the text and binary forms of table data at the level of cells and bytes. The reader
 * tests walk a TabFile line by line and compare both the value and the exact log text, since a bad
 * cell yields a default and a report rather than an exception. The binary reader differs in that a
 * false string length throws. Writer tests compare whole outputs, so that a change of format shows
 * up.
 */
#include "base/Text.h"
#include "tables/format/BinaryTabFile.h"
#include "tables/format/TxtWriterTabFile.h"
#include "tests/support/log/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The empty lines go, but the line holding just a tab is a row of empty cells, so the rows are 0,
// 1 and 2. A lone CR or LF stays inside its cell.
TEST(TabFile, OnlyCrLfEndsALineAndEmptyLinesAreDropped) {
    TabFile file("t", "\r\na\tb\t\r\n1\t x\ny\r\t\r\n\r\n\t\r\n3\t4");
    EXPECT_THAT(file.GetTitle(), ElementsAre("a", "b", ""));
    ASSERT_EQ(file.Count(), 3);
    ASSERT_TRUE(file.Next());
    EXPECT_EQ(file.GetString("b"), " x\ny\r");
    EXPECT_EQ(file.getValueString(2), "");
    // Row 2 is the last, so Next fails from here, and again when repeated, until Begin goes back
    // to before row 0.
    file.SetCurrentLine(2);
    EXPECT_EQ(file.Get<int>("b"), 4);
    EXPECT_FALSE(file.Next());
    EXPECT_FALSE(file.Next());
    file.Begin();
    ASSERT_TRUE(file.Next());
    EXPECT_EQ(file.Get<int>(0), 1);

    // Without CR LF the whole text is one title line, which leaves no rows.
    EXPECT_EQ(TabFile("t", "a\tb\n1\t2\n").Count(), 0);
    EXPECT_THAT(TabFile("t", "\r\n").GetTitle(), IsEmpty());
}

// Of two columns named "a" the first is read: 12 with its spaces dropped, not 9. Names are
// case-sensitive, so "A" is another column, whose "12.0" is no integer. Reports give column and
// row, both from 0, so "3:0" is the 300 that a byte cannot hold.
TEST(TabFile, ConvertsCellsStrictly) {
    LogCapture log;
    TabFile file("t", "a\tA\ta\tbig\tminus\tsmall\tempty\r\n 12 \t12.0\t9\t300\t-1\t1E-05\t\r\n");
    file.Next();
    EXPECT_EQ(file.Get<int>("a"), 12);
    EXPECT_EQ(file.Get<int>("minus"), -1);
    EXPECT_EQ(file.Get<float>("small"), 1e-5F);
    EXPECT_EQ(file.Get<std::string>("empty"), "");
    EXPECT_THAT(log.Take(), IsEmpty());

    EXPECT_EQ(file.Get<int>("A"), 0);
    EXPECT_EQ(file.Get<std::uint8_t>("big"), 0);
    EXPECT_EQ(file.Get<std::uint32_t>("minus"), 0U);
    EXPECT_EQ(file.Get<float>("empty"), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TabFile: t Wrong Format: 1:0", "TabFile: t Wrong Format: 3:0",
                                              "TabFile: t Wrong Format: 4:0", "TabFile: t Wrong Format: 6:0"));
}

// 1e-46 lies below the smallest float and becomes zero, whereas 3.4e39 lies above the largest and
// is an error. Minus zero fits an unsigned type, but -7 does not.
TEST(TabFile, ASignedZeroAndAnUnderflowAreInRange) {
    LogCapture log;
    TabFile file("t", "zero\ttiny\tneg\thuge\tnegative\r\n -0 \t1e-46\t-2.5e-50\t3.4e39\t-7\r\n");
    file.Next();
    EXPECT_EQ(file.Get<std::uint32_t>("zero"), 0U);
    EXPECT_EQ(file.Get<std::uint8_t>("zero"), 0);
    EXPECT_EQ(file.Get<int>("zero"), 0);
    EXPECT_EQ(file.Get<float>("tiny"), 0.0F);
    const float negativeTiny = file.Get<float>("neg");
    EXPECT_EQ(negativeTiny, 0.0F);
    // -0.0F equals 0.0F, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(negativeTiny));
    EXPECT_THAT(log.Take(), IsEmpty());

    EXPECT_EQ(file.Get<float>("huge"), 0);
    EXPECT_EQ(file.Get<std::uint8_t>("negative"), 0);
    EXPECT_EQ(file.Get<std::uint32_t>("negative"), 0U);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TabFile: t Wrong Format: 3:0", "TabFile: t Wrong Format: 4:0",
                                              "TabFile: t Wrong Format: 4:0"));
}

TEST(TabFile, ReportsMissingCellsAndColumns) {
    LogCapture log;
    // The braces in the name show that it reaches the log as it is and is not taken for a
    // placeholder.
    TabFile file("{t}", "a\tb\r\n1\r\n");
    EXPECT_EQ(file.getValueString(0), std::nullopt);
    file.Next();
    EXPECT_EQ(file.Get<int>("b"), 0);
    EXPECT_EQ(file.Get<std::string>("c"), "");
    EXPECT_EQ(file.GetString("c"), "");
    // Four reads make five reports: the missing cell of "b" is reported once as a column out of
    // reach and once as a bad format. An unknown column is an error of its own in Get, but index
    // -1 in GetString.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("TabFile:{t} Wrong ColIndex: 0 At Line: -1", "TabFile:{t} Wrong ColIndex: 1 At Line: 0",
                            "TabFile: {t} Wrong Format: 1:0", "TabFile: read data error, file:{t}, colName:c",
                            "TabFile:{t} Wrong ColIndex: -1 At Line: 0"));
}

// Reading stops at the first bad part, so the 3 of "1;x;3" is lost. Leaving parts out is fine, but
// the separator at the end of "1;2;" announces a third part that is empty, and that is reported.
// Text after the third part is ignored.
TEST(ConfigVector3, KeepsThePartsBeforeABadOne) {
    const struct {
        std::string_view text;
        ConfigVector3 expected;
        bool isReported;
    } cases[] = {
        {"1;2;3;", {1, 2, 3}, false},
        {"1;2;3;x", {1, 2, 3}, false},
        {"1;2", {1, 2, 0}, false},
        {"5", {5, 0, 0}, false},
        {"", {}, false},
        {"1;x;3", {1, 0, 0}, true},
        {"1;2;", {1, 2, 0}, true},
    };
    LogCapture log;
    for (const auto& [text, expected, isReported] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ConfigVector3::String2Vector3(text), expected);
        if (isReported) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("String2Vector3 for " + std::string(text) + ": ")));
        }
        EXPECT_THAT(log.Take(), IsEmpty());
    }
}

// Each part of a vector ends in a semicolon, the last one too, and the tab comes after that.
TEST(TxtWriterTabFile, WritesSevenDigitsAndATabAfterEachValue) {
    const TxtWriterTabFile writer;
    std::string row;
    writer.Write_byte(200, row);
    writer.Write_int(-7, row);
    writer.Write_float(1.23456789F, row);
    writer.Write_vector3(0.5F, 1e-5F, -1, row);
    EXPECT_EQ(row, "200\t-7\t1.234568\t0.5;1E-05;-1;\t");
}

TEST(BinaryTabFile, StringLengthsTakeSevenBitsAByte) {
    // The low seven bits come first and a set high bit means that more follow: 200 is 72 + 1 *
    // 128, so 72 with the high bit gives c8, and then 01.
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, "00"}, {127, "7f"}, {128, "8001"}, {200, "c801"}, {16384, "808001"}};
    for (const auto& [length, prefix] : cases) {
        const std::string text(length, 'x');
        std::string bytes;
        BinaryWriterTabFile(bytes).Write_string(text);
        EXPECT_EQ(bytes, FromHex(prefix) + text);
        EXPECT_EQ(BinaryReaderTabFile(bytes).Read_string(), text);
    }
}

TEST(BinaryTabFile, AVectorIsItsCellTextWrittenAsAString) {
    std::string bytes;
    BinaryWriterTabFile writer(bytes);
    writer.Write_vector3(2.5F, -0.125F, 1e-5F);
    writer.Write_byte(9);
    const std::string_view cell = "2.5;-0.125;1E-05;";
    // Hex 11 is the length, 17: 4, 7 and 6 characters for the three parts.
    EXPECT_EQ(bytes, FromHex("11") + std::string(cell) + FromHex("09"));
    BinaryReaderTabFile reader(bytes);
    EXPECT_EQ(reader.Read_string(), cell);
}

TEST(BinaryTabFile, RefusesFalseLengths) {
    // In turn: no length, an unfinished one, two bytes promised with one present, two lengths
    // beyond 32 bits, and a zero spread over six bytes. The fifth is 2 to the power of 32, which
    // would wrap to 0 and pass for an empty string.
    for (const char* digits : {"", "80", "0261", "ffffffff7f61", "808080801061", "808080808000"}) {
        const std::string bytes = FromHex(digits);
        EXPECT_THROW(BinaryReaderTabFile(bytes).Read_string(), TableFormatError) << digits;
    }
}

// Default-made readers and writers have no buffer: reads give fixed defaults and writes do
// nothing, without an exception.
TEST(BinaryTabFile, WithoutBytesNothingIsReadOrWritten) {
    BinaryReaderTabFile reader;
    EXPECT_EQ(reader.Read_int(), -1);
    EXPECT_EQ(reader.Read_uint(), 0U);
    EXPECT_EQ(reader.Read_string(), "");
    BinaryWriterTabFile().Write_vector3(1, 2, 3);
}

} // namespace
} // namespace Nimbus
