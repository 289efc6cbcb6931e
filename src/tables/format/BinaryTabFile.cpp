#include "tables/format/BinaryTabFile.h"

#include "tables/format/ConfigVector3.h"

namespace Nimbus {

namespace {

// A string's length is stored seven bits at a time, lowest first; the top bit says that more follow.
constexpr int LengthBitsPerByte = 7;
constexpr std::uint8_t MoreFollow = 0x80;
constexpr int MaxLengthBytes = 5;

} // namespace

std::string_view BinaryReaderTabFile::Read_string() {
    if (!m_br) {
        return "";
    }
    std::uint64_t length = 0;
    for (int i = 0; i < MaxLengthBytes; ++i) {
        const std::uint8_t byte = Read_byte();
        length |= static_cast<std::uint64_t>(byte & ~MoreFollow) << (i * LengthBitsPerByte);
        if (byte < MoreFollow) {
            return Take(length);
        }
    }
    throw TableFormatError("the length of a string takes more than five bytes");
}

void BinaryWriterTabFile::Write_string(std::string_view value) {
    std::size_t length = value.size();
    for (; length >= MoreFollow; length >>= LengthBitsPerByte) {
        Write_byte(static_cast<std::uint8_t>(length | MoreFollow));
    }
    Write_byte(static_cast<std::uint8_t>(length));
    Append(value.data(), value.size());
}

void BinaryWriterTabFile::Write_vector3(float x, float y, float z) {
    Write_string(ConfigVector3{x, y, z}.ToCell());
}

void BinaryWriterTabFile::Append(const void* data, std::size_t size) {
    if (m_bw != nullptr) {
        m_bw->append(static_cast<const char*>(data), size);
    }
}

} // namespace Nimbus
