#pragma once

#include "base/Lines.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Nimbus::PickerTexts {

/// The mask under which the platform configuration shows its statistics secret.
inline constexpr std::string_view SecretMask = "********";

/// The non-empty lines, whether they end with CR LF or LF.
using Nimbus::SplitLines;
/// The path and the label of a list line, cut at every ":" with empty pieces dropped; nothing with fewer than two.
std::optional<std::pair<std::string, std::string>> ParseEntry(std::string_view line);
/// What follows the last "/" of an address.
std::string LastSegment(std::string_view address);
/// Not empty, ".", ".." or holding a separator or NUL: a name that stays in the folder it is put in.
bool IsPlainFileName(std::string_view name);
/// Every "StsSecret" entry whose value is exactly the mask gets `secret` back; all else stays as typed.
std::string RestoreMaskedSecret(std::string_view text, std::string_view secret);

} // namespace Nimbus::PickerTexts
