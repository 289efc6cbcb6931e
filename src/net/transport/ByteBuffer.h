#pragma once

#include "base/Shared.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbus {

class NetPacket;

/// A handler asked for more bytes than its packet has.
class ProtocolReadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The body of a raw message: big-endian numbers, and UTF-8 texts after a 16-bit count. Scripts use it too, so a bad
/// size or index throws, and so does any use after `Dispose`.
///
/// Reads end at the end of the array and not at the write index, which stays 0 in a buffer made over received bytes.
class ByteBuffer final : public Shared {
public:
    explicit ByteBuffer(int capacity = 0);
    /// A reader that shares `array`.
    explicit ByteBuffer(std::shared_ptr<std::string> array);

    static std::shared_ptr<ByteBuffer> Allocate(int capacity);
    static std::shared_ptr<ByteBuffer> Allocate(std::string bytes);

    void writeByte(std::uint8_t value);
    void writeShort(std::int16_t value);
    void writeUShort(std::uint16_t value);
    void writeInt(std::int32_t value);
    void writeUint(std::uint32_t value);
    void WriteLong(std::int64_t value);
    void WriteUlong(std::uint64_t value);
    void WriteFloat(float value);
    void writeDouble(double value);
    /// Throws for more than 65535 bytes.
    void writeString(std::string_view text);
    void writeBytes(std::string_view bytes, int start, int end);
    void writeBytes(std::string_view bytes, int count);
    void writeBytes(std::string_view bytes);
    /// All that was written to `other`, provided that some of it is unread.
    void write(const ByteBuffer* other);

    /// With too few bytes left these give 0, or a text of NULs, and move to the end.
    std::int16_t readShort();
    std::uint16_t readUShort();
    std::int32_t readInt();
    std::uint32_t readUint();
    std::int64_t readLong();
    std::uint64_t readUlong();
    float readFloat();
    double readDouble();
    std::string readString();

    /// With too few bytes left these throw: `ProtocolReadError` for a packet's buffer, else `std::out_of_range`.
    std::uint8_t readByte();
    /// Reads from the read index; `start` only serves to cut `length` to the capacity.
    std::string readBytes(int start, int length);
    std::string readBytes(int length);
    std::string readBytes();
    void ReadBytes(std::span<char> destination, int start, int count);

    int ReadableBytes() const;
    std::string ToArray() const;
    int GetCapacity() const;
    /// A negative index is ignored; one past the end is not.
    void SetReaderIndex(int index);
    void MarkReaderIndex();
    void ResetReaderIndex();
    void MarkWriterIndex();
    void ResetWriterIndex();
    void DiscardReadBytes();
    void Dispose();

    /// The packet whose payload this reads, or null.
    NetPacket* Target() const { return m_target; }

private:
    friend class NetPacket;

    void RequireArray() const;
    void Reserve(std::size_t size);
    /// The next `count` bytes. If there are fewer it gives null and moves to the end.
    const char* TryTake(int count);
    std::string_view Take(std::int64_t count);
    template <class Number>
    Number ReadNumber();

    std::shared_ptr<std::string> m_array;
    int m_readIndex = 0;
    int m_writeIndex = 0;
    int m_markReadIndex = 0;
    int m_markWriteIndex = 0;
    NetPacket* m_target = nullptr;
    /// Keeps one append, or one `readBytes`, in one piece.
    std::mutex m_mutex;
};

} // namespace Nimbus
