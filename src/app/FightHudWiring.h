#pragma once

namespace Nimbus {

/// Makes the fight views' parts known to the panels. Lives as long as `ClientWiring`.
struct FightHudWiring {
    FightHudWiring();
};

} // namespace Nimbus
