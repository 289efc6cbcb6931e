/*
 * Prompts and refuses while the flag is down; `Quit` raises it before it calls the engine.
 */
#include "config/QuitHelper.h"

#include "platform/core/Engine.h"

namespace Nimbus {

bool QuitHelper::WantsToQuit() {
    if (!IsWantsToQuit) {
        QuitPrompt::Get().Show();
    }
    return IsWantsToQuit;
}

void QuitHelper::Quit(int exitCode) {
    IsWantsToQuit = true;
    Engine::Current().Quit(exitCode);
}

} // namespace Nimbus
