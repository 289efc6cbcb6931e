#pragma once

#include "world/characters/NBBaseCharacter.h"

namespace Nimbus {

struct CfgBuildBaseInfo;

/// A town building. It stands on box colliders once dressed.
class NBBuild final : public NBBaseCharacter {
public:
    /// Places it from its row, joins the current scene and requests the avatar.
    static std::shared_ptr<NBBuild> New(const CharacterPtr& sc, const CfgBuildBaseInfo& cfgBuildBaseInfo);

    using NBBaseCharacter::SetCharaterCtrl2BoxCtrl;
    /// Lets go of the assets of every loaded part.
    void UnloadAssets() const;

private:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;
};

/// A maze event. Its scripts set its models and dress it again.
class NBMazeEvent final : public NBBaseCharacter {
public:
    /// Joins the current scene and requests the avatar before any model is set.
    static std::shared_ptr<NBMazeEvent> New(const CharacterPtr& sc, std::uint32_t id);

    using NBBaseCharacter::SetCharaterCtrl2BoxCtrl;

private:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;
};

} // namespace Nimbus
