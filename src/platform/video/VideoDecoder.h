#pragma once

#include "platform/assets/Texture.h"

#include <optional>

namespace Nimbus {

/// Decodes a video file that is held in memory. It throws `std::runtime_error` for a damaged one. Private to the
/// video library.
class VideoDecoder {
public:
    /// Sound comes out as stereo at this rate.
    static constexpr int SampleRate = 44100;

    explicit VideoDecoder(std::shared_ptr<const std::string> bytes);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double FrameRate() const;
    /// In seconds.
    double Length() const;

    /// Draws the newest picture that is due at that time, and gives its time; nothing if no new one is due.
    std::optional<double> Show(double time, Texture& target);
    /// The sound that has been decoded since the last call. `Show` keeps it a little ahead of the picture.
    std::vector<std::int16_t> TakeSound();
    bool HasEnded(double time) const;
    void Seek(double time);

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace Nimbus
