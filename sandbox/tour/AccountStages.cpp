#include "sandbox/tour/AccountStages.h"

#include "sandbox/tour/input/TourInput.h"

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;

} // namespace

std::vector<Stage> AccountStages(const TourSettings& settings) {
    std::vector<Stage> stages = StartStages(settings);
    stages.push_back({"login type", 20 * Seconds, [] { return FindActive("MWLoginType") != nullptr; }, {}});
    return stages;
}

} // namespace Nimbus::Tour
