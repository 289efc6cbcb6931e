#include "world/movement/NBFollowMoveManager.h"

#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "world/characters/NBBaseCharacter.h"

#include <cmath>

namespace Nimbus {

namespace {

constexpr char TimerName[] = "NBFollowMoveManager";
/// Where a follower stands when its leader faces yaw 0.
const Vector3 Behind(0, 0, -1);

struct Holder final : System {
    std::shared_ptr<NBFollowMoveManager> manager;
};

bool IsGone(const CharacterPtr& element) {
    return !element || !element->IsExist();
}

/// A leader that is no game character has no speed, so its followers stand where they are told to walk.
float SpeedOf(const SceneCharacter& leader) {
    const auto character = leader.Data().AsObject<NBBaseCharacter>();
    return character ? static_cast<float>(character->speed) : 0;
}

} // namespace

bool NBFollowMoveData::IsBroken() const {
    return IsGone(mTargetElement) || IsGone(mFollowElement);
}

NBFollowMoveManager& NBFollowMoveManager::instance() {
    Holder& holder = Engine::Get<Holder>();
    if (!holder.manager) {
        holder.manager = std::make_shared<NBFollowMoveManager>();
    }
    return *holder.manager;
}

NBFollowMoveManager::NBFollowMoveManager() {
    m_timer = NBTimerManage::renderTimer().CreateTimer(0, [this](std::uint32_t) { Breathe(); }, TimerName);
    m_timer->Start();
}

void NBFollowMoveManager::Follow(CharacterPtr targetElement, CharacterPtr followElement, float distance, float yaw) {
    Follow(std::make_shared<NBFollowMoveData>(std::move(targetElement), std::move(followElement), distance, yaw));
}

void NBFollowMoveManager::Follow(const FollowDataPtr& followData) {
    if (!followData || !followData->FollowElement()) {
        throw std::invalid_argument("a follow relation needs a follower");
    }
    const std::uint32_t id = followData->FollowElement()->ID();
    const auto found = mMoveDatas.find(id);
    // After a scene switch the old follower is gone, and the one made for the new scene takes its place.
    if (found == mMoveDatas.end() || found->second->IsBroken()) {
        mMoveDatas[id] = followData;
    }
}

void NBFollowMoveManager::UnFollow(const FollowDataPtr& followData) {
    if (followData && followData->FollowElement()) {
        UnFollow(followData->FollowElement()->ID());
    }
}

void NBFollowMoveManager::UnFollow(const CharacterPtr& followElement) {
    if (followElement) {
        UnFollow(followElement->ID());
    }
}

void NBFollowMoveManager::UnFollow(std::uint32_t id) {
    mMoveDatas.erase(id);
}

FollowDataPtr NBFollowMoveManager::GetFollowData(std::uint32_t id) const {
    const auto found = mMoveDatas.find(id);
    return found == mMoveDatas.end() ? nullptr : found->second;
}

void NBFollowMoveManager::Breathe() {
    // A walk may reach scripts that change the relations, so the round is over a copy.
    const std::map<std::uint32_t, FollowDataPtr> relations = mMoveDatas;
    for (const auto& [id, data] : relations) {
        if (data->IsBroken()) {
            if (GetFollowData(id) == data) {
                mMoveDatas.erase(id);
            }
            continue;
        }
        // One relation that fails must not stop the others, nor the timer.
        Guarded([&data] { Check(*data); });
    }
}

void NBFollowMoveManager::Check(const NBFollowMoveData& data) {
    SceneCharacter& leader = *data.TargetElement();
    SceneCharacter& follower = *data.FollowElement();
    const float yaw = data.Yaw() + leader.Direction().y;
    const Vector3 destination = leader.Position() + AroundAxis(Axis::Up, yaw) * Behind * data.Distance();
    const Vector3 position = follower.Position();
    if (std::abs(destination.x - position.x) > Arrived || std::abs(destination.z - position.z) > Arrived) {
        if (follower.VisibleBody()) {
            follower.MoveTo(destination, SpeedOf(leader), Acceleration, AngularSpeed, 0, nullptr, EAnimName::Run);
        } else {
            follower.SetPosition(destination);
        }
        return;
    }
    follower.SetDirection(leader.Direction());
}

} // namespace Nimbus
