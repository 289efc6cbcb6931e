/*
 * Builds a text row cell by cell in a string the caller owns; the other writes end in
 * `Write_string`, which adds the TAB.
 */
#pragma once

#include "base/Numbers.h"
#include "tables/format/ConfigVector3.h"
#include "tables/format/TabFile.h"

#include <cstdint>

namespace Nimbus {

/// Appends values to the text of a row, each followed by a TAB.
class TxtWriterTabFile {
public:
    void Write_string(std::string_view value, std::string& row) const { row.append(value) += TabFile::Separator; }
    void Write_float(float value, std::string& row) const { Write_string(NumberToText(value), row); }
    void Write_uint(std::uint32_t value, std::string& row) const { Write_string(std::to_string(value), row); }
    void Write_int(int value, std::string& row) const { Write_string(std::to_string(value), row); }
    // Goes out as a number, not a character: 65 gives "65".
    void Write_byte(std::uint8_t value, std::string& row) const { Write_uint(value, row); }
    void Write_vector3(float x, float y, float z, std::string& row) const {
        // The three parts form one cell, as in "1.5;0;-2;", with a single TAB after it.
        Write_string(ConfigVector3{x, y, z}.ToCell(), row);
    }
};

} // namespace Nimbus
