#pragma once

#include "base/Shared.h"
#include "tables/managers/TableList.h"

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

class IConfigManager;

enum class TableForm {
    /// Read in the form that the switch says, and written by a conversion.
    Converted,
    /// Read in the form that the switch says, but not converted.
    Switched,
    AlwaysText,
};

struct TableInfo {
    EDBConfg_Item id;
    std::string_view record;
    TableForm form;
    std::shared_ptr<IConfigManager> (*create)();
};

/// The entry point to the data tables; each is loaded on its first request. Any thread may use it, and asking for a
/// loaded table takes no lock. A manager that is dropped is kept until the process ends, so a pointer to a manager, a
/// group or a row never dangles. To look rows up, also include the table's header from "tables/records".
class DBConfigManager : public Shared {
public:
    static constexpr std::string_view IndexPath = "Config/TextAsset.txt";

    static DBConfigManager& Instance();
    static std::span<const TableInfo> Tables();

#define NIMBUS_DECLARE_ACCESSOR(name, id, accessor, Record, form) const Record##Mgr& accessor();
    NIMBUS_TABLES(NIMBUS_DECLARE_ACCESSOR)
#undef NIMBUS_DECLARE_ACCESSOR
    const CfgStringMgr& cfgStringMgr();
    const CfgTextAssetMgr& cfgTextAssetMgr();

    /// The skill display table; null until the battle set is loaded.
    const CfgDymaicTabItem1KeyMgr* BattleDisPlayData() const { return m_battleDisPlayData; }
    bool IsFightCfgLoaded() const { return m_isFightCfgLoaded; }
    void SetIsFightCfgLoaded(bool loaded) { m_isFightCfgLoaded = loaded; }
    void InitFightConfig();
    void ResetFightConfig();
    /// Drops every table that has an id.
    void Clear();
    /// Back to the state at start-up: no folders, no index, no tables.
    void Restart();

    /// The form in which tables are read from now on.
    bool IsBinary() const { return m_isBinary; }
    void SetIsBinary(bool isBinary) { m_isBinary = isBinary; }
    std::string CurLanguage() const;
    void SetCurLanguage(std::string language);

    /// The folders of shipped, writable and generated files.
    static void ResetAssetsPathNoHead(std::string folder);
    static void ReserPersistentDataPathNoHead(std::string folder);
    static void ResetGenerateConfigPathNoHead(std::string folder);
    static std::string streamingAssetsPathNoHead();
    static std::string persistentDataPathNoHead();
    static std::string generateConfigPathNoHead();

    /// The lower-cased path under the writable folder if a file is there, or else under the shipped one. Empty when
    /// that folder is not set.
    std::string GetAbsolutePath(std::string_view relativePath) const;
    /// The text of a file without its byte-order mark; empty for a missing file.
    std::string LoadData(std::string_view relativePath) const;
    std::string LoadData(EDBConfg_Item id);
    /// Empty for a table that the index lacks.
    std::string GetResourcePath(EDBConfg_Item id);
    /// Loads a table that the caller owns, in the form that the switch says. False when its file is missing or damaged.
    bool LoadTable(IConfigManager& table, std::string_view relativePath) const;

    /// Loads and gathers the tables of a conversion.
    void BuildConfigInit();
    /// Writes the converted tables under a folder, and leaves the switch on the text form.
    void WriteData(bool toBinary, const std::string& folder);

private:
    static constexpr int IdLimit = 256;
    static constexpr std::string_view DefaultLanguage = "zh_cn";

    struct LoadedTable {
        std::shared_ptr<IConfigManager> manager;
        /// False when the file was missing or damaged.
        bool isWhole = false;
    };
    using Slot = std::atomic<const LoadedTable*>;

    DBConfigManager() = default;

    template <class Load>
    const LoadedTable& Request(Slot& slot, const Load& load);
    const LoadedTable& CreateConfig(EDBConfg_Item id);
    const LoadedTable& Index();
    bool LoadText(IConfigManager& table, std::string_view relativePath, std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view relativePath) const;
    void AddConfig(EDBConfg_Item id);
    static void Convert(const LoadedTable& table, bool toBinary, const std::string& folder,
                        std::string_view relativePath);

    // Read without the lock.
    Slot m_cfgDics[IdLimit]{};
    Slot m_cfgStringMgr{};
    Slot m_cfgTextAssetMgr{};
    std::atomic<const CfgDymaicTabItem1KeyMgr*> m_battleDisPlayData{};
    std::atomic<bool> m_isFightCfgLoaded{};
    std::atomic<bool> m_isBinary{};

    // Loading a table may load the index, and a log hook may ask for a table.
    mutable std::recursive_mutex m_mutex;
    std::vector<std::unique_ptr<const LoadedTable>> m_everLoaded;
    std::map<EDBConfg_Item, const LoadedTable*> m_configBuildList;
    std::string m_language{DefaultLanguage};
    std::string m_shippedFolder;
    std::string m_writableFolder;
    std::string m_generatedFolder;
};

} // namespace Nimbus
