#include "tools/LogControlGUI.h"

#include "base/Numbers.h"
#include "config/GameConfig.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "helpers/widgets/ConsoleLog.h"
#include "lua/LuaScriptManager.h"
#include "platform/core/EngineLogSwitch.h"
#include "platform/core/Fields.h"
#include "platform/widgets/Immediate.h"
#include "tables/managers/DBConfigManager.h"
#include "tools/LogControl.h"
#include "tools/ToolPorts.h"
#include "tools/debug/NBDebugServerMgr.h"

#include <string>
#include <string_view>
#include <utility>

namespace Nimbus {

namespace {

Ref<LogControlGUI> g_instance;

constexpr Rect SwitchButton{0, 0, 60, 30};
/// The grid starts below the switch button.
constexpr float GridTop = 50;
constexpr int ModuleMargin = 60;
constexpr int QualitySteps = 3;
/// What switching the hot update on stores as the installed resources, so that the update fetches everything.
constexpr int UpdateResourceVersion = 1000;
constexpr std::uint32_t OneTrainer = 99999998;
constexpr std::uint32_t FiveTrainers = 99999999;

constexpr float ToggleBoxWidth = 100;
constexpr float ToggleWidth = 80;
constexpr float ToggleHeight = 20;

/// English under the grid's labels, which stay as they are; a label is found by its start, as the quality's ends in
/// its level.
constexpr std::pair<std::string_view, std::string_view> Glosses[] = {
    {"日志", "Log"},
    {"品质", "Effects quality"},
    {"重新加载战斗数据", "Reload battles"},
    {"切换战斗网格", "Battle grid"},
    {"测试训练师组", "Trainer test"},
    {"添加预加载资源", "Add preloads"},
    {"暂停预加载", "Pause preload"},
    {"开始预加载", "Start preload"},
    {"查询英雄数据", "Find a hero"},
    {"输出小地图坐标", "Mini-map places"},
    {"战斗模拟器", "Battle simulator"},
    {"查询神器数据", "Find an artifact"},
    {"删除PlatformConfig配置", "Clear settings"},
    {"內存", "Memory"},
};

std::string Glossed(const std::string& label) {
    for (const auto& [start, gloss] : Glosses) {
        if (label.starts_with(start)) {
            return label + "\n" + std::string(gloss);
        }
    }
    return label;
}

std::string QualityLabel() {
    return "品质" + std::to_string(GameConfig::instance().SpecialEffectsQuality());
}

void CallScript(std::string_view function) {
    LuaScriptManager::instance().GuardedCall(function);
}

/// A toggle over its empty box; true when it was flipped.
bool ToggleInBox(float boxX, float toggleX, float top, bool on, std::string_view label) {
    Immediate::Box({boxX, top, ToggleBoxWidth, ToggleHeight});
    return Immediate::Toggle({toggleX, top, ToggleWidth, ToggleHeight}, on, label) != on;
}

} // namespace

void LogControlGUI::Describe(Fields& fields) {
    fields.Add("m_consoleLog", &LogControlGUI::m_consoleLog);
}

LogControlGUI* LogControlGUI::instance() {
    return g_instance.Get();
}

void LogControlGUI::SetInstance(LogControlGUI* panel) {
    g_instance = panel;
}

bool LogControlGUI::m_isUpdate() const {
    return PlatformConfig::instance().UpdateMode() == 1;
}

void LogControlGUI::OnStarted() {
    g_instance = this;
    BuildButtons();
}

void LogControlGUI::AddButton(std::string content, Delegate<void(GUIButtonInfo&)> callback) {
    m_btnList.push_back({std::move(content), std::move(callback)});
}

void LogControlGUI::AddScriptButton(std::string content, std::string function, bool hidesGrid) {
    AddButton(std::move(content), [this, function = std::move(function), hidesGrid](GUIButtonInfo&) {
        if (hidesGrid) {
            m_isShowAllBtn = false;
        }
        CallScript(function);
    });
}

void LogControlGUI::BuildButtons() {
    m_btnList.clear();
    AddButton("日志", [this](GUIButtonInfo&) { OnLogClick(); });
    AddButton(QualityLabel(), [this](GUIButtonInfo& button) { OnQualityClick(button); });
    AddButton("重新加载战斗数据", [this](GUIButtonInfo&) { OnReloadBattleBtnClick(); });
    AddButton("切换战斗网格", [this](GUIButtonInfo&) { m_isShowBattleGrid = !m_isShowBattleGrid; });
    AddButton("测试训练师组", [this](GUIButtonInfo&) {
        CallScript("LuaMain.GetGC");
        m_showTrainerTest = true;
    });
    AddScriptButton("添加预加载资源", "FightTestManager.AddRes");
    // Each label makes the call that it names.
    AddScriptButton("暂停预加载", "PreLoadManager.Stop");
    AddScriptButton("开始预加载", "PreLoadManager.StartLoad");
    AddScriptButton("查询英雄数据", "SearchEudInfoView.OpenSearch", true);
    AddScriptButton("输出小地图坐标", "HangupMiniMapView.PrintMiniMapInfo");
    AddScriptButton("战斗模拟器", "FightTestManager.OpenSimulatorView", true);
    AddScriptButton("查询神器数据", "SearchArtifactInfoView.OpenSearch", true);
    AddButton("删除PlatformConfig配置", [](GUIButtonInfo&) { NBDebugServerMgr::instance().ClearPlatformConfig(); });
    AddScriptButton("內存", "GlobalFunction_Collectgarbage");
    const int rows = (static_cast<int>(m_btnList.size()) + m_btnCol - 1) / m_btnCol;
    m_btnModuleHeight = rows * static_cast<int>(m_btnHeight) + ModuleMargin;
}

void LogControlGUI::OnLogClick() {
    if (LogControl* control = LogControl::instance()) {
        control->RegisterLog(LogLevel::INFO);
    } else {
        Log::Write(LogLevel::WARN, "There is no log control to register again");
    }
    ConsoleLog* console = m_consoleLog.Get();
    if (!console) {
        Log::Write(LogLevel::ERROR, "The debug panel has no console to show");
        return;
    }
    if (console->show) {
        console->SetEnabled(false);
        console->show = false;
        EngineLog::SetEnabled(m_isShowLog);
    } else {
        console->SetEnabled(true);
        console->show = true;
        EngineLog::SetEnabled(true);
    }
}

void LogControlGUI::OnQualityClick(GUIButtonInfo& button) {
    m_currentQualityLevel = static_cast<std::uint8_t>((m_currentQualityLevel + 1) % QualitySteps);
    GameConfig::instance().SetSpecialEffectsQuality(m_currentQualityLevel + 1);
    button.content = QualityLabel();
}

void LogControlGUI::OnReloadBattleBtnClick() {
    // The running battle reads the tables and its character manager on every frame.
    if (BattleTools::Get().IsFightRunning()) {
        Log::Write(LogLevel::WARN, "The battle tables are not reloaded while a battle runs");
        return;
    }
    DBConfigManager::Instance().ResetFightConfig();
    BattleTools::Get().ResetDisplayData();
}

void LogControlGUI::OnOverlay() {
    if (!PlatformConfig::instance().IsShowButton) {
        return;
    }
    if (Immediate::Button(SwitchButton, "按钮控制")) {
        m_isShowAllBtn = !m_isShowAllBtn;
        if (!m_isShowAllBtn) {
            m_showTrainerTest = false;
        }
    }
    if (m_isShowAllBtn && !m_showTrainerTest) {
        DrawGrid();
        DrawToggles();
    }
    if (m_showTrainerTest) {
        DrawTrainerTest();
    }
}

void LogControlGUI::DrawGrid() {
    // A callback may relabel its button, so the list is read afresh on every turn.
    for (std::size_t i = 0; i < m_btnList.size(); ++i) {
        const auto column = static_cast<float>(i % m_btnCol);
        const auto row = static_cast<float>(i / m_btnCol);
        const Rect area{column * m_btnWidth, row * m_btnHeight + GridTop, m_btnWidth, m_btnHeight};
        if (Immediate::Button(area, Glossed(m_btnList[i].content)) && m_btnList[i].callback) {
            GUIButtonInfo& button = m_btnList[i];
            button.callback(button);
        }
    }
}

void LogControlGUI::DrawToggles() {
    const auto top = static_cast<float>(m_btnModuleHeight);
    if (ToggleInBox(0, 5, top, m_isShowLog, "日志开关")) {
        m_isShowLog = !m_isShowLog;
        EngineLog::SetEnabled(m_isShowLog);
    }
    const bool update = m_isUpdate();
    if (ToggleInBox(120, 125, top, update, update ? "热更模式开" : "热更模式关")) {
        PlatformConfig& platform = PlatformConfig::instance();
        if (update) {
            platform.SetUpdateMode(0);
        } else if (GameConfig::instance().SetRealResVer(UpdateResourceVersion)) {
            platform.SetUpdateMode(1);
        } else {
            // The update would start from the version that is still installed.
            Log::Write(LogLevel::ERROR, "The hot update stays off, since the resource version cannot be stored");
        }
    }
    if (ToggleInBox(240, 245, top, m_isFightDebugInfoEnabled, "战斗测试")) {
        m_isFightDebugInfoEnabled = !m_isFightDebugInfoEnabled;
        LuaScriptManager::instance().GuardedCall("FightTestManager.SetFightDebugInfoEnabled",
                                                 m_isFightDebugInfoEnabled);
    }
    BattleTools& battle = BattleTools::Get();
    const bool showEffect = battle.ShowEffect();
    if (ToggleInBox(360, 360, top, showEffect, "战斗特效")) {
        battle.SetShowEffect(!showEffect);
    }
}

void LogControlGUI::DrawTrainerTest() {
    Immediate::Label({0, 60, 100, 30}, "训练师组ID: ");
    Immediate::Label({0, 100, 100, 30}, "魂卡ID(|分隔): ");
    m_trainerIdStr = Immediate::TextField({100, 60, 120, 30}, m_trainerIdStr);
    m_buffCardsStr = Immediate::TextField({100, 100, 120, 30}, m_buffCardsStr);
    if (Immediate::Button({0, 140, 60, 30}, "1人")) {
        TestTrainer(OneTrainer);
    }
    if (Immediate::Button({60, 140, 60, 30}, "5人")) {
        TestTrainer(FiveTrainers);
    }
    if (Immediate::Button({120, 140, 60, 30}, "取消")) {
        m_showTrainerTest = false;
        m_isShowAllBtn = true;
    }
    if (Immediate::Button({180, 140, 60, 30}, "确定")) {
        if (const std::optional<std::uint32_t> id = ParseNumber<std::uint32_t>(m_trainerIdStr)) {
            TestTrainer(*id);
        }
    }
}

void LogControlGUI::TestTrainer(std::uint32_t trainerId) {
    LuaScriptManager::instance().GuardedCall("FightTestManager.TestTrainer", trainerId, m_buffCardsStr);
}

} // namespace Nimbus
