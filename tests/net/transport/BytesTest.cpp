/*
 * Tests the cipher and the byte buffer beneath the network code. The cipher test shows that a
 * look-ahead or a rejected length leaves the key stream where it was. The buffer tests fix the
 * big-endian layout, the growth steps and the behaviour at the edges: short reads, impossible
 * ranges, discarding and use after disposal. A buffer made from existing bytes has its write index
 * at 0, so its readable count goes negative as it is read.
 */
#include "tests/net/transport/Loopback.h"

#include <climits>
#include <functional>

namespace Nimbus {
namespace {

using namespace testing;

TEST(Cipher, LookingAheadAndBadLengthsMoveNothing) {
    CEncryptClient cipher(CipherSettings::Parse("06070b050c091dc8", "5aa5").key);
    const std::string plain(300, 'p');
    std::string bytes = plain;
    EXPECT_THROW(cipher.SendEncrypt(bytes, 301), std::out_of_range);
    EXPECT_THROW(cipher.SendEncrypt(bytes, -1), std::out_of_range);
    cipher.SendEncrypt(bytes, 299, false);
    // 299 of the 300 bytes are changed and the last "p" is left alone. The result equals the start
    // of a fresh stream, so the two rejected calls consumed nothing.
    EXPECT_EQ(bytes, ReferenceStream()(plain.substr(1)) + "p");
    // The same stretch of key stream applied twice restores the text, which works only if the call
    // with false did not advance the stream.
    cipher.SendEncrypt(bytes, 299);
    EXPECT_EQ(bytes, plain);
}

TEST(ByteBuffer, WritesAndReadsBigEndian) {
    ByteBuffer out;
    out.writeByte(0xfe);
    out.writeShort(-2);
    out.writeUShort(0x0102);
    out.writeInt(-3);
    out.writeUint(0x80000001);
    out.WriteLong(-4);
    out.WriteUlong(0x0102030405060708);
    out.WriteFloat(1.5f);
    out.writeDouble(-2);
    out.writeString("a中");
    // The numbers are a start and an end, not a length: 2 to 5 writes "234", and 5 to 2 writes
    // nothing. The string before it carries a two-byte length counted in bytes, 0004 for one ASCII
    // letter and a three-byte character.
    out.writeBytes("012345", 2, 5);
    out.writeBytes("012345", 5, 2);
    EXPECT_EQ(ToHex(out.ToArray()), "fefffe0102fffffffd80000001fffffffffffffffc0102030405060708"
                                    "3fc00000c000000000000000000461e4b8ad323334");

    const auto in = ByteBuffer::Allocate(out.ToArray());
    EXPECT_EQ(in->ReadableBytes(), 0);
    EXPECT_EQ(in->readByte(), 0xfe);
    EXPECT_EQ(in->readShort(), -2);
    EXPECT_EQ(in->readUShort(), 0x0102);
    EXPECT_EQ(in->readInt(), -3);
    EXPECT_EQ(in->readUint(), 0x80000001);
    EXPECT_EQ(in->readLong(), -4);
    EXPECT_EQ(in->readUlong(), 0x0102030405060708u);
    EXPECT_EQ(in->readFloat(), 1.5f);
    EXPECT_EQ(in->readDouble(), -2);
    EXPECT_EQ(in->readString(), "a中");
    EXPECT_EQ(in->readBytes(0, 1), "2") << "reads from the read index";
    // A request beyond the end is cut to what is left, here two bytes.
    EXPECT_EQ(in->readBytes(100), "34");
    // All 50 bytes have been read while the write index is still 0, and 0 - 50 is -50.
    EXPECT_EQ(in->ReadableBytes(), -50);
}

TEST(ByteBuffer, GrowsInItsOwnSteps) {
    // Columns are capacity, bytes written and capacity afterwards. Holding 17 bytes doubles 16 to
    // 32, but 33 do not fit in 32 and lead to 128. When the bytes fit, as with 9 in 9, the
    // capacity stays.
    const int cases[][3] = {{0, 1, 4},  {0, 4, 4},    {0, 5, 16},    {2, 3, 4}, {3, 4, 16},
                            {4, 5, 16}, {16, 17, 32}, {16, 33, 128}, {9, 9, 9}};
    for (const auto& [capacity, written, grown] : cases) {
        ByteBuffer buffer(capacity);
        buffer.writeBytes(std::string(written, 'x'));
        EXPECT_EQ(buffer.GetCapacity(), grown) << capacity << " " << written;
    }
}

TEST(ByteBuffer, ShortReadsGiveZeroAndOnlyByteReadsThrow) {
    const auto buffer = ByteBuffer::Allocate(FromHex("000a616263"));
    // The prefix promises 10 bytes and 3 follow, so the result has the promised length but is all
    // zeros.
    EXPECT_EQ(buffer->readString(), std::string(10, '\0'));
    // Index 2 leaves three bytes, too few for an int, and the others lie at or past the end. In
    // each case the read gives 0 and leaves the index at 5, hence -5. The -1 is ignored, and
    // INT_MAX must not overflow when the size is added.
    for (const int index : {2, 5, 6, INT_MAX}) {
        buffer->SetReaderIndex(index);
        buffer->SetReaderIndex(-1);
        EXPECT_EQ(buffer->readInt(), 0);
        EXPECT_EQ(buffer->ReadableBytes(), -5) << index;
        EXPECT_THROW(buffer->readByte(), std::out_of_range);
    }
}

TEST(ByteBuffer, ImpossibleRangesThrowAndWriteNothing) {
    ByteBuffer buffer(8);
    std::string destination(4, ' ');
    EXPECT_ANY_THROW(ByteBuffer::Allocate(-1));
    // The length prefix has 16 bits and holds at most 65535, so this is the shortest string that
    // cannot be written.
    EXPECT_ANY_THROW(buffer.writeString(std::string(65536, 'x')));
    EXPECT_ANY_THROW(buffer.writeBytes("abc", -1, 2));
    EXPECT_ANY_THROW(buffer.writeBytes("abc", 4));
    EXPECT_ANY_THROW(buffer.readBytes(-1));
    EXPECT_ANY_THROW(buffer.readBytes(INT_MIN, INT_MAX));
    EXPECT_ANY_THROW(buffer.ReadBytes(destination, 2, 3));
    buffer.SetReaderIndex(9);
    EXPECT_ANY_THROW(buffer.readBytes());
    EXPECT_EQ(buffer.ToArray(), "");
}

TEST(ByteBuffer, DiscardingKeepsEveryIndexInsideTheArray) {
    ByteBuffer buffer(10);
    buffer.writeBytes("0123456789");
    buffer.readInt();
    // Four bytes go, and marks still at 0 would land at -4. The write mark takes the new write
    // index 6 instead, so the reset keeps "456789"; the read mark ends at 4, so the reset read
    // gives "89".
    buffer.DiscardReadBytes();
    buffer.ResetWriterIndex();
    EXPECT_EQ(buffer.ToArray(), "456789");
    buffer.ResetReaderIndex();
    EXPECT_EQ(buffer.readBytes(), "89");

    const auto reader = ByteBuffer::Allocate(std::string("abc"));
    // The index is held to the length 3, so the discard removes just those bytes and leaves an
    // empty buffer.
    reader->SetReaderIndex(50);
    reader->DiscardReadBytes();
    EXPECT_EQ(reader->GetCapacity(), 0);
    EXPECT_EQ(reader->ReadableBytes(), 0);
}

TEST(ByteBuffer, FailsEveryUseOnceDisposed) {
    const std::pair<const char*, std::function<void(ByteBuffer&)>> uses[] = {
        {"writeInt", [](ByteBuffer& buffer) { buffer.writeInt(1); }},
        {"writeBytes", [](ByteBuffer& buffer) { buffer.writeBytes("ab"); }},
        {"write", [](ByteBuffer& buffer) { buffer.write(&buffer); }},
        {"readInt", [](ByteBuffer& buffer) { buffer.readInt(); }},
        {"readBytes", [](ByteBuffer& buffer) { buffer.readBytes(); }},
        {"ReadableBytes", [](ByteBuffer& buffer) { buffer.ReadableBytes(); }},
        {"ToArray", [](ByteBuffer& buffer) { buffer.ToArray(); }},
        {"GetCapacity", [](ByteBuffer& buffer) { buffer.GetCapacity(); }},
        {"SetReaderIndex", [](ByteBuffer& buffer) { buffer.SetReaderIndex(1); }},
        {"MarkReaderIndex", [](ByteBuffer& buffer) { buffer.MarkReaderIndex(); }},
        {"ResetReaderIndex", [](ByteBuffer& buffer) { buffer.ResetReaderIndex(); }},
        {"MarkWriterIndex", [](ByteBuffer& buffer) { buffer.MarkWriterIndex(); }},
        {"ResetWriterIndex", [](ByteBuffer& buffer) { buffer.ResetWriterIndex(); }},
        {"DiscardReadBytes", [](ByteBuffer& buffer) { buffer.DiscardReadBytes(); }},
    };
    for (const auto& [name, use] : uses) {
        ByteBuffer buffer(8);
        // Gives the buffer written and already read bytes, so that no use can pass merely because
        // there was nothing to do.
        buffer.writeInt(0x01020304);
        buffer.readByte();
        buffer.Dispose();
        EXPECT_THROW(use(buffer), std::logic_error) << name;
    }
}

TEST(ByteBuffer, OutlivesItsPacket) {
    auto packet = std::make_shared<NetPacket>(PacketHead(false, 1, 7), "a");
    // The buffer belongs to the packet, yet it has to stay readable through this pointer after the
    // packet's own owner lets go.
    const auto buffer = SharedFrom(&packet->Bytes());
    packet.reset();
    EXPECT_EQ(buffer->readByte(), 'a');
    EXPECT_THROW(buffer->readByte(), std::out_of_range);
}

} // namespace
} // namespace Nimbus
