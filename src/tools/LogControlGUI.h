#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"
#include "platform/render/Drawable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Nimbus {

class ConsoleLog;

/// The developers' panel of test builds, drawn in the immediate pass: logging, effect quality, battle aids, the
/// scripts' preloading and test views. Lives on the persistent "Log" object beside the log control; the platform
/// bridge enables it only when the developer switch is on. Main thread only.
class LogControlGUI final : public Component, public Overlay {
public:
    /// One button of the grid, which its callback may relabel.
    struct GUIButtonInfo {
        std::string content;
        Delegate<void(GUIButtonInfo&)> callback;
    };

    static constexpr float m_btnWidth = 120;
    static constexpr float m_btnHeight = 50;
    static constexpr int m_btnCol = 4;

    LogControlGUI() : Overlay(static_cast<Component&>(*this)) {}

    static void Describe(Fields& fields);

    /// Null until a panel has run or been published, and once it is destroyed.
    static LogControlGUI* instance();
    static void SetInstance(LogControlGUI* panel);

    bool IsShowAllBtn() const { return m_isShowAllBtn; }
    void SetIsShowAllBtn(bool show) { m_isShowAllBtn = show; }
    bool IsShowBattleGrid() const { return m_isShowBattleGrid; }
    void SetIsShowBattleGrid(bool show) { m_isShowBattleGrid = show; }
    /// The platform configuration runs the hot update.
    bool m_isUpdate() const;

    const std::vector<GUIButtonInfo>& Buttons() const { return m_btnList; }
    /// The top of the toggle row.
    int ModuleHeight() const { return m_btnModuleHeight; }
    bool IsShowLog() const { return m_isShowLog; }
    bool IsFightDebugInfoEnabled() const { return m_isFightDebugInfoEnabled; }
    bool IsTrainerTestOpen() const { return m_showTrainerTest; }

    /// The console that the log button shows and hides.
    Ref<ConsoleLog> m_consoleLog;

protected:
    void OnStarted() override;
    void OnOverlay() override;

private:
    void BuildButtons();
    void AddButton(std::string content, Delegate<void(GUIButtonInfo&)> callback);
    /// A button that calls a script function, after hiding the grid if it opens a view.
    void AddScriptButton(std::string content, std::string function, bool hidesGrid = false);
    void OnLogClick();
    void OnQualityClick(GUIButtonInfo& button);
    void OnReloadBattleBtnClick();
    void DrawGrid();
    void DrawToggles();
    void DrawTrainerTest();
    void TestTrainer(std::uint32_t trainerId);

    std::uint8_t m_currentQualityLevel = 1;
    bool m_isShowAllBtn = false;
    bool m_isShowBattleGrid = false;
    bool m_isShowLog = true;
    bool m_isFightDebugInfoEnabled = false;
    bool m_showTrainerTest = false;
    std::string m_trainerIdStr;
    std::string m_buffCardsStr;
    int m_btnModuleHeight = 0;
    std::vector<GUIButtonInfo> m_btnList;
};

} // namespace Nimbus
