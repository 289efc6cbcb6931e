#pragma once

#include <stdexcept>

namespace Nimbus::StorySystem {

/// A story file that cannot be read as stories: a malformed number, argument or story id. It ends the loading of
/// that file; what was registered before stays.
class StoryParseError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Nimbus::StorySystem
