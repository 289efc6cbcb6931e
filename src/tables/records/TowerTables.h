#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A reward condition of a tower layer. Despite its name this is the row.
struct MysticTowerGiftMgr {
    NIMBUS_RECORD(MysticTowerGiftMgr);
    NIMBUS_COLUMN(int, Id);
    NIMBUS_COLUMN(int, LayerId);
    NIMBUS_COLUMN(int, startTime);
    NIMBUS_COLUMN(int, endTime);
    NIMBUS_COLUMN(int, boxLevel);
    NIMBUS_COLUMN(int, limit);
    NIMBUS_COLUMN(int, param1);
    NIMBUS_COLUMN(int, param2);
    NIMBUS_COLUMN(int, param3);
    NIMBUS_COLUMN(int, param4);
    NIMBUS_COLUMN(int, param5);
    NIMBUS_COLUMN(int, param6);

    int GetKey1() const { return Id; }
    int GetKey2() const { return LayerId; }
};

class MysticTowerGiftMgrMgr final : public CCfg2KeyMgrTemplate<MysticTowerGiftMgrMgr, int, int, MysticTowerGiftMgr> {};

} // namespace Nimbus
