/*
 * Unpacks WAV and Ogg bytes held in memory into 16-bit samples with libsndfile. `Decode` lets the
 * library read through callbacks over a `Cursor`, turns the floats into integers block by block,
 * and leaves the check of channels and rate to the constructor.
 */
#include "platform/audio/AudioClip.h"

#include "base/Numbers.h"

#include <sndfile.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr int MaxSampleRate = 192000;
/// About 25 minutes of stereo; a small file could otherwise unpack to fill the memory.
constexpr std::size_t MaxSamples = 1 << 27;

// Owns nothing: the bytes and the cursor itself must both outlast the open file.
struct Cursor {
    std::string_view bytes;
    sf_count_t position = 0;

    sf_count_t Size() const { return static_cast<sf_count_t>(bytes.size()); }
};

SF_VIRTUAL_IO MemoryAccess() {
    return {
        .get_filelen = [](void* cursor) { return static_cast<Cursor*>(cursor)->Size(); },
        .seek =
            [](sf_count_t offset, int whence, void* context) {
                Cursor& cursor = *static_cast<Cursor*>(context);
                const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? cursor.position : cursor.Size();
                // Limits the offset before adding it, so the position stays from 0 to the size. In
                // 100 bytes, a seek of 20 onward from 90 is cut to 10 and ends at 100. The read
                // below needs this, since `copy` throws for a position past the end.
                return cursor.position = base + std::clamp(offset, -base, cursor.Size() - base);
            },
        .read =
            [](void* to, sf_count_t count, void* context) {
                Cursor& cursor = *static_cast<Cursor*>(context);
                const auto copied = static_cast<sf_count_t>(
                    cursor.bytes.copy(static_cast<char*>(to), std::max<sf_count_t>(count, 0), cursor.position));
                cursor.position += copied;
                return copied;
            },
        .tell = [](void* cursor) { return static_cast<Cursor*>(cursor)->position; },
    };
}

SNDFILE* Open(SF_VIRTUAL_IO& access, SF_INFO& format, Cursor& cursor) {
    // The library keeps the error of an open in a global.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    SNDFILE* file = sf_open_virtual(&access, SFM_READ, &format, &cursor);
    if (!file) {
        throw std::invalid_argument(std::string("damaged sound: ") + sf_strerror(nullptr));
    }
    return file;
}

} // namespace

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : m_samples(std::make_shared<std::vector<std::int16_t>>(std::move(samples))),
      m_channels(channels),
      m_sampleRate(sampleRate) {
    // The lower limit on channels must come before the remainder, which would otherwise divide by
    // zero. A clip with no samples is allowed.
    if (channels < 1 || channels > 2 || m_samples->size() % channels != 0 || sampleRate < 1 ||
        sampleRate > MaxSampleRate) {
        throw std::invalid_argument("a sound has one or two whole channels, at up to 192 kHz");
    }
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view bytes) {
    if (!bytes.starts_with("RIFF") && !bytes.starts_with("OggS")) {
        throw std::invalid_argument("not a WAV or Ogg file");
    }
    Cursor cursor{bytes};
    SF_VIRTUAL_IO access = MemoryAccess();
    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(Open(access, format, cursor), sf_close);

    // Read as floats, since lossy files overshoot and the library's own conversion would wrap.
    std::vector<std::int16_t> samples;
    std::vector<float> block(4096 * static_cast<std::size_t>(format.channels));
    while (const sf_count_t count = sf_read_float(file.get(), block.data(), static_cast<sf_count_t>(block.size()))) {
        // Tested before the block is added, so a sound may pass the limit by up to one block.
        if (count < 0 || samples.size() > MaxSamples) {
            throw std::invalid_argument("the sound is too long");
        }
        for (const float sample : std::span(block).first(count)) {
            // A sample of 0.5 becomes 16384, while 1.0 gives 32768, one above the largest 16-bit
            // value, and relies on `Truncate` to bring it into range.
            samples.push_back(Truncate<std::int16_t>(sample * 32768.0));
        }
    }
    return std::make_shared<AudioClip>(std::move(samples), format.channels, format.samplerate);
}

} // namespace Nimbus
