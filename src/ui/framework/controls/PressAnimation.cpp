/*
 * Drives the press and release triggers of one control and holds the overlays of its release until
 * they have played. Release fills curAniList and sets AniLength, and Step has to be called with
 * the elapsed time to count both down. ani must be set before Press or Release.
 */
#include "ui/framework/controls/PressAnimation.h"

#include "platform/animation/Animator.h"
#include "ui/framework/controls/NBImage.h"
#include "ui/framework/controls/NbAnimatorParams.h"

namespace Nimbus {

void PressAnimation::Press() {
    ani->SetTrigger("Pressed");
    isDown = true;
}

void PressAnimation::Release(Entity& owner) {
    ani->SetTrigger("Up");
    if (const auto& controller = ani->Controller()) {
        for (const AnimatorController::State& state : controller->states) {
            if (state.clip && state.clip->Name() == "Up") {
                // A clip of 0.4 seconds gives 0.5. Without a clip named "Up" the earlier value
                // stays.
                AniLength = state.clip->Length() + UpTail;
            }
        }
    }
    for (NBImage* image : owner.GetComponentsInChildren<NBImage>(Inactive::Include)) {
        if (!image->GetSprite() || image->GetColor().a <= 0) {
            continue;
        }
        if (auto overlay = NbAnimatorParams::Get(*image, *ani)) {
            curAniList.push_back(std::move(overlay));
        }
    }
    isUp = true;
    isPlayAni = true;
}

void PressAnimation::Step(float seconds) {
    if (isPlayAni) {
        AniLength -= seconds;
        if (AniLength <= 0) {
            ClearFlags();
        }
    }
    if (curAniList.empty()) {
        return;
    }
    // Counts the overlays still in play. Hidden ones are subtracted but stay in the list, so if
    // all are hidden the whole list is stopped.
    std::size_t counter = curAniList.size();
    for (std::size_t i = curAniList.size(); i-- > 0;) {
        NbAnimatorParams& overlay = *curAniList[i];
        const auto retire = [&] {
            // SetPlay comes first, since the erase may drop the last reference to the overlay.
            overlay.SetPlay(false);
            curAniList.erase(curAniList.begin() + static_cast<std::ptrdiff_t>(i));
            --counter;
        };
        if (overlay.IsGone()) {
            // Its image was destroyed; there is nothing left to play.
            retire();
        } else if (overlay.isNewPlay != overlay.realPlay()) {
            overlay.RePlay();
        } else if (overlay.realPlay()) {
            overlay.AniLength -= seconds;
            if (overlay.AniLength <= UpTail) {
                retire();
            }
        } else {
            --counter;
        }
    }
    if (counter < 1) {
        StopOverlays();
    }
}

void PressAnimation::StopOverlays() {
    for (const auto& overlay : curAniList) {
        // Frees the overlay for NbAnimatorParams::Get, which passes over those still marked as
        // playing.
        overlay->SetPlay(false);
    }
    curAniList.clear();
}

} // namespace Nimbus
