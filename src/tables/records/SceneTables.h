/*
 * Covers scenes, the transfers between them, low-detail models, resources for boot and the
 * contents of the loading screen. The tables are keyed by an id, except for the boot resources,
 * which form a plain list. The loading screen is spread over four tables: CfgSceneLoad describes
 * the screen, while tips, lines of talk and backgrounds are kept in tables of their own.
 */
#pragma once

#include "tables/format/Schema.h"
#include "tables/managers/ManagerTemplates.h"

namespace Nimbus {

/// A scene template.
struct CfgSceneInfo {
    NIMBUS_RECORD(CfgSceneInfo);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, name);
    NIMBUS_COLUMN(ConfigVector3, fightPos);
    NIMBUS_COLUMN(std::uint32_t, fightDir);
    NIMBUS_COLUMN(std::uint32_t, ini_index);
    NIMBUS_COLUMN(std::uint32_t, type);
    // reborn_x and reborn_y are unsigned, so a place with a negative coordinate cannot be stored
    // here.
    NIMBUS_COLUMN(std::uint32_t, reborn_x);
    NIMBUS_COLUMN(std::uint32_t, reborn_y);
    NIMBUS_COLUMN(std::uint32_t, music_index);
    NIMBUS_COLUMN(std::uint32_t, monster_group);
    NIMBUS_COLUMN(std::uint8_t, scene_type);
    NIMBUS_COLUMN(std::uint32_t, scene_BitType);
    NIMBUS_COLUMN(std::string, luaFile);
    NIMBUS_COLUMN(std::uint8_t, ProcessType);
    NIMBUS_COLUMN(std::uint32_t, BeginMovie);
    NIMBUS_COLUMN(std::uint32_t, BgMusic);
    NIMBUS_COLUMN(std::uint32_t, OpenFile);
    NIMBUS_COLUMN(std::uint8_t, BoxMovie);
    NIMBUS_COLUMN(std::uint8_t, WaitFlag);
    NIMBUS_COLUMN(std::uint8_t, ShowOther);
    NIMBUS_COLUMN(std::uint32_t, MapBg);
    NIMBUS_COLUMN(ConfigVector3, FindEudPos);
    NIMBUS_COLUMN(std::uint8_t, HavePet);
    NIMBUS_COLUMN(std::uint32_t, SceneLoadBg);
    NIMBUS_COLUMN(std::uint32_t, SceneLoadDes);
    NIMBUS_COLUMN(std::uint32_t, map_time);
    NIMBUS_COLUMN(std::string, StoryDslFile);

    std::uint32_t GetKey1() const { return id; }
};

class CfgSceneInfoMgr final : public CCfg1KeyMgrTemplate<CfgSceneInfoMgr, std::uint32_t, CfgSceneInfo> {};

/// A transfer point from one scene to another. Positions are in map units.
struct CfgLevelEntry {
    NIMBUS_RECORD(CfgLevelEntry);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, Name);
    NIMBUS_COLUMN(std::uint32_t, SceneID);
    // The place is given by X and Z alone. The row holds no height, so code that puts something
    // there has to get the height elsewhere.
    NIMBUS_COLUMN(float, PosX);
    NIMBUS_COLUMN(float, PosZ);
    NIMBUS_COLUMN(std::uint32_t, ModeID);
    // The far end of the transfer, made up of TargetID, TargetPosX and TargetPosZ, just as
    // SceneID, PosX and PosZ make up the near end.
    NIMBUS_COLUMN(std::uint32_t, TargetID);
    NIMBUS_COLUMN(float, TargetPosX);
    NIMBUS_COLUMN(float, TargetPosZ);
    NIMBUS_COLUMN(std::uint32_t, level);
    NIMBUS_COLUMN(std::uint32_t, instancetemplte);

    std::uint32_t GetKey1() const { return id; }
};

class CfgLevelEntryMgr final : public CCfg1KeyMgrTemplate<CfgLevelEntryMgr, std::uint32_t, CfgLevelEntry> {};

/// The low-detail replacement of a model.
struct CfgSceneModel {
    NIMBUS_RECORD(CfgSceneModel);
    NIMBUS_COLUMN(std::uint32_t, id);
    // Both columns hold model numbers. A row with id 100 and lowmodelid 900 says that model 900
    // takes the place of model 100 in low detail.
    NIMBUS_COLUMN(std::uint32_t, lowmodelid);

    std::uint32_t GetKey1() const { return id; }
};

class CfgSceneModelMgr final : public CCfg1KeyMgrTemplate<CfgSceneModelMgr, std::uint32_t, CfgSceneModel> {};

/// A resource that may be loaded at boot.
struct CfgPreloadLoadRes {
    NIMBUS_RECORD(CfgPreloadLoadRes);
    NIMBUS_COLUMN(std::string, type);
    NIMBUS_COLUMN(std::uint32_t, id);
    // Being in the list does not by itself mean that a resource is loaded at boot. A reader has to
    // check this flag in each row.
    NIMBUS_COLUMN(std::uint8_t, isPreload);
};

// The row has no GetKey1, so it goes into a list manager and not a keyed one. A resource is told
// by type and id together, and the same id may appear under two types.
class CfgPreloadLoadResMgr final : public CCfgListMgrTemplate<CfgPreloadLoadResMgr, CfgPreloadLoadRes> {};

/// A loading screen.
struct CfgSceneLoad {
    NIMBUS_RECORD(CfgSceneLoad);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, lua_file);
    NIMBUS_COLUMN(std::uint32_t, talk);
    NIMBUS_COLUMN(std::uint32_t, icon);
    NIMBUS_COLUMN(std::string, prefab_name);

    std::uint32_t GetKey1() const { return id; }
    // Set on the four loading-screen records, this one and the three after it, and on no other
    // record of SceneTables. It is a compile-time constant of the type, so it holds for the whole
    // table and not for a single row.
    static constexpr bool MayLackRowBytes = true;
};

class CfgSceneLoadMgr final : public CCfg1KeyMgrTemplate<CfgSceneLoadMgr, std::uint32_t, CfgSceneLoad> {};

/// A tip for the loading screen.
struct CfgSceneLoadTip {
    NIMBUS_RECORD(CfgSceneLoadTip);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, content);

    std::uint32_t GetKey1() const { return id; }
    static constexpr bool MayLackRowBytes = true;
};

// Tips, lines of talk and backgrounds have the same shape, a number and a text, but each type has
// its own manager, so equal ids in the three tables do not clash.
class CfgSceneLoadTipMgr final : public CCfg1KeyMgrTemplate<CfgSceneLoadTipMgr, std::uint32_t, CfgSceneLoadTip> {};

/// A line of talk for the loading screen.
struct CfgSceneTalk {
    NIMBUS_RECORD(CfgSceneTalk);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, content);

    std::uint32_t GetKey1() const { return id; }
    static constexpr bool MayLackRowBytes = true;
};

class CfgSceneTalkMgr final : public CCfg1KeyMgrTemplate<CfgSceneTalkMgr, std::uint32_t, CfgSceneTalk> {};

/// A background for the loading screen.
struct CfgSceneBg {
    NIMBUS_RECORD(CfgSceneBg);
    NIMBUS_COLUMN(std::uint32_t, id);
    NIMBUS_COLUMN(std::string, FilePath);

    std::uint32_t GetKey1() const { return id; }
    static constexpr bool MayLackRowBytes = true;
};

class CfgSceneBgMgr final : public CCfg1KeyMgrTemplate<CfgSceneBgMgr, std::uint32_t, CfgSceneBg> {};

} // namespace Nimbus
