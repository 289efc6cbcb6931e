#pragma once

/// The engine console's main switch, which the developer tools turn. Any thread.
namespace Nimbus::EngineLog {

/// While switched off, messages go nowhere at all; they are taken unless this is switched off, and a new engine
/// takes them again.
void SetEnabled(bool enabled);
bool IsEnabled();

} // namespace Nimbus::EngineLog
