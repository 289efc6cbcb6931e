/*
 * Forwards to the platform's Preferences, some functions under other names, and keeps no state of
 * its own, so both ways reach the same stored values.
 */
#pragma once

#include "platform/core/Preferences.h"

namespace Nimbus::PlayerPrefsHelper {

using Preferences::GetFloat;
using Preferences::GetInt;
using Preferences::Save;
using Preferences::SetFloat;
using Preferences::SetInt;

inline constexpr auto SetString = Preferences::SetText;
inline constexpr auto DeleteKey = Preferences::Remove;
inline constexpr auto HasKey = Preferences::Has;

inline std::string GetString(const std::string& key) {
    return Preferences::GetText(key);
}

} // namespace Nimbus::PlayerPrefsHelper
