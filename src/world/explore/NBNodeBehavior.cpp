/*
 * Registers a room's door list as a template field and looks doors up by index, with null past the
 * end.
 */
#include "world/explore/NBNodeBehavior.h"

#include "platform/core/Fields.h"

namespace Nimbus::TreeMap {

void NBNodeBehavior::Describe(Fields& fields) {
    fields.Add("doors", &NBNodeBehavior::doors);
}

NBDoorBehaviour* NBNodeBehavior::GetDoor(std::size_t index) const {
    return index < doors.size() ? doors[index].Get() : nullptr;
}

} // namespace Nimbus::TreeMap
