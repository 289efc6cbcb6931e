#pragma once

#include "base/Delegate.h"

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
/// The message box with the texts of those ids and a confirm button, which runs `onConfirm` if it is set and closes
/// the box. Without a box it logs the two texts.
void ShowFailureBox(std::uint32_t titleId, std::uint32_t textId, Action onConfirm);

} // namespace Nimbus::LoginPopups
