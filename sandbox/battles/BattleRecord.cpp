/*
 * Turns a battle record into one line of text and back. ToLine joins the recordings of the series
 * and writes them and the end message in hex. FromLine splits the line and decodes both parts,
 * then ReadSeries cuts the first into packets, which Add sorts into setups. The end message stays
 * as raw bytes and is not parsed here, so that it can later be compared byte for byte.
 */
#include "sandbox/battles/BattleRecord.h"

#include "base/Format.h"
#include "base/Text.h"
#include "net/Protocol.h"
#include "net/messages/ProtoBufHelper.h"
#include "net/transport/NetPacket.h"

namespace Nimbus::Sandbox {

using namespace battle::protobuff;
using ProtoBufHelper::Deserialize;

namespace {

constexpr std::size_t SubSize = 2;

// Decodes one part of the line and puts the part's name into the error, so that the message tells
// which half was wrong.
std::string HexOf(std::string_view digits, const char* what) {
    try {
        return FromHex(digits);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(Format("the {0}: {1}", what, error.what()));
    }
}

/// Adds one packet that the server sends to set a battle up to the series.
void Add(std::vector<BattleSetup>& series, std::size_t& sides, const GamePacket& packet) {
    constexpr std::uint16_t objects = CommandOf(ES_Protocol::SC_BATTLE_OBJECT);
    // A map cut opens a battle, and what follows belongs to it until the next one. The count of
    // sides is kept by the caller, as it has to last from packet to packet, and starts again at 0
    // here.
    if (packet.command == CommandOf(ES_Protocol::SC_MAPCUT) && packet.sub == CMapCut::MAPCUTMSG_JION) {
        series.emplace_back();
        sides = 0;
        Deserialize(packet.body, series.back().parameters);
        return;
    }
    if (series.empty() || packet.command != objects) {
        throw std::invalid_argument(
            Format("the set-up holds packet {0}/{1} where a battle's map cut belongs", packet.command, packet.sub));
    }
    if (packet.sub == CFighterInfo::ACTION_FIGHTGROUPINFO_BROAD) {
        // Tested before the index is used, because the array holds just two sides; a third one
        // throws.
        if (sides == series.back().sides.size()) {
            throw std::invalid_argument("the set-up gives a battle more than two sides");
        }
        Deserialize(packet.body, series.back().sides[sides++]);
    } else if (packet.sub == CFighterInfo::ACTION_SUMMONFIGHTINFO_BEGUN) {
        Deserialize(packet.body, series.back().summons);
    } else if (packet.sub != CFighterInfo::ACTION_FIGHTGROUPINFO_OVER &&
               packet.sub != CFighterInfo::ACTION_SUMMONFIGHTINFO_END) {
        // Reached only by a sub that is none of the four handled here. The two closing marks carry
        // nothing to keep and pass without effect.
        throw std::invalid_argument(Format("the set-up holds packet {0}/{1}", packet.command, packet.sub));
    }
}

std::vector<BattleSetup> ReadSeries(std::string_view bytes) {
    std::vector<BattleSetup> series;
    std::size_t sides = 0;
    while (!bytes.empty()) {
        // A head that is cut short counts as length -1, so that the one test below catches it
        // along with a length too small for the sub and a payload that runs past the end.
        const int length = bytes.size() < PacketHead::Size ? -1 : PacketHead::Read(bytes).Length();
        if (length < static_cast<int>(SubSize) || bytes.size() < PacketHead::Size + static_cast<std::size_t>(length)) {
            throw std::invalid_argument(
                Format("the set-up ends inside a packet, {0} bytes before its end", bytes.size()));
        }
        const std::string_view payload = bytes.substr(PacketHead::Size, length);
        // The bytes go through unsigned char because a plain char may be negative: 01 F0 has to
        // give 0x01F0, and a sign-extended F0 would set all the high bits.
        const auto sub = static_cast<std::uint16_t>(static_cast<unsigned char>(payload[0]) << 8 |
                                                    static_cast<unsigned char>(payload[1]));
        Add(series, sides, {PacketHead::Read(bytes).Command(), sub, std::string(payload.substr(SubSize))});
        bytes.remove_prefix(PacketHead::Size + length);
    }
    if (series.empty()) {
        throw std::invalid_argument("the set-up is empty");
    }
    return series;
}

} // namespace

std::string BattleRecord::ToLine() const {
    std::string packets;
    for (const BattleSetup& setup : series) {
        // No result is passed, so the recording holds set-up packets only; Add would refuse a
        // battle end packet when the line is read back.
        packets += setup.Recording();
    }
    return ToHex(packets) + " " + ToHex(end);
}

BattleRecord BattleRecord::FromLine(std::string_view line) {
    const std::vector<std::string_view> parts = Split(line, ' ');
    if (parts.size() != 2) {
        throw std::invalid_argument("a line holds the set-up and the end message, with one space between");
    }
    return {ReadSeries(HexOf(parts[0], "set-up")), HexOf(parts[1], "end message")};
}

} // namespace Nimbus::Sandbox
