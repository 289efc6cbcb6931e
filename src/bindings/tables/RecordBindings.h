#pragma once

#include "lua/Binder.h"
#include "tables/format/Schema.h"
#include "tables/managers/IConfigManager.h"

#include <string>

namespace Nimbus {

namespace TableBinding {

/// One field of a row, whatever its type.
struct Cell {
    const Column* column;
    const void* row;
};

} // namespace TableBinding

template <>
struct Lua::Codec<TableBinding::Cell> {
    static void Push(State state, TableBinding::Cell cell) {
        cell.column->Visit(cell.row, [state](const auto& value) { Lua::Push(state, value); });
    }
};

namespace TableBinding {

inline void SetCell(const Column& column, void* row, Lua::StackValue given) {
    column.Visit(row, [given]<class T>(T& field) { field = Lua::Read<T>(given.state, given.index); });
}

/// Each column is a field of the same name; an array field is bound by its caller. Gives the bound class.
template <class Row>
auto BindRecord(Lua::Binder& lua, const std::string& name) {
    auto bound = lua.Class<Row>(name);
    bound.template Constructor<>();
    if constexpr (requires { &Row::GetKey1; }) {
        bound.Method("GetKey1", &Row::GetKey1);
    }
    const Row sample{};
    for (const Column& column : SchemaOf<Row>().Columns()) {
        bound.Constant("_KEY_" + std::string(column.title), column.title);
        bound.Property(
            column.title, [column = &column](const Row& row) { return Cell{column, &row}; },
            [column = &column](Row& row, Lua::StackValue given) { SetCell(*column, &row, given); });
        column.Visit(&sample, [&]<class T>(const T&) { bound.PropertyType(column.title, &Lua::WriteType<T>); });
    }
    return bound;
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

} // namespace TableBinding

} // namespace Nimbus
