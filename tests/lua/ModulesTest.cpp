/*
 * Checks the native modules that scripts can use: pb, struct and lpeg. Messages encoded in Lua are
 * parsed by the generated C++ class and sent back, so both sides must agree on the bytes. The
 * struct tests compare packed bytes and positions, and a table of bad calls checks that the error
 * names the culprit.
 */
#include "base/Text.h"
#include "net/messages/Battle.pb.h"
#include "tests/support/lua/LuaTest.h"

namespace Nimbus {
namespace {

using testing::HasSubstr;

struct ModulesTest : LuaTest {
    ModulesTest() { SetGlobal("setUp", "battle.protobuff.CMapCut.stInitRole"); }
};

TEST_F(ModulesTest, PbAgreesWithTheGeneratedClasses) {
    battle::protobuff::CMapCut::stInitRole message;
    // 4294967295 needs all 32 unsigned bits, and the text has a zero byte inside that must not end
    // it. The unknown key is ignored, and idBattle is written although it was not given.
    ASSERT_TRUE(message.ParseFromString(Run<std::string>(R"(return pb.encode(setUp, {
        dwBatMode = 4294967295, szRecFileName = "a\0b", bSkip = true, idBuffCardList = {3, 4},
        stuAtkMagicList = {{idStatusType = 7}}, notAField = 1}))")));
    EXPECT_TRUE(message.has_idbattle());
    EXPECT_FALSE(message.has_idinstance());
    EXPECT_EQ(message.dwbatmode(), 4294967295U);
    EXPECT_EQ(message.stuatkmagiclist(0).idstatustype(), 7U);

    // The same checks run on the decoded bytes and on the message passed directly as an argument.
    // Unset fields are still there: an empty table for a list, 0 for a number.
    Run(R"(local bytes, converted = ...
           for _, m in ipairs({pb.decode(setUp, bytes), converted}) do
               assert(m.dwBatMode == 4294967295 and m.szRecFileName == "a\0b" and m.bSkip and m.idBuffCardList[2] == 4)
               assert(m.stuAtkMagicList[1].idStatusType == 7 and #m.stuDefMagicList == 0 and m.idInstance == 0)
           end)",
        message.SerializeAsString(), message);
}

TEST_F(ModulesTest, StructPacksAndUnpacks) {
    // The byte order switches within the format: 258 is 0102, -2 in three little-endian bytes is
    // feffff, x adds 00, and 1 as a big-endian float is 3f800000. Then 's' ends "a" with a zero
    // and c2 cuts "bcd" to 6263.
    EXPECT_EQ(ToHex(Run<std::string>("return struct.pack('>H<i3 x>fsc2', 258, -2, 1, 'a', 'bcd')")),
              "0102feffff003f80000061006263");
    // With "!4" the int starts at 4 and the double at 8, making 16; unaligned it is 1 + 4 + 8 =
    // 13. Unpacking starts at 2, past the padding byte, and reads 8 + 8 + 1 + 2 bytes, so it ends
    // at 21. c0 takes its length from the B before it.
    Run(R"(assert(struct.size("!4bid") == 16 and struct.size("bid") == 13)
           local a, b, text, after = struct.unpack(">lLBc0", struct.pack(">xlLBc0", -5, "18446744073709551615", 2, "hi"), 2)
           assert(a == -5 and b == "18446744073709551615" and text == "hi" and after == 21)
           local notANumber = struct.unpack("d", ("\255"):rep(8))
           assert(type(notANumber) == "number" and notANumber ~= notANumber))");
}

TEST_F(ModulesTest, LpegIsThere) {
    Run("assert(require('lpeg') == lpeg and require('pb') == pb and lpeg.C(lpeg.R('09') ^ 1):match('42x') == '42')");
}

TEST_F(ModulesTest, BadInputIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"pb.encode('no.Such', {})", "no.Such"},
        {"pb.encode(setUp)", "#2 to 'pb.encode' (table expected, got nil)"},
        {"pb.encode(setUp, {stuAtkMagicList = {{dwParam1 = -1}}})", "stuAtkMagicList: dwParam1: integer from 0"},
        {"pb.decode(setUp, '\\255')", "stInitRole"},
        {"struct.pack('bB', 1, 256)", "#3 to 'struct.pack'"},
        {"struct.pack('i9', 1)", "from 1 to 8"},
        {"struct.pack('s', 'a\\0')", "zero byte"},
        {"struct.size('q')", "option 'q'"},
        {"struct.unpack('I', 'abc')", "too short"},
        {"struct.unpack('s', 'abc')", "too short"},
        {"struct.unpack('Bc0', '\\9a')", "too short"},
        {"struct.unpack('b', 'a', 0)", "from 1 to 2"},
    };
    for (const auto& [chunk, message] : cases) {
        EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
    }
}

} // namespace
} // namespace Nimbus
