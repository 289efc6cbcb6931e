#pragma once

#include "base/TypeName.h"
#include "tables/format/TxtWriterTabFile.h"
#include "tables/managers/DBConfigManager.h"
#include "tests/support/Paths.h"

#include <cstdint>
#include <map>

namespace Nimbus {

/// Supplies the data tables for as long as it lives, through real files. The battle set is always loaded.
///
///     TestTables tables;
///     tables.Add(CfgSkillBase{.ID = 7, .Sign = "0", .DisplayID = 70}, CfgHeroBase{.id = 1});
///     tables.AddDisplay(70, {{"DamageTimes", "3"}});
class TestTables {
public:
    using Cells = std::map<std::string, std::string>;

    /// Every table starts empty.
    TestTables();
    /// The tables of a content folder, in the text form. Rows added in code replace their whole table.
    explicit TestTables(const std::string& folder);
    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;
    ~TestTables();

    /// Appends rows of any records, `CfgString` too. Managers fetched before do not see them.
    template <class... Rows>
    void Add(const Rows&... rows) {
        (AddRow(ShortTypeName(typeid(Rows)), Rows::Titles(), rows.WriteItem(TxtWriterTabFile())), ...);
        Reload();
    }

    /// Appends a row of the skill display table; the cells that are not given are "0".
    void AddDisplay(std::uint32_t id, Cells cells = {});

private:
    void AddRow(std::string_view record, const std::vector<std::string>& titles, std::string cells);
    void Reload();

    TempFolder m_writable;
};

} // namespace Nimbus
