/*
 * Drives a VideoPlayer on the same entity and carries its pictures to a raw image or an image.
 * OnStarted finds the widgets and hooks the player's callbacks, and OnFrame then moves the current
 * picture across and keeps the slider's range up to date. Both the end of the video and errors
 * reach the listeners through Tell. The slider is always written without notification, because its
 * change handler seeks and would otherwise restart playback from the slider's own update.
 */
#include "ui/content/video/NBUIVideoPlayer.h"

#include "base/Numbers.h"
#include "config/ServiceInfo.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Slider.h"

#include <algorithm>
#include <cstring>

namespace Nimbus {

void NBUIVideoPlayer::Describe(Fields& fields) {
    fields.Add("LoadFromStreamingAssets", &NBUIVideoPlayer::LoadFromStreamingAssets);
    fields.Add("URL", &NBUIVideoPlayer::URL);
    fields.Add("UGUI", &NBUIVideoPlayer::UGUI);
    fields.Add("progressValue", &NBUIVideoPlayer::progressValue);
    fields.Add("slider", &NBUIVideoPlayer::slider);
}

// The callbacks are hooked before the URL is set, so that an error or end it causes reaches the
// listeners. Without a screen, the target texture falls back to 1 by 1.
void NBUIVideoPlayer::OnStarted() {
    const std::shared_ptr<RenderTexture> screen = Graphics::Screen();
    movie = RenderTexture::Create(
        {.width = screen ? screen->Width() : 1, .height = screen ? screen->Height() : 1, .depth = true});
    player = GetEntity().GetComponent<VideoPlayer>();
    if (UGUI == UIMode::RawImage) {
        rawImage = GetEntity().GetComponent<RawImage>();
    } else if (UGUI == UIMode::Image) {
        image = GetEntity().GetComponent<Image>();
    }
    if (player) {
        player->onEnd = {this, &NBUIVideoPlayer::OnVideoLoopOrPlayFinished};
        player->onFrame = {this, &NBUIVideoPlayer::OnVideoPlaying};
        player->onError = {this, &NBUIVideoPlayer::OnErrorReceived};
    }
    if (slider) {
        slider->most = static_cast<float>(GetTime());
    }
    if (!URL.empty()) {
        SetVideoClip(URL, true);
    }
}

// The callbacks hold this object's address, so they must be cleared before it goes, as the player
// may outlive it.
void NBUIVideoPlayer::OnDestroyed() {
    if (player) {
        player->onEnd = nullptr;
        player->onFrame = nullptr;
        player->onError = nullptr;
    }
    OnPlayEnd.clear();
}

// Duplicates are found by comparing callbacks, so pass an equal one to RemoveListener to take it
// out again.
void NBUIVideoPlayer::AddListener(Action callback) {
    if (callback && std::ranges::find(OnPlayEnd, callback) == OnPlayEnd.end()) {
        OnPlayEnd.push_back(std::move(callback));
    }
}

void NBUIVideoPlayer::RemoveListener(const Action& callback) {
    std::erase(OnPlayEnd, callback);
}

// A missing player or a failure thrown while opening is logged and told to the listeners like an
// end, so code waiting for the video to finish still goes on.
void NBUIVideoPlayer::SetVideoClip(std::string url, bool play) {
    try {
        if (!player) {
            throw std::runtime_error("no video player on " + GetEntity().Name());
        }
        if (LoadFromStreamingAssets) {
            // With the flag set, the URL is a path relative to the streaming assets folder:
            // "intro\a.mp4" becomes that folder plus "/intro/a.mp4".
            std::ranges::replace(url, '\\', '/');
            url = ServiceInfo::streamingAssetsPath + "/" + url;
        }
        player->SetUrl(std::move(url));
        if (play) {
            player->Play();
        }
    } catch (const std::exception& error) {
        EngineLog::Error("{0}", error.what());
        Tell();
    }
}

// Unlike the URL overload, this returns quietly without a player and tells no listener.
void NBUIVideoPlayer::SetVideoClip(std::shared_ptr<VideoClip> clip, bool play) {
    if (!player) {
        return;
    }
    player->SetClip(std::move(clip));
    if (play) {
        player->Play();
    }
}

void NBUIVideoPlayer::Play(bool replay) {
    if (!player) {
        return;
    }
    if (replay) {
        player->Seek(0);
    }
    player->Play();
}

void NBUIVideoPlayer::PlayOrPause() {
    if (player && player->IsPlaying()) {
        player->Pause();
    } else {
        Play(false);
    }
}

void NBUIVideoPlayer::Pause() {
    if (player) {
        player->Pause();
    }
}

void NBUIVideoPlayer::Stop() {
    if (player) {
        player->Stop();
    }
}

// Adding 0.5 before truncating rounds to the nearest second: 12.4 gives 12 and 12.6 gives 13. A
// frame rate of 0 is taken to mean that the length is not known yet.
int NBUIVideoPlayer::GetTime() const {
    if (!player || player->FrameRate() <= 0) {
        return 0;
    }
    return Truncate<int>(player->Length() + 0.5);
}

// Seeks to the start of a whole frame. At 29.97 frames per second, second 1 gives frame 29 and a
// seek to about 0.968; without a known rate the second is used as it is.
void NBUIVideoPlayer::SetTime(int time) {
    if (!player) {
        return;
    }
    const double rate = player->FrameRate();
    const auto frame = Truncate<long long>(rate * time);
    player->Seek(rate > 0 ? static_cast<double>(frame) / rate : time);
    player->Play();
}

void NBUIVideoPlayer::OnValueChanged(float value) {
    SetTime(Truncate<int>(value));
}

// The target is cut to a whole second: from 10.7 with a step of 4 it is 14. SetTime plays again,
// so the pause lasts only for the jump, and a paused video resumes.
void NBUIVideoPlayer::ProgressPlus() {
    Pause();
    if (player) {
        SetTime(Truncate<int>(player->Position() + progressValue));
    }
}

void NBUIVideoPlayer::ProgressSub() {
    Pause();
    if (player) {
        SetTime(Truncate<int>(player->Position() - progressValue));
    }
}

// With a slider, it is moved to the very end and the player is paused; without one, playback is
// left as it is. Listeners are told in both cases.
void NBUIVideoPlayer::OnVideoLoopOrPlayFinished() {
    if (slider) {
        slider->SetValueWithoutNotify(static_cast<float>(GetTime()));
        Pause();
    }
    Tell();
}

void NBUIVideoPlayer::OnErrorReceived(const std::string& message) {
    EngineLog::Error("{0}", message);
    Tell();
}

void NBUIVideoPlayer::OnVideoPlaying(int) {
    if (slider && player) {
        slider->SetValueWithoutNotify(static_cast<float>(Truncate<int>(player->Position())));
    }
}

// Walks a copy, so a listener may add or remove listeners while being called. Such changes take
// effect from the next round.
void NBUIVideoPlayer::Tell() {
    for (const Action& listener : std::vector(OnPlayEnd)) {
        listener();
    }
}

void NBUIVideoPlayer::OnFrame() {
    // The length becomes known once the file is open.
    if (slider && slider->most != static_cast<float>(GetTime())) {
        slider->most = static_cast<float>(GetTime());
    }
    // Until the player has a picture, the widget keeps what it showed before.
    if (!player || !player->Picture()) {
        return;
    }
    if (UGUI == UIMode::RawImage && rawImage) {
        rawImage->SetTexture(player->Picture());
    } else if (UGUI == UIMode::Image && image) {
        ShowInImage();
    }
}

// An image needs a sprite, so the picture goes from the player into movie, from there to memory,
// and then into the texture behind the sprite. This runs for each frame shown and costs far more
// than the raw image path.
void NBUIVideoPlayer::ShowInImage() {
    if (!movie || !Graphics::IsAvailable()) {
        return;
    }
    Graphics::Blit(*player->Picture(), *movie);
    // Texture and sprite are reused until the size of movie changes, and are remade together
    // because the sprite is built on that texture.
    if (!m_copy || m_copy->Width() != movie->Width() || m_copy->Height() != movie->Height()) {
        m_copy = std::make_shared<Texture>(movie->Width(), movie->Height());
        m_sprite = Sprite::FromTexture(m_copy);
    }
    const std::string pixels = Graphics::ReadPixels(*movie);
    std::span<Pixel> target = m_copy->EditPixels();
    // Copies the smaller of the two sizes, so neither buffer is overrun if they differ.
    std::memcpy(target.data(), pixels.data(), std::min(pixels.size(), target.size_bytes()));
    if (image->GetSprite() != m_sprite) {
        image->SetSprite(m_sprite);
    }
}

} // namespace Nimbus
