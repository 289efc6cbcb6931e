#pragma once

namespace Nimbus {

/// The audio ids that controls play on a click.
namespace ClickSound {

inline constexpr int Click = 5101;
inline constexpr int Close = 5109;

/// Through the audio manager of the UI globals; silent while none has registered.
void Play(int audioId);

} // namespace ClickSound
} // namespace Nimbus
