#pragma once

#include "platform/core/Object.h"

#include <memory>
#include <vector>

namespace Nimbus {

class Animator;
class Image;
class LayoutRect;
class NBImage;

/// A pooled overlay that plays the "UpEffect" of a released control over one of its images. The pool is
/// process-wide and shared by every control without locking; main thread only.
class NbAnimatorParams {
public:
    static constexpr const char* aniName = "NbAnimatorParams";

    /// An overlay started on `img` with the controller of `ani`, or null for an image that is itself an overlay.
    static std::shared_ptr<NbAnimatorParams> Get(Image& img, const Animator& ani);
    static const std::vector<std::shared_ptr<NbAnimatorParams>>& list() { return m_list; }

    bool isPlay() const { return m_play; }
    void SetPlay(bool play);
    void RePlay();
    /// Whether its object is active in the hierarchy now; false once it has been destroyed.
    bool realPlay() const;
    bool IsGone() const { return !Ani; }

    Ref<Animator> Ani;
    Ref<NBImage> Img;
    Ref<LayoutRect> Rect;
    float AniLength = 0;
    bool isNewPlay = false;

private:
    static std::shared_ptr<NbAnimatorParams> Create();
    void SetValue(Image& img, const Animator& ani);
    void StartEffect();

    static std::vector<std::shared_ptr<NbAnimatorParams>> m_list;
    bool m_play = false;
};

} // namespace Nimbus
