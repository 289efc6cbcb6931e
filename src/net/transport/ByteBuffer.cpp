/*
 * Keeps a growing byte array with separate read and write positions. The writers end in
 * `writeBytes`, which reserves room and copies under the lock. Reads take one of two ways: numbers
 * and texts use `TryTake` and get zeros when bytes run out, while raw bytes use `Take`, which
 * throws. The array is held by a shared pointer, and a null pointer marks a disposed buffer.
 */
#include "net/transport/ByteBuffer.h"

#include "base/Format.h"
#include "base/Text.h"
#include "net/transport/BigEndian.h"
#include "net/transport/NetPacket.h"

#include <cstring>
#include <utility>

namespace Nimbus {

namespace {

/// 2, 8, 16, 32 and so on: there is no step of 4.
std::size_t RoundedSize(std::size_t size) {
    return size <= 2 ? 2 : std::max<std::size_t>(8, std::bit_ceil(size));
}

// Positions are kept as `int`, so a size must fit one. The `std::cmp_less` and `std::in_range`
// tests compare correctly for signed and unsigned types alike.
template <std::integral Size>
std::size_t CheckedSize(Size size) {
    if (std::cmp_less(size, 0) || !std::in_range<int>(size)) {
        throw std::length_error(Format("ByteBuffer: {0} is no possible size", size));
    }
    return static_cast<std::size_t>(size);
}

void CheckRange(std::int64_t start, std::int64_t end, std::size_t size) {
    if (start < 0 || std::cmp_greater(end, size)) {
        throw std::out_of_range(Format("ByteBuffer: {0} to {1} lies outside an array of {2} bytes", start, end, size));
    }
}

} // namespace

ByteBuffer::ByteBuffer(int capacity) : m_array(std::make_shared<std::string>(CheckedSize(capacity), '\0')) {}

// The write index stays 0, so an append to such a buffer starts at the front of the array.
ByteBuffer::ByteBuffer(std::shared_ptr<std::string> array) : m_array(std::move(array)) {
    RequireArray();
    CheckedSize(m_array->size());
}

std::shared_ptr<ByteBuffer> ByteBuffer::Allocate(int capacity) {
    return std::make_shared<ByteBuffer>(capacity);
}

std::shared_ptr<ByteBuffer> ByteBuffer::Allocate(std::string bytes) {
    return std::make_shared<ByteBuffer>(std::make_shared<std::string>(std::move(bytes)));
}

void ByteBuffer::RequireArray() const {
    if (!m_array) {
        throw std::logic_error("ByteBuffer: used after it was disposed");
    }
}

// Doubles the rounded size. An empty array that needs 4 bytes grows to 2 * 2 = 4; needing 8 next,
// it grows to 2 * 8 = 16. If doubling is not enough, the needed size is rounded instead: 100 bytes
// give 2 * 128 = 256. The added bytes are zero, and reads can reach them because they stop at the
// capacity.
void ByteBuffer::Reserve(std::size_t size) {
    if (size <= m_array->size()) {
        return;
    }
    std::size_t grownSize = 2 * RoundedSize(m_array->size());
    if (grownSize < size) {
        grownSize = 2 * RoundedSize(size);
    }
    // A packet may share the old array, so that one keeps its size.
    auto grown = std::make_shared<std::string>(CheckedSize(grownSize), '\0');
    m_array->copy(grown->data(), m_array->size());
    m_array = std::move(grown);
}

void ByteBuffer::writeByte(std::uint8_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::writeShort(std::int16_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::writeUShort(std::uint16_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::writeInt(std::int32_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::writeUint(std::uint32_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::WriteLong(std::int64_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::WriteUlong(std::uint64_t value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::WriteFloat(float value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::writeDouble(double value) {
    writeBytes(ToBigEndian(value));
}

void ByteBuffer::writeString(std::string_view text) {
    // Checked before anything is written, so a text that is too long leaves the buffer as it was.
    if (!std::in_range<std::uint16_t>(text.size())) {
        throw std::length_error(Format("ByteBuffer: a text of {0} bytes is too long for its count", text.size()));
    }
    // The count and the text are two appends with a lock each, so threads that share a buffer must
    // not write texts at the same time.
    writeUShort(static_cast<std::uint16_t>(text.size()));
    writeBytes(text);
}

void ByteBuffer::writeBytes(std::string_view bytes, int start, int end) {
    RequireArray();
    // An empty or reversed range writes nothing, whatever its bounds; only a range with bytes in
    // it is checked.
    if (end > start) {
        CheckRange(start, end, bytes.size());
        writeBytes(bytes.substr(start, end - start));
    }
}

void ByteBuffer::writeBytes(std::string_view bytes, int count) {
    writeBytes(bytes, 0, count);
}

void ByteBuffer::writeBytes(std::string_view bytes) {
    const std::scoped_lock lock(m_mutex);
    RequireArray();
    if (bytes.empty()) {
        return;
    }
    // Comes before the index moves, so a size that throws changes nothing. Bytes that fit are
    // written into the present array, where others who share it see them.
    Reserve(m_writeIndex + bytes.size());
    std::memmove(m_array->data() + m_writeIndex, bytes.data(), bytes.size());
    m_writeIndex += static_cast<int>(bytes.size());
}

void ByteBuffer::write(const ByteBuffer* other) {
    RequireArray();
    // Asks for unread bytes but then copies from the start: with 8 bytes written and 4 read, all 8
    // are added. A buffer made over received bytes has a write index of 0 and adds nothing.
    if (other && other->ReadableBytes() > 0) {
        writeBytes(other->ToArray());
    }
}

const char* ByteBuffer::TryTake(int count) {
    const int size = GetCapacity();
    // With 6 bytes and the read index at 4, a 4-byte number does not fit: the index moves to 6 and
    // the last two bytes are skipped. An index beyond the end makes the difference negative and is
    // brought back to the end.
    if (count > size - m_readIndex) {
        m_readIndex = size;
        return nullptr;
    }
    return m_array->data() + std::exchange(m_readIndex, m_readIndex + count);
}

template <class Number>
Number ByteBuffer::ReadNumber() {
    const char* bytes = TryTake(sizeof(Number));
    return bytes ? FromBigEndian<Number>(bytes) : 0;
}

std::int16_t ByteBuffer::readShort() {
    return ReadNumber<std::int16_t>();
}

std::uint16_t ByteBuffer::readUShort() {
    return ReadNumber<std::uint16_t>();
}

std::int32_t ByteBuffer::readInt() {
    return ReadNumber<std::int32_t>();
}

std::uint32_t ByteBuffer::readUint() {
    return ReadNumber<std::uint32_t>();
}

std::int64_t ByteBuffer::readLong() {
    return ReadNumber<std::int64_t>();
}

std::uint64_t ByteBuffer::readUlong() {
    return ReadNumber<std::uint64_t>();
}

float ByteBuffer::readFloat() {
    return ReadNumber<float>();
}

double ByteBuffer::readDouble() {
    return ReadNumber<double>();
}

std::string ByteBuffer::readString() {
    const std::uint16_t count = readUShort();
    const char* bytes = TryTake(count);
    // If the count says 5 and only 2 bytes are left, the result is five NULs.
    return bytes ? ToValidUtf8({bytes, count}) : std::string(count, '\0');
}

// The view points into the array, so callers copy it at once. A count of 0 succeeds even at the
// end, and a negative one throws `std::length_error`.
std::string_view ByteBuffer::Take(std::int64_t count) {
    const int size = GetCapacity();
    if (CheckedSize(count) == 0) {
        return {};
    }
    // When some bytes are left but too few, `TryTake` has already moved the index to the end by
    // the time this throws.
    if (const char* bytes = m_readIndex < size ? TryTake(static_cast<int>(count)) : nullptr) {
        return {bytes, static_cast<std::size_t>(count)};
    }
    if (m_target) {
        throw ProtocolReadError(
            Format("读取消息协议:{0}_{1} 时出错!", m_target->Head.Command(), m_target->Head.SCommand));
    }
    throw std::out_of_range(Format("ByteBuffer: read past the end of {0} bytes", size));
}

std::uint8_t ByteBuffer::readByte() {
    return static_cast<std::uint8_t>(Take(1).front());
}

std::string ByteBuffer::readBytes(int start, int length) {
    const std::scoped_lock lock(m_mutex);
    // With a capacity of 10 and the read index at 2, a `start` of 4 and a `length` of 20 give
    // min(20, 6) = 6 bytes, from index 2 on. The 64-bit difference cannot overflow for a negative
    // `start`.
    return std::string(Take(std::min<std::int64_t>(length, std::int64_t{GetCapacity()} - start)));
}

std::string ByteBuffer::readBytes(int length) {
    // Passing the read index as `start` cuts a `length` that is too long down to what is left.
    return readBytes(m_readIndex, length);
}

std::string ByteBuffer::readBytes() {
    return readBytes(m_readIndex, GetCapacity() - m_readIndex);
}

void ByteBuffer::ReadBytes(std::span<char> destination, int start, int count) {
    // The destination is checked before the read, so a range that does not fit consumes nothing.
    CheckRange(start, std::int64_t{start} + count, destination.size());
    std::ranges::copy(Take(count), destination.begin() + std::min<std::size_t>(start, destination.size()));
}

int ByteBuffer::ReadableBytes() const {
    RequireArray();
    // Measured against the write index and not the capacity, so it goes below 0 once a buffer over
    // received bytes is read.
    return m_writeIndex - m_readIndex;
}

std::string ByteBuffer::ToArray() const {
    RequireArray();
    return m_array->substr(0, m_writeIndex);
}

int ByteBuffer::GetCapacity() const {
    RequireArray();
    return static_cast<int>(m_array->size());
}

void ByteBuffer::SetReaderIndex(int index) {
    RequireArray();
    if (index >= 0) {
        m_readIndex = index;
    }
}

void ByteBuffer::MarkReaderIndex() {
    RequireArray();
    m_markReadIndex = m_readIndex;
}

void ByteBuffer::ResetReaderIndex() {
    RequireArray();
    m_readIndex = m_markReadIndex;
}

void ByteBuffer::MarkWriterIndex() {
    RequireArray();
    m_markWriteIndex = m_writeIndex;
}

void ByteBuffer::ResetWriterIndex() {
    RequireArray();
    // The bytes stay in the array until the next append overwrites them.
    m_writeIndex = m_markWriteIndex;
}

void ByteBuffer::DiscardReadBytes() {
    const int dropped = std::min(m_readIndex, GetCapacity());
    m_readIndex = 0;
    if (dropped == 0) {
        return;
    }
    // The rest goes into a new array, so anyone sharing the old one keeps it whole. With a
    // capacity of 16, 8 bytes written and 4 read, this leaves a capacity of 12 and a write index
    // of 4.
    m_array = std::make_shared<std::string>(*m_array, dropped);
    m_writeIndex = std::max(m_writeIndex - dropped, 0);

    m_markReadIndex -= dropped;
    if (m_markReadIndex < 0) {
        m_markReadIndex = dropped;
    }
    m_markWriteIndex -= dropped;
    if (m_markWriteIndex < dropped || m_markWriteIndex < m_markReadIndex) {
        m_markWriteIndex = m_writeIndex;
    }
}

void ByteBuffer::Dispose() {
    // Gives up only this buffer's hold on the array; another owner can go on using it.
    m_array.reset();
}

} // namespace Nimbus
