/*
 * Shows flying bullets and keeps their effects. AddAction gives a bullet a visual with a new,
 * recycled or shared effect. Tick moves the effects ahead by the given time, stretches links and,
 * once the battle has ended, removes bullets that have arrived or have nothing left to do.
 * RemoveAction lowers the visual's count, and at 0 the effect fades, is destroyed or goes into
 * m_caches for a later bullet. m_actions may hold one visual under several bullets, and
 * m_removeList collects the removals of a tick.
 */
#include "battle/view/render/RenderBulletMgr.h"

#include "battle/flow/FightManage.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/WalkStep.h"
#include "battle/view/FightWorldSystem.h"
#include "battle/view/RenderGameObjectMgr.h"
#include "battle/view/ViewHelpers.h"
#include "engine/effects/NBU3dEffect.h"
#include "framework/log/Log.h"
#include "platform/core/Borrowed.h"
#include "platform/particles/TrailRenderer.h"
#include "tables/records/SkillTables.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Vantor {

using namespace Nimbus;

namespace {

/// A fixed-point bullet of this kind shares the effect of the first shown bullet of the same look.
constexpr std::uint8_t SharedTrace = 1;
/// A fixed-point bullet of this kind stands still on screen.
constexpr std::uint8_t StillTrace = 2;
/// A settled link changes its stretch by no more than this.
constexpr float SettledStretch = 0.001f;

bool IsLink(SkillType kind) {
    return kind == SkillType::Link || kind == SkillType::LinkOnce || kind == SkillType::SortLink;
}

bool IsFixedPoint(const BulletInfo& bullet) {
    return bullet.SkillType() == SkillType::FixedPoint;
}

std::uint32_t EffectIdOf(const BulletInfo& bullet) {
    return bullet.EffectData() ? bullet.EffectData()->EffectID : 0;
}

/// The visible fighter of a link's end, or null with the designers' error.
FightCharacterPtr LinkEnd(const CharacterInfo& fighter) {
    FightCharacterPtr character = FightWorldSystem::Instance().GetSharedFightCharacter(fighter.GetId());
    if (!character) {
        Log::Write(LogLevel::ERROR, "策划bug：战斗精灵数据错误{0}", fighter.GetId());
    }
    return character;
}

void PlaceAlong(NBU3dEffect& effect, const Fix64Vector3& position, const Fix64Vector3& rotate) {
    effect.SetPosition(ToFloat(position));
    if (effect.GameObject()) {
        effect.SetDirection(ToFloat(rotate));
    }
}

} // namespace

RenderBulletMgr::RenderBulletMgr() {
    m_fades.reserve(EffectFade::FirstFades);
}

RenderBulletMgr& RenderBulletMgr::Instance() {
    static RenderBulletMgr instance;
    return instance;
}

RenderBulletMgr::VisualPtr RenderBulletMgr::Visual(const BulletInfo& bullet) const {
    const VisualPtr* visual = m_actions.TryGetValue(&bullet);
    return visual ? *visual : nullptr;
}

// Replaces what the bullet shows, if anything. A bullet without a row ends up with no visual.
void RenderBulletMgr::AddAction(BulletInfo& bullet) {
    RemoveAction(bullet);
    const CfgSkillEffect* row = bullet.EffectData();
    if (!row) {
        // The launch has logged the missing row; such a bullet has nothing to show.
        return;
    }
    std::shared_ptr<BulletInfo> key = SharedFrom(&bullet);
    if (IsFixedPoint(bullet) && bullet.Target() && bullet.TraceAlways() == SharedTrace) {
        if (const VisualPtr shared = DudgeSameEffect(bullet)) {
            // The same visual is stored under both bullets, and this count keeps the effect until
            // the last of them is removed.
            ++shared->m_times;
            m_actions.Add(std::move(key), shared);
            return;
        }
    }
    const EffectPtr effect = TakeEffect(bullet);
    // Everything is set anew, since a recycled effect still has the state of its last bullet.
    effect->SetVisible(true);
    effect->SetParent(nullptr);
    effect->SetPosition(ToFloat(bullet.Position()));
    effect->SetDirection(ToFloat(bullet.MovementStateInfo().Rotate()));
    const float scale = bullet.Parent() ? bullet.Parent()->Scale().ToFloat() : 1.0f;
    effect->SetScale(Vector3(scale));

    const VisualPtr visual = m_records.Take();
    visual->m_effect = effect;
    visual->m_fade = row->FadeOut == 1;
    if (IsLink(bullet.SkillType())) {
        FindLinkEnds(bullet, *visual);
    }
    AddResource(m_resList, *effect);
    m_actions.Add(std::move(key), visual);
    // Stretches a link whose effect is already loaded. If the content is still loading, SetScale
    // returns early and OnEffectDone repeats the call.
    SetScale(bullet, *visual, Fix64::Zero);
}

