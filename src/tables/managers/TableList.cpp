#include "tables/managers/DBConfigManager.h"
#include "tables/records/AllTables.h"

// The one file that compiles every record and manager.
namespace Nimbus {

namespace {

template <class Manager>
std::shared_ptr<IConfigManager> Create() {
    return std::unique_ptr<IConfigManager>(new Manager());
}

} // namespace

std::span<const TableInfo> DBConfigManager::Tables() {
#define NIMBUS_LIST_TABLE(name, id, accessor, Record, form) {name, #Record, TableForm::form, Create<Record##Mgr>},
    static constexpr TableInfo tables[] = {NIMBUS_TABLES(NIMBUS_LIST_TABLE)};
#undef NIMBUS_LIST_TABLE
    return tables;
}

#define NIMBUS_DEFINE_ACCESSOR(name, id, accessor, Record, form)                                                       \
    const Record##Mgr& DBConfigManager::accessor() {                                                                   \
        static_assert(id < IdLimit);                                                                                   \
        return static_cast<const Record##Mgr&>(*CreateConfig(name).manager);                                           \
    }
NIMBUS_TABLES(NIMBUS_DEFINE_ACCESSOR)
#undef NIMBUS_DEFINE_ACCESSOR

} // namespace Nimbus
