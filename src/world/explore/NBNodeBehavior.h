#pragma once

#include "world/explore/Joins.h"
#include "world/explore/tables/ExplorationTables.h"

#include <vector>

namespace Nimbus::TreeMap {

/// A room of the board, on the room's object. Its doors are set on the room's template.
class NBNodeBehavior final : public Component {
public:
    static void Describe(Fields& fields);

    /// Null when the room has no door at that index.
    NBDoorBehaviour* GetDoor(std::size_t index) const;

    /// A door's place here is the door index of the road table.
    std::vector<Ref<NBDoorBehaviour>> doors;
    /// Belongs to the map's room table.
    const CfgExplorationRoom* Data = nullptr;
    bool ShowState = false;
    /// Whether a road has brought the room to its end.
    bool isMatch = false;
};

} // namespace Nimbus::TreeMap
