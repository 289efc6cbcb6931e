/*
 * Bounds the texts a story builds: exactly 65536 bytes still pass, and one more throws
 * `StoryLimitError`.
 */
#include "story/engine/StoryErrors.h"

#include "base/Format.h"

namespace Nimbus::StorySystem {

void CheckStoryTextSize(std::size_t bytes) {
    if (bytes > MaxStoryTextBytes) {
        throw StoryLimitError(Format("a text of {0} bytes passes the limit of {1}", bytes, MaxStoryTextBytes));
    }
}

} // namespace Nimbus::StorySystem
