#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

/// The client sends no packet in pieces, so a battle whose report would not fit in one could never be reported, and
/// must not be played: its set-up asks here first.
namespace Nimbus::BattleReportLimit {

/// The largest payload, sub-command included, that the report of a battle with this many reported fighters a side
/// can take before any ultimate is recorded: every number in it at its widest.
std::size_t WidestPayload(std::size_t attackers, std::size_t defenders);
/// Nothing when that fits in one packet; otherwise the line that tells why the battle cannot be played.
std::optional<std::string> Refusal(std::uint32_t battleId, std::size_t attackers, std::size_t defenders);

} // namespace Nimbus::BattleReportLimit
