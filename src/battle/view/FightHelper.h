#pragma once

#include <cstdint>

namespace Vantor {

/// Places the scene camera at the shown battle's entry point.
class FightHelper {
public:
    /// The camera animation of the entry point, or 0 when the formation has no camera group.
    static std::uint32_t ResetCameraEntryPointImmed();
    /// Also hands out the second animation; 0 when there is no camera group.
    static std::uint32_t ResetCameraEntryPointImmed2(std::uint32_t& animationId2);
};

} // namespace Vantor
