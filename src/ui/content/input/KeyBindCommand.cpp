/*
 * Turns the held letter keys into a move vector, reading the input afresh at each call and keeping
 * no state.
 */
#include "ui/content/input/KeyBindCommand.h"

#include "platform/core/Input.h"

#include <array>
#include <utility>

namespace Nimbus {

Vector2 KeyBindCommand::getMoveDir() {
    static constexpr std::array<std::pair<char, Vector2>, 4> Directions{{
        {'a', {-1, 0}},
        {'d', {1, 0}},
        {'w', {0, 1}},
        {'s', {0, -1}},
    }};
    Vector2 direction{0};
    // A and D together cancel out to (0, 0), while W and D give (1, 1).
    for (const auto& [letter, step] : Directions) {
        if (Input::IsHeld(static_cast<Key>(letter))) {
            direction += step;
        }
    }
    return direction;
}

} // namespace Nimbus
