#include "base/Files.h"
#include "bench/support/Compare.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/managers/IConfigManager.h"
#include "tables/records/TextTables.h"
#include "tests/support/Paths.h"

#include <cstdio>
#include <cstdlib>

using namespace Nimbus;

namespace {

[[noreturn]] void Fail(std::string_view path) {
    std::fprintf(stderr, "tables/bundles: %.*s did not load\n", static_cast<int>(path.size()), path.data());
    std::exit(1);
}

/// A table of the shipped index, with the file that it is read from.
struct Shipped {
    const TableInfo* info;
    std::string path;
};

/// Every table that the packed index names, as the boot finds them.
std::vector<Shipped> ShippedTables(DBConfigManager& configs) {
    std::vector<Shipped> tables;
    for (const TableInfo& info : DBConfigManager::Tables()) {
        std::string path = configs.GetResourcePath(info.id);
        if (!path.empty()) {
            tables.push_back({&info, std::move(path)});
        }
    }
    return tables;
}

/// What the boot does for each table on its first request: make the manager and fill it from its file. Gives the
/// number of rows.
std::size_t LoadEvery(const DBConfigManager& configs, const std::vector<Shipped>& tables) {
    CfgTextAssetMgr index;
    if (!configs.LoadTable(index, DBConfigManager::IndexPath)) {
        Fail(DBConfigManager::IndexPath);
    }
    std::size_t rows = index.RowCount();
    for (const Shipped& table : tables) {
        const std::shared_ptr<IConfigManager> manager = table.info->create();
        const bool loaded = table.info->form == TableForm::AlwaysText
                                ? manager->Init(configs.LoadData(table.path), table.path)
                                : configs.LoadTable(*manager, table.path);
        if (!loaded) {
            Fail(table.path);
        }
        rows += manager->RowCount();
    }
    return rows;
}

/// The floor: the same files found and read, their bytes kept by no one.
void ReadEvery(const DBConfigManager& configs, const std::vector<Shipped>& tables) {
    const auto read = [&configs](std::string_view path) {
        std::optional<std::string> bytes = TryReadFile(configs.GetAbsolutePath(path));
        if (!bytes) {
            Fail(path);
        }
        benchmark::DoNotOptimize(bytes);
    };
    read(DBConfigManager::IndexPath);
    for (const Shipped& table : tables) {
        read(table.path);
    }
}

} // namespace

int main() {
    DBConfigManager& configs = DBConfigManager::Instance();
    // As a packed client starts: the shipped folder is the package's resources, and the tables are binary.
    DBConfigManager::ResetAssetsPathNoHead(BuildPath("sandbox/package/resource"));
    configs.SetIsBinary(true);
    const std::vector<Shipped> tables = ShippedTables(configs);
    if (tables.size() < 10) {
        std::fprintf(stderr, "tables/bundles: the packed index names %zu tables\n", tables.size());
        return 1;
    }
    std::fprintf(stderr, "tables/bundles: %zu tables and the index, %zu rows\n", tables.size(),
                 LoadEvery(configs, tables));
    const double ratio = Bench::Ratio(Bench::Repeat([&] { LoadEvery(configs, tables); }),
                                      Bench::Repeat([&] { ReadEvery(configs, tables); }));
    Bench::AtMost("tables/every_bundle_over_reading_it", ratio, 4);
}
