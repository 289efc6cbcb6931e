#include "framework/util/Collections.h"
#include "framework/util/Converter.h"
#include "framework/util/JsonTexts.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/StringHelper.h"
#include "framework/util/TimeHelpers.h"
#include "framework/util/ValueHelpers.h"
#include "helpers/Arabo.h"
#include "helpers/SceneHelpers.h"
#include "helpers/StringTable.h"
#include "tables/records/SceneTables.h"
#include "tables/records/TextTables.h"
#include "tests/support/log/LogCapture.h"
#include "tests/support/tables/TestTables.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

TEST(StringTable, ExpandsReferencesOnceInBothStyles) {
    TestTables tables;
    tables.Add(CfgString{.ID = 12, .Content = "low"}, CfgString{.ID = 51, .Content = "{12}"},
               CfgString{.ID = 70, .Content = "0"}, CfgSceneModel{.id = 1, .lowmodelid = 2}, CfgSceneModel{.id = 3});
    const std::array<const char*, 3> cases[] = {
        {"a{12}b{ +51 }", "alowb{12}", "a{12}b{12}"},
        {"x{70}y", " ", "x0y"},
        {"{99}{}{x}{{51}}{51", "{99}{}{x}{{51}}{51", "{99}{}{x}{{51}}{51"},
        {"a\\nb", "a\nb", "a\\nb"},
        {"", "", ""},
    };
    for (const auto& [text, newStyle, oldStyle] : cases) {
        EXPECT_EQ(StringHelper::ParseText(text), newStyle);
        EXPECT_EQ(Tools::ParseText(text), oldStyle);
    }
    EXPECT_EQ(StringHelper::GetCfgStringContent(70) + StringHelper::GetCfgStringContent(9), " {9}");
    EXPECT_EQ(ToolsHelper::GetLowModelId(1), 2u);
    EXPECT_EQ(ToolsHelper::GetLowModelId(3), 3u);

    StringManager manager;
    manager.Init("ids", "id\tString\r\n1\tfirst\r\n1\tsecond\r\n");
    EXPECT_EQ(manager.GetString(1) + manager.GetString(2), "first-");
}

TEST(TextHelpers, CompactNumbersRoundUpExactly) {
    const std::tuple<std::int64_t, int, const char*> cases[] = {
        {999, 1, "999"},
        {1234, 1, "1.3K"},
        {1001, 0, "2K"},
        {11000, 0, "11K"},
        {10000, 2, "10K"},
        {999999, 0, "1000K"},
        {-2500000, 1, "-2.5M"},
        {1000000000, 2, "1B"},
        {1001, 99, "1.001K"},
        {INT_MIN, 1, "-2.2B"},
        {INT64_MIN, 0, "-9223372037B"},
    };
    for (const auto& [number, decimals, text] : cases) {
        EXPECT_EQ(NumberHelper::ToRule(number, decimals), text);
    }
    EXPECT_THAT(Tools::NumToMutiBit(INT_MIN), ElementsAre(2, 1, 4, 7, 4, 8, 3, 6, 4, 8));
    EXPECT_THROW(Tools::EnumToUint(-1), std::invalid_argument);
}

TEST(TextHelpers, UnescapesAsARegularExpressionDoes) {
    using StringHelper::RegexUnescape;
    struct Case {
        const char* escaped;
        const char* plain;
    };
    for (const Case& test :
         {Case{R"(\u4e2d\u6587)", "中文"}, Case{R"(\ud83d\ude00!)", "😀!"},
          Case{R"(a\nb\tc\\d\"e\/f)", "a\nb\tc\\d\"e/f"}, Case{R"(\x41\x7a)", "Az"}, Case{R"(\e[0m\a)", "\x1b[0m\a"},
          // A lone surrogate is not a character.
          Case{R"(\ud83dx)", "\xef\xbf\xbdx"},
          // Cut short or not hexadecimal: kept as it came.
          Case{R"(\u12)", R"(\u12)"}, Case{R"(\xg1)", R"(\xg1)"}, Case{"end\\", "end\\"}, Case{"", ""}}) {
        SCOPED_TRACE(test.escaped);
        EXPECT_EQ(RegexUnescape(test.escaped), test.plain);
    }
}

TEST(TextHelpers, ReadsJsonMembersAsTextsInTheirEscapedForm) {
    const auto members = ReadJsonTexts(R"({"n":0,"s":"0","q":"a\"b\nc","o":{"k":[1,"x"]},"b":true,"z":null})");
    ASSERT_TRUE(members);
    EXPECT_EQ(MemberText(*members, "n"), "0");
    EXPECT_EQ(MemberText(*members, "s"), "0");
    EXPECT_EQ(MemberText(*members, "q"), R"(a\"b\nc)");
    EXPECT_EQ(MemberText(*members, "o"), R"({"k":[1,"x"]})");
    EXPECT_EQ(MemberText(*members, "b"), "true");
    EXPECT_EQ(MemberText(*members, "z"), "null");
    EXPECT_EQ(MemberText(*members, "missing"), "");
    for (const char* text : {"[1]", "\"text\"", "{", ""}) {
        EXPECT_FALSE(ReadJsonTexts(text)) << text;
    }
}

