#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

class FightManage;

/// The figures for balancing that go with the result of an auto-play battle.
namespace FightStatisticHelper {

struct Record {
    /// Says what it is about.
    std::uint16_t subCommand = 0;
    std::string json;
};

/// Those of the heroes, the skills and the formations, each for both camps, and then the result.
std::vector<Record> GetStatisticData(const FightManage& fightManage, std::uint32_t winCamp, std::uint32_t timeElapse);
/// Main thread only.
void SendStatisticData(const FightManage& fightManage, std::uint32_t winCamp, std::uint32_t timeElapse);

} // namespace FightStatisticHelper

} // namespace Vantor
