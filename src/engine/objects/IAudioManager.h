#pragma once

#include "base/Trackable.h"

#include <cstdint>

namespace Nimbus {

/// What controls and the scene engine need of the audio manager. The "E" forms take the id as a signed number.
class IAudioManager : public Trackable {
public:
    virtual ~IAudioManager() = default;
    virtual void PlayAudio(std::uint32_t id, bool loop = false, bool music = false, bool language = false) = 0;
    virtual void StopAudio(std::uint32_t id, bool clear = false) = 0;
    virtual void PlayAudioE(int id, bool loop = false, bool music = false, bool language = false) = 0;
    virtual void StopAudioE(int id, bool clear = false) = 0;
    virtual bool IsAudioPlayingE(int id) const = 0;
};

} // namespace Nimbus
