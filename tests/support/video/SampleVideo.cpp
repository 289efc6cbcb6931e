/*
 * Draws a short clip, encodes its pictures with libavcodec and muxes them with libavformat beside
 * raw PCM sound. One packet serves both tracks: it receives an encoded picture or a chunk of tone,
 * and WritePacket then stamps, writes and empties it. Both tracks count time in twentieths of a
 * second. The layout decides whether a chunk of tone follows each picture or all of them wait for
 * the last one.
 */
#include "tests/support/video/SampleVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>
#include <cstring>
#include <random>
#include <stdexcept>

namespace Nimbus {

namespace {

constexpr int FrameRate = 20;
constexpr int SampleRate = 8000;
constexpr int ApartSeconds = 4;

void Check(int result) {
    if (result < 0) {
        throw std::runtime_error("cannot encode the sample video");
    }
}

void PaintNoise(AVFrame& frame, std::minstd_rand& noise) {
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? frame.height : frame.height / 2;
        // `y` counts bytes here, not rows, so the padding at the end of each row is filled too.
        for (int y = 0; y < rows * frame.linesize[plane]; ++y) {
            frame.data[plane][y] = static_cast<std::uint8_t>(noise());
        }
    }
}

void Paint(AVFrame& frame, int index) {
    constexpr std::uint8_t Red[] = {81, 90, 240};
    constexpr std::uint8_t Green[] = {145, 54, 34};
    constexpr std::uint8_t Blue[] = {41, 240, 110};
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 ? frame.height : frame.height / 2;
        for (int y = 0; y < rows; ++y) {
            // The split is taken per plane, as chroma has half the rows: row 24 of 48 in luma, row
            // 12 of 24 in chroma. Pictures 0 to 9 are red on top, 10 to 19 green.
            const std::uint8_t* color = y >= rows / 2 ? Blue : index < FrameRate / 2 ? Red : Green;
            std::memset(frame.data[plane] + y * frame.linesize[plane], color[plane], frame.linesize[plane]);
        }
    }
}

void WritePacket(AVFormatContext& file, AVPacket& packet, int stream, SampleLayout layout) {
    packet.stream_index = stream;
    packet.duration = 1;
    // The muxer may choose its own time base when the header is written: at 1/1000, packet 3
    // starts at 150 and lasts 50.
    av_packet_rescale_ts(&packet, {1, FrameRate}, file.streams[stream]->time_base);
    const int written = layout == SampleLayout::Interleaved ? av_interleaved_write_frame(&file, &packet)
                                                            : av_write_frame(&file, &packet);
    // The plain writer leaves the packet's data with the caller; the interleaving one has already taken it.
    av_packet_unref(&packet);
    Check(written);
}

void WriteTone(AVFormatContext& file, AVPacket& packet, int index, SampleLayout layout) {
    constexpr int Count = SampleRate / FrameRate;
    Check(av_new_packet(&packet, 2 * Count));
    for (int i = 0; i < Count; ++i) {
        // A period is 20 samples, or 400 Hz, so the 400 samples of a packet hold 20 whole periods
        // and packets join without a jump.
        reinterpret_cast<std::int16_t*>(packet.data)[i] = static_cast<std::int16_t>(16000 * std::sin(i * M_PI / 10));
    }
    packet.pts = packet.dts = index;
    packet.flags = AV_PKT_FLAG_KEY;
    WritePacket(file, packet, 1, layout);
}

} // namespace

void WriteSampleVideo(const std::string& path, SampleLayout layout) {
    const bool apart = layout == SampleLayout::TracksApart;
    AVFormatContext* file = nullptr;
    Check(avformat_alloc_output_context2(&file, nullptr, nullptr, path.c_str()));
    AVCodecContext* encoder = avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4));
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    frame->width = encoder->width = 64;
    frame->height = encoder->height = 48;
    frame->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = {1, FrameRate};
    // Puts the codec's setup data in `extradata`, which the stream's parameters copy below. It has
    // to be set before the encoder opens.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(encoder, nullptr, nullptr));
    Check(av_frame_get_buffer(frame, 0));

    // Streams are numbered as they are created: pictures must be 0 and sound 1, the numbers handed
    // to WritePacket.
    AVStream* video = avformat_new_stream(file, nullptr);
    Check(avcodec_parameters_from_context(video->codecpar, encoder));
    video->avg_frame_rate = {FrameRate, 1};
    AVCodecParameters& audio = *avformat_new_stream(file, nullptr)->codecpar;
    audio.codec_type = AVMEDIA_TYPE_AUDIO;
    audio.codec_id = AV_CODEC_ID_PCM_S16LE;
    audio.sample_rate = SampleRate;
    av_channel_layout_default(&audio.ch_layout, 1);
    Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE));
    AVDictionary* options = nullptr;
    if (apart) {
        // The index first, so that a clip cut short still has one.
        av_dict_set(&options, "movflags", "faststart", 0);
    }
    const int written = avformat_write_header(file, &options);
    av_dict_free(&options);
    Check(written);

    // Default-seeded, so each run draws the same noise. One generator serves the whole clip, which
    // keeps its pictures different.
    std::minstd_rand noise;
    const int frames = apart ? ApartSeconds * FrameRate : FrameRate;
    for (int index = 0; index < frames; ++index) {
        // The encoder may still hold a reference to the last picture's buffer, which must not be
        // painted over.
        Check(av_frame_make_writable(frame));
        if (apart) {
            PaintNoise(*frame, noise);
        } else {
            Paint(*frame, index);
        }
        frame->pts = index;
        Check(avcodec_send_frame(encoder, frame));
        // Without B-frames each picture yields its packet at once. An encoder that held pictures
        // back would return EAGAIN, and Check would throw.
        Check(avcodec_receive_packet(encoder, packet));
        WritePacket(*file, *packet, 0, layout);
        if (!apart) {
            WriteTone(*file, *packet, index, layout);
        }
    }
    for (int index = 0; apart && index < frames; ++index) {
        WriteTone(*file, *packet, index, layout);
    }

    // With faststart the index is moved to the front here, so the output must still be open.
    Check(av_write_trailer(file));
    avio_closep(&file->pb);
    avformat_free_context(file);
    avcodec_free_context(&encoder);
    av_frame_free(&frame);
    av_packet_free(&packet);
}

} // namespace Nimbus
