#include "bindings/tools/ToolBindings.h"

#include "bindings/tools/PieceEditorBindings.h"
#include "bindings/tools/PiecePuzzleBindings.h"
#include "bindings/tools/PuzzleBindings.h"
#include "lua/Binder.h"
#include "platform/widgets/controls/Dropdown.h"
#include "platform/widgets/controls/InputField.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/text/Text.h"
#include "tools/CrashReport.h"
#include "tools/DeveloperOverlays.h"
#include "tools/LogControl.h"
#include "tools/LogControlGUI.h"
#include "tools/MachineInfo.h"
#include "tools/MemoryHelper.h"
#include "tools/SystemInformation.h"
#include "tools/restest/ResourcesTest.h"
#include "world/explore/tables/ExplorationTables.h"

namespace Nimbus {

namespace {

using Control = LogControl;

/// A switch of the control as a property.
template <LogTarget Control::Switches::* Member>
void BindSwitch(Lua::ClassBinder<Control>& bound, std::string_view name) {
    bound.Property(
        name, [](Control& self) { return self.Targets().*Member; },
        [](Control& self, LogTarget target) { self.Targets().*Member = target; });
}

void BindLogControl(Lua::Binder& lua) {
    lua.Enum<LogLevel>("LogLevel", {{"DEBUG", LogLevel::DEBUG},
                                    {"INFO", LogLevel::INFO},
                                    {"WARN", LogLevel::WARN},
                                    {"ERROR", LogLevel::ERROR},
                                    {"END", LogLevel::END}});
    lua.Enum<LogTarget>(
        "LogControl.LogTarget",
        {{"None", LogTarget::None}, {"Console", LogTarget::Console}, {"ConsoleAndFile", LogTarget::ConsoleAndFile}});
    auto bound = lua.Class<Control>("LogControl");
    bound.StaticProperty("instance", &Control::instance)
        .Property("LogLevel", &Control::GetLogLevel, &Control::SetLogLevel)
        .Property("LogUrl", &Control::LogUrl, [](Control& self, const std::string& url) { self.SetLogUrl(url); })
        .StaticProperty("LogUrlClientBug", &Control::LogUrlClientBug,
                        [](const std::string& url) { Control::SetLogUrlClientBug(url); })
        .WriteOnly("GetWhiteInfoUrl", [](Control& self, const std::string& url) { self.SetGetWhiteInfoUrl(url); })
        .Property("IsAutoSendLog", &Control::IsAutoSendLog, &Control::SetIsAutoSendLog)
        .Property("IsRemoteDetailLog", &Control::IsRemoteDetailLog, &Control::SetRemoteDetailLog)
        .Property("FileLogEnable", &Control::FileLogEnable, &Control::SetFileLogEnable)
        .Method("RegisterLog", &Control::RegisterLog)
        .Method("IsLogSystemOpen", &Control::IsLogSystemOpen)
        .Method("OnRemoteFileLog", [](Control& self, const std::string& format,
                                      const ValueList& arguments) { self.OnRemoteFileLog(format, arguments); })
        .Method("RequestLogWhitelist", &Control::RequestLogWhitelist)
        .Method("SendLogToWebImmediately", &Control::SendLogToWebImmediately)
        .Static("GetMD5", &Control::GetMD5);
    BindSwitch<&Control::Switches::DefaultLog>(bound, "DefaultLog");
    BindSwitch<&Control::Switches::DownloadLog>(bound, "DownloadLog");
    BindSwitch<&Control::Switches::BattleLog>(bound, "BattleLog");
    BindSwitch<&Control::Switches::QueueLog>(bound, "QueueLog");
    BindSwitch<&Control::Switches::PlotLog>(bound, "PlotLog");
    BindSwitch<&Control::Switches::NetworkLog>(bound, "NetworkLog");
}

void BindDeveloperPanels(Lua::Binder& lua) {
    lua.Class<LogControlGUI>("LogControlGUI")
        .StaticProperty("instance", &LogControlGUI::instance)
        .Property("IsShowAllBtn", &LogControlGUI::IsShowAllBtn, &LogControlGUI::SetIsShowAllBtn)
        .Property("IsShowBattleGrid", &LogControlGUI::IsShowBattleGrid, &LogControlGUI::SetIsShowBattleGrid);
    lua.Class<FPSM>("FPSM")
        .Field("_updateInterval", &FPSM::_updateInterval)
        .Field("_accum", &FPSM::_accum)
        .Field("_frames", &FPSM::_frames)
        .Field("_timeLeft", &FPSM::_timeLeft);
    lua.Class<Gather>("Gather")
        .StaticField("keyDown", &Gather::keyDown)
        .StaticField("isEditor", &Gather::isEditor)
        .Field("index", &Gather::index);
    lua.Class<BattleGrid>("BattleGrid");
}

void BindDiagnostics(Lua::Binder& lua) {
    lua.Class<CatchCrash>("CatchCrash")
        .StaticField("HOST", &CatchCrash::HOST)
        .Method("registerException", &CatchCrash::registerException);
    lua.Table("MemoryHelper")
        .Static("ClearCache", &MemoryHelper::ClearCache)
        .Static("ClearPrivateContent", [] { MemoryHelper::ClearPrivateContent(); })
        .Static("ClearMemory", &MemoryHelper::ClearMemory)
        .Static("ClearMemoryIE", &MemoryHelper::ClearMemoryIE)
        .Static("GC", &MemoryHelper::GC);
    lua.Enum<MobileGPUs>("MobileGPUs", {{"Unknown", MobileGPUs::Unknown},
                                        {"PowerVR", MobileGPUs::PowerVR},
                                        {"Adreno", MobileGPUs::Adreno},
                                        {"Tegra", MobileGPUs::Tegra},
                                        {"Mali", MobileGPUs::Mali},
                                        {"Max", MobileGPUs::Max}});
    lua.Table("SystemInformation")
        .Static("GetSystemInfo", &SystemInformation::GetSystemInfo)
        .Static("GetSupportTextureFormats", &SystemInformation::GetSupportTextureFormats)
        .Static("GetMobileGPU", &SystemInformation::GetMobileGPU);
    lua.Table("MachineInfo")
        .Static("DumpSystemInfo", &MachineInfo::DumpSystemInfo)
        .Static("AutoChooseQualityLevel", &MachineInfo::AutoChooseQualityLevel);
}

void BindResourcesTest(Lua::Binder& lua) {
    using Panel = ResourcesTest;
    lua.Class<Panel, Component>("Nimbus.UI.ResourcesTest")
        .Method("Start", &Panel::Start)
        .Method("AddParamCallFunc", &Panel::AddParamCallFunc)
        .Method("GetRiskEventList", &Panel::GetRiskEventList)
        .Method("AddRiskSC", &Panel::AddRiskSC)
        .Method("OnAddAssetsClick", &Panel::OnAddAssetsClick)
        .Method("OnAllClick", &Panel::OnAllClick)
        .Method("OnClearClick", &Panel::OnClearClick)
        .Field("MapId", &Panel::MapId)
        .Field("loadInfo", &Panel::loadInfo)
        .Field("LoadButton", &Panel::LoadButton)
        .Field("addButton", &Panel::addButton)
        .Field("randomButton", &Panel::randomButton)
        .Field("allButton", &Panel::allButton)
        .Field("clearButton", &Panel::clearButton)
        .Field("assetsIF", &Panel::assetsIF)
        .Field("dropDown", &Panel::dropDown)
        .Field("assetInfo", &Panel::assetInfo)
        .Field("infoToggle", &Panel::infoToggle)
        .Field("singleToggle", &Panel::singleToggle)
        .Field("TextureList", &Panel::TextureList)
        .Field("ModeList", &Panel::ModeList)
        .Field("riskList", &Panel::riskList)
        .Field("roadList", &Panel::roadList)
        .Field("roomList", &Panel::roomList)
        .Field("assetOption", &Panel::assetOption)
        .Field("TextureAssetsList", &Panel::TextureAssetsList);
}

} // namespace

void BindTools(Lua::Binder& lua) {
    BindLogControl(lua);
    BindDeveloperPanels(lua);
    BindDiagnostics(lua);
    BindLinkPuzzle(lua);
    BindPiecePuzzle(lua);
    BindPieceEditor(lua);
    BindDebugTools(lua);
    BindResourcesTest(lua);
}

} // namespace Nimbus
