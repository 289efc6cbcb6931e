/*
 * Queues what a skill shows and sounds like: animations, effects, audio and hiding the body. The
 * simple triggers share one Run, which fetches the sender's action queue, passes it to Show and
 * ends at once, so Show is spared a null queue. The grouped animation has its own Run, because it
 * also looks up table rows and moves the current skill's rotation index.
 */
#include "battle/skills/triggers/PresentationTriggers.h"

#include "battle/model/IShowActionManager.h"
#include "battle/skills/FighterServices.h"
#include "battle/skills/SkillInfo.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/SkillTables.h"

namespace Vantor {

namespace {

using enum ShowActionState;

void Play(CharacterInfo& sender, const CfgSkillAnimation& row) {
    IShowActionManager* queue = sender.ShowActionManager();
    if (!queue) {
        return;
    }
    // The animation is queued whatever its value; for the effect and both sounds a zero id means
    // none.
    queue->AddAnimationAction(sender, static_cast<EAnimName>(row.Animation), Add);
    if (row.AttachEffect != 0) {
        queue->AddSkillAction(sender, row.AttachEffect, Add);
    }
    if (row.Audio1 != 0) {
        queue->AddAudioAction(sender, row.Audio1, row.AudioVolume1, BattleAudioType::Skill, Add);
    }
    if (row.Audio2 != 0) {
        queue->AddAudioAction(sender, row.Audio2, row.AudioVolume2, BattleAudioType::Skill, Add);
    }
}

} // namespace

bool PresentationTriger::Run(const TriggerStep& step) {
    if (IShowActionManager* queue = step.sender.ShowActionManager()) {
        Show(step.sender, *queue);
    }
    return false;
}

void AnimationTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_anim = read.UInt();
}

void AnimationTriger::Show(CharacterInfo& sender, IShowActionManager& queue) {
    const MovementStateInfo& movement = sender.MovementStateInfo();
    // Tested once, when the trigger runs, so an animation blocked by a hit is dropped and not put
    // off.
    if (m_anim != 0 && !movement.InImpact() && !movement.InImpactShow()) {
        queue.AddAnimationAction(sender, static_cast<EAnimName>(m_anim), Add);
    }
}

void SkillAnimationTrigger::Begin(const TriggerStep&, ParamReader& read) {
    m_groupId = read.UInt();
}

bool SkillAnimationTrigger::Run(const TriggerStep& step) {
    // Unlike AnimationTriger this tests InImpact alone, so the row still plays during
    // InImpactShow.
    if (m_groupId == 0 || step.sender.MovementStateInfo().InImpact()) {
        return false;
    }
    const auto* rows = DBConfigManager::Instance().cfgSkillAnimationMgr().GetGroup(m_groupId);
    if (!rows) {
        return false;
    }
    // A single row needs no rotation and plays even without a current skill. With several, the
    // index lives in that skill, so without one nothing plays.
    if (rows->size() == 1) {
        Play(step.sender, *rows->front());
    } else if (SkillInfo* skill = CurSkillOf(step.sender)) {
        // The skill has one index for all its groups, whatever their sizes.
        const std::size_t index = static_cast<std::size_t>(skill->AnimationIndex()) % rows->size();
        Play(step.sender, *(*rows)[index]);
        // Stored already wrapped to this group. An index of 4 left by a group of five becomes 1 in
        // a group of three: row 1 plays and 2 is stored.
        skill->SetAnimationIndex(static_cast<std::int32_t>((index + 1) % rows->size()));
    }
    return false;
}

void SkillEffectTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_effect = read.UInt();
}

void SkillEffectTriger::Show(CharacterInfo& sender, IShowActionManager& queue) {
    if (m_effect != 0) {
        queue.AddSkillAction(sender, m_effect, Add);
    }
}

void StopSkillEffectTriger::Show(CharacterInfo& sender, IShowActionManager& queue) {
    queue.AddSkillAction(sender, 0, Remove);
}

void PlayAudioTriger::Begin(const TriggerStep&, ParamReader& read) {
    m_audio = read.UInt();
    m_volume = read.Float();
    m_audioType = read.Byte();
}

void PlayAudioTriger::Show(CharacterInfo& sender, IShowActionManager& queue) {
    queue.AddAudioAction(sender, m_audio, m_volume, static_cast<BattleAudioType>(m_audioType), Add);
}

void StopAudioTriger::Show(CharacterInfo& sender, IShowActionManager& queue) {
    queue.AddAudioAction(sender, 0, 0, BattleAudioType::Skill, Remove);
}

void HideBodyTriger::Begin(const TriggerStep&, ParamReader& read) {
    // Entries are appended below, so leftovers of an earlier Begin would spoil the count of two
    // that Show asks for.
    m_invisible.clear();
    ForEachEntry(read.Text(), [this](std::string_view entry) { m_invisible.emplace_back(entry); });
}

void HideBodyTriger::Show(CharacterInfo& sender, IShowActionManager& queue) {
    if (m_invisible.size() == 2) {
        queue.AddHideBodyAction(sender, m_invisible, Add);
    }
}

} // namespace Vantor
