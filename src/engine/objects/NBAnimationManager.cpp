/*
 * Turns animation names into clip names and plays, seeks, stops or samples those clips. There are
 * two ways to animate: PlayAnimation drives an Animation component by looking up a state by name,
 * while AttachToAnimation needs no component and lets a tween pose the entity from the clip. The
 * manager keeps no state, so its callers pass in the current animation and hold the queued state
 * themselves. NBAnimation replays a component's default clip when it is enabled.
 */
#include "engine/objects/NBAnimationManager.h"

#include "platform/animation/Animation.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Nimbus {

namespace {

using enum EAnimName;

// The text is the clip name that FindState gets, so it must match the clips letter for letter, odd
// spellings included. A value added to the enum needs a row here, or NameOf gives its number.
constexpr std::pair<std::string_view, EAnimName> Names[] = {
    {"None", None},         {"Idle", Idle},         {"Walk", Walk},           {"Run", Run},
    {"Sit", Sit},           {"Attack1", Attack1},   {"Attack2", Attack2},     {"Attack3", Attack3},
    {"Attack4", Attack4},   {"Cast", Cast},         {"Dead", Dead},           {"Deffence", Deffence},
    {"Dodge", Dodge},       {"Fight", Fight},       {"Wound", Wound},         {"Appear", Appear},
    {"Buff", Buff},         {"Win", Win},           {"Cast1", Cast1},         {"Cast2", Cast2},
    {"Cast3", Cast3},       {"Cast4", Cast4},       {"Cast5", Cast5},         {"Cast6", Cast6},
    {"Cast7", Cast7},       {"Cast8", Cast8},       {"Cast9", Cast9},         {"Open", Open},
    {"End", End},           {"Unearth", Unearth},   {"Gather", Gather},       {"Faint", Faint},
    {"RideIdle", RideIdle}, {"RideRun", RideRun},   {"FloatIdle", FloatIdle}, {"FloatRun", FloatRun},
    {"Jump", Jump},         {"Drop", Drop},         {"DropRun", DropRun},     {"DropStand", DropStand},
    {"HitDown", HitDown},   {"HitCatch", HitCatch}, {"HitUp", HitUp},         {"HitBack", HitBack},
    {"Idle1", Idle1},       {"Idle2", Idle2},       {"Idle3", Idle3},         {"Idle4", Idle4},
    {"Idle5", Idle5},       {"Idle6", Idle6},       {"Idle7", Idle7},         {"Idle8", Idle8},
    {"Idle9", Idle9},       {"Cast1_1", Cast1_1},   {"Cast1_2", Cast1_2},     {"Cast1_3", Cast1_3},
    {"Cast2_1", Cast2_1},   {"Cast2_2", Cast2_2},   {"Cast2_3", Cast2_3},     {"Cast3_1", Cast3_1},
    {"Cast3_2", Cast3_2},   {"Cast3_3", Cast3_3},   {"Cast4_1", Cast4_1},     {"Cast4_2", Cast4_2},
    {"Cast4_3", Cast4_3},   {"Cast1_4", Cast1_4},   {"Cast1_5", Cast1_5},     {"eAnimNameCount", eAnimNameCount},
};

struct CrossFade {
    EAnimName from;
    EAnimName to;
    float seconds;
};

/// Every other pair restarts at once.
constexpr CrossFade m_AnimCrossTable[] = {{Walk, Idle, 0.2f}, {Run, Idle, 0.2f}};

// The order of the pair counts: Walk to Idle gives 0.2 seconds, Idle to Walk gives 0.
// PlayAnimation takes 0 as a restart without a fade.
float FadeBetween(EAnimName from, EAnimName to) {
    for (const CrossFade& fade : m_AnimCrossTable) {
        if (fade.from == from && fade.to == to) {
            return fade.seconds;
        }
    }
    return 0;
}

} // namespace

std::span<const std::pair<std::string_view, EAnimName>> AnimationNames() {
    return Names;
}

std::string NameOf(EAnimName name) {
    const auto* found = std::ranges::find(Names, name, [](const auto& entry) { return entry.second; });
    return found == std::end(Names) ? std::to_string(static_cast<int>(name)) : std::string(found->first);
}

NBAnimationManager& NBAnimationManager::instance() {
    static NBAnimationManager manager;
    return manager;
}

