#pragma once

#include "tables/records/TextTables.h"

#include <typeinfo>

namespace Nimbus {

/// A string table whose rows are stored with an asset, not read from a table file.
class StrDBConfigManager : public Shared {
public:
    /// Files the stored rows under their ids.
    void Init() { cfgStringMgr->Analyze(); }
    const std::type_info& GetConfigManager() const { return typeid(CfgStringMgr); }

    std::shared_ptr<CfgStringMgr> cfgStringMgr = std::make_shared<CfgStringMgr>();
};

} // namespace Nimbus
