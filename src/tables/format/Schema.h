#pragma once

#include "tables/format/ConfigVector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Nimbus {

class BinaryReaderTabFile;
class BinaryWriterTabFile;
class TabFile;
class TxtWriterTabFile;

enum class ColumnType : std::uint8_t { Byte, Int, Uint, Float, Text, Vector };

constexpr ColumnType ColumnTypeOf(const std::uint8_t*) {
    return ColumnType::Byte;
}
constexpr ColumnType ColumnTypeOf(const int*) {
    return ColumnType::Int;
}
constexpr ColumnType ColumnTypeOf(const std::uint32_t*) {
    return ColumnType::Uint;
}
constexpr ColumnType ColumnTypeOf(const float*) {
    return ColumnType::Float;
}
constexpr ColumnType ColumnTypeOf(const std::string*) {
    return ColumnType::Text;
}
constexpr ColumnType ColumnTypeOf(const ConfigVector3*) {
    return ColumnType::Vector;
}

/// One column of a record, and where its value lies in a row.
struct Column {
    std::string_view title;
    ColumnType type;
    std::size_t offset;

    /// Calls `visit` with this column's field of `row`, as its own type. `Row` is `void` or `const void`.
    template <class Row, class Visitor>
    decltype(auto) Visit(Row* row, Visitor&& visit) const {
        switch (type) {
        case ColumnType::Byte:
            return visit(In<std::uint8_t>(row));
        case ColumnType::Int:
            return visit(In<int>(row));
        case ColumnType::Uint:
            return visit(In<std::uint32_t>(row));
        case ColumnType::Float:
            return visit(In<float>(row));
        case ColumnType::Text:
            return visit(In<std::string>(row));
        case ColumnType::Vector:
            break;
        }
        return visit(In<ConfigVector3>(row));
    }

private:
    template <class T>
    T& In(void* row) const {
        return *reinterpret_cast<T*>(static_cast<char*>(row) + offset);
    }

    template <class T>
    const T& In(const void* row) const {
        return *reinterpret_cast<const T*>(static_cast<const char*>(row) + offset);
    }
};

/// The columns of a record in file order. The four row operations of every record are these.
class Schema {
public:
    explicit Schema(std::vector<Column> columns);

    const std::vector<Column>& Columns() const { return m_columns; }
    const std::vector<std::string>& Titles() const { return m_titles; }

    /// The binary form is read by `ReadBinaryRow`.
    bool Read(void* row, TabFile& file) const;
    void Write(const void* row, BinaryWriterTabFile& writer) const;
    std::string Write(const void* row, const TxtWriterTabFile& writer) const;

private:
    std::vector<Column> m_columns;
    std::vector<std::string> m_titles;
};

/// A column is known by the number of lines between its declaration and `NIMBUS_RECORD`. That gives the columns their
/// order with no second list of them.
template <int Line>
struct ColumnLine {};
inline constexpr int MaxRecordLines = 64;

template <class Record, int Line>
void CollectColumn(std::vector<Column>& columns) {
    if constexpr (requires { Record::ColumnAt(ColumnLine<Line>()); }) {
        columns.push_back(Record::ColumnAt(ColumnLine<Line>()));
    }
}

template <class Record, int Line, class Reader>
void ReadBinaryCell(Record& row, Reader& reader) {
    if constexpr (requires { Record::ColumnAt(ColumnLine<Line>()); }) {
        constexpr Column column = Record::ColumnAt(ColumnLine<Line>());
        char* field = reinterpret_cast<char*>(&row) + column.offset;
        if constexpr (column.type == ColumnType::Byte) {
            *reinterpret_cast<std::uint8_t*>(field) = reader.Read_byte();
        } else if constexpr (column.type == ColumnType::Int) {
            *reinterpret_cast<int*>(field) = reader.Read_int();
        } else if constexpr (column.type == ColumnType::Uint) {
            *reinterpret_cast<std::uint32_t*>(field) = reader.Read_uint();
        } else if constexpr (column.type == ColumnType::Float) {
            *reinterpret_cast<float*>(field) = reader.Read_float();
        } else if constexpr (column.type == ColumnType::Text) {
            // Cheaper than assigning, which has to allow for overlap.
            std::string& text = *reinterpret_cast<std::string*>(field);
            text.clear();
            text.append(reader.Read_string());
        } else {
            *reinterpret_cast<ConfigVector3*>(field) = ConfigVector3::String2Vector3(reader.Read_string());
        }
    }
}

