#pragma once

#include "world/characters/NBBaseCharacter.h"

namespace Nimbus {

struct CfgExplorationEvent;

/// Something that happens in a room of the exploration board, shown as a character. Its body stays hidden until the
/// scripts set its models and show it; it stands on box colliders once dressed.
class NBRiskEvent final : public NBBaseCharacter {
public:
    /// Takes the row's id, name and facing, joins the current scene and requests the avatar before any model is set.
    static std::shared_ptr<NBRiskEvent> New(const CharacterPtr& sc, const CfgExplorationEvent& cfgEvent);

    using NBBaseCharacter::SetCharaterCtrl2BoxCtrl;

private:
    friend NBBaseCharacter;
    using NBBaseCharacter::NBBaseCharacter;
};

} // namespace Nimbus