RenderBulletMgr::VisualPtr RenderBulletMgr::DudgeSameEffect(const BulletInfo& bullet) const {
    const std::uint32_t effectId = EffectIdOf(bullet);
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        if (EffectIdOf(*m_actions.GetList()[i]) == effectId) {
            return m_actions.GetTempList()[i];
        }
    }
    return nullptr;
}

// Fixed-point bullets stay out of the cache on both sides: their effects are created here, and
// RemoveAction fades or destroys them instead of recycling.
EffectPtr RenderBulletMgr::TakeEffect(const BulletInfo& bullet) {
    const std::uint32_t effectId = EffectIdOf(bullet);
    if (!IsFixedPoint(bullet)) {
        if (EffectPtr cached = m_caches.Take(effectId)) {
            return cached;
        }
    }
    return NBU3dEffect::Create(effectId, [](const EffectPtr& loaded) { Instance().OnEffectDone(loaded); });
}

// Without both ends SetScale leaves the link unstretched. A missing target is logged, a missing
// parent is not.
void RenderBulletMgr::FindLinkEnds(const BulletInfo& bullet, RenderBulletInfo& visual) const {
    if (const CharacterInfo* parent = bullet.Parent()) {
        visual.m_self = LinkEnd(*parent);
    }
    if (const CharacterInfo* target = bullet.Target()) {
        visual.m_target = LinkEnd(*target);
    } else {
        Log::Write(LogLevel::ERROR, "策划bug：连接飞行道具对象为空{0}", bullet.GetId());
    }
}

// Returns at once when the bullet has no visual, so a second call for the same bullet does
// nothing.
void RenderBulletMgr::RemoveAction(BulletInfo& bullet) {
    VisualPtr visual = Visual(bullet);
    if (!visual) {
        return;
    }
    // True only when the effect is finished with. A visual that is fading or shared by other
    // bullets is still in use, so its record must not go back to the pool yet.
    bool done = false;
    if (--visual->m_times == 0) {
        if (visual->m_fade) {
            visual->m_fading.Start(*visual->m_effect);
            m_fades.push_back(visual);
        } else if (IsFixedPoint(bullet)) {
            visual->m_effect->Destroy(true);
            done = true;
        } else {
            Recycle(*visual);
            done = true;
        }
    }
    m_actions.Remove(&bullet);
    if (done) {
        m_records.Give(std::move(visual));
    }
}

void RenderBulletMgr::Recycle(RenderBulletInfo& visual) {
    const EffectPtr& effect = visual.m_effect;
    if (!m_caches.Recycle(effect, -1)) {
        return;
    }
    // The trails found are kept on the effect, so that the next recycling need not search again.
    if (effect->m_trails.empty()) {
        Borrowed<TrailRenderer*> trails;
        effect->GameObject()->GetComponentsInChildren(*trails, Inactive::Include);
        effect->m_trails.assign(trails->begin(), trails->end());
    }
    for (const Ref<TrailRenderer>& trail : effect->m_trails) {
        if (trail) {
            // Otherwise the next bullet would start with the old trail still drawn.
            trail->Clear();
        }
    }
}

// Places the effect at the bullet's position plus the step for `time`, and tells whether that step
// arrives. With WalkFun, a bullet at 10 with a step of 0.5 within bounds shows at 10.5 while its
// own position stays 10. A bullet that has neither a target nor a WalkFun is left where it is.
bool RenderBulletMgr::Move(BulletInfo& bullet, RenderBulletInfo& visual, Fix64 time) const {
    NBU3dEffect& effect = *visual.m_effect;
    MovementStateInfo& movement = bullet.MovementStateInfo();
    if (IsFixedPoint(bullet) && bullet.TraceAlways() == StillTrace) {
        return false;
    }
    Fix64Vector3 addPos;
    Fix64Vector3 rotate;
    bool arrived = false;
    if (movement.HaveTarget()) {
        arrived = WalkStep::WalkByFoundData(bullet, time, addPos, rotate);
    } else if (movement.WalkFun && !IsLink(bullet.SkillType())) {
        // A preview: the model does not move.
        arrived = movement.WalkFun(bullet, time, addPos, rotate, false);
    } else if (movement.WalkFun) {
        // Such a link is drawn from the bullet itself; its reach comes from SetScale, not from a
        // step.
        PlaceAlong(effect, bullet.Position(), movement.Rotate());
        return false;
    } else {
        return false;
    }
    WalkStep::ClampInBound(bullet, FightManage::Instance().ContextInfo().IsNormalBossFight(), addPos);
    PlaceAlong(effect, bullet.Position() + addPos, rotate);
    return arrived;
}

