#include "bindings/tables/TableBindings.h"

#include "lua/Binder.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/managers/StrDBConfigManager.h"
#include "tables/records/AllTables.h"

namespace Nimbus {

namespace {

/// One field of a row, whatever its type.
struct Cell {
    const Column* column;
    const void* row;
};

} // namespace

template <>
struct Lua::Codec<Cell> {
    static void Push(State state, Cell cell) {
        cell.column->Visit(cell.row, [state](const auto& value) { Lua::Push(state, value); });
    }
};

namespace {

void SetCell(const Column& column, void* row, Lua::StackValue given) {
    column.Visit(row, [given]<class T>(T& field) { field = Lua::Read<T>(given.state, given.index); });
}

/// For records without array fields, where each column is a field of the same name.
template <class Row>
void BindRecord(Lua::Binder& lua, const std::string& name) {
    auto bound = lua.Class<Row>(name);
    bound.template Constructor<>().Method("GetKey1", &Row::GetKey1);
    for (const Column& column : SchemaOf<Row>().Columns()) {
        bound.Constant("_KEY_" + std::string(column.title), column.title);
        bound.Property(
            column.title, [column = &column](const Row& row) { return Cell{column, &row}; },
            [column = &column](Row& row, Lua::StackValue given) { SetCell(*column, &row, given); });
    }
}

template <class Manager>
void BindTable(Lua::Binder& lua, const std::string& record) {
    BindRecord<typename Manager::Row>(lua, record);
    auto bound = lua.Class<Manager, IConfigManager>(record + "Mgr");
    bound.template Constructor<>()
        .Property("list", &Manager::GetList)
        .Property("ItemTable", &Manager::ItemTable)
        .Method("GetList", &Manager::GetList)
        .Method("SetList",
                [](Manager& table, std::vector<typename Manager::Row> rows) { table.SetList(std::move(rows)); })
        .Method("Analyze", [](Manager& table) { return table.Analyze(); })
        .Method("__index", [](const Manager& table, Lua::StackValue key) {
            using Key = decltype(typename Manager::Row().GetKey1());
            const bool isNumber = Lua::KindAt(key.state, key.index) == Lua::NumberKind;
            return isNumber ? table[Lua::Read<Key>(key.state, key.index)] : nullptr;
        });
    if constexpr (requires { &Manager::GetGroup; }) {
        bound.Method("GetGroup", &Manager::GetGroup);
    } else {
        bound.Method("GetConfig", &Manager::GetConfig).Method("Has", &Manager::Has);
    }
}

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
