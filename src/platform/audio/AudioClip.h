#pragma once

#include "platform/core/Asset.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Nimbus {

/// A decoded sound. It never changes, so copies share their samples.
class AudioClip final : public Asset {
public:
    /// One or two interleaved channels; anything else throws `std::invalid_argument`.
    AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate);
    /// From a WAV or Ogg file, on any thread. Throws `std::invalid_argument` for a damaged one.
    static std::shared_ptr<AudioClip> Decode(std::string_view bytes);

    std::shared_ptr<AudioClip> Copy() const { return std::make_shared<AudioClip>(*this); }

    std::span<const std::int16_t> Samples() const { return *m_samples; }
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    /// In seconds.
    float Length() const {
        return static_cast<float>(m_samples->size()) / static_cast<float>(m_channels * m_sampleRate);
    }

private:
    std::shared_ptr<const std::vector<std::int16_t>> m_samples;
    int m_channels;
    int m_sampleRate;
};

} // namespace Nimbus