void RenderBulletMgr::Tick(Fix64 time) {
    // Drops also what SetScale added outside a tick, when called from AddAction or OnEffectDone.
    m_removeList.clear();
    const bool ended = FightManage::Instance().IsEnd();
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        const std::shared_ptr<BulletInfo> bullet = m_actions.GetList()[i];
        const VisualPtr visual = m_actions.GetTempList()[i];
        const bool arrived = Move(*bullet, *visual, time);
        SetScale(*bullet, *visual, time);
        const MovementStateInfo& movement = bullet->MovementStateInfo();
        const SkillType kind = bullet->SkillType();
        const bool stands = !movement.HaveTarget() && !movement.WalkFun;
        // Before the battle's end nothing is listed here. Afterwards SetScale may also list a Link
        // whose stretch has settled; a bullet listed twice is dealt with by the first
        // RemoveAction.
        if (ended && (arrived || kind == SkillType::LinkOnce || kind == SkillType::SortLink || stands)) {
            m_removeList.push_back(bullet);
        }
    }
    // Done after the loop, which goes through m_actions by index and would skip an entry if one
    // were removed.
    for (const std::shared_ptr<BulletInfo>& bullet : m_removeList) {
        RemoveAction(*bullet);
    }
    TickFades();
}

void RenderBulletMgr::TickFades() {
    StepFades(m_fades, &RenderBulletInfo::m_fading, RenderInterval(), [this](VisualPtr visual) {
        visual->m_effect->Destroy(true);
        m_records.Give(std::move(visual));
    });
}

// Stretches a link along z to its length. Returns early for other kinds, for a link with a missing
// end and for content that is still loading.
void RenderBulletMgr::SetScale(BulletInfo& bullet, RenderBulletInfo& visual, Fix64 time) {
    const SkillType kind = bullet.SkillType();
    const EffectPtr& effect = visual.m_effect;
    if (!IsLink(kind) || !visual.m_self || !visual.m_target || !effect->BDone() || !effect->GameObject()) {
        return;
    }
    if (!visual.m_scaleAdapters) {
        std::vector<Ref<EffectScaleAdapter>> adapters;
        for (EffectScaleAdapter* adapter :
             effect->GameObject()->GetComponentsInChildren<EffectScaleAdapter>(Inactive::Include)) {
            adapters.emplace_back(adapter);
        }
        if (adapters.empty()) {
            return;
        }
        visual.m_scaleAdapters = std::move(adapters);
    }
    // A Link reaches to the point that LinkMoveFun gives for the time, the other kinds to where
    // the target's character stands on screen.
    float length = 0;
    if (kind == SkillType::Link) {
        length = Fix64Vector3::Distance(bullet.Position(), bullet.LinkMoveFun(time)).ToFloat();
    } else {
        const CharacterPtr end = visual.m_target->sc();
        if (!end) {
            return;
        }
        length = glm::distance(ToFloat(bullet.Position()), end->Position());
    }
    bool changed = false;
    for (const Ref<EffectScaleAdapter>& adapter : *visual.m_scaleAdapters) {
        if (!adapter) {
            continue;
        }
        if (adapter->CellSize == 0) {
            Log::Write(LogLevel::ERROR, "美术bug：连接飞行道具单位大小要大于0");
            continue;
        }
        Transform& transform = adapter->GetTransform();
        // A length of 7.5 with a CellSize of 5 gives 1.5. The old stretch must be compared before
        // SetLocalScale overwrites it: going from 1.5 to 1.5004 counts as settled, going to 1.51
        // does not.
        const float stretch = length / static_cast<float>(adapter->CellSize);
        changed = changed || std::fabs(stretch - transform.LocalScale().z) > SettledStretch;
        transform.SetLocalScale(Vector3(1, 1, stretch));
    }
    if (kind == SkillType::Link && !changed && FightManage::Instance().IsEnd()) {
        m_removeList.push_back(SharedFrom(&bullet));
    }
}

// The content is there now, so the stretch that AddAction could not set is made up for.
// PauseDuringUltimate follows for any effect, also one whose bullet is gone.
void RenderBulletMgr::OnEffectDone(const EffectPtr& effect) {
    for (std::size_t i = 0; i < m_actions.Count(); ++i) {
        if (m_actions.GetTempList()[i]->m_effect == effect) {
            SetScale(*m_actions.GetList()[i], *m_actions.GetTempList()[i], Fix64::Zero);
            break;
        }
    }
    PauseDuringUltimate(effect);
}

void RenderBulletMgr::SetState(bool play, bool /*all*/) {
    for (const VisualPtr& visual : m_actions.GetTempList()) {
        // Effects without content are passed over; OnEffectDone sees to them once they have
        // loaded.
        if (visual->m_effect->GameObject()) {
            visual->m_state = play;
            RenderGameObjectMgr::SetEffectState(visual->m_effect, play);
        }
    }
}

void RenderBulletMgr::Reset() {
    std::vector<EffectPtr> effects;
    for (const VisualPtr& visual : m_actions.GetTempList()) {
        effects.push_back(visual->m_effect);
    }
    for (const VisualPtr& visual : m_fades) {
        effects.push_back(visual->m_effect);
    }
    // Cached effects belong to no bullet, so neither loop above has found them.
    for (const EffectPtr& cached : m_caches.TakeAll()) {
        effects.push_back(cached);
    }
    DestroyEach(effects);
    m_actions.Clear();
    m_removeList.clear();
    m_fades.clear();
    UnloadResources(m_resList);
}

} // namespace Vantor
