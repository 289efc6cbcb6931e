#pragma once

#include <cstdint>

namespace Vantor {

/// The battle modes that have rules of their own. Each is a single bit, but modes are only ever compared whole.
namespace FightModes {

/// Plays itself, and keeps the detailed statistics.
inline constexpr std::uint32_t AutoPlay = 1;
inline constexpr std::uint32_t Imitate = 512;
inline constexpr std::uint32_t BossDamage = 1024;
/// An imitate battle in the full-sized arena.
inline constexpr std::uint32_t WideImitate = 8192;
inline constexpr std::uint32_t Tower = 32768;

constexpr bool IsImitate(std::uint32_t mode) {
    return mode == Imitate || mode == WideImitate;
}

constexpr bool IsPvp(std::uint32_t mode) {
    return mode == 64 || mode == 128 || mode == 2048 || mode == 1048576;
}

/// The defenders' ultimates pause the battle as the attackers' do.
constexpr bool DefenderUltimatesPause(std::uint32_t mode) {
    return mode == 64 || mode == 128 || mode == 1048576;
}

/// The losing camp is reported with no HP left.
constexpr bool LosersCountAsDead(std::uint32_t mode) {
    return mode == 2 || mode == 32 || mode == 256;
}

constexpr bool IsMultiWave(std::uint32_t mode) {
    return mode == 262144 || mode == 2097152;
}

/// The difference of levels does not change damage.
constexpr bool IsLevelFree(std::uint32_t mode) {
    return mode == 2 || mode == 256 || mode == 16384 || IsPvp(mode) || IsMultiWave(mode);
}

} // namespace FightModes

} // namespace Vantor
