#pragma once

#include "base/Delegate.h"

#include <cstdint>
#include <string>

namespace Nimbus {

/// Small ways to put a dialogue or a word in front of the player without knowing the windows. The dialogues only
/// fill the plot queue and run it. Main thread only.
class PopupHelper {
public:
    /// Unless in check mode, the scripts' flow message; the colour is not passed on.
    static void FloatWord(const std::string& text);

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

    /// Seconds per typed character of the character-creation and villain plots.
    static constexpr float SlowTyping = 1.0F / 35;
};

} // namespace Nimbus
