#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Nimbus {

namespace Audio {

inline constexpr int LoopbackRate = 44100;

/// Mixes into memory, one frame's worth each frame, instead of to the sound device. Without a device that happens by
/// itself, so sounds still end on time. Call it before the first sound.
void UseLoopback();
/// What was mixed in the last frame, as left and right pairs; empty when a device plays.
std::span<const float> LoopbackOutput();

} // namespace Audio

/// One channel of the mixer, playing a queue of blocks. It must not outlive the engine. Main thread only.
class Voice {
public:
    /// One of the mixer's finished voices with an empty queue, or a new one.
    static std::unique_ptr<Voice> Take();
    /// Stops it and empties its queue, so that the next `Take` may reuse it with nothing of this sound left.
    static void Give(std::unique_ptr<Voice> voice);

    /// Throws when the mixer has no channel left.
    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// All blocks in the queue have one format.
    void Enqueue(std::span<const std::int16_t> samples, int channels, int sampleRate);
    /// Frees the blocks that have been played, for a stream.
    void DropPlayed();

    /// Goes on after a pause; otherwise starts at the head of the queue.
    void Play();
    void Pause();
    bool IsPlaying() const;
    bool IsPaused() const;

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLooping(bool looping);

private:
    int Ask(int property) const;
    /// Back to a new voice's state: stopped at the start, nothing queued, neutral settings.
    void Empty();

    unsigned m_source = 0;
    std::vector<unsigned> m_blocks;
};

} // namespace Nimbus
