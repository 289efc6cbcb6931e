#include "bindings/tables/TableBindings.h"

#include "bindings/tables/RecordBindings.h"
#include "lua/Binder.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/managers/StrDBConfigManager.h"
#include "tables/records/AllTables.h"

namespace Nimbus {

namespace {

using TableBinding::BindRecord;
using TableBinding::BindTable;

void BindConfigManager(Lua::Binder& lua) {
    using Configs = DBConfigManager;
    auto bound = lua.Class<Configs>("DBConfigManager");
    bound.StaticProperty("Instance", &Configs::Instance)
        .Static("ResetAssetsPathNoHead", &Configs::ResetAssetsPathNoHead)
        .Static("ReserPersistentDataPathNoHead", &Configs::ReserPersistentDataPathNoHead)
        .Static("ResetGenerateConfigPathNoHead", &Configs::ResetGenerateConfigPathNoHead)
        .Property("cfgStringMgr", &Configs::cfgStringMgr)
        .Property("cfgTextAssetMgr", &Configs::cfgTextAssetMgr)
        .Property("BattleDisPlayData", &Configs::BattleDisPlayData)
        .Property("IsFightCfgLoaded", &Configs::IsFightCfgLoaded, &Configs::SetIsFightCfgLoaded)
        .Property("IsBinary", &Configs::IsBinary)
        .Property("CurLanguage", &Configs::CurLanguage, &Configs::SetCurLanguage)
        .Method("SetIsBinary", &Configs::SetIsBinary)
        .Method("GetAbsolutePath", &Configs::GetAbsolutePath)
        .Method("LoadData", Lua::Overload<EDBConfg_Item>(&Configs::LoadData))
        .Method("LoadData", [](const Configs& configs, std::string_view path) { return configs.LoadData(path); })
        .Method("GetResourcePath", &Configs::GetResourcePath)
        .Method("InitFightConfig", &Configs::InitFightConfig)
        .Method("ResetFightConfig", &Configs::ResetFightConfig)
        .Method("Clear", &Configs::Clear)
        .Method("BuildConfigInit", &Configs::BuildConfigInit)
        .Method("WriteData", &Configs::WriteData);

    // Scripts see a manager as its own class all the same, and this way the accessors share one signature.
#define NIMBUS_BIND_ACCESSOR(name, id, accessor, Record, form)                                                         \
    bound.Property(#accessor, [](Configs& configs) -> const IConfigManager& { return configs.accessor(); });
    NIMBUS_TABLES(NIMBUS_BIND_ACCESSOR)
#undef NIMBUS_BIND_ACCESSOR

#define NIMBUS_BIND_ID(name, id, accessor, Record, form) {#name, name},
    lua.Enum<EDBConfg_Item>("EDBConfg_Item", {NIMBUS_TABLES(NIMBUS_BIND_ID)});
#undef NIMBUS_BIND_ID
}

} // namespace

void BindTables(Lua::Binder& lua) {
    lua.Struct<ConfigVector3>("ConfigVector3")
        .Field("x", &ConfigVector3::x)
        .Field("y", &ConfigVector3::y)
        .Field("z", &ConfigVector3::z)
        .Static("String2Vector3", &ConfigVector3::String2Vector3);
    // The battle hands these out with each new fighter.
    BindRecord<CfgHeroBase>(lua, "CfgHeroBase");
    lua.Class<IConfigManager>("IConfigManager")
        .Method("Init", &IConfigManager::Init)
        .Method("InitBinary", &IConfigManager::InitBinary)
        .Method("WriteBinary", &IConfigManager::WriteBinary)
        .Method("WriteTxt", &IConfigManager::WriteTxt);
    lua.Class<StrDBConfigManager>("StrDBConfigManager")
        .ReadOnly("cfgStringMgr", &StrDBConfigManager::cfgStringMgr)
        .Method("Init", &StrDBConfigManager::Init);
    BindConfigManager(lua);

    BindTable<CfgBuildBaseInfoMgr>(lua, "CfgBuildBaseInfo");
    BindTable<CfgBuildLevelInfoMgr>(lua, "CfgBuildLevelInfo");
    BindTable<CfgLevelEntryMgr>(lua, "CfgLevelEntry");
    BindTable<CfgModelFaceMgr>(lua, "CfgModelFace");
    BindTable<CfgMountMgr>(lua, "CfgMount");
    BindTable<CfgNpcBaseMgr>(lua, "CfgNpcBase");
    BindTable<CfgPlotDiaogMgr>(lua, "CfgPlotDiaog");
    BindTable<CfgSceneInfoMgr>(lua, "CfgSceneInfo");
    BindTable<CfgSceneModelMgr>(lua, "CfgSceneModel");
    BindTable<CfgSkillBaseMgr>(lua, "CfgSkillBase");
    BindTable<CfgStringMgr>(lua, "CfgString");
}

} // namespace Nimbus