bool NBAnimationManager::PlayAnimation(Animation* u3dAnimation, EAnimName now, EAnimName next, float fSpeed,
                                       bool bIsPush, std::shared_ptr<AnimationState>& crossFadeState,
                                       float timeIndex) const {
    // Cleared before anything can fail, so the caller is not left with the state of an earlier
    // queued clip when this call queues none.
    crossFadeState = nullptr;
    const std::string name = NameOf(next);
    // None has a row in the name table, but it is never looked up as a clip: asking for it returns
    // false and leaves the component alone.
    AnimationState* state = u3dAnimation && next != None ? u3dAnimation->FindState(name) : nullptr;
    if (!state) {
        return false;
    }
    const float fade = FadeBetween(now, next);
    state->speed = fSpeed;
    state->time = timeIndex;
    u3dAnimation->SetEnabled(true);
    // A queued clip returns before the rewind and the change of default clip, both of which are
    // for clips that start now.
    if (bIsPush) {
        crossFadeState = SharedFrom(u3dAnimation->CrossFadeQueued(name, fade));
        return true;
    }
    if (fade == 0) {
        u3dAnimation->Rewind();
    }
    u3dAnimation->CrossFade(name, fade);
    // This makes the clip the component's default, which is what RestarAnimation and NBAnimation
    // play later.
    u3dAnimation->SetClip(state->Clip());
    return true;
}

// Moves the clip's time without starting it. timeIndex goes into the state's time unchanged, so it
// is a time and not a frame number. The result tells whether the clip was found.
bool NBAnimationManager::SetAnimationFream(Animation* u3dAnimation, EAnimName target, float timeIndex) const {
    AnimationState* state = u3dAnimation ? u3dAnimation->FindState(NameOf(target)) : nullptr;
    if (state) {
        state->time = timeIndex;
    }
    return state != nullptr;
}

void NBAnimationManager::StopAnimation(Animation* u3dAnimation) const {
    if (u3dAnimation) {
        u3dAnimation->Stop();
    }
}

void NBAnimationManager::RestarAnimation(Animation* u3dAnimation) const {
    if (u3dAnimation) {
        u3dAnimation->Play();
    }
}

TweenPtr NBAnimationManager::AttachToAnimation(Entity* go, std::shared_ptr<AnimationClip> clip, int start, int end,
                                               bool /*reverse*/, int loopTimes, LoopType loopType) {
    if (!go || go->IsDestroyed() || !clip) {
        return nullptr;
    }
    // The entity takes the clip's opening pose at once, even if the frame rate below turns out to
    // be unusable and no tween is made.
    clip->Sample(*go, 0);
    const float rate = clip->FrameRate();
    // Written this way round, the test also turns away NaN, which a plain check for zero or less
    // would let through to the divisions below.
    if (!(rate > 0)) {
        return nullptr;
    }
    constexpr double MostFrames = std::numeric_limits<int>::max();
    // The limit is applied as a double before the cast, because converting a value too large for
    // int is undefined. A clip of 2 seconds at 30 frames a second gives 60, so a larger end
    // becomes 60 and the tween lasts 60 / 30 = 2 seconds.
    const int frames = static_cast<int>(std::min<double>(clip->Length() * rate, MostFrames));
    const int first = std::min(start, frames);
    const int last = std::min(end, frames);
    // Subtracting as floats avoids an int overflow for far apart frames. The absolute value allows
    // a start after the end, which plays the clip backwards.
    const float seconds = std::abs(static_cast<float>(last) - static_cast<float>(first)) / rate;
    const auto pose = [target = Ref<Entity>(go), clip, rate](int frame) {
        clip->Sample(*target, static_cast<float>(frame) / rate);
    };
    TweenPtr tween = Tweens::FromTo<int>(first, last, seconds, pose);
    // Linear easing gives each frame the same share of the time, so the clip runs at its own rate.
    tween->SetEase(Ease::Linear).SetLoops(loopTimes, loopType).SetTarget(go);
    return tween;
}

void NBAnimation::Describe(Fields& fields) {
    fields.Add("curAni", &NBAnimation::curAni);
}

void NBAnimation::OnCreated() {
    // Looked up once, so an Animation added to the entity later is not noticed.
    mAni = GetEntity().GetComponent<Animation>();
}

void NBAnimation::OnEnabled() {
    // Without a component or a default clip there is nothing to replay.
    if (mAni && mAni->Clip()) {
        mAni->SetEnabled(false);
        mAni->SetEnabled(true);
        mAni->Play();
    }
}

} // namespace Nimbus
