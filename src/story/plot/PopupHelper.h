#pragma once

#include "base/Delegate.h"
#include "base/Value.h"
#include "platform/core/Routine.h"
#include "story/plot/PlotSteps.h"

#include <cstdint>
#include <string>

namespace Nimbus {

struct Color;

/// Small ways to put a dialogue or a word in front of the player without knowing the windows. The dialogues only
/// fill the plot queue and run it. Main thread only.
class PopupHelper {
public:
    /// Unless in check mode, the scripts' flow message; the colour is not passed on.
    static void FloatWord(const std::string& text);
    static void FloatWord(const std::string& text, const Color& colour);
    /// Shown: nothing, as the wait manager's plain show does nothing; hidden: drops nCmd, or every id when direct.
    static void ChangeWaitState(bool bShow, std::uint32_t nCmd, bool bDirect);
    static void ChangeWaitStateNew(bool bShow, std::uint32_t maxShowTime, bool bReconnect, std::uint32_t nCmd,
                                   bool bDirect);
    /// These three are kept for the scripts and do nothing.
    static void ChangeClickState(bool /*canClick*/) {}
    static void ChangeClickStateBit(bool /*show*/, std::uint32_t /*tag*/, bool /*clear*/) {}
    static void PopupPanel(std::uint32_t /*panelId*/, bool /*queue*/, ValueSpan /*arguments*/) {}

    /// The follow-up of a chosen option: the choosing line leaves, the group's spoken lines come first.
    static bool ShowOptionDialog(std::uint32_t plotGroup);
    /// Spoken lines of that trigger type (0: all), then an idle step and the completion.
    static bool ShowBattleDialog(std::uint32_t plotGroup, bool isTouchRunPlot, std::uint32_t dialogueType,
                                 Action complete);
    static bool ShowBattleDialog(std::uint32_t plotGroup, std::uint32_t dialogueType, Action complete);
    /// Every spoken line of the group, then the completion.
    static bool ShowBattleDialog(std::uint32_t plotGroup, bool isTouchRunPlot, Action complete);
    static bool FindDialog(std::uint32_t plotGroup, std::uint32_t dialogueType);
    /// Queues the whole group and its completion; the caller runs the queue.
    static void ShowBattleDialog1(std::uint32_t plotGroup, Action complete);
    /// Lines that advance neither by touch nor by time: the skip button leaves them.
    static void ShowCreateRolePlot(std::uint32_t plotGroup, bool touchEnabl, Action complete, float intervate,
                                   bool bUnloadRes);
    static void ShowDuskcrewPlot(std::uint32_t plotGroup);

    /// A line without a speaker, typed and advanced by touch.
    static void ShowBattleTip(const std::string& text, ValueSpan arguments);
    /// The same with string-table references expanded, followed by a step that runs `complete`.
    static void ShowBattleTip(const std::string& text, Action complete, PlotExcuteType mode, ValueSpan arguments);
    /// The text of that string-table key, or the key's digits, as a queued tip.
    static Routine ShowBattleTip(std::uint32_t key, Action complete, ValueList arguments);
    static Routine ShowBattleTipQueue(std::uint32_t key, ValueList arguments);
    /// Ends the frame after the one in which it sees that the tip's step ran, or that it left the queue unrun (a skip
    /// or a clearing); `complete` runs only with the step.
    static Routine ShowBattleTipQueue(std::string text, Action complete, ValueList arguments);
    /// A tip that neither touch nor time advances: the skip button ends it.
    static Routine ShowBattleTipQueueManual(std::string text, ValueList arguments);

    /// Seconds per typed character of the character-creation and villain plots.
    static constexpr float SlowTyping = 1.0F / 35;
};

} // namespace Nimbus
