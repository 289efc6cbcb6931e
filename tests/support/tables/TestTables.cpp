/*
 * Writes table rows as tab-separated files in a temporary folder and points the shared
 * DBConfigManager at it, so that a test's rows are read like real content. With no folder given,
 * the temporary one serves as both shipped and writable folder, and an index naming a file for
 * each table is written first. Adding rows ends in a reload, and the destructor restarts the
 * manager.
 */
#include "tests/support/tables/TestTables.h"

#include "base/Files.h"
#include "base/Text.h"
#include "tables/records/SkillDisplayTable.h"
#include "tables/records/TextTables.h"

#include <algorithm>
#include <stdexcept>

namespace Nimbus {

namespace {

// CfgTextAsset is the index itself and CfgString depends on the language, so neither is looked up
// in the index. Other records go from name to table id to path; an unknown record or an empty path
// throws.
std::string PathOf(std::string_view record) {
    DBConfigManager& configs = DBConfigManager::Instance();
    if (record == "CfgString") {
        return "ZLanguage/" + configs.CurLanguage() + "/CfgString.txt";
    }
    if (record == "CfgTextAsset") {
        return std::string(DBConfigManager::IndexPath);
    }
    const auto tables = DBConfigManager::Tables();
    const auto table = std::ranges::find(tables, record, &TableInfo::record);
    const std::string path = table == tables.end() ? "" : configs.GetResourcePath(table->id);
    if (path.empty()) {
        throw std::invalid_argument("the table index names no file for " + std::string(record));
    }
    return path;
}

void UseFolders(const std::string& shipped, const std::string& writable) {
    DBConfigManager::Instance().Restart();
    DBConfigManager::ResetAssetsPathNoHead(shipped);
    DBConfigManager::ReserPersistentDataPathNoHead(writable);
}

} // namespace

TestTables::TestTables() {
    UseFolders(m_writable.Path(), m_writable.Path());
    for (const TableInfo& table : DBConfigManager::Tables()) {
        const CfgTextAsset row{static_cast<std::uint32_t>(table.id), "Config/" + std::string(table.record) + ".txt"};
        // Works before any index is loaded, because PathOf gives CfgTextAsset a fixed path.
        AddRow("CfgTextAsset", CfgTextAsset::Titles(), row.WriteItem(TxtWriterTabFile()));
    }
    Reload();
}

TestTables::TestTables(const std::string& folder) {
    UseFolders(folder, m_writable.Path());
    Reload();
}

TestTables::~TestTables() {
    DBConfigManager::Instance().Restart();
}

void TestTables::AddDisplay(std::uint32_t id, Cells cells) {
    // Overrides an id that the caller put among the cells.
    cells[CfgDymaicTabItem1Key::_KEY_id] = std::to_string(id);
    std::string line;
    for (const std::string& title : CfgDymaicTabItem1Key::Titles()) {
        const auto cell = cells.extract(title);
        TxtWriterTabFile().Write_string(cell ? cell.mapped() : "0", line);
    }
    // Extraction removed each cell that matched a title, so what remains has no column. A misspelt
    // title throws here, before anything is written.
    if (!cells.empty()) {
        throw std::invalid_argument("the skill display table has no column " + cells.begin()->first);
    }
    AddRow("CfgDymaicTabItem1Key", CfgDymaicTabItem1Key::Titles(), line);
    Reload();
}

void TestTables::AddRow(std::string_view record, const std::vector<std::string>& titles, std::string cells) {
    const std::string path = m_writable / ToLower(PathOf(record));
    // Only the writable folder is looked at, so the first row added for a table starts a new file
    // with its title line, and later rows follow it.
    const std::string before = TryReadFile(path).value_or(Join(titles, "\t") + "\r\n");
    // Drops the separator after the last cell; the row must therefore not be empty.
    cells.pop_back();
    FileReplacer file(path);
    file.Write(before + cells + "\r\n");
    file.Commit(FileReplacer::Durability::Process);
}

void TestTables::Reload() {
    DBConfigManager& configs = DBConfigManager::Instance();
    // Setting the language drops the string table.
    configs.SetCurLanguage(configs.CurLanguage());
    configs.ResetFightConfig();
}

} // namespace Nimbus
