/*
 * Hands out animated overlays from a pool and reuses the idle ones. Get picks or creates an
 * overlay, SetValue fits it to the image, and StartEffect switches it on, fires the trigger and
 * notes the length. An overlay stays taken while m_play is set, so whoever holds it must call
 * SetPlay(false) to give it back.
 */
#include "ui/framework/controls/NbAnimatorParams.h"

#include "platform/animation/Animator.h"
#include "ui/framework/controls/NBImage.h"

namespace Nimbus {

namespace {

/// The length of the state that layer 0 plays now. Before its first frame an animator is in the first state of its
/// controller.
float CurrentLength(const Animator& animator) {
    if (const AnimationState* state = animator.CurrentState()) {
        return state->Clip() ? state->Length() : 0;
    }
    const auto& controller = animator.Controller();
    if (!controller || controller->states.empty() || !controller->states.front().clip) {
        return 0;
    }
    return controller->states.front().clip->Length();
}

} // namespace

std::vector<std::shared_ptr<NbAnimatorParams>> NbAnimatorParams::m_list;

std::shared_ptr<NbAnimatorParams> NbAnimatorParams::Get(Image& img, const Animator& ani) {
    // A search through a control's children also finds the overlays parented to its images; the
    // name keeps them from getting overlays of their own.
    if (img.GetEntity().Name() == aniName) {
        return nullptr;
    }
    std::shared_ptr<NbAnimatorParams> found;
    // Walking backwards keeps the lower indices valid after an erase. The walk ends at the first
    // idle overlay, so destroyed ones before it stay until a later call.
    for (std::size_t i = m_list.size(); i-- > 0;) {
        if (m_list[i]->IsGone()) {
            m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!m_list[i]->isPlay()) {
            found = m_list[i];
            break;
        }
    }
    if (!found) {
        found = m_list.emplace_back(Create());
    }
    found->SetValue(img, ani);
    return found;
}

std::shared_ptr<NbAnimatorParams> NbAnimatorParams::Create() {
    auto overlay = std::make_shared<NbAnimatorParams>();
    Entity& entity = Entity::Create(aniName);
    overlay->Rect = entity.AddComponent<LayoutRect>();
    overlay->Img = entity.AddComponent<NBImage>();
    overlay->Ani = entity.AddComponent<Animator>();
    overlay->SetPlay(false);
    return overlay;
}

void NbAnimatorParams::SetValue(Image& img, const Animator& ani) {
    Entity& entity = Rect->GetEntity();
    entity.SetParent(&img.GetEntity(), KeepPose::Local);
    entity.SetSiblingIndex(0);
    Ani->SetController(ani.Controller());
    Img->SetSprite(img.GetSprite());
    Img->SetMode(img.Mode());
    const LayoutRect& source = img.GetRect();
    Rect->SetAnchors(source.AnchorMin(), source.AnchorMax());
    Rect->SetSizeDelta(source.SizeDelta());
    Rect->SetOffsets(source.OffsetMin(), source.OffsetMax());
    const Nimbus::Rect& area = source.LocalRect();
    const Vector2 pivot = source.Pivot();
    // Places the overlay at the middle of the image: pivot.x 0 and width 200 give x = 100, while
    // pivot.x 0.5 gives 0.
    Rect->GetTransform().SetLocalPosition({(0.5f - pivot.x) * area.width, (0.5f - pivot.y) * area.height, 0});
    StartEffect();
}

void NbAnimatorParams::SetPlay(bool play) {
    if (IsGone()) {
        return;
    }
    m_play = play;
    Entity& entity = Ani->GetEntity();
    entity.SetActive(play);
    entity.GetTransform().SetLocalScale(Vector3(1));
    Img->SetColor(Img->GetColor().WithAlpha(0));
    // Under a hidden parent this is false although play is true. Once the parent shows,
    // PressAnimation::Step sees that realPlay() differs and replays.
    isNewPlay = entity.IsActive();
}

bool NbAnimatorParams::realPlay() const {
    return !IsGone() && Ani->GetEntity().IsActive();
}

void NbAnimatorParams::RePlay() {
    StartEffect();
}

void NbAnimatorParams::StartEffect() {
    SetPlay(true);
    if (IsGone()) {
        return;
    }
    Ani->SetTrigger("UpEffect");
    AniLength = CurrentLength(*Ani);
}

} // namespace Nimbus
