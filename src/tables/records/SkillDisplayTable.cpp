/*
 * Reads and writes skill display rows, whose cells all stay text under their titles. The text form
 * names its columns, so a row can carry extra ones. The binary form stores cells by position in
 * the order of Titles, so reading and writing both walk that list. TextTitles and BinaryTitles
 * supply the headings that go with each form.
 */
#include "tables/records/SkillDisplayTable.h"

#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"
#include "tables/format/BinaryTabFile.h"
#include "tables/format/TxtWriterTabFile.h"

#include <algorithm>

namespace Nimbus {

const std::vector<std::string>& CfgDymaicTabItem1Key::Titles() {
// Turns each column name into its _KEY_ constant and a comma; the last comma is legal in a braced
// list. The list is built once, and its order fixes the binary layout, so moving a column makes
// existing binary data read wrongly.
#define NIMBUS_LIST_TITLE(title) _KEY_##title,
    static const std::vector<std::string> titles{_KEY_id, NIMBUS_DISPLAY_COLUMNS(NIMBUS_LIST_TITLE)};
#undef NIMBUS_LIST_TITLE
    return titles;
}

bool CfgDymaicTabItem1Key::ReadItem(TabFile& file) {
    id = file.Get<std::uint32_t>(_KEY_id);
    m_ObjDic.clear();
    const std::vector<std::string>& titles = file.GetTitle();
    for (int column = 0; column < std::ssize(titles); ++column) {
        // The first of two columns with the same title wins: with the titles ID, Crit, Crit, the
        // cell of column 1 is kept and column 2 is not read.
        if (!m_ObjDic.contains(titles[column])) {
            m_ObjDic.TryAdd(titles[column], file.Get<std::string>(column));
        }
    }
    return true;
}

bool CfgDymaicTabItem1Key::ReadItem(BinaryReaderTabFile& reader) {
    m_ObjDic.clear();
    for (const std::string& title : Titles()) {
        m_ObjDic.TryAdd(title, std::string(reader.Read_string()));
    }
    const std::string& idText = m_ObjDic[_KEY_id];
    const std::optional<std::uint32_t> number = ParseNumber<std::uint32_t>(idText);
    if (!number) {
        LogSystem::Error("[ERROR] The skill display id \"{0}\" is not a number", idText);
    }
    // The text "1001" gives the key 1001. A text that is not a number is logged and gives the key
    // 0, and the row is still accepted.
    id = number.value_or(0);
    return true;
}

void CfgDymaicTabItem1Key::WriteItem(BinaryWriterTabFile& writer) const {
    for (const std::string& title : Titles()) {
        const std::string* cell = m_ObjDic.Find(title);
        // A missing cell still has to be written, as an empty one, or all later cells would move
        // up one place for the reader.
        writer.Write_string(cell == nullptr ? "" : *cell);
    }
}

std::string CfgDymaicTabItem1Key::WriteItem(const TxtWriterTabFile& writer) const {
    std::string text;
    // The cells go out in the row's own order, which has to agree with the headings that
    // TextTitles takes from the first row.
    for (const auto& [title, cell] : m_ObjDic) {
        writer.Write_string(cell, text);
    }
    return text;
}

// The rows of one load all have the same titles.
std::vector<std::string> CfgDymaicTabItem1KeyMgr::TextTitles() const {
    // Without a row there are no titles to copy, so an empty table gets the columns of the binary
    // form.
    if (list.empty()) {
        return Row::Titles();
    }
    std::vector<std::string> titles;
    for (const auto& [columnTitle, cell] : list.front()->ObjDic()) {
        titles.push_back(columnTitle);
    }
    return titles;
}

std::vector<std::string> CfgDymaicTabItem1KeyMgr::BinaryTitles() const {
    const std::vector<std::string>& stored = Row::Titles();
    for (const std::string& columnTitle : TextTitles()) {
        if (std::ranges::find(stored, columnTitle) == stored.end()) {
            // The column is reported and left out, and writing goes on with the stored titles.
            // Just the titles of the first row are checked, so there is one message per column and
            // not one per row.
            LogSystem::Error("[ERROR] The binary form of {0} leaves out the column \"{1}\"", TypeName(), columnTitle);
        }
    }
    return stored;
}

} // namespace Nimbus
