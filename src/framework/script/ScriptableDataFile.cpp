#include "framework/script/ScriptableDataFile.h"

#include "base/Files.h"
#include "base/Text.h"
#include "framework/log/front/LogSystem.h"
#include "framework/script/DslParser.h"

namespace Nimbus {

namespace {

/// UTF-8, unless a byte-order mark says UTF-16.
std::string Decode(std::string_view bytes) {
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) {
        return ToValidUtf8(WithoutByteOrderMark(bytes));
    }
    std::u16string units;
    for (std::size_t i = sizeof(char16_t); i + 1 < bytes.size(); i += sizeof(char16_t)) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return ToUtf8(units);
}

} // namespace

bool ScriptableDataFile::Load(const std::string& file) {
    const std::optional<std::string> bytes = FileExists(file) ? TryReadFile(file) : std::string();
    if (!bytes) {
        LogSystem::Error("Script {0} cannot be read", file);
        return false;
    }
    return LoadFromString(Decode(*bytes), file);
}

bool ScriptableDataFile::LoadFromString(std::string_view content, const std::string& resourceName) {
    if (const std::optional<DslError> error = DslParser::parse(content, m_scriptableDatas)) {
        for (const auto& item : m_scriptableDatas) {
            item->Clear();
        }
        LogSystem::Error("Script {0}, line {1}: {2}", resourceName, error->line, error->message);
        return false;
    }
    for (const auto& item : m_scriptableDatas) {
        item->SetResourceName(resourceName);
    }
    return true;
}

} // namespace Nimbus
