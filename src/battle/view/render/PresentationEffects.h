#pragma once

// What the bullet, buff, buff-end and hit presentations share besides the effect cache and fade: the resource list,
// the battle clock's step, the caster rule of a pause, the pause on load and an effect's placement on a fighter.
// Main thread only.

#include "battle/view/render/EffectCache.h"
#include "battle/view/render/EffectFade.h"
#include "battle/view/render/SameObject.h"

#include <memory>
#include <vector>

namespace Nimbus {
class NBResourceBase;
struct CfgSkillEffect;
} // namespace Nimbus

namespace Vantor {

class CharacterInfo;
class NBFightCharacter;

using ResourceList = std::vector<std::shared_ptr<Nimbus::NBResourceBase>>;

/// The battle clock's step: 33 ms while it runs, 0 while it is stopped.
int RenderInterval();

/// Whether a presentation of `fighter` plays when the presentations are set to `play`: during an ultimate the caster's
/// own go on, unless the whole battle pauses (`all`). Each entry is decided on its own.
bool PlaysDuring(bool play, bool all, const CharacterInfo* fighter);

/// The load-complete callback of an effect: it pauses when it has loaded while an ultimate plays.
void PauseDuringUltimate(const EffectPtr& effect);

/// On the fighter's skeleton point of the row, facing the fighter's way, at the row's offset in hundredths times its
/// model scale.
void PlaceOnFighter(Nimbus::NBU3dEffect& effect, const NBFightCharacter& character, const Nimbus::CfgSkillEffect& row);

/// Notes the effect's resource, so that the battle's reset lets it go.
void AddResource(ResourceList& resources, const Nimbus::NBU3dEffect& effect);
/// Drops each resource's own hold on its asset, which other holders may still use, and empties the list.
void UnloadResources(ResourceList& resources);
/// Destroys each effect once, however often it is listed.
void DestroyEach(const std::vector<EffectPtr>& effects);

} // namespace Vantor
