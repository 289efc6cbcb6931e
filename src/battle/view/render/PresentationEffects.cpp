/*
 * Stateless helpers that effect presentations call at the stages of an effect's life: pausing it
 * once loaded, hanging it on a fighter, noting its resource and finally destroying it. The clock
 * step and the ultimate's caster are read afresh from FightManage at each call, so an answer holds
 * for that moment alone. AddResource and UnloadResources are a pair around a list that the caller
 * owns.
 */
#include "battle/view/render/PresentationEffects.h"

#include "battle/flow/FightManage.h"
#include "battle/view/NBFightCharacter.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "engine/effects/NBU3dEffect.h"
#include "resources/loading/NBResourceBase.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

using namespace Nimbus;

namespace {

/// Offsets in the effect rows are in hundredths of a unit.
constexpr float OffsetUnit = 100;

const CharacterInfo* UltimateCaster() {
    return FightManage::Instance().BigSkillManage().BigSkillCharacter();
}

} // namespace

int RenderInterval() {
    return static_cast<int>(FightManage::Instance().SyncTimeUtils().RenderInterval());
}

bool PlaysDuring(bool play, bool all, const CharacterInfo* fighter) {
    const CharacterInfo* caster = UltimateCaster();
    // `play` wins whatever `all` says. When it is false, the caster goes on unless `all` is set;
    // the null check keeps a null fighter from matching when no ultimate runs.
    return play || (!all && caster && caster == fighter);
}

void PauseDuringUltimate(const EffectPtr& effect) {
    if (UltimateCaster()) {
        RenderGameObjectMgr::SetEffectState(effect, false);
    }
}

void PlaceOnFighter(NBU3dEffect& effect, const NBFightCharacter& character, const CfgSkillEffect& row) {
    const CharacterPtr sc = character.sc();
    // With no scene character there is nothing to hang on, and the effect keeps its parent and
    // place.
    if (!sc) {
        return;
    }
    const CharacterInfo* fighter = character.Info();
    // Without fighter data the row's offset counts unscaled. At scale 0.8, an offset of 250
    // becomes 250 / 100 * 0.8 = 2 units.
    const float scale = fighter ? fighter->Scale().ToFloat() : 1.0f;
    effect.SetParent(sc->GetSkeleton(static_cast<ESkeleton>(row.Bind)));
    effect.SetDirection(sc->Direction());
    effect.SetLocalPosition(Vector3(static_cast<float>(row.OffsetPosX) / OffsetUnit * scale,
                                    static_cast<float>(row.OffsetPosY) / OffsetUnit * scale,
                                    static_cast<float>(row.OffsetPosZ) / OffsetUnit * scale));
}

void AddResource(ResourceList& resources, const NBU3dEffect& effect) {
    // Neither nulls nor repeats are filtered: each call adds an entry, and UnloadResources skips
    // the null ones.
    resources.push_back(effect.DynResource());
}

void UnloadResources(ResourceList& resources) {
    // The list is emptied before the first unload, so a second call finds nothing to unload twice.
    for (const std::shared_ptr<NBResourceBase>& resource : std::exchange(resources, {})) {
        if (resource) {
            resource->Unload(false);
        }
    }
}

void DestroyEach(const std::vector<EffectPtr>& effects) {
    // Plain pointers serve as identities here; the shared pointers in `effects` keep the addresses
    // from being reused meanwhile. For A, B, A and a null, A and B are destroyed once each.
    std::vector<const NBU3dEffect*> destroyed;
    for (const EffectPtr& effect : effects) {
        if (effect && std::ranges::find(destroyed, effect.get()) == destroyed.end()) {
            destroyed.push_back(effect.get());
            effect->Destroy(true);
        }
    }
}

} // namespace Vantor
