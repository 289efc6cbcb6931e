#include "bindings/tools/ToolBindings.h"

#include "lua/Binder.h"
#include "tools/debug/DebuggerTool.h"
#include "tools/debug/NBDebugServerMgr.h"
#include "tools/debug/RemoteDebugServerMgr.h"

namespace Nimbus {

namespace {

void BindPicker(Lua::Binder& lua) {
    using Picker = NBDebugServerMgr;
    lua.Class<Picker>("NBDebugServerMgr")
        .StaticProperty("instance", []() -> Picker& { return Picker::instance(); })
        .Constant("c_ListName", std::string(Picker::c_ListName))
        .ReadOnly("c_platformCfgListHost", &Picker::c_platformCfgListHost)
        .ReadOnly("m_ToDir", &Picker::m_ToDir)
        .ReadOnly("m_WaitInput", &Picker::m_WaitInput)
        .Property("m_Obj", [](Picker& self) { return self.m_Obj.Get(); })
        .Property(
            "m_CurChooseAbsolutePath",
            [](Picker& self) { return self.m_CurChooseAbsolutePath ? Value(*self.m_CurChooseAbsolutePath) : Value(); })
        .Method("Init", [](Picker& self, Entity* parent) { return self.Init(parent); })
        .Method("OnCgfItemClick", &Picker::OnCgfItemClick)
        .Method("SetCfgText", &Picker::SetCfgText)
        .Method("OnSureBtnClick", &Picker::OnSureBtnClick)
        .Method("DestroyObj", &Picker::DestroyObj)
        .Method("GetInitCfgText", &Picker::GetInitCfgText)
        .Method("ClearPlatformConfig", &Picker::ClearPlatformConfig);
}

void BindRemoteDebugging(Lua::Binder& lua) {
    using Remote = RemoteDebugServerMgr;
    lua.Class<Remote>("RemoteDebugServerMgr")
        .StaticProperty("Instance", []() -> Remote& { return Remote::Instance(); })
        .Property("mGameObjList",
                  [](Remote& self) {
                      std::vector<Entity*> kept;
                      for (const Ref<Entity>& entity : self.GameObjList().value_or(std::vector<Ref<Entity>>())) {
                          if (entity) {
                              kept.push_back(entity.Get());
                          }
                      }
                      return kept;
                  })
        .Method("Init", &Remote::Init)
        .Method("AddDontDestroyOnLoadObject", &Remote::AddDontDestroyOnLoadObject)
        .Method("RemoveDontDestroyOnLoadObject", &Remote::RemoveDontDestroyOnLoadObject);
    lua.Class<DebuggerTool, Component>("DebuggerTool")
        .Field("index", &DebuggerTool::index)
        .Method("GetObjectArgs", [](DebuggerTool& self, const std::string& json) { return self.GetObjectArgs(json); })
        .Method("GetObjectArgsWithType",
                [](DebuggerTool& self, const std::string& json) { return self.GetObjectArgsWithType(json); })
        .Method("CheckType", [](DebuggerTool& self, const std::string& node) { return self.CheckType(node); })
        .Method("CallFunc", &DebuggerTool::CallFunc)
        .Method("CallLuaFunc", &DebuggerTool::CallLuaFunc);
}

} // namespace

void BindDebugTools(Lua::Binder& lua) {
    BindPicker(lua);
    BindRemoteDebugging(lua);
}

} // namespace Nimbus
