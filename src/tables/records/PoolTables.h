#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// The limit of a named object pool.
struct CfgObjPoolInfo {
    NIMBUS_RECORD(CfgObjPoolInfo);
    NIMBUS_COLUMN(std::string, poolName);
    NIMBUS_COLUMN(std::uint32_t, limit);
    NIMBUS_COLUMN(int, isFilter);

    const std::string& GetKey1() const { return poolName; }
    static constexpr bool MayLackRowBytes = true;
};

class CfgObjPoolInfoMgr final : public CCfg1KeyMgrTemplate<CfgObjPoolInfoMgr, std::string, CfgObjPoolInfo> {};

/// One type of object that a filtering pool accepts.
struct CfgObjPoolFilter {
    NIMBUS_RECORD(CfgObjPoolFilter);
    NIMBUS_COLUMN(std::string, poolName);
    NIMBUS_COLUMN(std::uint32_t, objType);

    const std::string& GetKey1() const { return poolName; }
    static constexpr bool MayLackRowBytes = true;
};

class CfgObjPoolFilterMgr final : public CCfg1GroupMgrTemplate<CfgObjPoolFilterMgr, std::string, CfgObjPoolFilter> {};

} // namespace Nimbus
