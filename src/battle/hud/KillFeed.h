#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantor {

/// One kill banner: who killed, and the portraits of both sides.
struct DisplayData {
    std::uint32_t killerId = 0;
    std::uint32_t killCount = 0;
    /// The killer is on the local player's side.
    bool killerIsAtk = false;
    std::string text;
    /// 0 the normal banner, 1 the five-kill one.
    int bgIdx = 0;
    /// Portrait ids: the local player's side, and the other.
    std::vector<std::uint32_t> atkAvatars;
    std::vector<std::uint32_t> defAvatars;

    std::vector<std::uint32_t>& Victims() { return killerIsAtk ? defAvatars : atkAvatars; }
};

namespace KillFeed {

/// The streak texts by kill count; 0 is for killing a fighter on a streak, 6 for a later single kill.
extern const std::map<int, std::string> KillText;
constexpr int BgNormal = 0;
constexpr int BgPenta = 1;
constexpr std::uint32_t PentaKill = 5;

/// The text of a kill, from the victim's own kill count; a count without a text is logged and gives "".
std::string TextFor(std::uint32_t victimKills, std::uint32_t killCount, bool firstBlood);
/// Puts the older banner's victims, then the newer one's, into the newer one, which keeps its own text, count and
/// background. Only for the same killer; a newer banner without a victim is logged and changes nothing.
void MergeDisplayData(DisplayData& older, DisplayData& newer);

} // namespace KillFeed

} // namespace Vantor
