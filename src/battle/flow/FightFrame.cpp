/*
 * Computes the inside of one logic frame: movement, buffs, skills, AI decisions and passives, and
 * after them the summons that were requested. While an ultimate has a caster, only that fighter
 * moves and acts, and bullets, buffs and AI stand still. Skills enter and leave at set points
 * between the steps, so a later step works on settled lists. The passives run in repeated passes
 * until nothing new arrives, because one passive or buff can set off another.
 */
#include "battle/flow/FightManage.h"

#include "battle/buffs/BuffSystem.h"
#include "battle/model/BulletInfo.h"
#include "battle/model/ISkillController.h"
#include "battle/model/WalkStep.h"
#include "battle/skills/GfxSkillSystem.h"
#include "battle/skills/SkillInfo.h"
#include "framework/log/front/LogSystem.h"

namespace Vantor {

namespace {

/// From this pass of the passive cascade on, waiting skills are thrown away; after the second it gives up.
constexpr int PassiveDropPass = 10;
constexpr int LastPassivePass = 1000;

constexpr std::uint32_t DiesWithSummoner = 1;

} // namespace

void FightManage::StepAllFightCharacter() {
    if (m_fightModel.PlayBackError) {
        TraceFighters();
    }
    MoveFighters();
    if (!m_bigSkillManage.BigSkillCharacter()) {
        MoveBullets();
        TickAllBuffs();
    }
    TickSkills();
    // The caster is asked for again, because it may have changed while the skills ticked. The rest
    // of the frame then follows the new state, even if bullets and buffs have already been
    // stepped.
    if (m_bigSkillManage.BigSkillCharacter()) {
        return;
    }
    TickAi();
    Flush();
    RunPassiveCascade();
    m_gfxSkillSystem->TickRemove();
    // Ultimates are decided last, when the passives have settled. Fighters that were summoned are
    // left out.
    Users().ForEachUser([this](UserInfo& fighter) {
        if (fighter.SummonID() == 0) {
            m_aiSystem.TickUser(fighter, m_syncTimeUtils.LogicInterval(), AiTickAction::BigSkill);
        }
    });
}

void FightManage::TraceFighters() {
    Users().ForEachUser([this](const UserInfo& fighter) {
        const Fix64Vector3& position = fighter.Position();
        const CharacterProperty& actual = fighter.ActualProperty();
        m_trace.Add(Format("id:{0} pos:{1}|{2}|{3} hp{4} power{5}", fighter.GetId(), position.X.ToString(),
                           position.Y.ToString(), position.Z.ToString(), actual.Hp().ToString(),
                           actual.Power().ToString()));
    });
}

bool FightManage::MayAct(const UserInfo& fighter) const {
    const CharacterInfo* caster = m_bigSkillManage.BigSkillCharacter();
    return !caster || caster == &fighter;
}

void FightManage::MoveFighters() {
    Users().ForEachUser([this](UserInfo& fighter) {
        // Counted before MayAct is asked, so the time alive also grows for fighters whom an
        // ultimate holds still.
        if (!fighter.IsDead()) {
            fighter.CombatStatisticInfo().AliveTime += m_syncTimeUtils.LogicInterval();
        }
        if (MayAct(fighter)) {
            WalkStep::Step(fighter, m_syncTimeUtils.FixLogicInterval());
            fighter.TickAttr(m_syncTimeUtils.LogicInterval());
        }
    });
}

void FightManage::MoveBullets() {
    const std::vector<BulletInfo*>& bullets = m_contextInfo.Characters().BulletMgr().Bullets().GetTempList();
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        WalkStep::Step(*bullets[i], m_syncTimeUtils.FixLogicInterval());
    }
}

void FightManage::TickAllBuffs() {
    for (const std::int32_t camp : FightCamp::Both) {
        // The attackers' camp fighter appears after their first fighter, the defenders' only after their second.
        const bool attackers = camp == FightCamp::Atk;
        // The index of the fighter after whose buffs the camp fighter is triggered. With three
        // attackers that is the first of them; with a single defender the index never reaches 1,
        // so the defenders' camp fighter gets no trigger from this loop.
        const std::size_t npcTurn = attackers ? 0 : 1;
        const UserList& fighters = Users().CampUsers(camp);
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            TickBuffs(*fighters[i]);
            if (UserInfo* npc = attackers ? AtkNpc() : DefNpc(); npc && i == npcTurn) {
                npc->TriggerCorrect(CorrectEvent::Appear);
            }
        }
    }
}

