#pragma once

#include <cstddef>
#include <stdexcept>

namespace Nimbus::StorySystem {

/// What ends the loading of a story file, or the run of a story.
class StoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A story file that cannot be read as stories: a malformed number, argument or story id. It ends the loading of
/// that file; what was registered before stays.
class StoryParseError final : public StoryError {
public:
    using StoryError::StoryError;
};

/// A text that a story computes may hold at most this many bytes. Doubling a text in a loop would otherwise take
/// all memory within a tick.
inline constexpr std::size_t MaxStoryTextBytes = 64 * 1024;

/// A value past what a story may hold. Thrown while the story runs, it ends that story; while a file loads, the
/// loading of that file.
class StoryLimitError final : public StoryError {
public:
    using StoryError::StoryError;
};

/// Throws `StoryLimitError` for a text of `bytes` past `MaxStoryTextBytes`.
void CheckStoryTextSize(std::size_t bytes);

} // namespace Nimbus::StorySystem
