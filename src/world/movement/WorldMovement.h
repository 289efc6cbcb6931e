#pragma once

#include "world/scene/WorldServices.h"

namespace Nimbus {

/// The world scene's view of the following and of the main character's walk.
class WorldMovement final : public SceneMovement {
public:
    bool IsFollower(std::uint32_t id) override;
    ElementPtr FollowTarget(std::uint32_t id) override;
    void ReviseMainCharMove(bool isBreak) override;
    void ResumeMainCharWalk() override;
};

} // namespace Nimbus
