/*
 * Picks the text of a kill banner and joins two banners of one killer, so that the later one shows
 * the victims of both.
 */
#include "battle/hud/KillFeed.h"

#include "framework/log/front/LogSystem.h"

namespace Vantor::KillFeed {

using Nimbus::LogSystem;

namespace {

constexpr int OnStreak = 0;
constexpr int LaterSingle = 6;
constexpr std::uint32_t Streak = 2;

} // namespace

const std::map<int, std::string> KillText = {{0, "{102110001}"}, {1, "{102110002}"}, {2, "{102110003}"},
                                             {3, "{102110004}"}, {4, "{102110005}"}, {5, "{102110006}"},
                                             {6, "{102110007}"}};

std::string TextFor(std::uint32_t victimKills, std::uint32_t killCount, bool firstBlood) {
    int entry = static_cast<int>(killCount);
    // The victim's streak outranks the killer's count: a victim with 2 kills gives entry 0 even
    // when killCount is 3.
    if (victimKills >= Streak) {
        entry = OnStreak;
    } else if (killCount == 1 && !firstBlood) {
        // A single kill keeps entry 1 only as first blood.
        entry = LaterSingle;
    }
    const auto found = KillText.find(entry);
    if (found == KillText.end()) {
        LogSystem::Error("KillText can not find:{0}", killCount);
        return {};
    }
    return found->second;
}

void MergeDisplayData(DisplayData& older, DisplayData& newer) {
    if (older.killerId != newer.killerId) {
        return;
    }
    std::vector<std::uint32_t>& victims = older.Victims();
    const std::vector<std::uint32_t>& added = newer.Victims();
    if (added.empty()) {
        LogSystem::Error("newData DisplayData defAvatars Count == 0");
        return;
    }
    // The older list is extended first and then copied whole, which keeps old victims before new;
    // the older banner ends up with the joined list too.
    victims.insert(victims.end(), added.begin(), added.end());
    newer.Victims() = victims;
}

} // namespace Vantor::KillFeed
