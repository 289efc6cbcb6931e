/*
 * Plays a video in steps of one frame, from a clip in memory or a file fetched over the web. The
 * calls that play, pause or seek mostly set flags; the frame callback then opens the decoder once
 * the bytes are there, moves the clock or applies a seek, draws the due picture and queues sound.
 * Errors thrown on that path end in the callback, which stops the player and reports them.
 * Stopping keeps the source, so playing again opens it afresh.
 */
#include "platform/video/VideoPlayer.h"

#include "base/Numbers.h"
#include "platform/assets/AssetKinds.h"
#include "platform/audio/Voice.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Time.h"
#include "platform/video/FullScreenVideo.h"
#include "platform/video/VideoDecoder.h"
#include "platform/web/WebRequest.h"

namespace Nimbus {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& fields) {
    fields.Add("url", &VideoPlayer::Url, &VideoPlayer::SetUrl);
    fields.Add("clip", &VideoPlayer::Clip, &VideoPlayer::SetClip);
    fields.Add("loop", &VideoPlayer::loop);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void VideoPlayer::SetUrl(std::string url) {
    // Clearing the clip also stops the player, and it is needed because Open prefers a clip to the
    // address.
    SetClip(nullptr);
    m_url = std::move(url);
}

void VideoPlayer::Play() {
    if (m_ended) {
        Seek(0);
    }
    m_playing = IsLive();
}

void VideoPlayer::Pause() {
    m_playing = false;
    if (m_voice) {
        m_voice->Pause();
    }
}

void VideoPlayer::Stop() {
    if (m_request) {
        std::exchange(m_request, nullptr)->Abort();
    }
    m_decoder.reset();
    m_voice.reset();
    m_picture.reset();
    m_position = 0;
    m_playing = false;
    m_seeking = false;
    m_ended = false;
}

void VideoPlayer::Seek(double seconds) {
    // The file may not be open yet, so the upper bound is applied in Advance. A NaN becomes 0, as
    // it fails the comparison.
    m_position = seconds > 0 ? seconds : 0;
    m_seeking = true;
    m_ended = false;
    // Sound queued for the old position must not be heard after the jump.
    m_voice.reset();
}

double VideoPlayer::Length() const {
    return m_decoder ? m_decoder->Length() : 0;
}

double VideoPlayer::FrameRate() const {
    return m_decoder ? m_decoder->FrameRate() : 0;
}

void VideoPlayer::OnFrame() {
    if (!m_playing && !m_seeking) {
        return;
    }
    std::optional<int> frame;
    try {
        frame = Advance();
    } catch (const std::exception& error) {
        Fail(error.what());
        return;
    }
    if (frame) {
        onFrame(*frame);
    }
    // That listener may have stopped or moved the player.
    if (m_playing && !m_seeking && m_decoder && m_decoder->HasEnded(m_position)) {
        // Set before Play, which goes back to the start only when it sees this.
        m_ended = true;
        Pause();
        if (loop) {
            Play();
        }
        onEnd();
    }
}

bool VideoPlayer::Open() {
    std::shared_ptr<const std::string> bytes;
    if (m_clip) {
        // The pointer aims at the bytes but shares ownership of the clip, which keeps the clip
        // alive without a copy.
        bytes = {m_clip, &m_clip->bytes};
    } else {
        if (!m_request) {
            m_request = WebRequest::Send({.url = m_url, .silenceTimeout = SilenceLimit, .maxBytes = MaxBufferedBytes});
        }
        if (!m_request->IsDone()) {
            return false;
        }
        if (!m_request->Error().empty()) {
            throw std::runtime_error(m_request->Error());
        }
        bytes = {m_request, &m_request->Bytes()};
    }
    m_decoder = std::make_unique<VideoDecoder>(bytes);
    m_picture = std::make_shared<Texture>(m_decoder->Width(), m_decoder->Height(), Colors::Black);
    m_picture->SetSampling({.wrap = TextureWrap::Clamp});
    return true;
}

std::optional<int> VideoPlayer::Advance() {
    // The frame that opens the file adds no time, so playback begins at the stored position.
    const bool opening = !m_decoder;
    if (opening && !Open()) {
        return std::nullopt;
    }
    if (std::exchange(m_seeking, false)) {
        m_position = std::min(m_position, Length());
        m_decoder->Seek(m_position);
    } else if (!opening) {
        m_position += Time::RealDelta();
    }
    const std::optional<double> shown = m_decoder->Show(m_position, *m_picture);
    FeedSound();
    // Rounding absorbs small errors in the time: 0.0333 s at 30 frames a second gives 0.999, hence
    // picture 1 and not 0.
    return shown ? std::optional(RoundToInt(*shown * FrameRate())) : std::nullopt;
}

void VideoPlayer::FeedSound() {
    if (m_voice) {
        m_voice->DropPlayed();
    }
    if (const std::vector<std::int16_t> sound = m_decoder->TakeSound(); !sound.empty()) {
        if (!m_voice) {
            m_voice = std::make_unique<Voice>();
        }
        m_voice->Enqueue(sound, 2, VideoDecoder::SampleRate);
    }
    // A seek while paused queues sound too, but the voice has to wait until the player is playing.
    if (m_voice && m_playing && !m_voice->IsPlaying()) {
        m_voice->Play();
    }
}

void VideoPlayer::Fail(const std::string& cause) {
    const std::string message =
        Format("The video {0} cannot be played: {1}", m_clip ? m_clip->Name() : PrintableUrl(m_url), cause);
    Stop();
    if (onError) {
        onError(message);
    } else {
        EngineLog::Write(LogKind::Error, message);
    }
}

void RegisterVideoComponents() {
    ComponentType::Register<VideoPlayer, FullScreenVideo>();
    for (const char* extension : {".mp4", ".webm"}) {
        AssetKinds::RegisterFile(extension, [](std::string_view bytes, const FieldValue&) -> std::shared_ptr<Asset> {
            const auto clip = std::make_shared<VideoClip>();
            // The bytes are copied but not decoded, so a damaged file shows up only when it is
            // played.
            clip->bytes = bytes;
            return clip;
        });
    }
}

} // namespace Nimbus
