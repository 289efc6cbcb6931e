/*
 * Sets the stage for a battle: where the two sides stand and how the camera is placed and moved. A
 * CfgBattleFormationGroup row names one formation for the heroes and one for the enemies, and each
 * formation supplies the points and scales of its side. Formations and their pairings are keyed by
 * a single id, whereas camera rows are gathered in groups whose number several rows can share.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// The twelve stand points of one side of a battle.
struct CfgBattlePosFormation {
    NIMBUS_RECORD(CfgBattlePosFormation);
    NIMBUS_COLUMN(std::uint32_t, id);
    // The size 12 stands in the array type and again in each NIMBUS_ELEMENT line. A change in the
    // number of stand points has to touch both, and scale below as well, or some slots are left
    // out of the row's columns.
    std::array<ConfigVector3, 12> position{};
    NIMBUS_ELEMENT(position, 12, 0);
    NIMBUS_ELEMENT(position, 12, 1);
    NIMBUS_ELEMENT(position, 12, 2);
    NIMBUS_ELEMENT(position, 12, 3);
    NIMBUS_ELEMENT(position, 12, 4);
    NIMBUS_ELEMENT(position, 12, 5);
    NIMBUS_ELEMENT(position, 12, 6);
    NIMBUS_ELEMENT(position, 12, 7);
    NIMBUS_ELEMENT(position, 12, 8);
    NIMBUS_ELEMENT(position, 12, 9);
    NIMBUS_ELEMENT(position, 12, 10);
    NIMBUS_ELEMENT(position, 12, 11);
    NIMBUS_COLUMN(ConfigVector3, position_skill);
    // Each scale belongs to the stand point with the same index in position. The braces start
    // every scale at 0, not at 1, so a row that has not been read yet gives no usable size.
    std::array<float, 12> scale{};
    NIMBUS_ELEMENT(scale, 12, 0);
    NIMBUS_ELEMENT(scale, 12, 1);
    NIMBUS_ELEMENT(scale, 12, 2);
    NIMBUS_ELEMENT(scale, 12, 3);
    NIMBUS_ELEMENT(scale, 12, 4);
    NIMBUS_ELEMENT(scale, 12, 5);
    NIMBUS_ELEMENT(scale, 12, 6);
    NIMBUS_ELEMENT(scale, 12, 7);
    NIMBUS_ELEMENT(scale, 12, 8);
    NIMBUS_ELEMENT(scale, 12, 9);
    NIMBUS_ELEMENT(scale, 12, 10);
    NIMBUS_ELEMENT(scale, 12, 11);
    NIMBUS_COLUMN(std::uint32_t, NormalCameraId);
    NIMBUS_COLUMN(std::uint32_t, AppearCameraAnimationId);
    NIMBUS_COLUMN(std::uint32_t, NpcAppearPos);

    std::uint32_t GetKey1() const { return id; }
};

class CfgBattlePosFormationMgr final
    : public CCfg1KeyMgrTemplate<CfgBattlePosFormationMgr, std::uint32_t, CfgBattlePosFormation> {};

/// The formations of the two sides.
struct CfgBattleFormationGroup {
    NIMBUS_RECORD(CfgBattleFormationGroup);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::uint32_t, heroGroupFormationId);
    NIMBUS_COLUMN(std::uint32_t, enemyGroupFormationId);
    // The formation rows have a column of the same name, so check which of the two rows a camera
    // number comes from.
    NIMBUS_COLUMN(std::uint32_t, NormalCameraId);

    std::uint32_t GetKey1() const { return id; }
};

class CfgBattleFormationGroupMgr final
    : public CCfg1KeyMgrTemplate<CfgBattleFormationGroupMgr, std::uint32_t, CfgBattleFormationGroup> {};

/// A set-up of the battle camera. The first row of a group is the one applied.
struct CfgCameraEffect {
    NIMBUS_RECORD(CfgCameraEffect);
    NIMBUS_COLUMN(std::uint32_t, group);
    // time and duration are text, unlike fieldOfView, so a reader has to parse them before
    // calculating with them.
    NIMBUS_COLUMN(std::string, time);
    NIMBUS_COLUMN(std::string, duration);
    NIMBUS_COLUMN(ConfigVector3, position);
    NIMBUS_COLUMN(ConfigVector3, rotation);
    NIMBUS_COLUMN(float, fieldOfView);
    NIMBUS_COLUMN(int, layerType);
    NIMBUS_COLUMN(std::uint32_t, animationId);
    NIMBUS_COLUMN(std::uint32_t, animationId2);

    std::uint32_t GetKey1() const { return group; }
};

// The order of rows within a group matters: since the first one is applied, placing another row
// ahead of it changes the camera set-up.
class CfgCameraEffectMgr final : public CCfg1GroupMgrTemplate<CfgCameraEffectMgr, std::uint32_t, CfgCameraEffect> {};

/// A move of the battle camera.
struct CfgFightCamera {
    NIMBUS_RECORD(CfgFightCamera);
    NIMBUS_COLUMN(std::uint32_t, group);
    NIMBUS_COLUMN(float, tranTime);
    NIMBUS_COLUMN(std::uint32_t, aniID);
    NIMBUS_COLUMN(int, aniCenter);
    NIMBUS_COLUMN(int, rangeMin);
    NIMBUS_COLUMN(int, rangeMax);
    NIMBUS_COLUMN(std::string, time);
    NIMBUS_COLUMN(int, relative);
    NIMBUS_COLUMN(std::uint8_t, ease);

    std::uint32_t GetKey1() const { return group; }
    // A constant of the type and not of a single row, so templates can test it at compile time.
    // The other records of FormationTables do not set it.
    static constexpr bool MayLackRowBytes = true;
};

class CfgFightCameraMgr final : public CCfg1GroupMgrTemplate<CfgFightCameraMgr, std::uint32_t, CfgFightCamera> {};

} // namespace Nimbus
