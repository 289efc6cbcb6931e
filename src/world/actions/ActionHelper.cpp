#include "world/actions/ActionHelper.h"

#include "engine/effects/NBU3dEffect.h"
#include "engine/objects/NBAvatar.h"
#include "platform/core/Time.h"

namespace Nimbus {

namespace {

/// The effect that an action made, if any.
struct ActionEffect {
    EffectPtr effect;

    bool IsWaiting() const { return effect && effect->IsExist() && !effect->BDone() && !effect->BFailed(); }
};

/// An effect stays while its body shows, as it may play on after the action.
void End(const NBAvatar& avatar, const Ref<Transform>& body, const ActionEffect& made) {
    const bool bodyShows = body && body->GetEntity().IsActive() && !avatar.IsDestroyed();
    if (made.effect && !bodyShows) {
        made.effect->Destroy();
    }
}

} // namespace

Routine ActionHelper::PlayAction(std::shared_ptr<NBAvatar> avatar, EAnimName anim, std::uint32_t effectId,
                                 ESkeleton eSkeleton) {
    if (!avatar) {
        throw std::invalid_argument("an action needs an avatar");
    }
    while (!avatar->IsDone() && !avatar->IsDestroyed()) {
        co_await NextFrame();
    }
    if (avatar->IsDestroyed()) {
        co_return;
    }
    float playTime = avatar->GetBodyAnimLength(anim);
    if (playTime <= 0) {
        avatar->SetVisible(true);
        co_return;
    }
    const Ref<Transform> body(avatar->GetSkeleton(ESkeleton::eRealModel));
    const ResourceManagerPtr& general = NBEngine::resMgr();
    co_await WaitLoadAssets(general, effectId);
    ActionEffect made;
    if (effectId != 0 && general && general->GetResourceById(effectId) && !avatar->IsDestroyed()) {
        made.effect = NBU3dEffect::Create(effectId);
        made.effect->SetParent(avatar->GetSkeleton(eSkeleton));
        made.effect->SetLocalPosition(Vector3(0));
        made.effect->SetLocalDirection(Vector3(0));
        made.effect->SetScale(Vector3(1));
    }
    avatar->PlayAnimation(anim, 1, false, 0, true);
    // An effect that failed to load never reports that it is done.
    while (made.IsWaiting() && !avatar->IsDestroyed()) {
        co_await NextFrame();
    }
    const Delegate<void(bool)> started;
    for (std::size_t i = 0; i < avatar->AvatarParts.size() && !avatar->IsDestroyed(); ++i) {
        const AvatarPartPtr part = avatar->AvatarParts[i];
        co_await part->WaitAnimPlay(anim, started);
    }
    if (body && !avatar->IsDestroyed()) {
        avatar->SetVisible(true);
        avatar->StopAnimation();
        avatar->RestarAnimation();
        while (body && body->GetEntity().IsActive() && playTime > 0 && !avatar->IsDestroyed()) {
            co_await NextFrame();
            playTime -= Time::Delta();
        }
    }
    End(*avatar, body, made);
    if (body && !avatar->IsDestroyed()) {
        avatar->PlayAnimation(EAnimName::Idle, 1, false, 0, true);
    }
}

Routine ActionHelper::WaitLoadAssets(ResourceManagerPtr mgr, std::uint32_t resId) {
    const ResourcePtr resource = resId != 0 && mgr ? mgr->GetResourceById(resId) : nullptr;
    if (!resource) {
        co_return;
    }
    const auto failed = std::make_shared<bool>(false);
    mgr->Load(resId, true, {}, [failed](EDownLoadError, const std::string&) { *failed = true; });
    while (!resource->IsDone && !*failed) {
        co_await NextFrame();
    }
}

} // namespace Nimbus
