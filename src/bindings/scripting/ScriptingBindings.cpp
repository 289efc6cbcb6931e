/*
 * Registers for Lua scripts the signal classes and a few helpers: the table transfer, the
 * Lua-backed operation, an editor flag and a shared string. BindScripting is the entry point and
 * runs BindSignals first. Signals are handled through BaseSignal, whose untyped calls spare
 * scripts the C++ argument types.
 */
#include "bindings/scripting/ScriptingBindings.h"

#include "framework/signals/SignalSet.h"
#include "lua/Binder.h"
#include "lua/NBLuaTransfer.h"
#include "lua/oper/LuaOper.h"

namespace Nimbus {

namespace {

struct LuaGlobalTool {
    // The answer is fixed, so script branches that ask for the editor do not run.
    bool isEditor() const { return false; }
};

/// Where scripts park serialised messages.
struct LuaProtoBufData {
    // There is one string for the whole process, so assigning a new message replaces the last one.
    // Length gives its size in bytes.
    static inline std::string data;
};

/// Every `Signal<Args...>` reaches scripts as this one class, with its arguments as values.
void BindSignals(Lua::Binder& lua) {
    lua.Class<BaseSignal>("Signal")
        .Static("New", [] { return std::make_shared<Signal<>>(); })
        .Field("name", &BaseSignal::name)
        .Method("AddListener", &BaseSignal::AddUntypedListener)
        .Method("AddOnce", &BaseSignal::AddUntypedOnce)
        .Method("RemoveListener", &BaseSignal::RemoveUntypedListener)
        .Method("RemoveOnceListener", &BaseSignal::RemoveUntypedOnceListener)
        .Method("RemoveAllListener", &BaseSignal::RemoveAllListener)
        .Method("Clear", &BaseSignal::Clear)
        .Method("Dispatch", &BaseSignal::DispatchValues);

    lua.Class<SignalSet>("SignalSet")
        .Constructor<>()
        .Property("numListeners", &SignalSet::numListeners)
        .Method("getSignal", [](SignalSet& set, std::string_view name) -> BaseSignal& {
            // Looks for an existing signal first, through the base type, so one with typed
            // arguments is returned as it is. Only a null result leads on to getSignal.
            BaseSignal* existing = set.FindSignal(name);
            return existing ? *existing : set.getSignal(name);
        });

    lua.Class<InteractiveObjectSignalSet, SignalSet>("InteractiveObjectSignalSet")
        .Constructor<>()
        .Property("mouseDown", &InteractiveObjectSignalSet::mouseDown)
        .Property("mouseUp", &InteractiveObjectSignalSet::mouseUp);
}

} // namespace

void BindScripting(Lua::Binder& lua) {
    BindSignals(lua);

    // Call is a template, so Call<> picks one definite form whose address can be taken.
    lua.Class<NBLuaTransfer>("NBLuaTransfer")
        .Constructor<Value>()
        .Property("luaTable", &NBLuaTransfer::luaTable)
        .Property("bindObj", &NBLuaTransfer::bindObj)
        .Method("ReigstWithTableString", &NBLuaTransfer::ReigstWithTableString)
        .Method("ReigstWithTable", &NBLuaTransfer::ReigstWithTable)
        .Method("GetLuaFunction", &NBLuaTransfer::GetLuaFunction)
        .Method("Call", &NBLuaTransfer::Call<>);

    lua.Class<LuaOper, Oper>("LuaOper")
        .Constructor<LuaTablePtr>()
        .Method("Execute", &LuaOper::Execute)
        .Method("ToString", &LuaOper::ToString);

    lua.Class<LuaGlobalTool>("LuaGlobalTool").Constructor<>().Method("isEditor", &LuaGlobalTool::isEditor);

    lua.Table("LuaProtoBufData").StaticField("data", &LuaProtoBufData::data).StaticProperty("Length", [] {
        return LuaProtoBufData::data.size();
    });
}

} // namespace Nimbus
