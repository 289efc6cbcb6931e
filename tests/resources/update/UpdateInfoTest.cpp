/*
 * Checks how a version record from the update service is decoded. `Record` writes the bytes field
 * by field, with or without checksums, and `Read` decodes them under a given action number, which
 * is passed beside the bytes and not within them. The tests compare the decoded fields and then
 * cut the record at every length to see that a short one is refused.
 */
#include "resources/update/UpdateInfo.h"
#include "net/transport/ByteBuffer.h"

#include <gmock/gmock.h>

namespace Nimbus {
namespace {

using testing::ElementsAre;

/// A version record with two patches, each with its CRC when `crc` is set, in the order the update service sends.
std::string Record(bool crc) {
    ByteBuffer buffer;
    buffer.writeString("https://cdn.test/res");
    buffer.writeInt(2107);
    buffer.writeByte(1);
    buffer.writeString("维护中");
    buffer.writeByte(2);
    // The count written just before must equal the number of pairs here. A checksum directly
    // follows its own patch name; there is no separate block of them.
    for (const auto& [patch, sum] : {std::pair("p_2105.zip", 0x8a31c7f2u), std::pair("p_2106.zip", 0x11d0e5abu)}) {
        buffer.writeString(patch);
        if (crc) {
            buffer.writeUint(sum);
        }
    }
    buffer.writeString("10.1.2.3");
    buffer.writeString("https://pc.test/res");
    buffer.writeInt(48213);
    return buffer.ToArray();
}

UpdateInfo Read(const std::string& bytes, std::uint8_t action) {
    // The buffer takes shared ownership of a string, so the bytes are copied and the caller may
    // pass a temporary.
    ByteBuffer buffer(std::make_shared<std::string>(bytes));
    return UpdateInfo(buffer, action);
}

TEST(UpdateInfo, ReadsEveryFieldAndTheCrcsOnlyForTheActionThatCarriesThem) {
    const UpdateInfo withCrc = Read(Record(true), UpdateInfo::ActionWithCrc);
    EXPECT_EQ(withCrc.szResAddr(), "https://cdn.test/res");
    EXPECT_EQ(withCrc.nClienResVer(), 2107);
    EXPECT_EQ(withCrc.ucResForce(), 1);
    EXPECT_EQ(withCrc.szTsMsg(), "维护中");
    EXPECT_EQ(withCrc.ucPatch(), 2);
    EXPECT_THAT(withCrc.szResPatch(), ElementsAre("p_2105.zip", "p_2106.zip"));
    EXPECT_THAT(withCrc.nCrc(), ElementsAre(0x8a31c7f2u, 0x11d0e5abu));
    EXPECT_EQ(withCrc.szIP(), "10.1.2.3");
    EXPECT_EQ(withCrc.szPcAddr(), "https://pc.test/res");
    EXPECT_EQ(withCrc.size(), 48213);

    // Under an action without checksums the list still gets a zero for each patch, so names and
    // checksums can be read by the same index.
    const UpdateInfo without = Read(Record(false), 8);
    EXPECT_THAT(without.szResPatch(), ElementsAre("p_2105.zip", "p_2106.zip"));
    EXPECT_THAT(without.nCrc(), ElementsAre(0u, 0u));
    EXPECT_EQ(without.size(), 48213);
}

TEST(UpdateInfo, ARecordCutAnywhereIsAReadErrorAndOneWithBytesToSpareIsRead) {
    const std::string whole = Record(true);
    // Covers every proper prefix, from the empty record to the one lacking its last byte, so an
    // end within a number or a string is tried as well as one between two fields.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(Read(whole.substr(0, length), UpdateInfo::ActionWithCrc), ProtocolReadError) << length;
    }
    // One surplus byte is ignored, and the last field keeps its value.
    EXPECT_EQ(Read(whole + "\x07", UpdateInfo::ActionWithCrc).size(), 48213);
}

} // namespace
} // namespace Nimbus
