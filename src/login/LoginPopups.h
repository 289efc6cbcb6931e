#pragma once

#include <cstdint>
#include <string>

/// The windows and messages that the login puts in front of the player. Each does nothing while its window or the
/// scripts are missing. Main thread only.
namespace Nimbus::LoginPopups {

/// Seconds for a wait window that never closes by itself.
inline constexpr std::uint32_t NeverClose = 0xffffffff;
inline constexpr std::uint32_t ReplyWait = 5;

void OpenWaitWindow(std::uint32_t closeDelay);
void CloseWaitWindow();
/// The client's own flow message.
void FlowMessage(const std::string& text);
/// The scripts' flow message, called by name.
void ScriptFlowMessage(const std::string& text);
std::string Text(std::uint32_t stringId);

} // namespace Nimbus::LoginPopups
