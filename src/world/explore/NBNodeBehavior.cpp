#include "world/explore/NBNodeBehavior.h"

#include "platform/core/Fields.h"

namespace Nimbus::TreeMap {

void NBNodeBehavior::Describe(Fields& fields) {
    fields.Add("doors", &NBNodeBehavior::doors);
    fields.Add("ShowState", &NBNodeBehavior::ShowState);
    fields.Add("isMatch", &NBNodeBehavior::isMatch);
}

NBDoorBehaviour* NBNodeBehavior::GetDoor(std::size_t index) const {
    return index < doors.size() ? doors[index].Get() : nullptr;
}

} // namespace Nimbus::TreeMap
