#pragma once

#include "framework/core/NBTimer.h"
#include "framework/mvc/Mediator.h"
#include "story/plot/DialogModel.h"

#include <vector>

namespace Nimbus {

class DialogView;
class PlotDialog;

/// Runs the plot queue in the dialogue window, one step a frame on the render-frame timer while the window is open.
class DialogMediator final : public Mediator {
public:
    void OnRegister() override;
    void OnRemove() override;

    void Breathe(std::uint32_t loops);
    void Excute();
    /// Stops the head step; with close, also empties the queue and closes the window.
    void Finish(bool close);
    void ClearDialog() { Finish(true); }
    void Pause() { m_active = false; }
    void Resume() { m_active = true; }
    bool WriterState() const;
    void AddToPool(std::uint32_t audioId, bool holdOn);
    void UnloadRes();
    void UloadHoldOnRes();
    /// The choice's option id, from the window.
    void OnSelectOptionClick(std::uint32_t optionId);

    DialogView* View() const;

    NBTimerPtr m_timer;
    bool m_active = false;
    bool m_bClearRes = true;
    PlotQueue* m_plotList = nullptr;
    float m_writerNumPerSecond = 0;
    PlotExcuteType m_executeType = PlotExcuteType::kManual;
    bool m_touchEndEnable = true;
    bool m_touchRunNextEnable = true;
    float m_intervalTime = 0;
    float m_autoTime = 0;
    bool isLoaded = true;
    bool curLoaded = true;
    std::vector<std::uint32_t> m_resPool;
    std::vector<std::uint32_t> m_resPoolHoldOn;

private:
    void ExcuteDialog(DialogView& view, PlotDialog& line);
    void ExcuteEvent(const PlotPtr& step);
    void SetTypeWriter(PlotDialog& line);
    void SetFace(const PlotDialog& line, Action action);
    void StarLoadModelAssets() const;
    /// Takes that very step out of the queue, stopping it first when it is a started line.
    void Drop(const PlotPtr& step);
    /// A step whose type does not match its class is logged and dropped.
    bool Mismatched(const PlotPtr& step);
};

} // namespace Nimbus
