#pragma once

#include "base/Files.h"
#include "config/PlatformConfig.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/widgets/Widget.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/http/HttpServer.h"
#include "tests/support/lua/LuaTest.h"
#include "ui/framework/controls/Registration.h"

namespace Nimbus {

/// The picker's window as the app's resources hold it: a list with a confirm button, an entry template and a text
/// field in a grid cell 640 wide.
inline constexpr char PickerWindow[] = R"({"type": "Template", "components": [{"type": "LayoutRect"}], "children": [
  {"name": "List", "components": [{"type": "LayoutRect"}], "children": [
    {"name": "Sure", "components": [{"type": "LayoutRect"}, {"type": "NBButton"}]},
    {"name": "Viewport", "components": [{"type": "LayoutRect"}], "children": [
      {"name": "Content", "components": [{"type": "LayoutRect"}]},
      {"name": "Item", "active": false, "components": [{"type": "LayoutRect"}, {"type": "NBButton"}],
       "children": [{"name": "NBText", "components": [{"type": "LayoutRect"}, {"type": "NBText"}]}]}]}]},
  {"name": "TextList", "components": [{"type": "LayoutRect"}], "children": [
    {"name": "Viewport", "components": [{"type": "LayoutRect"}], "children": [
      {"name": "Content", "components": [{"type": "LayoutRect"}, {"type": "GridGroup", "cellSize": [640, 30]}],
       "children": [{"name": "NBText", "components": [{"type": "LayoutRect"},
          {"type": "NBInputField", "multiLine": true, "label": {"object": "TextList/Viewport/Content/NBText/Text"}}],
        "children": [{"name": "Text", "components": [{"type": "LayoutRect"}, {"type": "NBText"}]}]}]}]}]}]})";

/// An engine and a Lua machine, with the sample's debug-mode platform configuration shipped and loaded, and a
/// loopback file host whose routes each test adds before `Serve`.
class PickerTest : public LuaTest {
protected:
    static constexpr char Secret[] = "s3cr3t-42";

    PickerTest() {
        ServiceInfo::RunModeConfig = true;
        Log::Init(folder.Path(), "", "Default", 1, 1, LogLevel::DEBUG, eConsole);
        CoroutineManager::Init(Entity::Create().AddComponent<TestHost>());
        RegisterWidgetComponents();
        RegisterControlComponents();
    }

    /// Starts the host, ships the configuration that names it and loads that.
    void Serve(bool withWindow = true) {
        if (withWindow) {
            InstallAssets({{"builtin/PlatformCfgLilst.json", PickerWindow}});
        }
        host.Start();
        Ship(ShippedConfig("127.0.0.9:47000"));
        Finish(PlatformConfig::instance().LoadConfig());
    }

    std::string ShippedConfig(const std::string& loginHost) const {
        return "[PlatformHosts]\nLoginHost=" + loginHost + "\nPlatformCfgListHost=" + host.Url("/cfg") +
               "\n[PlatformCfg]\nIsDebugModel=True\n[StatisticsCfg]\nStsSecret=" + Secret + "\n";
    }

    void Ship(const std::string& text) const {
        WriteFile(folder / "package/resource/config/system/platformcfg.ini", text);
    }

    std::string Stored(const std::string& name) const { return folder / ("data/resource/config/system/" + name); }

    void Finish(Routine routine) {
        const RoutineHandle handle = Start(std::move(routine));
        ASSERT_TRUE(StepUntil([&] { return !handle.IsRunning(); }));
    }

    HttpServer host;
};

} // namespace Nimbus
