/*
 * Checks the limit on battle size that keeps a battle's final report within one packet. The first
 * test compares the computed widest size with sums done by hand and the refusal with the limit of
 * 6144 bytes. The second builds real messages of that width and sends them over a loopback
 * connection, so that the formula is held against what the serializer produces.
 */
#include "net/BattleReportLimit.h"
#include "net/messages/Battle.pb.h"
#include "tests/net/transport/Loopback.h"

namespace Nimbus {
namespace {

using battle::protobuff::CBattleEnd;
using namespace testing;
using namespace std::string_literals;

TEST(BattleReportLimit, RefusesABattleWhoseWidestReportPassesOnePacket) {
    // By hand, with every number 5 bytes wide: a fighter takes 2 + 11·6 = 68 bytes; a side 1 + 1 + 12 + 68·n, with
    // one more byte of length once that passes 127; the rest 2 + 6 + 44 + 2: the sub-command, the battle, the result
    // and the frame interval.
    struct Case {
        std::size_t attackers;
        std::size_t defenders;
        std::size_t widest;
    };
    // For 44 against 44 a side is 14 + 68·44 + 1 = 3007 bytes, and two sides with the other 54
    // make 6068. One more fighter adds 68, giving 6136, which still fits; the next gives 6204,
    // which does not.
    const Case cases[] = {{0, 1, 150},    {44, 44, 6068}, {45, 44, 6136},
                          {44, 45, 6136}, {45, 45, 6204}, {150, 150, 20484}};
    for (const Case& test : cases) {
        EXPECT_EQ(BattleReportLimit::WidestPayload(test.attackers, test.defenders), test.widest) << test.attackers;
        EXPECT_EQ(BattleReportLimit::Refusal(70113, test.attackers, test.defenders).has_value(), test.widest > 6144)
            << test.attackers;
    }
    EXPECT_EQ(BattleReportLimit::Refusal(70113, 150, 150),
              "The battle 70113 is not played: the report of its 150 and 150 fighters may take 20484 bytes, and a "
              "packet carries 6144");
}

/// A report whose every number takes 5 bytes.
CBattleEnd::stBattleEnd WideReport(int attackers, int defenders) {
    // A varint carries 7 bits per byte, so values from 2^28 up take 5 bytes, and this one is well
    // above that.
    constexpr std::uint32_t Wide = 4'000'000'000;
    CBattleEnd::stBattleEnd report;
    report.set_idbattle(Wide);
    // Set although it is 0, so that the field is written: one byte of tag and one of value, the
    // final 2 in the sum above.
    report.set_dwframeinterval(0);
    for (const auto set :
         {&CBattleEnd::stBattleResult::set_ubattlemode, &CBattleEnd::stBattleResult::set_ucwincamp,
          &CBattleEnd::stBattleResult::set_dwparam, &CBattleEnd::stBattleResult::set_dwparam2,
          &CBattleEnd::stBattleResult::set_nbattletimes, &CBattleEnd::stBattleResult::set_ncurbattletimes,
          &CBattleEnd::stBattleResult::set_dwtotaltime}) {
        (report.mutable_sturesult()->*set)(Wide);
    }
    for (const int count : {attackers, defenders}) {
        CBattleEnd::stAwardFightGroup& side = *report.add_stufightgroup();
        side.set_idfightgroup(Wide);
        side.set_uccamp(Wide);
        for (int index = 0; index < count; ++index) {
            CBattleEnd::stAwardFighter& fighter = *side.add_stfighterlist();
            const google::protobuf::Reflection& fields = *fighter.GetReflection();
            // Going through the descriptor fills whatever fields the fighter has, so a field added
            // to the message widens this report and shows that the formula no longer matches.
            // SetUInt32 demands that they all be 32-bit unsigned.
            for (int field = 0; field < fighter.GetDescriptor()->field_count(); ++field) {
                fields.SetUInt32(&fighter, fighter.GetDescriptor()->field(field), Wide);
            }
        }
    }
    return report;
}

using BattleReportOverTheWire = LoopbackTest;

TEST_F(BattleReportOverTheWire, TheWidestReportOfAnAllowedBattleGoesOutWhole) {
    Connect();
    const CBattleEnd::stBattleEnd allowed = WideReport(45, 44);
    NetworkHelper::SendToGame(1049, 1, &allowed);
    // The s suffix keeps the leading zero byte, which would end an ordinary C string. The two
    // bytes are the sub-command 1.
    const std::string expected = up(Frame(1049, "\x00\x01"s + allowed.SerializeAsString()));
    // 4 bytes of frame head precede the payload, and the 6136 already include the two bytes of the
    // sub-command.
    ASSERT_EQ(expected.size(), 4u + 6136u);
    EXPECT_TRUE(server.Read(expected.size()) == expected);

    const CBattleEnd::stBattleEnd refused = WideReport(45, 45);
    NetworkHelper::SendToGame(1049, 1, &refused);
    NetworkHelper::SendToGame(1010, 105);
    // The small packet is the next thing the server reads, so nothing of the refused report got
    // into the stream. Its 6 bytes are the head and the sub-command 105, which is 0x69.
    EXPECT_EQ(server.Read(6), up(Frame(1010, "\x00\x69"s)));
    EXPECT_THAT(systemLog.TakeErrors(), ElementsAre(HasSubstr("cmd: 1049, size: 6204")));
}

} // namespace
} // namespace Nimbus
