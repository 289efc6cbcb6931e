#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Nimbus {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the file as they are");

// A string's length is stored seven bits at a time, lowest first; the top bit says that more follow.
inline constexpr int LengthBitsPerByte = 7;
inline constexpr std::uint8_t MoreLengthFollows = 0x80;
inline constexpr int MaxLengthBytes = 5;

/// A table cannot be read from, or put into, one of its two forms.
class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the values of a binary table from bytes that outlive it. Throws `TableFormatError` where they run out.
class BinaryReaderTabFile {
public:
    /// Without bytes nothing is read: `Read_int` gives -1, the others 0 or the empty text.
    BinaryReaderTabFile() = default;
    explicit BinaryReaderTabFile(std::string_view bytes) : m_br(bytes) {}

    float Read_float() { return Read<float>(); }
    std::uint32_t Read_uint() { return Read<std::uint32_t>(); }
    int Read_int() { return Read<int>(-1); }
    std::uint16_t Read_ushort() { return Read<std::uint16_t>(); }
    std::uint8_t Read_byte() { return Read<std::uint8_t>(); }
    /// Points into the bytes.
    std::string_view Read_string() { return m_br ? Take(ReadLength()) : ""; }

    std::size_t BytesLeft() const { return m_br ? m_br->size() : 0; }

private:
    template <class T>
    T Read(T value = 0) {
        if (m_br) {
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        }
        return value;
    }

    std::uint64_t ReadLength() {
        std::uint64_t length = 0;
        for (int i = 0; i < MaxLengthBytes; ++i) {
            const std::uint8_t byte = Read_byte();
            length |= static_cast<std::uint64_t>(byte & ~MoreLengthFollows) << (i * LengthBitsPerByte);
            if (byte < MoreLengthFollows) {
                return length;
            }
        }
        Fail("the length of a string takes more than five bytes");
    }

    [[noreturn]] static void Fail(const char* reason);

    std::string_view Take(std::uint64_t count) {
        if (count > m_br->size()) {
            Fail("the file ends too early");
        }
        const std::string_view taken(m_br->data(), count);
        m_br->remove_prefix(count);
        return taken;
    }

    std::optional<std::string_view> m_br;
};

/// Appends the values of a binary table to bytes that outlive it.
class BinaryWriterTabFile {
public:
    /// Without bytes nothing is written.
    BinaryWriterTabFile() = default;
    explicit BinaryWriterTabFile(std::string& bytes) : m_bw(&bytes) {}

    void Write_float(float value) { Append(&value, sizeof value); }
    void Write_uint(std::uint32_t value) { Append(&value, sizeof value); }
    void Write_int(int value) { Append(&value, sizeof value); }
    void Write_ushort(std::uint16_t value) { Append(&value, sizeof value); }
    void Write_byte(std::uint8_t value) { Append(&value, sizeof value); }
    void Write_string(std::string_view value);
    void Write_vector3(float x, float y, float z);

private:
    void Append(const void* data, std::size_t size);

    std::string* m_bw = nullptr;
};

} // namespace Nimbus
