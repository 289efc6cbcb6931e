/*
 * Loads the input into one table, has it write itself in both forms and loads each result into a
 * fresh table from the same maker to compare. Both checks run whichever form the input had. A
 * TableFormatError ends only the check it came from, while a failed Require aborts.
 */
#include "fuzz/tables/support/FuzzedTable.h"

#include "base/Text.h"
#include "tables/format/BinaryTabFile.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/managers/IConfigManager.h"

#include <cstdlib>

namespace Nimbus {

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckBinary(TableMaker create, const IConfigManager& table) {
    const std::string bytes = table.ToBinary();
    const auto copy = create();
    Require(copy->InitFromBytes(bytes, "copy") && copy->RowCount() == table.RowCount());
    // Comparing the second writing byte for byte catches changed cells, which the row count alone
    // would miss.
    Require(copy->ToBinary() == bytes);
}

// Only the rows are counted: a float that is not a number has no text that reads back.
void CheckText(TableMaker create, const IConfigManager& table) {
    const auto copy = create();
    Require(copy->Init(std::string(WithoutByteOrderMark(table.ToText())), "copy"));
    Require(copy->RowCount() == table.RowCount());
}

} // namespace

void FuzzTable(FuzzedForm form, const std::uint8_t* data, std::size_t size) {
    static const std::vector<TableMaker> all = [] {
        std::vector<TableMaker> makers;
        for (const TableInfo& info : DBConfigManager::Tables()) {
            makers.push_back(info.create);
        }
        return makers;
    }();
    FuzzTable(form, all, data, size);
}

void FuzzTable(FuzzedForm form, std::span<const TableMaker> tables, const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return;
    }
    // The list must not be empty, or the remainder would divide by zero. Of three tables, byte 7
    // picks the one at index 1.
    const TableMaker create = tables[data[0] % tables.size()];
    const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto table = create();
    if (form == FuzzedForm::Text) {
        // The result is not looked at: after a refused file, the checks run on whatever the table
        // then holds.
        table->Init(std::string(file), "input");
    } else {
        table->InitFromBytes(file, "input");
    }
    for (const auto check : {CheckBinary, CheckText}) {
        try {
            check(create, *table);
        } catch (const TableFormatError&) {
            // A writer may refuse what its form cannot hold.
        }
    }
}

} // namespace Nimbus
