/*
 * Moves one record between memory and a table row, driven by a list of columns. A read or write
 * walks the columns in order; `Column::Visit` hands over the field as its real type, and that type
 * picks the lambda that fetches or writes the cell. Text is read by the column numbers the file
 * found for the titles, so its columns may stand in another order than the record's.
 */
#include "tables/format/Schema.h"

#include "tables/format/BinaryTabFile.h"
#include "tables/format/TabFile.h"
#include "tables/format/TxtWriterTabFile.h"

namespace Nimbus {

namespace {

// Joins lambdas into one overloaded visitor. For a text field the plain `std::string&` lambda wins
// over the generic `Number&` one.
template <class... Cases>
struct ByType : Cases... {
    using Cases::operator()...;
};
template <class... Cases>
ByType(Cases...) -> ByType<Cases...>;

// Cheaper than assigning, which has to allow for overlap.
void SetText(std::string& field, std::string_view text) {
    field.clear();
    field.append(text);
}

/// `where` is a column's index or its title.
void ReadCell(const Column& column, void* row, const TabFile& file, auto where) {
    column.Visit(row, ByType{
                          [&]<class Number>(Number& value) { value = file.Get<Number>(where); },
                          [&](std::string& value) { SetText(value, file.Get<std::string_view>(where)); },
                          [&](ConfigVector3& value) {
                              value = ConfigVector3::String2Vector3(file.Get<std::string_view>(where));
                          },
                      });
}

/// Both writers name their operations alike; the text writer also takes the row's text.
void WriteCell(const Column& column, const void* row, auto& writer, auto&... text) {
    // An exact match beats a promotion, so a byte goes to `Write_byte`, not `Write_int`. For the
    // binary writer `text` is an empty pack.
    column.Visit(row, ByType{
                          [&](std::uint8_t value) { writer.Write_byte(value, text...); },
                          [&](int value) { writer.Write_int(value, text...); },
                          [&](std::uint32_t value) { writer.Write_uint(value, text...); },
                          [&](float value) { writer.Write_float(value, text...); },
                          [&](const std::string& value) { writer.Write_string(value, text...); },
                          [&](const ConfigVector3& value) { writer.Write_vector3(value.x, value.y, value.z, text...); },
                      });
}

} // namespace

Schema::Schema(std::vector<Column> columns) : m_columns(std::move(columns)) {
    for (const Column& column : m_columns) {
        // Keeps the order of `m_columns`, since `Read` pairs columns and indices by position.
        m_titles.emplace_back(column.title);
    }
}

bool Schema::Read(void* row, TabFile& file) const {
    const std::span<const int> indices = file.IndicesOf(m_titles);
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (indices[i] >= 0) {
            ReadCell(m_columns[i], row, file, indices[i]);
        } else {
            // The read by title reports the missing column.
            ReadCell(m_columns[i], row, file, m_columns[i].title);
        }
    }
    return true;
}

void Schema::Write(const void* row, BinaryWriterTabFile& writer) const {
    for (const Column& column : m_columns) {
        WriteCell(column, row, writer);
    }
}

std::string Schema::Write(const void* row, const TxtWriterTabFile& writer) const {
    std::string text;
    for (const Column& column : m_columns) {
        // The writer ends each cell with a TAB, the last one too; no line end is added here.
        WriteCell(column, row, writer, text);
    }
    return text;
}

} // namespace Nimbus
