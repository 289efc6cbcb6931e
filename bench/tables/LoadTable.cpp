/*
 * Measures how fast a large skill table loads from text, against two yardsticks: a bare pass that
 * splits and converts the same text, and a load of the same rows from binary. `SkillTable` makes
 * the text from the schema, and the binary is made from a table loaded from that text, so the
 * sides agree on content. The text load may cost at most three times the bare pass and should cost
 * at least twice the binary load.
 */
#include "bench/support/Compare.h"
#include "tables/records/SkillTables.h"

#include "base/Text.h"

#include <charconv>
#include <cstdlib>

namespace Nimbus {
namespace {

constexpr int RowCount = 50'000;

// Serial 14 gives the long sentence in a text column and 15 the short list. In a number column
// serial 27 gives 7 for a byte and 27 otherwise, and 20,007 wraps to 7.
std::string SampleCell(ColumnType type, unsigned serial) {
    if (type == ColumnType::Text) {
        return serial % 7 == 0 ? "Strikes every enemy in the front row twice" : "101|102";
    }
    return std::to_string(type == ColumnType::Byte ? serial % 10 : serial % 20'000);
}

std::string SkillTable() {
    const Schema& schema = SchemaOf<CfgSkillBase>();
    std::string text = Join(schema.Titles(), "\t") + "\r\n";
    unsigned serial = 0;
    for (int row = 0; row < RowCount; ++row) {
        text += std::to_string(100'000 + row);
        // The first column is skipped because the row's id, from 100,000 to 149,999 without
        // repeats, is already written.
        for (const Column& column : std::span(schema.Columns()).subspan(1)) {
            text += "\t" + SampleCell(column.type, ++serial);
        }
        ++serial;
        text += "\r\n";
    }
    return text;
}

/// Splits and converts every cell, but checks nothing and keeps nothing.
void BarePass(std::string_view text) {
    const std::vector<Column>& columns = SchemaOf<CfgSkillBase>().Columns();
    // Starts after the title line. The pass has no bounds checks within a row: it relies on every
    // row having one cell per column and ending in "\r\n", as `SkillTable` writes them.
    const char* cursor = text.data() + text.find('\n') + 1;
    while (cursor < text.data() + text.size()) {
        for (const Column& column : columns) {
            const char* start = cursor;
            while (*cursor != '\t' && *cursor != '\r') {
                ++cursor;
            }
            if (column.type == ColumnType::Text) {
                std::string cell(start, cursor);
                benchmark::DoNotOptimize(cell);
            } else {
                int number = 0;
                std::from_chars(start, cursor, number);
                benchmark::DoNotOptimize(number);
            }
            // Steps over the tab, or over the '\r' after the last cell, which leaves the cursor on
            // '\n' for the step below the loop.
            ++cursor;
        }
        ++cursor;
    }
}

template <class Load>
Bench::Workload Loading(Load load) {
    return Bench::Repeat([load] {
        CfgSkillBaseMgr table;
        // Checked inside the timed work, so that a load that fails or drops rows stops the program
        // instead of passing for a fast one.
        if (!load(table) || table.RowCount() != RowCount) {
            std::abort();
        }
    });
}

void Run() {
    const std::string text = SkillTable();
    CfgSkillBaseMgr source;
    source.Init(text, "skills");
    const std::string bytes = source.ToBinary();

    const Bench::Workload loadText = Loading([&](auto& table) { return table.Init(text, "skills"); });
    const Bench::Workload loadBinary = Loading([&](auto& table) { return table.InitFromBytes(bytes, "skills"); });
    Bench::AtMost("tables/text_over_bare_pass", Bench::Ratio(loadText, Bench::Repeat([&] { BarePass(text); })), 3);
    Bench::AtLeast("tables/text_over_binary", Bench::Ratio(loadText, loadBinary), 2);
}

} // namespace
} // namespace Nimbus

int main() {
    Nimbus::Run();
}