TEST(TextHelpers, EncodesAsTheServersExpect) {
    using namespace StringHelper;
    EXPECT_EQ(EscapeURL("a b*c/(~)é"), "a b%2Ac%2F(~)%C3%A9");
    EXPECT_EQ(GetMD5Name("abc"), std::to_string(0x98500190u));
    EXPECT_EQ(ToBase64hmac("what do ya want for nothing?", "Jefe"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    EXPECT_EQ(ToBase64String(std::string(58, '\0'), true), std::string(76, 'A') + "\r\nAA==");
    EXPECT_THROW(BytesToString("abc", 2, 2), std::out_of_range);
    EXPECT_EQ(StringHelper::Format("{1}", 7), "{1} [7]");
    EXPECT_EQ(Tools::SubFrontStringByBytes("中文ab", 1), "文ab");
    EXPECT_FALSE(Arabo::CheckLanMatch("Aé1+€!"));
    EXPECT_TRUE(Arabo::CheckLanMatch("aم"));
}

TEST(TextHelpers, TellsTimes) {
    EXPECT_EQ(XUtil::GetTimeStrByInt(3600, 0, "d", "h", "m", "s"), "1h0m0s");
    EXPECT_EQ(XUtil::GetTimeStrByInt(90061, 2, "d", "h", "m", "s"), "1d1h");
    EXPECT_EQ(XUtil::GetTimeStrByInt(0, 2, "d", "h", "m", "s"), "0s");
    Clock::Freeze(sys_days(1970y / 1 / 2) + 2h + 3min + 4s, 8h);
    EXPECT_EQ(TimeHelper::GetTimeLast(TimeHelper::GetTime(0)), "1天2小时3分4秒");
    EXPECT_TRUE(TimeHelper::Compare(0, 1));
    EXPECT_FALSE(TimeHelper::Compare(0, 2));
    EXPECT_EQ(TimeUtils::GetClientTimeMs(), (62135596800 + 93784 + 8 * 3600) * 1000);
    Clock::Thaw();

    TimeCalc countDown;
    countDown.BeginTimeCalc(1, false);
    EXPECT_FALSE(countDown.CountTime(1));
    EXPECT_TRUE(countDown.CountTime(0.2f));
    EXPECT_EQ(countDown.GetLeftTime(), 1);
}

TEST(Converter, AListIsWholeOrEmpty) {
    LogCapture log;
    EXPECT_THAT(Converter::ConvertStringList("1, 2"), ElementsAre("1", "", "2"));
    EXPECT_THAT(Converter::ConvertNumericList<int>("1,-2 3|4"), ElementsAre(1, -2, 3, 4));
    EXPECT_THAT(Converter::ConvertNumericList<float>(",1"), IsEmpty());
    EXPECT_THAT(Converter::ConvertNumericList<int>("1, 2"), IsEmpty());
    EXPECT_THAT(Converter::ConvertVector3DList("1|2|3|4|5|6"), ElementsAre(Vector3(1, 2, 3), Vector3(4, 5, 6)));
    EXPECT_THROW(Converter::ConvertVector3DList("1|2|3|4|5"), std::invalid_argument);
    EXPECT_EQ(XUtil::String2Vector3("1.5;x;3"), Vector3(1.5f, 0, 0));
    EXPECT_THAT(log.Take(),
                ElementsAre(StartsWith("ConvertNumericList vec:1, 2 ex:"), StartsWith("String2Vector3 for 1.5;x;3: ")));

    enum class Side { Left = 1, Right = 2 };
    constexpr EnumName<Side> Names[] = {{"Left", Side::Left}, {"Right", Side::Right}};
    EXPECT_EQ(Converter::ConvertStrToEnum<Side>("Left, Right", Names), Converter::ConvertStrToEnum<Side>("3", Names));
    EXPECT_THROW(Converter::ConvertStrToEnum<Side>("left", Names), std::invalid_argument);
    EXPECT_EQ(Converter::ConvertEnumToStr(Side::Right, Names), "Right");
}

TEST(Collections, SortIsStableAndRandomStaysInItsRange) {
    std::vector<std::string> words{"b1", "a1", "b0", "a0"};
    SortUtils::InsertionSort(words, [](const auto& a, const auto& b) { return a[0] - b[0]; });
    EXPECT_THAT(words, ElementsAre("a1", "a0", "b1", "b0"));

    MultiDictionary<int, char, int> map;
    map.Add(1, 'a', 5);
    map.Add(1, 'a', 6);
    EXPECT_EQ(map.Get(1, 'a', 0) + map.Get(1, 'b', 10) + map.Get(2, 'a', 100), 116);

    std::set<int> drawn;
    for (int i = 0; i < 500; ++i) {
        drawn.insert(RandomHelper::Next(-1, 2));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(RandomHelper::Next(4, 4), 4);
    EXPECT_THROW(RandomHelper::Next(-1), std::invalid_argument);
}

} // namespace
} // namespace Nimbus
