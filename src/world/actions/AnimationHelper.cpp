#include "world/actions/AnimationHelper.h"

#include "base/Numbers.h"
#include "base/ScopeExit.h"
#include "engine/objects/NBEngine.h"
#include "framework/log/Log.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/core/Entity.h"
#include "platform/tween/Tweens.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

namespace {

constexpr char TemporaryName[] = "AnimationHelper";

/// Poses the object as the clip poses the temporary object at a frame, offset by a place and an angle.
struct ClipPose {
    std::shared_ptr<AnimationClip> clip;
    Ref<Transform> obj;
    Ref<Entity> temporary;
    Vector3 targetPos;
    Vector3 targetAngle;
    Vector3 baseScale;

    void Apply(int frame) const {
        if (!obj || !temporary) {
            return;
        }
        clip->Sample(*temporary, static_cast<float>(frame) / clip->FrameRate());
        const Transform& sampled = temporary->GetTransform();
        obj->SetPosition(targetPos + sampled.Position());
        obj->SetEulerAngles(targetAngle + sampled.EulerAngles());
        obj->SetLocalScale(baseScale * sampled.LocalScale());
    }
};

} // namespace

Routine AnimationHelper::PlayClip(std::uint32_t aniId, Transform* obj, Vector3 pos, Vector3 angle) {
    const ResourceManagerPtr& manager = NBEngine::animationResMgr();
    const ResourcePtr resource = manager ? manager->GetResourceById(aniId) : nullptr;
    if (!resource) {
        Log::Write(LogLevel::ERROR, "找不到镜头动画资源:{0}", aniId);
        co_return;
    }
    manager->Load(aniId, true);
    co_await manager->WaitLoadAndDone(aniId);
    auto clip = std::dynamic_pointer_cast<AnimationClip>(resource->Res());
    if (!clip) {
        Log::Write(LogLevel::ERROR, "找不到镜头动画资源的AnimationClip对象:{0}", aniId);
        co_return;
    }
    co_await PlayClip(std::move(clip), obj, pos, angle);
}

Routine AnimationHelper::PlayClip(std::shared_ptr<AnimationClip> clip, Transform* obj, Vector3 targetPos,
                                  Vector3 targetAngle) {
    if (!clip || !obj) {
        throw std::invalid_argument("a clip and an object are needed to play a clip");
    }
    const int frames = Truncate<int>(static_cast<double>(clip->Length()) * clip->FrameRate());
    const float duration = clip->Length();
    const auto pose = std::make_shared<ClipPose>(ClipPose{.clip = clip,
                                                          .obj = obj,
                                                          .temporary = &Entity::Create(TemporaryName),
                                                          .targetPos = targetPos,
                                                          .targetAngle = targetAngle,
                                                          .baseScale = obj->LocalScale()});
    pose->Apply(0);
    const TweenPtr tween = Tweens::FromTo<int>(0, frames, duration, [pose](int frame) { pose->Apply(frame); });
    tween->SetEase(Ease::Linear);
    // Stopped or ended, the routine leaves nothing behind.
    const ScopeExit cleanUp([tween, pose] {
        tween->Kill();
        if (pose->temporary) {
            pose->temporary->Destroy();
        }
    });
    co_await Seconds(duration);
    pose->Apply(frames);
}

void AnimationHelper::PlayAnimationClip(Animation* ani, const std::string& aniName) {
    if (!ani) {
        return;
    }
    if (std::shared_ptr<AnimationClip> clip = ani->GetClip(aniName)) {
        ani->SetClip(std::move(clip));
        ani->Play();
    }
}

} // namespace Nimbus