void FightManage::TickBuffs(UserInfo& fighter) {
    const Fix64 interval = m_syncTimeUtils.FixLogicInterval();
    m_buffSystem->Tick(fighter, interval);
    // In frame 1 the hit points are passed on with equal values, a change that alters nothing. It
    // comes after the buff tick, so it carries what the buffs have made of them.
    if (m_syncTimeUtils.Frame() == 1) {
        const Fix64 hp = fighter.ActualProperty().Hp();
        m_characterManage.OnHpChange(hp, hp, 0, &fighter);
    }
    fighter.TriggerCorrect(CorrectEvent::Appear);
    fighter.TriggerCorrect(CorrectEvent::NoEnemy);
    fighter.TriggerCorrect(CorrectEvent::RangeEnemyCount);
    fighter.TriggerCorrect(CorrectEvent::RangeFriendCount);
    // The question in front spares the walk through the camp for fighters without such a trigger.
    // Each living ally is handed over in a call of its own, so a fighter with three living allies
    // triggers three times.
    if (!fighter.IsDead() && fighter.HaveTriggerCorrect(CorrectEvent::FriendPowerUpper)) {
        const UserList& allies = Users().CampUsers(fighter.CampId());
        for (std::size_t i = 0; i < allies.size(); ++i) {
            if (CharacterInfo* ally = allies[i]; ally != &fighter && !ally->IsDead()) {
                fighter.TriggerCorrect(CorrectEvent::FriendPowerUpper, {ally});
            }
        }
    }
    fighter.TriggerCorrect(CorrectEvent::NoDamage, {interval});
}

void FightManage::TickSkills() {
    Users().ForEachUser([this](UserInfo& fighter) {
        if (MayAct(fighter)) {
            fighter.SkillController()->Tick(m_syncTimeUtils.FixLogicInterval());
        }
    });
    m_gfxSkillSystem->Tick(m_syncTimeUtils.FixLogicInterval(), m_bigSkillManage.BigSkillCharacter());
    m_gfxSkillSystem->TickRemove();
    m_gfxSkillSystem->TickAdd();
}

void FightManage::TickAi() {
    const std::uint32_t interval = m_syncTimeUtils.LogicInterval();
    if (AtkNpc()) {
        m_aiSystem.TickUser(*AtkNpc(), interval, AiTickAction::Normal);
    }
    Users().ForEachUser([&](UserInfo& fighter) {
        if (fighter.IsControlState()) {
            fighter.CombatStatisticInfo().AddBeControlTime(interval);
        }
        if (fighter.SummonID() != 0) {
            // The subtraction may wrap when it is done without a sign, and the cast brings the
            // negative value back: 50 left less an interval of 66 gives -16, which is below 1, so
            // the summon expires in this frame.
            fighter.SetSurviveTime(static_cast<std::int32_t>(fighter.SurviveTime() - interval));
            if (fighter.SurviveTime() < 1) {
                FightCharacterManage::Expire(fighter);
            }
        }
        m_aiSystem.TickUser(fighter, interval, AiTickAction::Normal);
        m_aiSystem.TickUser(fighter, interval, AiTickAction::BuffSkill);
    });
}

// Runs after the AI and after each passive pass, so that the next step neither meets skills and
// buffs that are due to go nor misses skills that are waiting to enter.
void FightManage::Flush() {
    m_gfxSkillSystem->TickRemove();
    m_gfxSkillSystem->TickAdd();
    m_buffSystem->TickRemove();
}

// The first pass always runs. Another follows if a fighter had a passive waiting or if a buff was
// added, so a quiet frame costs one pass. Pass 10 begins to drop waiting skills, and pass 1001 is
// not computed but logged, which bounds the frame even if passives keep setting each other off.
void FightManage::RunPassiveCascade() {
    bool foundSkill = true;
    for (int pass = 1; foundSkill || m_buffSystem->AddNew(); ++pass) {
        if (pass > LastPassivePass) {
            LogSystem::Error("程序bug, passive skills or buffs still arrive after {0} passes", LastPassivePass);
            return;
        }
        foundSkill = false;
        // Cleared before the pass, not after it, so that a buff added by the pass or its flush
        // still asks for another one.
        m_buffSystem->SetAddNew(false);
        Users().ForEachUser([&](UserInfo& fighter) {
            if (!fighter.PassiveSkill()) {
                return;
            }
            if (pass >= PassiveDropPass) {
                LogSystem::Error("程序bug，被动技能强制清除{0}", fighter.PassiveSkill()->SkillId());
                fighter.SetPassiveSkill(nullptr);
            }
            // A fighter whose skill was just dropped is ticked as well and counts as found, so one
            // more pass checks whether something new has arrived.
            m_aiSystem.TickUser(fighter, m_syncTimeUtils.LogicInterval(), AiTickAction::Trigger);
            foundSkill = true;
        });
        Flush();
    }
}

