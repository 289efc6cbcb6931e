/*
 * Writes strings and vectors in the binary table format and raises its read errors; a vector is
 * stored as the text of its table cell.
 */
#include "tables/format/BinaryTabFile.h"

#include "tables/format/ConfigVector3.h"

namespace Nimbus {

void BinaryReaderTabFile::Fail(const char* reason) {
    throw TableFormatError(reason);
}

void BinaryWriterTabFile::Write_string(std::string_view value) {
    std::size_t length = value.size();
    // A length of 300 is written as 0xAC (its low seven bits, 0x2C, plus the continuation bit) and
    // then 0x02; lengths below 128 take one byte.
    for (; length >= MoreLengthFollows; length >>= LengthBitsPerByte) {
        Write_byte(static_cast<std::uint8_t>(length | MoreLengthFollows));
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
