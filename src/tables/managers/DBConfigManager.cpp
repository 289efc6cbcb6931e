/*
 * Loads configuration tables on first use, keeps them for later requests and converts them between
 * text and binary. A request goes through `Request`, which fills an atomic slot under the mutex;
 * for most tables the loader first asks the index table for the file's path, so one load can set
 * off another. Paths are then looked up in the writable folder before the shipped one. Dropping a
 * table just empties its slot, while `m_everLoaded` keeps the object, so references handed out
 * earlier stay usable. `m_mutex` has to allow repeated locking by one thread, as these methods
 * call each other while holding it.
 */
#include "tables/managers/DBConfigManager.h"

#include "base/Files.h"
#include "base/Text.h"
#include "framework/log/front/LogSystem.h"
#include "tables/records/TextTables.h"

#include <algorithm>

namespace Nimbus {

namespace {

/// In the order of loading. The skill display table comes after these.
constexpr EDBConfg_Item BattleSet[] = {
    EDBConfg_Item_CameraEffect, EDBConfg_Item_FightCamera, EDBConfg_BattlePosFormation, EDBConfg_BattleFormationGroup,
    EDBConfg_SkillBase,         EDBConfg_SkillEffect,      EDBConfg_SkillCorrect,       EDBConfg_SkillCreTrigger,
    EDBConfg_SkillCreGroup,     EDBConfg_SkillBuff,        EDBConfg_SkillBuffGroup,     EDBConfg_SkillBuffTrigger,
    EDBConfg_SkillHitStatus,    EDBConfg_BuffCard,         EDBConfg_SkillAnimation,     EDBConfg_HeroBase,
    EDBConfg_HaloType,          EDBConfg_LevelCorrect,     EDBconfg_MysticTowerGift,
};

void ReportUnconverted(const std::string& path, std::string_view reason) {
    LogSystem::Error("{0}/   {1}", path, reason);
}

/// The index comes with downloads, so none of its paths may lead out of the data folders.
std::string InsideDataFolders(std::string path) {
    // An empty path means the index has no file for the table, and passes without a report.
    if (!path.empty() && !StaysInsideFolder(path)) {
        ReportUnconverted(path, "the path leaves the data folders");
        return {};
    }
    return path;
}

} // namespace

DBConfigManager& DBConfigManager::Instance() {
    // Never destroyed: a worker may still be reading rows while the process exits.
    static const auto* const instance = new std::shared_ptr<DBConfigManager>(new DBConfigManager());
    return **instance;
}

template <class Load>
const DBConfigManager::LoadedTable& DBConfigManager::Request(Slot& slot, const Load& load) {
    // Once a table is loaded, this path takes no lock. The acquire pairs with the store below, so
    // a reader that sees the pointer also sees the finished table.
    if (const LoadedTable* table = slot.load(std::memory_order_acquire)) [[likely]] {
        return *table;
    }
    const std::lock_guard lock(m_mutex);
    // Another thread may have loaded the table while this one waited for the lock.
    if (slot == nullptr) {
        auto table = std::make_unique<LoadedTable>();
        // A failed load is kept too, with `isWhole` false, so it isn't tried again until the slot
        // is emptied. If `load` throws, the slot stays null and the next request starts over.
        table->isWhole = load(table->manager);
        // The slot is set last, after the table is filled, because readers don't wait for the
        // lock.
        slot = m_everLoaded.emplace_back(std::move(table)).get();
    }
    return *slot;
}

const DBConfigManager::LoadedTable& DBConfigManager::CreateConfig(EDBConfg_Item id) {
    return Request(m_cfgDics[id], [&](std::shared_ptr<IConfigManager>& manager) {
        // The id must be listed in `Tables()`, as the result of the search is used unchecked.
        const TableInfo& info = *std::ranges::find(Tables(), id, &TableInfo::id);
        const std::string path = InsideDataFolders(GetResourcePath(id));
        manager = info.create();
        // Tables marked `AlwaysText` are read as text even when `m_isBinary` is set.
        return info.form == TableForm::AlwaysText ? LoadText(*manager, path, path) : LoadTable(*manager, path);
    });
}

const DBConfigManager::LoadedTable& DBConfigManager::Index() {
    return Request(m_cfgTextAssetMgr, [&](std::shared_ptr<IConfigManager>& manager) {
        manager = std::make_shared<CfgTextAssetMgr>();
        // The index has a fixed path, since it is what supplies the paths of the others.
        return LoadTable(*manager, IndexPath);
    });
}

const CfgTextAssetMgr& DBConfigManager::cfgTextAssetMgr() {
    return static_cast<const CfgTextAssetMgr&>(*Index().manager);
}

const CfgStringMgr& DBConfigManager::cfgStringMgr() {
    const LoadedTable& table = Request(m_cfgStringMgr, [&](std::shared_ptr<IConfigManager>& manager) {
        manager = std::make_shared<CfgStringMgr>();
        // Runs under the lock held by `Request`, so the language can't change during the load.
        return LoadText(*manager, "ZLanguage/" + m_language + "/CfgString.txt", "CfgString.txt");
    });
    return static_cast<const CfgStringMgr&>(*table.manager);
}

void DBConfigManager::InitFightConfig() {
    for (const EDBConfg_Item id : BattleSet) {
        CreateConfig(id);
    }
    m_battleDisPlayData = &cfgSkillDisplayMgr();
    // Set after the tables are loaded, and the flag after that, so the flag isn't raised if a load
    // throws.
    m_isFightCfgLoaded = true;
}

void DBConfigManager::ResetFightConfig() {
    // Has to come first: with the slots still filled, `InitFightConfig` would get the old tables
    // back.
    Clear();
    InitFightConfig();
}

void DBConfigManager::Clear() {
    const std::lock_guard lock(m_mutex);
    // The index, the string table and the build list are not touched, and the old tables are not
    // freed.
    std::ranges::fill(m_cfgDics, nullptr);
}

void DBConfigManager::Restart() {
    const std::lock_guard lock(m_mutex);
    // Locks `m_mutex` a second time on this thread, as does `SetCurLanguage`.
    Clear();
    SetCurLanguage(std::string(DefaultLanguage));
    m_isFightCfgLoaded = false;
    m_isBinary = false;
    m_battleDisPlayData = nullptr;
    m_cfgTextAssetMgr = nullptr;
    m_configBuildList.clear();
    m_shippedFolder.clear();
    m_writableFolder.clear();
    m_generatedFolder.clear();
}

std::string DBConfigManager::CurLanguage() const {
    const std::lock_guard lock(m_mutex);
    return m_language;
}

void DBConfigManager::SetCurLanguage(std::string language) {
    const std::lock_guard lock(m_mutex);
    m_language = std::move(language);
    // Makes the next `cfgStringMgr` call load the new language. A reference taken before still
    // shows the old texts.
    m_cfgStringMgr = nullptr;
}

void DBConfigManager::ResetAssetsPathNoHead(std::string folder) {
    const std::lock_guard lock(Instance().m_mutex);
    Instance().m_shippedFolder = std::move(folder);
}

std::string DBConfigManager::streamingAssetsPathNoHead() {
    const std::lock_guard lock(Instance().m_mutex);
    // Returned as a copy, since another thread may replace the folder once the lock is released.
    return Instance().m_shippedFolder;
}

void DBConfigManager::ReserPersistentDataPathNoHead(std::string folder) {
    const std::lock_guard lock(Instance().m_mutex);
    Instance().m_writableFolder = std::move(folder);
}

std::string DBConfigManager::persistentDataPathNoHead() {
    const std::lock_guard lock(Instance().m_mutex);
    return Instance().m_writableFolder;
}

void DBConfigManager::ResetGenerateConfigPathNoHead(std::string folder) {
    const std::lock_guard lock(Instance().m_mutex);
    Instance().m_generatedFolder = std::move(folder);
}

std::string DBConfigManager::generateConfigPathNoHead() {
    const std::lock_guard lock(Instance().m_mutex);
    return Instance().m_generatedFolder;
}

std::string DBConfigManager::GetAbsolutePath(std::string_view relativePath) const {
    // Files are looked up in lower case: "Skill/Base.txt" is tried as "/skill/base.txt" under the
    // writable folder, then taken from the shipped one. The shipped path is returned without a
    // check that the file exists; with no shipped folder set the result is empty.
    const std::string tail = "/" + ToLower(relativePath);
    const std::lock_guard lock(m_mutex);
    if (!m_writableFolder.empty() && FileExists(m_writableFolder + tail)) {
        return m_writableFolder + tail;
    }
    return m_shippedFolder.empty() ? "" : m_shippedFolder + tail;
}

std::optional<std::string> DBConfigManager::ReadText(std::string_view relativePath) const {
    const std::string path = GetAbsolutePath(relativePath);
    // A file that isn't there gives no text and no message; one that is there but can't be read is
    // logged.
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::optional<std::string> text = TryReadFile(path);
    if (!text) {
        LogSystem::Error("[ERROR] Failed to open file {0}", path);
    } else if (text->starts_with(Utf8ByteOrderMark)) {
        // Left in place, the mark would become part of the text's first cell.
        text->erase(0, Utf8ByteOrderMark.size());
    }
    return text;
}

std::string DBConfigManager::LoadData(std::string_view relativePath) const {
    // A missing file and an empty one look the same to the caller.
    return ReadText(relativePath).value_or("");
}

std::string DBConfigManager::LoadData(EDBConfg_Item id) {
    return LoadData(InsideDataFolders(GetResourcePath(id)));
}

std::string DBConfigManager::GetResourcePath(EDBConfg_Item id) {
    const CfgTextAsset* row = cfgTextAssetMgr().GetConfig(id);
    return row == nullptr ? "" : row->FilePath;
}

bool DBConfigManager::LoadTable(IConfigManager& table, std::string_view relativePath) const {
    // In binary mode the table gets the absolute path and opens the file itself; in text mode the
    // file is read here and its content is moved in.
    return m_isBinary ? table.InitBinary(GetAbsolutePath(relativePath)) : LoadText(table, relativePath, relativePath);
}

bool DBConfigManager::LoadText(IConfigManager& table, std::string_view relativePath, std::string_view name) const {
    std::optional<std::string> text = ReadText(relativePath);
    return text && table.Init(std::move(*text), name);
}

void DBConfigManager::AddConfig(EDBConfg_Item id) {
    // An id already in the list keeps its earlier table, though `CreateConfig` still runs.
    m_configBuildList.try_emplace(id, &CreateConfig(id));
}

void DBConfigManager::BuildConfigInit() {
    const std::lock_guard lock(m_mutex);
    for (const TableInfo& info : Tables()) {
        if (info.form == TableForm::Converted) {
            AddConfig(info.id);
        }
    }
}

void DBConfigManager::WriteData(bool toBinary, const std::string& folder) {
    const std::lock_guard lock(m_mutex);
    // Has to precede the loads below, so that tables not loaded yet are read from their text
    // sources. It stays false afterwards.
    m_isBinary = false;
    const LoadedTable& index = Index();
    BuildConfigInit();
    // The index is written just for the binary form; a conversion to text leaves it out.
    if (toBinary) {
        Convert(index, toBinary, folder, IndexPath);
    }
    for (const auto& [id, table] : m_configBuildList) {
        // One table that can't be converted is reported, and the loop goes on with the next.
        const std::string path = GetResourcePath(id);
        if (path.empty()) {
            ReportUnconverted(path, "the index names no file for table " + std::to_string(id));
        } else {
            Convert(*table, toBinary, folder, path);
        }
    }
}

void DBConfigManager::Convert(const LoadedTable& table, bool toBinary, const std::string& folder,
                              std::string_view relativePath) {
    // Lower case, to match how `GetAbsolutePath` looks files up.
    const std::string path = ToLower(relativePath);
    // With an empty folder the target would start with "/" and land at the root of the file
    // system.
    if (folder.empty() || !StaysInsideFolder(path)) {
        ReportUnconverted(path, "the target is not inside an output folder");
        return;
    }
    // Keeps a failed load from replacing a good output file with a partial table.
    if (!table.isWhole) {
        ReportUnconverted(path, "the source file is missing or damaged");
        return;
    }
    const std::string target = folder + "/" + path;
    if (!toBinary) {
        table.manager->WriteTxt(target);
        return;
    }
    try {
        // `ToBinary` finishes before `WriteFile` is entered, so if it throws, the target is
        // untouched.
        WriteFile(target, table.manager->ToBinary());
    } catch (const std::runtime_error& error) {
        ReportUnconverted(path, error.what());
    }
}

} // namespace Nimbus