/// Reads a row of the binary form in column order, with each column's type and place known when compiled: tables
/// load by the ten thousand rows, and a choice by type at every cell costs as much as reading it.
template <class Record, class Reader>
void ReadBinaryRow(Record& row, Reader& source) {
    // A write to the row might alias the caller's reader, but not this copy, which can stay in registers.
    Reader reader = source;
    [&]<int... Line>(std::integer_sequence<int, Line...>) {
        (ReadBinaryCell<Record, Line>(row, reader), ...);
    }(std::make_integer_sequence<int, MaxRecordLines>());
    source = reader;
}

template <class Record>
const Schema& SchemaOf() {
    static const Schema schema([]<int... Line>(std::integer_sequence<int, Line...>) {
        std::vector<Column> columns;
        (CollectColumn<Record, Line>(columns), ...);
        return columns;
    }(std::make_integer_sequence<int, MaxRecordLines>()));
    return schema;
}

} // namespace Nimbus

/// Opens a record, which stays a plain aggregate. The operations are templates so that only their users compile them.
#define NIMBUS_RECORD(Name)                                                                                            \
    using Record = Name;                                                                                               \
    template <class Self = Record>                                                                                     \
    static const std::vector<std::string>& Titles() {                                                                  \
        return ::Nimbus::SchemaOf<Self>().Titles();                                                                    \
    }                                                                                                                  \
    template <class Reader, class Self = Record>                                                                       \
    bool ReadItem(Reader& reader) {                                                                                    \
        if constexpr (std::is_same_v<Reader, ::Nimbus::BinaryReaderTabFile>) {                                         \
            ::Nimbus::ReadBinaryRow(static_cast<Self&>(*this), reader);                                                \
            return true;                                                                                               \
        } else {                                                                                                       \
            return ::Nimbus::SchemaOf<Self>().Read(this, reader);                                                      \
        }                                                                                                              \
    }                                                                                                                  \
    template <class Writer, class Self = Record>                                                                       \
    auto WriteItem(Writer&& writer) const {                                                                            \
        return ::Nimbus::SchemaOf<Self>().Write(this, writer);                                                         \
    }                                                                                                                  \
    static constexpr int FirstLine = __LINE__

/// A field, and the column that bears its name.
#define NIMBUS_COLUMN(Type, name)                                                                                      \
    Type name{};                                                                                                       \
    NIMBUS_COLUMN_AT(name, Type, offsetof(Record, name))

/// The column "name_size_index", which holds one element of the array field `name`.
#define NIMBUS_ELEMENT(name, size, index)                                                                              \
    static_assert(index < size && size == std::tuple_size_v<decltype(name)>);                                          \
    NIMBUS_COLUMN_AT(name##_##size##_##index, decltype(name)::value_type,                                              \
                     offsetof(Record, name) + index * sizeof(name[0]))

#define NIMBUS_COLUMN_AT(title, Type, offset)                                                                          \
    static constexpr const char* _KEY_##title = #title;                                                                \
    static constexpr ::Nimbus::Column ColumnAt(::Nimbus::ColumnLine<__LINE__ - FirstLine>) {                           \
        return {_KEY_##title, ::Nimbus::ColumnTypeOf(static_cast<Type*>(nullptr)), offset};                            \
    }                                                                                                                  \
    static_assert(__LINE__ - FirstLine < ::Nimbus::MaxRecordLines)