void FightManage::StepSummons() {
    std::vector<SummonObjectInfo>& requests = m_contextInfo.Summons();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // A copy, read by index, because a request added while this one is served could move the
        // list's elements. Such a request is still reached by this loop, before the list is
        // cleared.
        const SummonObjectInfo request = requests[i];
        // Slots are tried upward from 0 until the model has no entry. The sender gets a summon for
        // each entry that carries its own id as the role, so one request can make several or none.
        for (std::uint32_t slot = 0; const auto* entry = m_fightModel.GetSummonEntry(request.SummonId, slot); ++slot) {
            if (entry->IDRole == request.Sender->GetId()) {
                Summon(request, slot, *entry);
            }
        }
    }
    requests.clear();
}

/// The entry is a copy, since a listener may change the model; the camp and the id go into the model's own entry.
void FightManage::Summon(const SummonObjectInfo& request, std::uint32_t slot, FightSummonObjectEudData entry) {
    CharacterInfo& summoner = *request.Sender;
    // At the limit an older summon makes room first: with a limit of 2 and two counted, one is
    // expired before the third is made.
    if (entry.CurNum >= entry.LimitNum) {
        KillSummonClosestToItsEnd(request, slot);
    }
    entry.ObjectData.Camp = summoner.CampId();
    entry.ObjectData.Id = m_contextInfo.Characters().BulletMgr().GenNextId();
    if (FightSummonObjectEudData* own = m_fightModel.GetSummonEntry(request.SummonId, slot)) {
        own->ObjectData.Camp = entry.ObjectData.Camp;
        own->ObjectData.Id = entry.ObjectData.Id;
    }
    bool haveBoss = false;
    UserInfo* summon = m_characterManage.CreateSingleObject(
        &summoner, entry.ObjectData, summoner.CampId() == FightCamp::Atk, request.SummonId,
        m_formationManage.BattlePosOf(summoner.CampId()), 0, {}, haveBoss);
    if (!summon) {
        return;
    }

    summon->SetSummonParent(&summoner);
    summon->SetSummonIndex(slot);
    summon->SetSummonHurtAdd(entry.HurtAdd);
    const auto lifetime = static_cast<std::int32_t>(entry.SurviveTime);
    // TickAi counts this down for every summon, so a lifetime of 0 would end it in its first
    // frame. The largest value stands for one without a limit.
    summon->SetSurviveTime(lifetime < 1 ? std::numeric_limits<std::int32_t>::max() : lifetime);
    // Looked up anew, since a pointer taken before the fighter was made might no longer hold. If
    // the entry is gone, nothing is counted and the trigger below gets 0.
    FightSummonObjectEudData* stored = m_fightModel.GetSummonEntry(request.SummonId, slot);
    const std::uint32_t count = stored ? ++stored->CurNum : 0;
    if (request.Target) {
        m_showActionManager.AddSummonObjectAction(*request.Target, summon->GetId(), ShowActionState::Add);
    }
    if (entry.SurviveType == DiesWithSummoner && summoner.AsUser()) {
        summoner.AsUser()->Summons().push_back(summon);
    }
    summoner.TriggerCorrect(CorrectEvent::SummonCreate, {request.SummonId, count});
}

void FightManage::KillSummonClosestToItsEnd(const SummonObjectInfo& request, std::uint32_t slot) {
    UserInfo* closest = nullptr;
    for (UserInfo* fighter : Users().CampUsers(request.Sender->CampId())) {
        // On a tie the later fighter in the list is taken: with 300, 120 and 120 left, the third.
        // If none matches, nobody expires and the new summon is made all the same.
        if (!fighter->IsDead() && fighter->SummonID() == request.SummonId && fighter->SummonIndex() == slot &&
            (!closest || fighter->SurviveTime() <= closest->SurviveTime())) {
            closest = fighter;
        }
    }
    if (closest) {
        FightCharacterManage::Expire(*closest);
    }
}

} // namespace Vantor
