#pragma once

#include "base/Port.h"

namespace Nimbus {

/// Asks the player whether to quit; the scripts do that, once they run.
class QuitPrompt : public Port<QuitPrompt> {
public:
    virtual void Show() {}
};

/// Tells a quit that the client started from one that the player must still confirm.
struct QuitHelper {
    static inline bool IsWantsToQuit = false;

    /// Without the flag it prompts, and refuses for now.
    static bool WantsToQuit();
    /// Sets the flag and quits.
    static void Quit(int exitCode = 0);
};

} // namespace Nimbus
