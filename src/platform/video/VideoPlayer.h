#pragma once

#include "base/Delegate.h"
#include "platform/assets/Texture.h"
#include "platform/core/Component.h"

#include <chrono>
#include <cstdint>

namespace Nimbus {

class VideoDecoder;
class Voice;
class WebRequest;

/// A video file in a bundle.
struct VideoClip final : Asset {
    std::string bytes;
};

/// Decodes a video into a texture and plays its sound, in real time. Disabling it stops it. Its events come in its
/// frame callback, never inside a call.
class VideoPlayer : public Component {
public:
    /// The decoder reads an address's file from memory, so all of it is buffered before it plays: this bounds that
    /// buffer. A stream may take long on a slow line, so only a silence ends it. Either is an error of the player.
    static constexpr std::int64_t MaxBufferedBytes = 128 << 20;
    static constexpr std::chrono::seconds SilenceLimit{30};

    static void Describe(Fields& fields);

    VideoPlayer();
    ~VideoPlayer() override;

    bool loop = false;
    /// At every end, also when it loops.
    Action onEnd;
    /// The player has stopped by then. With no listener the error is logged.
    Delegate<void(const std::string& message)> onError;
    Delegate<void(int frame)> onFrame;

    /// The source is a clip or, without one, an address as `WebRequest` takes it. Setting either stops the player.
    const std::shared_ptr<VideoClip>& Clip() const { return m_clip; }
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url);

    /// After the end it starts again.
    void Play();
    void Pause();
    /// Also lets go of the file and the picture.
    void Stop();
    /// Clamped to the video. A paused player shows that picture.
    void Seek(double seconds);

    bool IsPlaying() const { return m_playing; }
    double Position() const { return m_position; }
    /// These are 0 or null until the file has been opened.
    double Length() const;
    double FrameRate() const;
    const std::shared_ptr<Texture>& Picture() const { return m_picture; }

protected:
    void OnDisabled() override { Stop(); }

private:
    void OnFrame() override;
    bool Open();
    /// Gives the number of a new picture.
    std::optional<int> Advance();
    void FeedSound();
    void Fail(const std::string& cause);

    std::shared_ptr<VideoClip> m_clip;
    std::string m_url;
    std::shared_ptr<WebRequest> m_request;
    std::unique_ptr<VideoDecoder> m_decoder;
    std::unique_ptr<Voice> m_voice;
    std::shared_ptr<Texture> m_picture;
    double m_position = 0;
    bool m_playing = false;
    bool m_seeking = false;
    bool m_ended = false;
};

void RegisterVideoComponents();

} // namespace Nimbus
