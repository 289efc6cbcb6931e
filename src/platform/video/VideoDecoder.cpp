/*
 * Decodes a video held in memory into textures and 16-bit stereo sound, using FFmpeg. `Show`
 * drives everything: it reads packets until the picture after the wanted time is known and enough
 * sound is ready, then draws the latest picture that is due. Sound decoded on the way piles up in
 * `State` until `TakeSound` collects it. Times are in seconds from the start of the file, whatever
 * its own stamps begin with. Failures of the library become exceptions through `Check`.
 */
#include "platform/video/VideoDecoder.h"

#include "base/Numbers.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

namespace Nimbus {

namespace {

/// How far decoding runs ahead of the picture, so that the sound never runs dry.
constexpr double Lead = 0.3;
// Lets a time that rounding left just short of a stamp still count as reaching it.
constexpr double Slack = 1e-4;
// Stops reading ahead for sound when the file stores it far behind its pictures, as each waiting
// picture holds its memory.
constexpr std::size_t MaxWaitingPictures = 64;

// The library's free functions take the address of a pointer and clear it; the parameter is a
// copy, so its address will do.
template <auto Free>
struct Freeing {
    void operator()(auto* object) const { Free(&object); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freeing<Free>>;
using Frame = Owned<AVFrame, av_frame_free>;

void FreeInput(AVIOContext** input) {
    // The context does not free its buffer, and the library may have replaced the one it was
    // given, so the current one is freed here.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

int Check(int result) {
    if (result < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        throw std::runtime_error(text);
    }
    return result;
}

struct Track {
    AVStream* stream = nullptr;
    Owned<AVCodecContext, avcodec_free_context> codec;

    /// Gives the library's code.
    int Open(AVFormatContext& file, AVMediaType type) {
        const AVCodec* decoder = nullptr;
        const int index = av_find_best_stream(&file, type, -1, -1, &decoder, 0);
        // Returned, not thrown, so that the caller decides whether the track is required.
        if (index < 0) {
            return index;
        }
        stream = file.streams[index];
        codec.reset(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec.get(), stream->codecpar));
        // Makes the codec refuse pictures with more pixels than the largest texture.
        codec->max_pixels = Texture::MaxSide * Texture::MaxSide;
        return Check(avcodec_open2(codec.get(), decoder, nullptr));
    }

    /// Null drains the decoder.
    template <class Receiver>
    void Decode(const AVPacket* packet, Receiver receive) const {
        // Without a codec the file has no such track; packets of other streams are passed over.
        if (!codec || (packet && packet->stream_index != stream->index)) {
            return;
        }
        Check(avcodec_send_packet(codec.get(), packet));
        // One packet can give no frame or several. All are taken out now, since a decoder with a
        // full output refuses the next packet.
        while (true) {
            Frame frame(av_frame_alloc());
            const int result = avcodec_receive_frame(codec.get(), frame.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
                return;
            }
            Check(result);
            receive(std::move(frame));
        }
    }
};

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so the file
// closes before its input, and the input before the bytes it reads. `Read` and `Move` get the
// address of this object, which must not change while the input exists.
struct VideoDecoder::State {
    std::shared_ptr<const std::string> bytes;
    std::int64_t position = 0;
    Owned<AVIOContext, FreeInput> input;
    Owned<AVFormatContext, avformat_close_input> file;
    Track video;
    Track audio;
    Owned<SwsContext, FreeScaler> scaler;
    Owned<SwrContext, swr_free> resampler;

    std::deque<std::pair<double, Frame>> pictures;
    std::vector<std::int16_t> sound;
    double frameRate = 0;
    /// Where the pictures decoded so far end, and where the sound does.
    double pictureEnd = 0;
    double soundEnd = 0;
    /// After a seek, decoding starts at an earlier key frame.
    double soundStart = 0;
    bool drained = false;

    static int Read(void* context, std::uint8_t* to, int count) {
        State& state = *static_cast<State*>(context);
        // `Move` keeps the position within the string, without which `copy` would throw. Nothing
        // left to copy must be reported as the end, not as 0.
        const auto copied = static_cast<int>(state.bytes->copy(reinterpret_cast<char*>(to), count, state.position));
        state.position += copied;
        return copied > 0 ? copied : AVERROR_EOF;
    }

    static std::int64_t Move(void* context, std::int64_t offset, int whence) {
        State& state = *static_cast<State*>(context);
        const std::int64_t size = std::ssize(*state.bytes);
        // A question about the size, which must not move the position.
        if (whence & AVSEEK_SIZE) {
            return size;
        }
        // Only offsets from the start are taken. The size itself is allowed; the next read then
        // reports the end.
        const bool possible = (whence & ~AVSEEK_FORCE) == SEEK_SET && offset >= 0 && offset <= size;
        return possible ? state.position = offset : AVERROR(EINVAL);
    }

    double StartTime() const {
        return file->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(file->start_time) / AV_TIME_BASE;
    }

    // A frame without a stamp gets the fallback, the end of the one before it. Stamp 180000 in
    // units of 1/90000 is 2 seconds, less the file's start time.
    double TimeOf(const AVFrame& frame, const Track& track, double fallback) const {
        const std::int64_t stamp = frame.best_effort_timestamp;
        return stamp == AV_NOPTS_VALUE ? fallback
                                       : static_cast<double>(stamp) * av_q2d(track.stream->time_base) - StartTime();
    }

    void AddSound(Frame frame) {
        const double time = TimeOf(*frame, audio, soundEnd);
        // The resampler needs to know which channel is which; the usual layout for that number of
        // channels stands in.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
        }
        const Frame stereo(av_frame_alloc());
        av_channel_layout_default(&stereo->ch_layout, 2);
        stereo->format = AV_SAMPLE_FMT_S16;
        stereo->sample_rate = SampleRate;
        // Sets up the resampler from the two frames on first use, which is why the constructor
        // only allocates it.
        Check(swr_convert_frame(resampler.get(), stereo.get(), frame.get()));
        const auto* samples = reinterpret_cast<const std::int16_t*>(stereo->data[0]);
        // Samples from before the seek target are dropped: for a target of 2 seconds, a block that
        // starts at 1.98 loses its first 0.02 * `SampleRate`. The factor 2 below is for the two
        // interleaved channels.
        const int early = std::clamp(Truncate((soundStart - time) * SampleRate), 0, stereo->nb_samples);
        sound.insert(sound.end(), samples + 2 * early, samples + 2 * stereo->nb_samples);
        soundEnd = time + static_cast<double>(stereo->nb_samples) / SampleRate;
    }

    // At the end of the file both decoders get null and give up the frames they still hold. They
    // accept that only once until flushed, so this must not run again while `drained` is set;
    // `NeedsMore` sees to that.
    void DecodePacket() {
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        const int result = av_read_frame(file.get(), packet.get());
        drained = result == AVERROR_EOF;
        Check(drained ? 0 : result);
        video.Decode(drained ? nullptr : packet.get(), [this](Frame frame) {
            const double time = TimeOf(*frame, video, pictureEnd);
            pictureEnd = time + 1 / frameRate;
            pictures.emplace_back(time, std::move(frame));
        });
        audio.Decode(drained ? nullptr : packet.get(), [this](Frame frame) { AddSound(std::move(frame)); });
    }

    // One picture must always wait, since only a later one shows that the one before it is the
    // latest due. Beyond that, only sound that lags asks for more.
    bool NeedsMore(double time) const {
        const bool soundShort = audio.codec && soundEnd < time + Lead && pictures.size() < MaxWaitingPictures;
        return !drained && (pictures.empty() || soundShort);
    }

    void Draw(const AVFrame& picture, Texture& target) {
        // The call either reuses the old context or frees it, so ownership is given up first and
        // the result taken back.
        scaler.reset(sws_getCachedContext(scaler.release(), picture.width, picture.height,
                                          static_cast<AVPixelFormat>(picture.format), target.Width(), target.Height(),
                                          AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        Check(scaler ? 0 : AVERROR(EINVAL));
        // Through a frame of the library's own, since it writes past the end of a row that is not padded.
        const Frame converted(av_frame_alloc());
        Check(sws_scale_frame(scaler.get(), converted.get(), &picture));
        const std::span<Pixel> pixels = target.EditPixels();
        for (int y = 0; y < target.Height(); ++y) {
            const std::uint8_t* row = converted->data[0] + static_cast<std::ptrdiff_t>(y) * converted->linesize[0];
            // Rows go in from the bottom up: with a height of 4, row 0 of the picture becomes row
            // 3 of the texture. The library's rows may be longer than the width, hence the step by
            // `linesize`.
            std::copy_n(reinterpret_cast<const Pixel*>(row), target.Width(),
                        &pixels[(target.Height() - 1 - y) * target.Width()]);
        }
    }
};

VideoDecoder::VideoDecoder(std::shared_ptr<const std::string> bytes) : m_state(std::make_unique<State>()) {
    constexpr int BufferSize = 32768;
    State& state = *m_state;
    av_log_set_level(AV_LOG_QUIET);
    state.bytes = std::move(bytes);
    state.input.reset(avio_alloc_context(static_cast<unsigned char*>(av_malloc(BufferSize)), BufferSize, 0, &state,
                                         &State::Read, nullptr, &State::Move));
    // Held by a plain pointer until it is open, because a failed open frees the context itself and
    // an owner would free it again.
    AVFormatContext* file = avformat_alloc_context();
    file->pb = state.input.get();
    // A play list must not make the library open other files.
    file->protocol_whitelist = av_strdup("none");
    Check(avformat_open_input(&file, "", nullptr, nullptr));
    state.file.reset(file);
    Check(avformat_find_stream_info(file, nullptr));
    Check(state.video.Open(*file, AVMEDIA_TYPE_VIDEO));
    // Not checked: a file without sound leaves the codec null, which the rest of the code allows
    // for.
    state.audio.Open(*file, AVMEDIA_TYPE_AUDIO);
    state.resampler.reset(swr_alloc());
    state.frameRate = av_q2d(av_guess_frame_rate(file, state.video.stream, nullptr));
    // `DecodePacket` divides by the rate.
    Check(state.frameRate > 0 ? 0 : AVERROR_INVALIDDATA);
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const {
    return m_state->video.stream->codecpar->width;
}

int VideoDecoder::Height() const {
    return m_state->video.stream->codecpar->height;
}

double VideoDecoder::FrameRate() const {
    return m_state->frameRate;
}

double VideoDecoder::Length() const {
    // An unknown duration is a negative number in the library, and becomes 0.
    return static_cast<double>(std::max<std::int64_t>(m_state->file->duration, 0)) / AV_TIME_BASE;
}

// Gives the time of the picture drawn, or nothing when no new one is due, and then leaves the
// target as it was. With pictures at 0, 0.04 and 0.08 waiting, time 0.05 drops the first, draws
// the second and keeps the third.
std::optional<double> VideoDecoder::Show(double time, Texture& target) {
    State& state = *m_state;
    std::pair<double, Frame> due;
    while (true) {
        if (!state.pictures.empty() && state.pictures.front().first <= time + Slack) {
            due = std::move(state.pictures.front());
            state.pictures.pop_front();
        } else if (state.NeedsMore(time)) {
            state.DecodePacket();
        } else {
            break;
        }
    }
    if (!due.second) {
        return std::nullopt;
    }
    state.Draw(*due.second, target);
    return due.first;
}

std::vector<std::int16_t> VideoDecoder::TakeSound() {
    // Leaves the list empty, so each sample is handed out once.
    return std::exchange(m_state->sound, {});
}

bool VideoDecoder::HasEnded(double time) const {
    // `pictureEnd` includes the time the last picture stays up, so that one is not cut short.
    return m_state->drained && time + Slack >= std::max(m_state->pictureEnd, m_state->soundEnd);
}

// Lands on a key frame at or before the time. After a seek to 5 with a key frame at 4, the next
// `Show` decodes through the second between and draws only the last picture due.
void VideoDecoder::Seek(double time) {
    State& state = *m_state;
    const auto stamp = Truncate<std::int64_t>((time + state.StartTime()) * AV_TIME_BASE);
    Check(av_seek_frame(state.file.get(), -1, stamp, AVSEEK_FLAG_BACKWARD));
    for (const Track* track : {&state.video, &state.audio}) {
        if (track->codec) {
            // Drops frames of the old position, and lets a drained decoder take packets again.
            avcodec_flush_buffers(track->codec.get());
        }
    }
    state.pictures.clear();
    state.sound.clear();
    state.pictureEnd = 0;
    state.soundEnd = 0;
    state.soundStart = time;
    state.drained = false;
}

} // namespace Nimbus
