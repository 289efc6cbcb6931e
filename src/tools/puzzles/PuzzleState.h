#pragma once

namespace Nimbus {

/// What a puzzle editor is doing; both editors share these values.
enum class StateType {
    STATE_OPEN = 0,
    STATE_CREATE = 1,
    STATE_EDIT = 2,
    STATE_VIEW = 3,
    STATE_SAVE = 4,
    STATE_SAVEAS = 5,
    STATE_DEL = 6,
};

} // namespace Nimbus
