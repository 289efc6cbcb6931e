#pragma once

#include "world/characters/NBBaseCharacter.h"

namespace Nimbus {

/// The character that a tutorial step puts into the scene. It lives as long as the scene keeps its scene character.
class NBGuidePlayer final : public NBBaseCharacter {
public:
    /// Names the scene character by `id` and puts it into the current scene.
    static std::shared_ptr<NBGuidePlayer> New(const CharacterPtr& sc, std::uint32_t id);
    /// Dressed from the model-face row of `modelId`, or in `modelId` alone without one. Without a resource manager it
    /// loads through the general one.
    static std::shared_ptr<NBGuidePlayer> Create(std::uint32_t modelId, std::uint32_t id,
                                                 NBEngine::Manager resMgr = nullptr);

private:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;
};

} // namespace Nimbus
