/*
 * Looks up texts by id and expands the "{id}" references inside other texts. Both ParseText
 * functions share Expand and differ in the lowest id they accept and in what they do with the
 * result. They read CfgString rows through DBConfigManager, whereas StringManager keeps a separate
 * map that Init fills from a table's text, so Init has to run before its GetString can find
 * anything.
 */
#include "helpers/StringTable.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/Log.h"
#include "tables/format/TabFile.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/TextTables.h"

namespace Nimbus {

namespace {

// Compared with the whole content: "0" matches, "00" or "10" is ordinary text.
constexpr std::string_view NoText = "0";
constexpr std::uint32_t FirstOldStyleId = 51;

const CfgString* FindRow(std::uint32_t id) {
    return DBConfigManager::Instance().cfgStringMgr().GetConfig(id);
}

struct Expansion {
    std::string text;
    bool metNoText = false;
};

/// A "{" pairs with the first "}" after it, so references do not nest.
Expansion Expand(std::string_view rest, std::uint32_t firstId) {
    Expansion result;
    while (true) {
        const std::size_t open = rest.find('{');
        // With no "{" left, open is npos and the search from there finds nothing either, so the
        // one test below covers both a missing "{" and an unclosed one.
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) {
            result.text += rest;
            return result;
        }
        const auto id = ParseNumber<std::uint32_t>(rest.substr(open + 1, close - open - 1));
        if (const CfgString* row = id && *id >= firstId ? FindRow(*id) : nullptr) {
            // The content goes straight to the result and is not scanned again, so a reference
            // inside it stays as written and rows that name each other cannot loop.
            result.text.append(rest.substr(0, open)).append(row->Content);
            result.metNoText |= row->Content == NoText;
        } else {
            // An id that is too low or has no row keeps its braces: for Tools::ParseText "{12}"
            // stays "{12}".
            result.text += rest.substr(0, close + 1);
        }
        rest.remove_prefix(close + 1);
    }
}

} // namespace

std::string StringHelper::GetCfgStringContent(std::uint32_t id) {
    const CfgString* row = FindRow(id);
    if (!row) {
        return "{" + std::to_string(id) + "}";
    }
    return row->Content == NoText ? " " : row->Content;
}

std::string StringHelper::ParseText(std::string_view str) {
    const Expansion expansion = Expand(str, 0);
    // The line feeds are put in after the expansion, so a backslash-n that came from a row's
    // content is turned as well.
    return expansion.metNoText ? " " : ReplaceAll(expansion.text, "\\n", "\n");
}

std::string Tools::ParseText(std::string_view str) {
    return Expand(str, FirstOldStyleId).text;
}

bool StringManager::Init(std::string assetName, std::string text) {
    TabFile table(std::move(assetName), std::move(text));
    while (table.Next()) {
        const auto id = table.Get<std::uint32_t>("id");
        // emplace leaves an existing entry alone, so a repeated id is reported and reading goes on
        // with the next row.
        if (!m_idstring.emplace(id, table.GetString("String")).second) {
            Log::Write(LogLevel::ERROR, "[ERROR] Failed to init XStringManager id is {0}", id);
        }
    }
    return true;
}

std::string StringManager::GetString(std::uint32_t id) const {
    const auto found = m_idstring.find(id);
    return found == m_idstring.end() ? "-" : found->second;
}

} // namespace Nimbus
