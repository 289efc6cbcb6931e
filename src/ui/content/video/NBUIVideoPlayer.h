#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Image;
class RawImage;
class RenderTexture;
class Slider;
class Sprite;
class Texture;
struct VideoClip;
class VideoPlayer;

/// How the frames reach the UI.
enum class UIMode { None, Image, RawImage };

/// Shows the video player beside it in the image or raw image beside it, keeps an optional slider in whole seconds in
/// step, and tells its listeners at every end and error. Window layouts bind its operations to buttons and a slider.
class NBUIVideoPlayer final : public Component {
public:
    static void Describe(Fields& fields);

    /// Once each; an empty callback is not added.
    void AddListener(Action callback);
    void RemoveListener(const Action& callback);
    void SetVideoClip(std::string url, bool play);
    void SetVideoClip(std::shared_ptr<VideoClip> clip, bool play);
    /// With `replay`, from the start.
    void Play(bool replay);
    void PlayOrPause();
    void Pause();
    void Stop();
    /// The length in whole seconds, rounded; 0 until it is known.
    int GetTime() const;
    /// Jumps to that second and plays.
    void SetTime(int time);
    /// The slider's change handler.
    void OnValueChanged(float value);
    void ProgressPlus();
    void ProgressSub();
    void OnVideoLoopOrPlayFinished();
    void OnErrorReceived(const std::string& message);
    void OnVideoPlaying(int frame);

    std::shared_ptr<RenderTexture> movie;
    Ref<Image> image;
    Ref<RawImage> rawImage;
    Ref<VideoPlayer> player;
    bool LoadFromStreamingAssets = false;
    std::string URL;
    UIMode UGUI = UIMode::None;
    /// Seconds of one step forward or back.
    float progressValue = 4;
    Ref<Slider> slider;
    std::vector<Action> OnPlayEnd;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void Tell();
    /// Copies the picture into `movie` and on into a texture that the image shows.
    void ShowInImage();

    std::shared_ptr<Texture> m_copy;
    std::shared_ptr<Sprite> m_sprite;
};

} // namespace Nimbus
