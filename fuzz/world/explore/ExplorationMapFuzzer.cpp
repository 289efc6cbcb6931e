/*
 * Runs fuzzed bytes through the shared table harness, which is handed a maker for each of the
 * exploration tables.
 */
#include "fuzz/tables/support/FuzzedTable.h"
#include "world/explore/tables/ExplorationTables.h"

namespace {

template <class Table>
std::shared_ptr<Nimbus::IConfigManager> Make() {
    return std::make_shared<Table>();
}

constexpr Nimbus::TableMaker Tables[] = {Make<Nimbus::CfgExplorationRoomMgr>, Make<Nimbus::CfgExplorationRoadMgr>,
                                         Make<Nimbus::CfgExplorationEventMgr>};

} // namespace

// The second byte picks the form, so that one corpus serves both readers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no byte to pick the form, and size - 1 would wrap round to a huge length.
    if (size == 0) {
        return 0;
    }
    const auto form = data[0] % 2 == 0 ? Nimbus::FuzzedForm::Text : Nimbus::FuzzedForm::Binary;
    Nimbus::FuzzTable(form, Tables, data + 1, size - 1);
    return 0;
}
