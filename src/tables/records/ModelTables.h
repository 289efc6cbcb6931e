/*
 * Describes models in three tables: the parts that a model is built from, the resources of its
 * animations, and the mounts. Each row has one number as its key, signed for CfgModelFace and
 * unsigned for the other two.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// The parts that a model is put together from, and its two reference points.
struct CfgModelFace {
    NIMBUS_RECORD(CfgModelFace);
    NIMBUS_COLUMN(int, id);
    NIMBUS_COLUMN(std::uint32_t, bodyModelId);
    NIMBUS_COLUMN(std::uint32_t, skinMatId);
    NIMBUS_COLUMN(std::uint32_t, backModelId);
    NIMBUS_COLUMN(std::uint32_t, headModelId);
    NIMBUS_COLUMN(std::uint32_t, mountId);
    NIMBUS_COLUMN(std::uint32_t, lHandModelId);
    NIMBUS_COLUMN(std::uint32_t, rHandModelId);
    NIMBUS_COLUMN(ConfigVector3, chestOffset);
    NIMBUS_COLUMN(ConfigVector3, headCenterOffset);

    // Returns int to match both the id column and the key type given to the manager. Changing one
    // of the three alone would bring in a conversion between signed and unsigned keys.
    int GetKey1() const { return id; }
};

class CfgModelFaceMgr final : public CCfg1KeyMgrTemplate<CfgModelFaceMgr, int, CfgModelFace> {};

/// The resource of one animation of one model.
struct CfgModelAnimRes {
    NIMBUS_RECORD(CfgModelAnimRes);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, modelID);
    NIMBUS_COLUMN(std::uint32_t, eAnimName);
    NIMBUS_COLUMN(std::uint32_t, animRes);

    // The key is the row's own id. The animation itself is told by modelID and eAnimName together,
    // so a search by those has to compare both columns across the rows or use an index of its own.
    std::uint32_t GetKey1() const { return id; }
};

class CfgModelAnimResMgr final : public CCfg1KeyMgrTemplate<CfgModelAnimResMgr, std::uint32_t, CfgModelAnimRes> {};

/// A mount.
struct CfgMount {
    NIMBUS_RECORD(CfgMount);
    NIMBUS_COLUMN(std::uint32_t, MountIndex);
    NIMBUS_COLUMN(std::string, MountName);
    NIMBUS_COLUMN(std::uint32_t, MountColorLevel);
    NIMBUS_COLUMN(std::uint32_t, MountAtlas);
    NIMBUS_COLUMN(std::uint32_t, MountIcon);
    NIMBUS_COLUMN(std::uint32_t, ModelId);
    NIMBUS_COLUMN(std::uint32_t, MountType);
    NIMBUS_COLUMN(std::string, MountTips);
    NIMBUS_COLUMN(float, scale);
    NIMBUS_COLUMN(std::uint32_t, speed);

    std::uint32_t GetKey1() const { return MountIndex; }
};

class CfgMountMgr final : public CCfg1KeyMgrTemplate<CfgMountMgr, std::uint32_t, CfgMount> {};

} // namespace Nimbus
